/*
 * Checks the synthesizer from text to file: ParseScore turns a score into voices and notes, Play
 * turns those into samples, and WaveFile wraps samples in a WAVE file. PitchFrequency, Tune and
 * Ground are also called directly, to check the notes themselves. Mistakes have to surface as
 * ScoreError with the line or word at fault. Samples and seeded tunes must come out the same each
 * time.
 */
#include "score.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

namespace {

using testing::HasSubstr;

TEST(Score, PitchesFollowEqualTemperamentFromA440) {
    struct Case {
        const char* pitch;
        double hertz;
    };
    // C4 lies nine semitones below A4, so it is 440 * 2^(-9/12) = 261.6256. C#4 and Db4 are two
    // spellings of one pitch.
    for (const auto& c : {Case{"A4", 440}, Case{"A5", 880}, Case{"C4", 261.6256}, Case{"C#4", 277.1826},
                          Case{"Db4", 277.1826}, Case{"G2", 97.9989}, Case{"B8", 7902.133}})
        EXPECT_NEAR(synth::PitchFrequency(c.pitch), c.hertz, 0.01) << c.pitch;
    // B8 is accepted above and A9 is not, so the octave has an upper limit. A lower-case letter
    // and a pitch without an octave are refused too.
    for (const char* bad : {"", "H4", "A", "A9", "a4", "A#"})
        EXPECT_THROW(synth::PitchFrequency(bad), synth::ScoreError);
}

TEST(Score, ReadsVoicesNotesAndComments) {
    // The # has two meanings here: in "C#5" it is a sharp, while at the start of a line or after a
    // space it opens a comment.
    const auto score = synth::ParseScore(R"(
        # a comment
        rate 16000
        voice pluck   # a trailing comment
        tempo 60
        notes C#5:2 -:.5 G4
        voice noise
        gain 0.1
    )");
    EXPECT_EQ(score.rate, 16000);
    ASSERT_EQ(score.voices.size(), 2u);
    const auto& pluck = score.voices[0];
    EXPECT_EQ(pluck.wave, synth::Wave::Pluck);
    ASSERT_EQ(pluck.notes.size(), 3u);
    EXPECT_NEAR(pluck.notes[0].frequency, 554.365, 0.01);
    EXPECT_EQ(pluck.notes[0].beats, 2);
    // A rest is a note of frequency 0.
    EXPECT_EQ(pluck.notes[1].frequency, 0);
    // A note without a length lasts one beat.
    EXPECT_EQ(pluck.notes[2].beats, 1);
    EXPECT_EQ(score.voices[1].gain, 0.1);
}

TEST(Score, MistakesNameTheirLine) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"voice sine\nnotes A4:x", "line 2"},
        {"voice sine\nnotes Q4", "line 2: \"Q4\" is not a pitch"},
        {"voice drum", "no voice \"drum\""},
        {"gain 0.5", "before any voice"},
        {"voice sine\ngain 2", "from 0 to 1"},
        {"voice sine\nloudness 1", "unknown word \"loudness\""},
        {"voice sine\nrate 8000", "the rate comes before the voices"},
        {"# nothing", "has no voice"},
    };
    for (const auto& c : cases) {
        try {
            synth::ParseScore(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const synth::ScoreError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.text;
        }
    }
    // 384 beats at 10 a minute would last 2304 seconds, which is refused as too long.
    EXPECT_THROW(synth::Play(synth::ParseScore("voice sine\ntempo 10\nnotes A4:64 A4:64 A4:64 A4:64 A4:64 A4:64")),
                 synth::ScoreError);
}

TEST(Score, PlaysTheSameSamplesEveryTimeWithTheNotesWhereTheyBelong) {
    // At tempo 60 a beat is one second, or 8000 samples, so three beats make 24000. With release 0
    // nothing rings on into the rest.
    const auto score = synth::ParseScore("rate 8000\nvoice pluck\ntempo 60\nrelease 0\nnotes A4:1 -:1 A4:1");
    const auto samples = synth::Play(score);
    EXPECT_EQ(samples, synth::Play(score));
    ASSERT_EQ(samples.size(), 24000u);
    // The root mean square of a stretch of samples; the stretch must not be empty, as its length
    // is the divisor.
    auto loudness = [&](std::size_t from, std::size_t to) {
        double sum = 0;
        for (auto i = from; i < to; ++i) sum += samples[i] * samples[i];
        return std::sqrt(sum / static_cast<double>(to - from));
    };
    EXPECT_GT(loudness(0, 4000), 0.02);
    EXPECT_EQ(loudness(8000, 16000), 0);  // the rest is silent
    EXPECT_GT(loudness(16000, 20000), 0.02);
    for (float sample : samples) ASSERT_LE(std::abs(sample), 1.0f);
}

// The semitone of a note above C, from its frequency.
int PitchClass(double frequency) {
    // MIDI note 69 is A4, and every C is a multiple of 12. G4 at 392 Hz gives 67, and 67 % 12 = 7.
    // A rest must not come here, since the logarithm of 0 has no finite value.
    const int midi = static_cast<int>(std::lround(69 + 12 * std::log2(frequency / 440.0)));
    return midi % 12;
}

TEST(Score, SeededTunesStayOnTheScaleFillTheirBarsAndComeHome) {
    for (const auto& [key, tonic] : {std::pair{"G", 7}, std::pair{"Bb", 10}, std::pair{"C", 0}}) {
        for (std::uint32_t seed : {1u, 1001u, 3004u}) {
            const auto tune = synth::Tune(seed, 8, key);
            EXPECT_EQ(tune.size(), synth::Tune(seed, 8, key).size());
            double beats = 0;
            for (const auto& note : tune) {
                beats += note.beats;
                if (note.frequency == 0) continue;
                // Adding 12 keeps the remainder from going negative: in Bb (10) the note C (0)
                // gives (0 - 10 + 12) % 12 = 2.
                const int step = (PitchClass(note.frequency) - tonic + 12) % 12;
                EXPECT_THAT((std::vector<int>{0, 2, 4, 7, 9}), testing::Contains(step)) << key << " " << seed;
            }
            // Eight bars of four beats.
            EXPECT_DOUBLE_EQ(beats, 32);
            EXPECT_EQ(PitchClass(tune.back().frequency), tonic) << key << " " << seed;
            const auto ground = synth::Ground(seed, 8, key);
            ASSERT_EQ(ground.size(), 8u);
            for (const auto& note : ground)
                EXPECT_THAT((std::vector<int>{0, 5, 7}),
                            testing::Contains((PitchClass(note.frequency) - tonic + 12) % 12));
        }
    }
    auto pitches = [](std::uint32_t seed) {
        std::vector<double> line;
        for (const auto& note : synth::Tune(seed, 8, "G")) line.push_back(note.frequency);
        return line;
    };
    EXPECT_NE(pitches(1), pitches(2));
    EXPECT_THROW(synth::ParseScore("voice pluck\ntune 1 8 H"), synth::ScoreError);
    EXPECT_THROW(synth::ParseScore("voice pluck\ntune 1 8"), synth::ScoreError);
}

TEST(Score, WritesAMono16BitWaveFile) {
    const auto file = synth::WaveFile({0.0f, 1.0f, -1.0f}, 22050);
    // A header of 44 bytes, then two bytes for each of the three samples.
    ASSERT_EQ(file.size(), 44u + 6u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(file.begin() + 8, file.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(file[22], 1);                      // one channel
    EXPECT_EQ(file[24] | file[25] << 8, 22050);  // the rate
    EXPECT_EQ(file[34], 16);                     // bits a sample
    EXPECT_EQ(file[46] | file[47] << 8, 32767);  // full scale up
    // The cast brings back the sign: the stored 0x8001 is 32769 unsigned and -32767 as 16 bits.
    EXPECT_EQ(static_cast<std::int16_t>(file[48] | file[49] << 8), -32767);
}

}  // namespace
