// The brush every portrait is painted with: the generator a member's name seeds, the inks, and the strokes and
// washes that the painters of the families, of the ground and of the ring lay down.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace portrait {

inline constexpr const char* kInk = "#1d2326";
inline constexpr const char* kPaper = "#f8efe6";
inline constexpr const char* kCinnabar = "#b8412c";
inline constexpr const char* kGold = "#c79a2e";

// A small deterministic generator, seeded by the member's name.
class Draws {
  public:
    explicit Draws(std::string_view name) {
        for (unsigned char c : name) state = (state ^ c) * 1099511628211ull;
        Next();
    }
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state % 10000) / 10000.0;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }
    bool Chance(double p) { return Next() < p; }
    uint32_t Seed() { return uint32_t(Next() * 90) + 1; }

  private:
    uint64_t state = 1469598103934665603ull;
};

// The colour a share t of the way from a to b.
std::string Mix(std::string_view a, std::string_view b, double t);

bool IsColour(std::string_view text);

struct Point {
    double x, y;
};

struct Polyline;

// What one family's drawing reads: its own draws, its wash and the colours of the member. Its marks are those of a
// brush: strokes that press in, thin as the hand moves, pool dark where the brush stops and break into dry streaks
// where it runs fast; washes that pale in the middle and dry to a darker edge.
struct Brush {
    Draws& draws;
    std::string_view name;
    std::string robe;  // the member's tint of its family's cloth, fur or scales
    std::string skin;
    std::string out;
    bool boss;   // the sitter leads its kind: a boss of the game
    bool elite;  // the sitter stands above the common run of its kind

    void Add(const std::string& shape) { out += shape; }

    // A wash over a shape given as a path: the flat tone, the pale bloom where the water stood, the dry edge.
    void Path(std::string_view d, std::string_view fill, double opacity = 1);

    // A soft wash with no dry edge, for the shade that models a form.
    void Shade(std::string_view d, std::string_view fill, double opacity);

    // A brush stroke along a path of the given weight.
    void Stroke(std::string_view d, std::string_view ink, double width, double opacity = 1);

    void Ellipse(double cx, double cy, double rx, double ry, std::string_view fill, double opacity = 1);

    // A washed oval drawn round in two strokes of the brush that meet unevenly.
    void Outlined(double cx, double cy, double rx, double ry, std::string_view fill);

  private:
    // The larger side of a path's bounds.
    static double Extent(std::string_view d);

    // One stroke: its weight rises as the brush presses in, eases off along the way, swells where it stops and lifts.
    void Sweep(const Polyline& line, const std::string& ink, double width, double opacity);
};

}  // namespace portrait
