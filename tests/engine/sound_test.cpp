// Sound: silence without a device, and clips that load on a thread of their own the first time they play, on the
// dummy device SDL offers for tests.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "platform/log.h"

namespace {

using namespace engine;

// A second of a quiet tone as a 16-bit mono WAV.
std::vector<uint8_t> Wave() {
    // The 44-byte header and 44100 bytes of samples make 44144 bytes. Each put writes at a fixed
    // offset of that header, so a changed rate or sample width has to be followed through all the
    // sizes below.
    constexpr uint32_t kRate = 22050, kSamples = kRate;
    std::vector<uint8_t> bytes(44 + kSamples * 2);
    auto put32 = [&](size_t at, uint32_t v) { std::memcpy(&bytes[at], &v, 4); };
    auto put16 = [&](size_t at, uint16_t v) { std::memcpy(&bytes[at], &v, 2); };
    std::memcpy(&bytes[0], "RIFF", 4);
    // The size RIFF gives leaves out its own first eight bytes: 44144 - 8 = 44136.
    put32(4, uint32_t(bytes.size() - 8));
    std::memcpy(&bytes[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);  // PCM
    put16(22, 1);  // mono
    put32(24, kRate);
    put32(28, kRate * 2);
    put16(32, 2);
    put16(34, 16);
    std::memcpy(&bytes[36], "data", 4);
    put32(40, kSamples * 2);
    // A sawtooth of 50 samples climbing from -1000 to 49 * 40 - 1000 = 960, so 441 waves a second.
    // The sum is unsigned and wraps below zero; the cast to int16_t brings it back, as -1000 for i
    // = 0.
    for (uint32_t i = 0; i < kSamples; ++i) put16(44 + i * 2, uint16_t(int16_t((i % 50) * 40 - 1000)));
    return bytes;
}

class Sound : public ::testing::Test {
  protected:
    void SetUp() override {
        // Added before the Audio is made, so errors from its making are heard too. The callback
        // holds this, so TearDown has to remove it; the message is only a view and is copied.
        observer = platform::log::AddObserver([this](platform::log::Level level, std::string_view message) {
            if (level == platform::log::Level::Error) errors.emplace_back(message);
        });
        source.Put("voice_p/tone", Asset{Wave(), "wav"});
        source.Put("voice_p/broken", Asset{{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd'}, "wav"});
        // The driver is chosen by the environment while Audio is made, and the variable is cleared
        // right after, so that later tests do not inherit it.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        audio = std::make_unique<Audio>(source);
        unsetenv("SDL_AUDIODRIVER");
        // A skip here leaves out the test body, but TearDown still runs.
        if (!audio->Available()) GTEST_SKIP() << "SDL offers no dummy sound device here";
    }
    void TearDown() override {
        audio.reset();
        platform::log::RemoveObserver(observer);
    }

    // Declared before audio, which is made over it and so must be destroyed first.
    MemoryAssetSource source;
    std::unique_ptr<Audio> audio;
    std::vector<std::string> errors;
    int observer = -1;
};

TEST(SoundWithoutDevice, IsSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    MemoryAssetSource assets;
    Audio audio(assets);
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_FALSE(audio.Available());
    EXPECT_EQ(audio.PlayEffect("etc_p/click"), -1);
    AudioSource source;
    source.clip = "etc_p/click";
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(Sound, ClipPlaysOnceLoadedAsideAndAtOnceAfter) {
    const int first = audio->PlayEffect("voice_p/tone", 1, true);
    ASSERT_GE(first, 0);
    EXPECT_TRUE(audio->VoicePlaying(first));  // waiting for its clip counts as playing
    // Mix_Playing(-1) counts the channels that sound. Zero beside a playing voice shows that a
    // voice has its number before it has a channel.
    EXPECT_EQ(Mix_Playing(-1), 0);
    // Waits for the load instead of sleeping, so the counts below do not depend on timing.
    audio->FinishLoading();
    EXPECT_TRUE(audio->VoicePlaying(first));
    EXPECT_EQ(Mix_Playing(-1), 1);

    const int second = audio->PlayEffect("voice_p/tone", 1, true);
    ASSERT_GE(second, 0);
    EXPECT_NE(second, first);
    EXPECT_EQ(Mix_Playing(-1), 2);  // the clip was loaded: no waiting
    audio->StopVoice(first);
    EXPECT_FALSE(audio->VoicePlaying(first));
    EXPECT_TRUE(audio->VoicePlaying(second));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Sound, StoppedWhileLoadingNeverSounds) {
    AudioSource music;
    music.clip = "voice_p/tone";
    music.loop = true;
    music.Play();
    EXPECT_TRUE(music.IsPlaying());
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
    // Stop drops the voice but not the load: the clip still arrives, finds nobody to play it, and
    // stays known.
    audio->FinishLoading();
    EXPECT_EQ(Mix_Playing(-1), 0);
    EXPECT_TRUE(audio->HasClip("voice_p/tone"));
}

TEST_F(Sound, DamagedOrMissingClipIsToldAndStaysSilent) {
    EXPECT_TRUE(audio->HasClip("voice_p/broken"));  // it exists; what it holds is known once it is read
    const int voice = audio->PlayEffect("voice_p/broken");
    ASSERT_GE(voice, 0);
    audio->FinishLoading();
    EXPECT_FALSE(audio->VoicePlaying(voice));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("damaged sound \"voice_p/broken\""), std::string::npos) << errors[0];
    EXPECT_FALSE(audio->HasClip("voice_p/broken"));
    // The failed read is remembered: the name now gives -1 at once, and the error count stays at
    // one.
    EXPECT_EQ(audio->PlayEffect("voice_p/broken"), -1);  // not read again
    EXPECT_EQ(errors.size(), 1u);

    EXPECT_FALSE(audio->HasClip("voice_p/none"));
    // A name the source lacks is refused at the call, with no voice to wait on, unlike the damaged
    // clip above.
    EXPECT_EQ(audio->PlayEffect("voice_p/none"), -1);
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
