// Sound on SDL2_mixer: music, effects and click sounds under one global volume. Without an audio device the game is
// silent, never failing.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset_source.h"
#include "engine/scene/component.h"

namespace engine {

class Audio {
  public:
    explicit Audio(AssetSource& source, bool open = true);
    ~Audio();
    static Audio* Current();

    bool Available() const { return available; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    // Plays a clip once (or looping) on a free channel; the channel, or -1 when silent or missing.
    int PlayEffect(std::string_view path, float clipVolume = 1, bool loop = false);
    void SetChannelVolume(int channel, float clipVolume);
    void StopChannel(int channel);
    bool ChannelPlaying(int channel) const;
    void PlayMusic(std::string_view path, float musicVolume = 1, bool loop = true);
    void StopMusic();
    // Whether a clip asset exists and reads as sound.
    bool HasClip(std::string_view path);
    // The names of the recording devices; empty when there is none or no sound system at all.
    static std::vector<std::string> MicrophoneDevices();

  private:
    struct Clip;
    Clip* Load(std::string_view path);
    AssetSource& source;
    bool available = false;
    float volume = 1;
    float musicVolume = 1;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    struct Music;
    std::unique_ptr<Music> music;
    Audio* previous;
};

// A sound on a node: a clip, its volume, looping, and play and stop.
class AudioSource final : public ComponentOf<AudioSource> {
  public:
    std::string clip;  // asset path
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void Awake() override {
        if (playOnAwake) Play();
    }
    void OnDisable() override { Stop(); }
    bool SetField(std::string_view name, const FieldValue& value) override;

  private:
    int channel = -1;
};

}  // namespace engine
