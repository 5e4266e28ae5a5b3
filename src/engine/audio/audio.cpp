#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"

namespace engine {
namespace {
Audio* current = nullptr;
}

struct Audio::Clip {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Clip() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

struct Audio::Music {
    std::vector<uint8_t> bytes;
    Mix_Music* music = nullptr;
    ~Music() {
        if (music) {
            Mix_HaltMusic();
            Mix_FreeMusic(music);
        }
    }
};

Audio::Audio(AssetSource& source, bool open) : source(source), previous(current) {
    current = this;
    if (!open) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        platform::log::Info("no sound device, playing silently: {}", SDL_GetError());
        return;
    }
    Mix_AllocateChannels(32);
    available = true;
}

Audio::~Audio() {
    music.reset();
    clips.clear();
    if (available) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (current == this) current = previous;
}

Audio* Audio::Current() { return current; }

void Audio::SetVolume(float value) {
    volume = std::clamp(value, 0.f, 1.f);
    if (available) Mix_VolumeMusic(int(volume * musicVolume * MIX_MAX_VOLUME));
}

Audio::Clip* Audio::Load(std::string_view path) {
    if (auto it = clips.find(path); it != clips.end()) return it->second.get();
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return nullptr;
    }
    auto clip = std::make_unique<Clip>();
    clip->bytes = std::move(asset->bytes);
    if (available) {
        clip->chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(clip->bytes.data(), int(clip->bytes.size())), 1);
        if (!clip->chunk) {
            platform::log::Error("damaged sound \"{}\": {}", path, Mix_GetError());
            return nullptr;
        }
    }
    return clips.emplace(std::string(path), std::move(clip)).first->second.get();
}

bool Audio::HasClip(std::string_view path) { return Load(path) != nullptr; }

int Audio::PlayEffect(std::string_view path, float clipVolume, bool loop) {
    Clip* clip = Load(path);
    if (!clip || !available || !clip->chunk) return -1;
    const int channel = Mix_PlayChannel(-1, clip->chunk, loop ? -1 : 0);
    if (channel >= 0) SetChannelVolume(channel, clipVolume);
    return channel;
}

void Audio::SetChannelVolume(int channel, float clipVolume) {
    if (available && channel >= 0) Mix_Volume(channel, int(std::clamp(clipVolume * volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

void Audio::StopChannel(int channel) {
    if (available && channel >= 0) Mix_HaltChannel(channel);
}

bool Audio::ChannelPlaying(int channel) const { return available && channel >= 0 && Mix_Playing(channel); }

void Audio::PlayMusic(std::string_view path, float value, bool loop) {
    auto asset = source.Read(path);
    if (!asset) {
        platform::log::Warning("missing asset \"{}\"", path);
        return;
    }
    music.reset();
    musicVolume = std::clamp(value, 0.f, 1.f);
    if (!available) return;
    auto next = std::make_unique<Music>();
    next->bytes = std::move(asset->bytes);
    next->music = Mix_LoadMUS_RW(SDL_RWFromConstMem(next->bytes.data(), int(next->bytes.size())), 1);
    if (!next->music) {
        platform::log::Error("damaged music \"{}\": {}", path, Mix_GetError());
        return;
    }
    Mix_VolumeMusic(int(volume * musicVolume * MIX_MAX_VOLUME));
    Mix_PlayMusic(next->music, loop ? -1 : 1);
    music = std::move(next);
}

void Audio::StopMusic() { music.reset(); }

void AudioSource::Play() {
    Audio* audio = Audio::Current();
    if (!audio || clip.empty()) return;
    Stop();
    channel = audio->PlayEffect(clip, mute ? 0 : volume, loop);
}

void AudioSource::Stop() {
    if (Audio* audio = Audio::Current(); audio && channel >= 0) audio->StopChannel(channel);
    channel = -1;
}

bool AudioSource::IsPlaying() const {
    Audio* audio = Audio::Current();
    return audio && audio->ChannelPlaying(channel);
}

bool AudioSource::SetField(std::string_view name, const FieldValue& value) {
    if (name == "clip") return clip = value.text, true;
    if (name == "volume") return volume = value.Float(), true;
    if (name == "loop") return loop = value.Bool(), true;
    if (name == "playOnAwake") return playOnAwake = value.Bool(), true;
    return false;
}

std::vector<std::string> Audio::MicrophoneDevices() {
    std::vector<std::string> names;
    // The sound system counts its users, so asking does not close it for the player.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return names;
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

}  // namespace engine
