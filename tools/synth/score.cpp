/*
 * Turns a written score into the bytes of a mono 16-bit wave file. ParseScore reads the text line
 * by line into voices, where a setting or a run of notes goes to the voice opened last, and Tune
 * and Ground compose notes from a seed for it. Play finds the longest voice, sizes one buffer for
 * it and has PlayVoice add each voice on top; WaveFile then packs the samples. A frequency of 0
 * means a rest throughout. Bad input ends in a ScoreError, with the line number where a line is to
 * blame.
 */
#include "score.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace synth {
namespace {

// Bounds the buffer Play allocates: at 48000 samples a second, 28.8 million floats.
constexpr double kLongestSound = 600;  // seconds

// Accepts a word only if it is a number to its last character, so "3x" and an empty word are
// refused. Both limits are included. The range test is negated so that "nan", which from_chars
// reads, fails it too.
double Number(std::string_view word, int line, double low, double high) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= low && value <= high))
        throw ScoreError(fmt::format("line {}: \"{}\" must be a number from {} to {}", line, word, low, high));
    return value;
}

// A small generator of its own, so that the same seed gives the same noise with any standard library.
struct Noise {
    std::uint32_t state;
    float Next() {
        // Unsigned arithmetic wraps at 32 bits, which the sequence relies on.
        state = state * 1664525u + 1013904223u;
        // The low bits of such a generator repeat soonest, so they are dropped. The 24 bits left
        // fit a float exactly and give a value from -1 up to, but not including, 1.
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
};

// Adds one voice to the mix. A note rings for its length plus the release, while the next starts
// after the length alone, so they overlap: at tempo 120, a beat with a release of 0.3 rings 0.8 s
// and the next note starts at 0.5 s.
void PlayVoice(const Voice& voice, int rate, std::vector<float>& mix) {
    // Seeded once per voice, not per note, so repeated plucks differ while the voice stays the
    // same whatever other voices play.
    Noise noise{voice.seed * 2654435761u + 12345u};
    const double secondsPerBeat = 60.0 / voice.tempo;
    double start = 0;
    for (const auto& note : voice.notes) {
        const double length = note.beats * secondsPerBeat;
        // A rest makes no sound but still moves the start on below. The test also keeps the zero
        // out of the division for the string's length.
        if (note.frequency > 0) {
            const double ring = length + voice.release;
            const auto first = static_cast<std::size_t>(start * rate);
            const auto count = static_cast<std::size_t>(ring * rate);
            // The last 10 ms fall to silence so that the note does not end in a click; a ring
            // shorter than 40 ms gives up a quarter of itself.
            const double fadeOut = std::min(0.01, ring / 4);
            // A plucked string: a burst of noise fed round a delay line one period long, softened each pass.
            std::vector<float> line;
            std::size_t at = 0;
            if (voice.wave == Wave::Pluck) {
                // At 44100 samples a second, 440 Hz takes 100 samples. The floor of 2 matters for
                // high notes at low rates: B8 at 8000 would round to 1, leaving no neighbour to
                // average with.
                line.resize(std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(rate / note.frequency))));
                for (auto& sample : line) sample = noise.Next();
            }
            double phase = 0;
            // The second test keeps a ringing note within the buffer, which Play has sized for the
            // longest voice.
            for (std::size_t i = 0; i < count && first + i < mix.size(); ++i) {
                const double t = static_cast<double>(i) / rate;
                // The bend is in semitones and is reached at the end of the ring: -12 glides down
                // one octave. Only the sine and the triangle follow it, since noise and pluck do
                // not read the phase.
                const double frequency = note.frequency * std::pow(2.0, voice.bend * t / ring / 12.0);
                double value = 0;
                switch (voice.wave) {
                    case Wave::Sine: value = std::sin(2 * std::numbers::pi * phase); break;
                    // Runs from -1 at phase 0 through 0 at a quarter to 1 at a half, and back.
                    case Wave::Triangle: value = 4 * std::abs(phase - std::floor(phase + 0.5)) - 1; break;
                    case Wave::Noise: value = noise.Next(); break;
                    case Wave::Pluck: {
                        const std::size_t next = (at + 1) % line.size();
                        value = line[at];
                        // Averaging neighbours dulls the high partials first. The factor just
                        // under a half also takes 0.4% off each pass, so a string dies away even
                        // with a decay of 0.
                        line[at] = 0.498f * (line[at] + line[next]);
                        at = next;
                        break;
                    }
                }
                // Summed step by step rather than computed from the time, so that a gliding
                // frequency causes no jump in the wave.
                phase += frequency / rate;
                phase -= std::floor(phase);
                double envelope = voice.attack > 0 ? std::min(1.0, t / voice.attack) : 1.0;
                // The decay is a rate per second: at 3, about 5% is left after one second.
                envelope *= std::exp(-voice.decay * t);
                if (t > ring - fadeOut) envelope *= std::max(0.0, (ring - t) / fadeOut);
                mix[first + i] += static_cast<float>(voice.gain * envelope * value);
            }
        }
        // Kept in seconds and turned into samples anew for each note, so rounding does not pile up
        // over a long voice.
        start += length;
    }
}

// The semitone of a key's tonic above C, from "G", "F#" or "Bb".
int KeyStep(std::string_view key) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (key.empty() || key.size() > 2 || key[0] < 'A' || key[0] > 'G')
        throw ScoreError(fmt::format("\"{}\" is not a key such as G or Bb", key));
    int step = kSteps[key[0] - 'A'];
    if (key.size() == 2) {
        if (key[1] != '#' && key[1] != 'b') throw ScoreError(fmt::format("\"{}\" is not a key such as G or Bb", key));
        step += key[1] == '#' ? 1 : -1;
    }
    // Wraps into one octave: "Cb" gives -1 and becomes 11, "B#" gives 12 and becomes 0.
    return (step + 12) % 12;
}

// Note 69 is A4 at 440 Hz, and twelve steps double the frequency.
double MidiFrequency(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

}  // namespace

// Composes a melody in phrases of four bars, the same one for the same seed, bars and key. The
// order of the draws fixes the melody, so a new draw in the loop would change existing tunes.
std::vector<Note> Tune(std::uint32_t seed, int bars, std::string_view key) {
    static constexpr int kScale[] = {0, 2, 4, 7, 9};  // the gong mode: do re mi sol la
    // Each row adds up to four beats, which keeps Tune in step with Ground's one note a bar. The
    // last row is kept for phrase ends and must close with a note longer than one beat, since a
    // rest may take a beat from it.
    static const std::vector<std::vector<double>> kRhythms = {{1, 1, 1, 1}, {1.5, 0.5, 2},    {1, 0.5, 0.5, 2},
                                                              {2, 1, 1},    {0.5, 0.5, 1, 2}, {1, 1, 2}};
    Noise random{seed * 2654435761u + 977u};
    auto draw = [&](int count) {
        // Brings the value from -1..1 to 0..count - 1; the remainder holds it below count whatever
        // the rounding.
        return static_cast<int>((random.Next() + 1.0f) / 2.0f * static_cast<float>(count)) % count;
    };
    const int tonic = 60 + KeyStep(key);  // the line moves about the octave above middle C
    int degree = 5;                       // counted in scale steps from the tonic an octave down
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar) {
        // The last bar closes a phrase even when it is cut short: six bars have phrase ends at
        // bars 3 and 5, counted from 0.
        const bool phraseEnd = bar % 4 == 3 || bar == bars - 1;
        const auto& rhythm = phraseEnd ? kRhythms[5] : kRhythms[static_cast<std::size_t>(draw(5))];
        for (std::size_t beat = 0; beat < rhythm.size(); ++beat) {
            const bool last = phraseEnd && beat + 1 == rhythm.size();
            // A phrase ends on the key; elsewhere the line steps, now and then leaps, within two octaves.
            if (last) {
                // Falls to the nearest tonic at or below: 10 and 7 go to 5, 4 goes to 0.
                degree = degree >= 5 ? 5 : 0;
            } else {
                const int move = draw(7) - 3;
                // The move runs from -3 to 3, and a 3 either way becomes a 2, so leaps of two
                // steps come twice as often as any other single move.
                degree = std::clamp(degree + (std::abs(move) == 3 ? move / 3 * 2 : move), 0, 10);
            }
            // Five degrees make an octave. In G the tonic is 67, so degree 7 gives 67 - 12 + 12 +
            // 4 = 71, the B above it.
            const int midi = tonic - 12 + degree / 5 * 12 + kScale[degree % 5];
            notes.push_back({MidiFrequency(midi), rhythm[beat]});
        }
        // Half the phrases breathe: their last note gives its final beat to a rest.
        if (phraseEnd && bar != bars - 1 && draw(2) == 0) {
            // The two-beat note becomes one beat and a rest of one, so the bar still lasts four.
            // The final bar is left out, and the tune ends on a sounding note.
            notes.back().beats -= 1;
            notes.push_back({0, 1});
        }
    }
    return notes;
}

// Composes a bass of one four-beat note a bar. The first and fourth bars of each phrase and the
// very last stay on the tonic; the others take the fourth above it one time in three, else the
// fifth.
std::vector<Note> Ground(std::uint32_t seed, int bars, std::string_view key) {
    Noise random{seed * 40503u + 31u};
    const int tonic = 36 + KeyStep(key);  // the octave two below middle C
    std::vector<Note> notes;
    for (int bar = 0; bar < bars; ++bar) {
        const bool home = bar % 4 == 0 || bar % 4 == 3 || bar == bars - 1;
        // Drawn even for a bar that stays home, so each bar's choice depends only on the seed and
        // its position.
        const int choice = static_cast<int>((random.Next() + 1.0f) * 1.5f) % 3;
        const int step = home ? 0 : (choice == 0 ? 5 : 7);
        notes.push_back({MidiFrequency(tonic + step), 4});
    }
    return notes;
}

// Reads a letter, an optional accidental and one octave digit. "A4" gives (4 + 1) * 12 + 9 = 69,
// so 440 Hz; "Cb4" gives 59, the B below middle C.
double PitchFrequency(std::string_view pitch) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (pitch.size() < 2 || pitch.size() > 3 || pitch[0] < 'A' || pitch[0] > 'G')
        throw ScoreError(fmt::format("\"{}\" is not a pitch such as A4 or C#5", pitch));
    int step = kSteps[pitch[0] - 'A'];
    std::size_t at = 1;
    if (pitch[at] == '#' || pitch[at] == 'b') step += pitch[at++] == '#' ? 1 : -1;
    // The length is tested first: for "A#" the index already stands past the end, and the digit
    // must not be read.
    if (at + 1 != pitch.size() || pitch[at] < '0' || pitch[at] > '8')
        throw ScoreError(fmt::format("\"{}\" is not a pitch such as A4 or C#5", pitch));
    const int midi = (pitch[at] - '0' + 1) * 12 + step;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

// The first word of a line chooses what it does. A voice's settings hold for all of its notes,
// even those written above them, because nothing sounds until Play; a setting given twice keeps
// the later value.
Score ParseScore(std::string_view text) {
    Score score;
    std::istringstream lines{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        if (const auto hash = raw.find('#'); hash != std::string::npos) {
            // "#" also raises a pitch, so a comment starts only at a "#" that follows a space or begins the line.
            for (std::size_t at = hash; at != std::string::npos; at = raw.find('#', at + 1))
                if (at == 0 || raw[at - 1] == ' ' || raw[at - 1] == '\t') {
                    // "notes C#5 # high" keeps the sharp and is cut at the second "#".
                    raw.erase(at);
                    break;
                }
        }
        std::istringstream words(raw);
        std::string key;
        if (!(words >> key)) continue;
        std::vector<std::string> values;
        for (std::string word; words >> word;) values.push_back(word);
        if (key == "notes") {
            if (score.voices.empty()) throw ScoreError(fmt::format("line {}: notes before any voice", number));
            for (const auto& word : values) {
                const auto colon = word.find(':');
                const std::string_view pitch = std::string_view(word).substr(0, colon);
                Note note;
                // Without a colon the note keeps its default length, and the substr above takes
                // the whole word as the pitch.
                if (colon != std::string::npos)
                    note.beats = Number(std::string_view(word).substr(colon + 1), number, 1.0 / 64, 64);
                try {
                    note.frequency = pitch == "-" ? 0 : PitchFrequency(pitch);
                } catch (const ScoreError& error) {
                    // PitchFrequency does not know the line, so its message is wrapped here;
                    // Number already names it.
                    throw ScoreError(fmt::format("line {}: {}", number, error.what()));
                }
                score.voices.back().notes.push_back(note);
            }
            continue;
        }
        if (key == "tune" || key == "ground") {
            if (score.voices.empty()) throw ScoreError(fmt::format("line {}: {} before any voice", number, key));
            if (values.size() != 3)
                throw ScoreError(fmt::format("line {}: \"{}\" takes a seed, a number of bars and a key", number, key));
            // The upper limit is the largest 32-bit value, which a double holds exactly, so the
            // cast cannot overflow. A fraction is cut off.
            const auto seed = static_cast<std::uint32_t>(Number(values[0], number, 0, 4294967295.0));
            const auto bars = static_cast<int>(Number(values[1], number, 1, 256));
            try {
                const auto notes = key == "tune" ? Tune(seed, bars, values[2]) : Ground(seed, bars, values[2]);
                auto& voice = score.voices.back().notes;
                // Appended, so written notes, tunes and grounds can follow one another in a single
                // voice.
                voice.insert(voice.end(), notes.begin(), notes.end());
            } catch (const ScoreError& error) {
                throw ScoreError(fmt::format("line {}: {}", number, error.what()));
            }
            continue;
        }
        // The words with several values are dealt with above; what remains takes exactly one.
        if (values.size() != 1) throw ScoreError(fmt::format("line {}: \"{}\" takes one value", number, key));
        const std::string_view value = values[0];
        if (key == "voice") {
            static constexpr std::pair<std::string_view, Wave> kWaves[] = {
                {"pluck", Wave::Pluck}, {"sine", Wave::Sine}, {"triangle", Wave::Triangle}, {"noise", Wave::Noise}};
            const auto found = std::find_if(std::begin(kWaves), std::end(kWaves),
                                            [&](const auto& wave) { return wave.first == value; });
            if (found == std::end(kWaves))
                throw ScoreError(fmt::format("line {}: no voice \"{}\" (pluck, sine, triangle, noise)", number, value));
            // The other settings start from their defaults, and the lines that follow now apply to
            // this voice.
            score.voices.push_back({.wave = found->second});
            continue;
        }
        if (key == "rate") {
            if (!score.voices.empty())
                throw ScoreError(fmt::format("line {}: the rate comes before the voices", number));
            score.rate = static_cast<int>(Number(value, number, 8000, 48000));
            continue;
        }
        if (score.voices.empty()) throw ScoreError(fmt::format("line {}: \"{}\" before any voice", number, key));
        auto& voice = score.voices.back();
        if (key == "gain")
            voice.gain = Number(value, number, 0, 1);
        else if (key == "attack")
            voice.attack = Number(value, number, 0, 10);
        else if (key == "decay")
            voice.decay = Number(value, number, 0, 200);
        else if (key == "release")
            voice.release = Number(value, number, 0, 20);
        else if (key == "tempo")
            voice.tempo = Number(value, number, 10, 600);
        else if (key == "bend")
            voice.bend = Number(value, number, -48, 48);
        else if (key == "seed")
            voice.seed = static_cast<std::uint32_t>(Number(value, number, 0, 4294967295.0));
        else
            throw ScoreError(fmt::format("line {}: unknown word \"{}\"", number, key));
    }
    // Empty text ends here too. A voice without notes passes and plays silence for its release.
    if (score.voices.empty()) throw ScoreError("the sound has no voice");
    return score;
}

std::vector<float> Play(const Score& score) {
    double seconds = 0;
    for (const auto& voice : score.voices) {
        double beats = 0;
        for (const auto& note : voice.notes) beats += note.beats;
        // Eight beats at tempo 120 with a release of 0.5 take 4.5 s. The longest voice decides.
        seconds = std::max(seconds, beats * 60.0 / voice.tempo + voice.release);
    }
    // Tested before the buffer is allocated, since long notes and slow tempos multiply.
    if (seconds > kLongestSound)
        throw ScoreError(fmt::format("the sound lasts {} s, more than {} s", seconds, kLongestSound));
    std::vector<float> mix(static_cast<std::size_t>(std::ceil(seconds * score.rate)), 0.0f);
    for (const auto& voice : score.voices) PlayVoice(voice, score.rate, mix);
    // Voices are summed at full gain and may pass 1 together. WaveFile relies on this limit to fit
    // a sample into 16 bits.
    for (auto& sample : mix) sample = std::clamp(sample, -1.0f, 1.0f);
    return mix;
}

// Writes a 44-byte header and then two bytes a sample. One second at 8000 gives 16000 data bytes
// and a file of 16044.
std::vector<std::uint8_t> WaveFile(const std::vector<float>& samples, int rate) {
    std::vector<std::uint8_t> file;
    // Puts the lowest byte first, as the format demands, whatever the machine's own byte order.
    auto put = [&](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) file.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    };
    auto tag = [&](std::string_view name) { file.insert(file.end(), name.begin(), name.end()); };
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    tag("RIFF");
    // Counts what follows this field, so it leaves out the first 8 of the 44 header bytes.
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate) * 2, 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    // Full scale maps to 32767 either way. The step through a signed 16-bit value keeps negative
    // samples in two's complement: -1 is written as ff ff.
    for (float sample : samples)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(sample * 32767.0f))), 2);
    return file;
}

}  // namespace synth
