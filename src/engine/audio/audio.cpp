/*
 * Plays effects and music through SDL_mixer. PlayEffect hands out a voice id at once; if the clip
 * is not decoded yet, a Loading does that on its own thread and the voice waits with channel -1.
 * TakeLoadedClips or FinishLoading then passes the result to Arrive, which starts the voices
 * waiting for it. The loader thread writes only to its own Loading, so the maps of clips, voices
 * and damaged paths need no lock. AudioSource keeps a voice id and reaches the player through
 * Audio::Current().
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/frame_wake.h"
#include "platform/log.h"

namespace engine {
namespace {
// Each Audio puts itself here when built, and its destructor puts back the one before it, so
// instances nest.
Audio* current = nullptr;
}

struct Audio::Clip {
    std::vector<uint8_t> bytes;
    Mix_Chunk* chunk = nullptr;
    ~Clip() {
        if (chunk) Mix_FreeChunk(chunk);
    }
};

// A clip read and decoded on a thread of its own, one of SDL's: SDL keeps an error message for each thread that met
// one, and frees it only for these. What the thread wrote is read once it is done.
struct Audio::Loading {
    std::string path;
    AssetReading reading;
    std::unique_ptr<Clip> clip;
    std::string error;
    // Set last, after clip or error is written. The release here pairs with the acquire in
    // TakeLoadedClips, so whoever sees true may read both.
    std::atomic<bool> done{false};
    SDL_Thread* thread = nullptr;

    // The thread starts in the body, when every member is ready. It holds this pointer, so the
    // object must stay where it is: it is never copied and lives behind a unique_ptr.
    Loading(std::string path, AssetReading reading) : path(std::move(path)), reading(std::move(reading)) {
        thread = SDL_CreateThread(
            [](void* self) {
                static_cast<Loading*>(self)->Run();
                return 0;
            },
            "sound loader", this);
        if (!thread) Run();  // no thread to be had: loaded here, and started with the next frame all the same
    }
    ~Loading() { Wait(); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

    // A thread may be waited for only once; the exchange leaves null, so the destructor's call
    // after FinishLoading does nothing.
    void Wait() {
        if (thread) SDL_WaitThread(std::exchange(thread, nullptr), nullptr);
    }
    void Run() {
        auto asset = reading();
        if (!asset) {
            error = "it cannot be read";
        } else {
            auto loaded = std::make_unique<Clip>();
            loaded->bytes = std::move(asset->bytes);
            // Closed here: the mixer leaves it open when the bytes are no sound it knows.
            SDL_RWops* bytes = SDL_RWFromConstMem(loaded->bytes.data(), int(loaded->bytes.size()));
            loaded->chunk = bytes ? Mix_LoadWAV_RW(bytes, 0) : nullptr;
            if (bytes) SDL_RWclose(bytes);
            // SDL keeps the message per thread, so it is copied here, before this thread ends.
            if (loaded->chunk)
                clip = std::move(loaded);
            else
                error = Mix_GetError();
        }
        done.store(true, std::memory_order_release);
        // Comes after done is set, or the woken frame could look too early and find nothing to
        // take.
        platform::WakeFrameLoop();  // the sound starts with the next frame
    }
};

// The mixer streams from the bytes while the music plays, so they are kept beside the handle and
// go only after it is freed.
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
    // Up to 32 effects sound at once; when all channels are busy, Start leaves the voice at -1 and
    // it is dropped.
    Mix_AllocateChannels(32);
    available = true;
}

// The order matters: loader threads decode with the mixer, so they end first; then music and
// chunks are freed while the mixer is still open.
Audio::~Audio() {
    loading.clear();  // each waits for its thread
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
    // Both factors lie in 0 to 1: 0.5 and 0.5 give 32 of the mixer's 128.
    if (available) Mix_VolumeMusic(int(volume * musicVolume * MIX_MAX_VOLUME));
}

bool Audio::HasClip(std::string_view path) {
    if (clips.count(path)) return true;
    if (damaged.count(path)) return false;
    // A clip still loading counts as present, though it may yet prove damaged. Otherwise the
    // source is asked and its reading dropped without being run.
    return std::any_of(loading.begin(), loading.end(), [&](const auto& l) { return l->path == path; }) ||
           source.ReadAside(path).has_value();
}

int Audio::PlayEffect(std::string_view path, float clipVolume, bool loop) {
    if (!available || damaged.count(path)) return -1;
    // Voices whose sound has ended are forgotten.
    std::erase_if(voices, [](const auto& v) { return v.second.channel >= 0 && !Mix_Playing(v.second.channel); });
    const int id = nextVoice++;
    if (nextVoice < 0) nextVoice = 0;
    Voice voice{std::string(path), -1, clipVolume, loop};
    if (auto it = clips.find(path); it != clips.end()) {
        // The voice joins the map only after it has a channel, so a failed start leaves nothing
        // behind.
        Start(id, voice, *it->second);
        if (voice.channel < 0) return -1;
        voices.emplace(id, std::move(voice));
        return id;
    }
    // Plays of one path while it loads share a single Loading; Arrive starts all their voices.
    if (std::none_of(loading.begin(), loading.end(), [&](const auto& l) { return l->path == path; })) {
        auto reading = source.ReadAside(path);
        if (!reading) {
            platform::log::Warning("missing asset \"{}\"", path);
            // A missing path is remembered like a damaged one, so the warning comes once and later
            // plays return at the top.
            damaged.emplace(path);
            return -1;
        }
        loading.push_back(std::make_unique<Loading>(std::string(path), std::move(*reading)));
    }
    voices.emplace(id, std::move(voice));
    return id;
}

// Leaves the channel at -1 when none is free; both callers test for that.
void Audio::Start(int id, Voice& voice, const Clip& clip) {
    voice.channel = Mix_PlayChannel(-1, clip.chunk, voice.loop ? -1 : 0);
    if (voice.channel < 0) return;
    // The channel was free, so a voice that had it before has ended.
    std::erase_if(voices, [&](const auto& v) { return v.first != id && v.second.channel == voice.channel; });
    Mix_Volume(voice.channel, int(std::clamp(voice.volume * volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Call only once the load is done. Without a clip, the path is marked damaged and its waiting
// voices are dropped.
void Audio::Arrive(Loading& load) {
    if (!load.clip) {
        platform::log::Error("damaged sound \"{}\": {}", load.path, load.error);
        damaged.insert(load.path);
    }
    Clip* clip = load.clip ? clips.emplace(load.path, std::move(load.clip)).first->second.get() : nullptr;
    for (auto it = voices.begin(); it != voices.end();) {
        auto& [id, voice] = *it;
        if (voice.channel >= 0 || voice.clip != load.path) {
            ++it;
            continue;
        }
        // Start may erase other voices from the map but never this id, so the iterator stays
        // valid. The next one is taken only afterwards.
        if (clip) Start(id, voice, *clip);
        it = voice.channel >= 0 ? std::next(it) : voices.erase(it);
    }
}

// Never blocks: a load that is not done is passed over until a later call.
void Audio::TakeLoadedClips() {
    for (auto it = loading.begin(); it != loading.end();) {
        if (!(*it)->done.load(std::memory_order_acquire)) {
            ++it;
            continue;
        }
        Arrive(**it);
        it = loading.erase(it);
    }
}

void Audio::FinishLoading() {
    // The flag need not be checked, as waiting for the thread makes what it wrote visible.
    for (auto& load : loading) {
        load->Wait();
        Arrive(*load);
    }
    loading.clear();
}

void Audio::SetVoiceVolume(int id, float clipVolume) {
    auto it = voices.find(id);
    if (it == voices.end()) return;
    // Stored for a waiting voice too, since Start reads it when the clip arrives.
    it->second.volume = clipVolume;
    if (it->second.channel >= 0)
        Mix_Volume(it->second.channel, int(std::clamp(clipVolume * volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

// Stopping a waiting voice cancels its start, but the clip still loads and is kept. Start removes
// earlier owners of a channel, so the one halted here is still this voice's.
void Audio::StopVoice(int id) {
    auto it = voices.find(id);
    if (it == voices.end()) return;
    if (it->second.channel >= 0) Mix_HaltChannel(it->second.channel);
    voices.erase(it);
}

bool Audio::VoicePlaying(int id) const {
    auto it = voices.find(id);
    return it != voices.end() && (it->second.channel < 0 || Mix_Playing(it->second.channel));
}

// Unlike an effect, music is read on the calling thread. A missing asset leaves the present music
// playing; a damaged one has already stopped it.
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
    // Ends the earlier playing first, so a component holds at most one voice. A muted source still
    // plays, at volume 0.
    Stop();
    voice = audio->PlayEffect(clip, mute ? 0 : volume, loop);
}

void AudioSource::Stop() {
    if (Audio* audio = Audio::Current(); audio && voice >= 0) audio->StopVoice(voice);
    voice = -1;
}

bool AudioSource::IsPlaying() const {
    Audio* audio = Audio::Current();
    return audio && voice >= 0 && audio->VoicePlaying(voice);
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
    // The 1 asks for recording devices. A negative count, when SDL cannot tell, gives an empty
    // list.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return names;
}

}  // namespace engine
