// Brushed effect frames: a dozen ink motifs, each drawn as the frames of a conjuring, a projectile, a hit, an area,
// a one-off buff, a lasting aura or a medallion, in any ink, written as SVG for the renderer. The same arguments
// always give the same drawing; the member's name seeds the small differences between members of one motif.
//
//   motifs: blade palm fist kick ice fire thunder wind petal sound poison qi blood beast
//   kinds:  conjure fly hit range buff . (a looping aura) medal glyph (a sign drawn as a floating number draws it)
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace brush {

class BrushError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Frame {
    std::string motif;
    std::string kind;
    int index = 0;
    int count = 1;
    std::string tint;  // "#rrggbb"
    std::string name;  // seeds the variation; a medal shows its first character, a glyph all of it
};

// Throws BrushError for an unknown motif or kind, a frame outside the count or an ink that is no colour.
std::string DrawFrame(const Frame& frame);

}  // namespace brush
