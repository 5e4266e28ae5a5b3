// dorvan-portrait: draws one brushed portrait (see portrait.h) as the SVG that dorvan-render draws.
#include <cstdio>
#include <string>
#include <vector>

#include "file_output.h"
#include "portrait.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: dorvan-portrait FAMILY[.RANK] INK NAME SIGN OUT.svg\n");
        return 2;
    }
    try {
        const auto svg = portrait::Draw({argv[1], argv[2], argv[3], argv[4]});
        pack::ReplaceFile(argv[5], std::vector<std::uint8_t>(svg.begin(), svg.end()));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dorvan-portrait: %s %s: %s\n", argv[1], argv[3], error.what());
        return 1;
    }
    return 0;
}
