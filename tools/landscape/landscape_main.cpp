// dorvan-landscape: turns one landscape's settings (see landscape.h) into the SVG that dorvan-render draws.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "file_output.h"
#include "landscape.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dorvan-landscape IN.landscape OUT.svg\n");
        // Exit status 2 means wrong usage; 1 means that reading, parsing or writing failed.
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "dorvan-landscape: cannot read %s\n", argv[1]);
        return 1;
    }
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    try {
        // The whole drawing is made in memory before the output is touched, so faulty settings
        // leave an existing OUT.svg as it was.
        const auto svg = landscape::DrawLandscape(landscape::ParseSettings(text));
        pack::ReplaceFile(argv[2], std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& error) {
        // Puts the input's path before the parser's message.
        std::fprintf(stderr, "dorvan-landscape: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
