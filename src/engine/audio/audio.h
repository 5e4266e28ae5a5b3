// Sound on SDL2_mixer: music, effects and click sounds under one global volume. Without an audio device the game is
// silent, never failing. A clip is read and decoded on a thread of its own the first time it plays, and starts when
// it is ready: a long piece of music costs the frame that asks for it nothing.
#pragma once

#include <map>
#include <memory>
#include <set>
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
    // Plays a clip once (or looping) on a free channel, at once when it was loaded before and else once it is; the
    // voice that names this playing, or -1 when silent or missing.
    int PlayEffect(std::string_view path, float clipVolume = 1, bool loop = false);
    void SetVoiceVolume(int voice, float clipVolume);
    void StopVoice(int voice);
    // Whether the voice plays, or waits for its clip to load.
    bool VoicePlaying(int voice) const;
    void PlayMusic(std::string_view path, float musicVolume = 1, bool loop = true);
    void StopMusic();
    // Whether a clip asset exists and has not failed to read as sound.
    bool HasClip(std::string_view path);
    // Takes the clips loaded since and starts the voices that waited for them; once a frame.
    void TakeLoadedClips();
    // Waits for every clip being loaded and starts its voices; for tests and tools.
    void FinishLoading();
    // The names of the recording devices; empty when there is none or no sound system at all.
    static std::vector<std::string> MicrophoneDevices();

  private:
    struct Clip;
    struct Loading;
    struct Voice {
        std::string clip;
        int channel = -1;  // -1 while its clip loads
        float volume = 1;
        bool loop = false;
    };
    void Start(int voice, Voice& playing, const Clip& clip);
    void Arrive(Loading& loading);
    AssetSource& source;
    bool available = false;
    float volume = 1;
    float musicVolume = 1;
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;
    std::set<std::string, std::less<>> damaged;
    std::vector<std::unique_ptr<Loading>> loading;
    std::map<int, Voice> voices;
    int nextVoice = 0;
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
    int voice = -1;
};

}  // namespace engine
