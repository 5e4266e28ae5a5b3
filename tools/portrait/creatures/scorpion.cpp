// A scorpion from above: its claws thrust forward, four legs a side, the banded body and the tail arched over it in
// beads that end in the sting, curled and red.
#include <string>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Scorpion(Brush& b) {
    const std::string shell = Mix(b.robe, "#8a5a2a", 0.62), dark = Mix(shell, kInk, 0.5);
    const double reach = b.draws.Between(-4, 4);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        for (int i = 0; i < 4; ++i)
            b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", x(10), 68.0 + i * 6, x(22),
                                 62.0 + i * 9, x(26 + i * 2), 74.0 + i * 10),
                     kInk, 2);
        // The arm and its claw: a swollen hand and two fingers parted to seize.
        b.Stroke(fmt::format("M{:.1f} 58 L{:.1f} {:.1f} L{:.1f} {:.1f}", x(8), x(28), 52 + reach, x(28), 38 + reach),
                 kInk, 8);
        b.Stroke(fmt::format("M{:.1f} 58 L{:.1f} {:.1f} L{:.1f} {:.1f}", x(8), x(28), 52 + reach, x(28), 38 + reach),
                 shell, 5.5);
        b.Outlined(x(28), 30 + reach, 8, 9, shell);
        const std::string fingers = fmt::format(
            "M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} M{:.1f} {:.1f} Q{:.1f} "
            "{:.1f} {:.1f} {:.1f}",
            x(24), 24 + reach, x(16), 14 + reach, x(22), 4 + reach, x(32), 24 + reach, x(36), 14 + reach, x(30),
            6 + reach);
        b.Stroke(fingers, kInk, 6.5);
        b.Stroke(fingers, shell, 4);
    }
    b.Outlined(56, 76, 14, 20, shell);
    for (int i = 0; i < 4; ++i) b.Stroke(fmt::format("M44 {0} Q56 {1} 68 {0}", 68 + i * 6, 71 + i * 6), dark, 1.4, 0.8);
    b.Outlined(56, 56, 10, 8, shell);
    Glow(b, 52.5, 53, 4.5);
    Glow(b, 59.5, 53, 4.5);
    b.Ellipse(52.5, 53, 1.6, 1.6, kInk);
    b.Ellipse(59.5, 53, 1.6, 1.6, kInk);
    // The tail over the back, in beads that shrink toward the sting.
    static constexpr Point kTail[] = {{60, 98}, {74, 102}, {86, 94}, {93, 80}, {92, 64}, {86, 52}, {76, 45}};
    double shrink = 0;
    for (const Point& bead : kTail) {
        b.Outlined(bead.x, bead.y, 9 - shrink * 0.6, 8 - shrink * 0.5, shell);
        shrink += 1;
    }
    b.Ellipse(68, 44, 5, 4.5, Mix(shell, kCinnabar, 0.5));
    b.Path("M66 41 Q56 40 54 52 Q58 47 66 47 Z", kCinnabar);
    b.Stroke("M66 41 Q56 40 54 52", kInk, 1.8);
}

}  // namespace portrait
