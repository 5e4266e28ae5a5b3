// Brushed portraits: the head of every person and creature of the game, in ink wash on paper inside a ring, with the
// sign of its name as a small seal. A portrait belongs to a family (a monk, a lady, a wolf, a snake...) that fixes
// what is drawn; the member's name seeds its tint, its pose and a detail, so that members of one family differ. The
// rank marks the portrait: an elite stands a little nearer before a clearing sky in a doubled ring; a boss nearer
// still, before a storm and a red sun, in a cinnabar ring gilt within and crowned, and a beast boss's eyes glow.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace portrait {

class PortraitError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct Sitter {
    std::string family;  // one of Families(), optionally followed by ".elite" or ".boss"
    std::string ink;     // "#rrggbb": the ring's ink
    std::string name;    // seeds the variation
    std::string sign;    // shown on the seal; its first character
};

const std::vector<std::string_view>& Families();

// The SVG of the portrait, 112 units square. Throws PortraitError for an unknown family or rank, or an ink that is
// no colour.
std::string Draw(const Sitter& sitter);

}  // namespace portrait
