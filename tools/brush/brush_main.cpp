// dorvan-brush: draws one frame of a brushed effect family (see brush.h) as the SVG that dorvan-render draws.
#include <cstdio>
#include <string>
#include <vector>

#include "brush.h"
#include "file_output.h"

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: dorvan-brush MOTIF KIND FRAME COUNT TINT NAME OUT.svg\n");
        return 2;
    }
    try {
        const brush::Frame frame{argv[1], argv[2], std::stoi(argv[3]), std::stoi(argv[4]), argv[5], argv[6]};
        const auto svg = brush::DrawFrame(frame);
        pack::ReplaceFile(argv[7], std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvan-brush: %s %s %s: %s\n", argv[1], argv[2], argv[6], error.what());
        return 1;
    }
    return 0;
}
