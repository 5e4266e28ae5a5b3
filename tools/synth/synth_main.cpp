// dorvan-synth: plays one sound source (see score.h) into a WAV file.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "file_output.h"
#include "score.h"

int main(int argc, char** argv) {
    // Status 2 marks a wrong call; 1 marks a source that can't be read, parsed or written.
    if (argc != 3) {
        std::fprintf(stderr, "usage: dorvan-synth IN.notes OUT.wav\n");
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "dorvan-synth: cannot read %s\n", argv[1]);
        return 1;
    }
    // Stream buffer iterators keep spaces and line breaks, which istream_iterator would skip.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        const auto score = synth::ParseScore(text);
        // Arguments are evaluated first, so a ScoreError leaves before ReplaceFile is called. The
        // samples carry no rate, hence score.rate.
        pack::ReplaceFile(argv[2], synth::WaveFile(synth::Play(score), score.rate));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvan-synth: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
