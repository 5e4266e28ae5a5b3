// The eyes and the pelts that the painters of creatures share.
#include "creatures/creature.h"

#include <cmath>

#include <fmt/format.h>

namespace portrait {

// Draws nothing unless the subject is a boss, so painters can call it without a check, before they
// paint the eye itself.
void Glow(Brush& b, double x, double y, double r) {
    if (b.boss) b.Ellipse(x, y, r, r * 0.85, "#e04a3a", 0.4);
}

// The pair is centred on x = 56 and apart is the distance from there to each eye, so 8 puts them
// at 48 and 64.
void Eyes(Brush& b, double y, double apart, std::string_view iris) {
    Glow(b, 56 - apart, y);
    Glow(b, 56 + apart, y);
    b.Ellipse(56 - apart, y, 3.4, 2.8, iris);
    b.Ellipse(56 + apart, y, 3.4, 2.8, iris);
    b.Ellipse(56 - apart, y, 1.2, 2.4, kInk);
    b.Ellipse(56 + apart, y, 1.2, 2.4, kInk);
}

std::string Ruff(Draws& draws, double cx, double cy, double rx, double ry, int tufts, double jag) {
    std::string d;
    for (int i = 0; i <= tufts; ++i) {
        // Each tuft's reach is drawn anew: jag 4 on rx 29 scales the radii by about 1.08 to 1.17.
        const double t = 6.2832 * i / tufts, mid = 6.2832 * (i + 0.5) / tufts,
                     out = 1 + jag / rx * draws.Between(0.6, 1.2);
        if (i == 0) {
            d = fmt::format("M{:.1f} {:.1f} ", cx + rx * std::cos(t), cy + ry * std::sin(t));
            continue;
        }
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", cx + rx * out * std::cos(mid - 0.12),
                         cy + ry * out * std::sin(mid - 0.12), cx + rx * std::cos(t), cy + ry * std::sin(t));
    }
    return d + "Z";
}

}  // namespace portrait
