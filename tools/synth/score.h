// The sound sources of content/sound/: a few lines of notes and envelopes, played into samples at build time.
//
//   rate 22050                  samples a second, for the whole sound; before the first voice
//   voice pluck                 starts a voice: pluck (a plucked string), sine, triangle or noise
//   gain 0.5                    its loudness, 0 to 1
//   attack 0.004                seconds to full loudness
//   decay 3                     how fast a note fades: its loudness falls by e every 1/decay seconds
//   release 0.6                 seconds a note rings on past its length, mixed over the next ones
//   tempo 88                    beats a minute
//   bend -12                    semitones a note glides over its ringing (a knock falls in pitch)
//   seed 7                      the voice's noise; the same source always gives the same samples
//   notes G4:1 A4:.5 -:1 D5:2   pitches (C0 to B8, with # or b) or "-" for a rest, each with ":beats"
//   tune 1001 8 G               a seeded line of that many bars of four beats on the pentatonic scale of the key
//                               (G A B D E for G), in phrases of four bars that come home to the key
//   ground 1001 8 G             a seeded bass of one note a bar, on the key, its fourth or its fifth
//
// Voices are mixed from time 0. "#" starts a comment.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace synth {

class ScoreError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

enum class Wave { Pluck, Sine, Triangle, Noise };

struct Note {
    double frequency = 0;  // 0 for a rest
    double beats = 1;
};

struct Voice {
    Wave wave = Wave::Sine;
    double gain = 0.5;
    double attack = 0.004;
    double decay = 3;
    double release = 0.3;
    double tempo = 120;
    double bend = 0;
    std::uint32_t seed = 1;
    std::vector<Note> notes;
};

struct Score {
    int rate = 22050;
    std::vector<Voice> voices;
};

// Throws ScoreError naming the line.
Score ParseScore(std::string_view text);
// The frequency of a pitch such as "A4" (440 Hz) or "C#5"; throws ScoreError for anything else.
double PitchFrequency(std::string_view pitch);
// The notes of a seeded pentatonic line or ground (see above); the key is a pitch name without octave ("G", "Bb").
std::vector<Note> Tune(std::uint32_t seed, int bars, std::string_view key);
std::vector<Note> Ground(std::uint32_t seed, int bars, std::string_view key);
// The mixed sound, one sample a frame in -1 to 1.
std::vector<float> Play(const Score& score);
// A mono 16-bit PCM WAV file of the samples.
std::vector<std::uint8_t> WaveFile(const std::vector<float>& samples, int rate);

}  // namespace synth
