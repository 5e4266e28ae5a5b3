// A serpent rearing out of coils that fill the ring, its broad head toward the viewer; a dragon among them is horned
// and bearded, a many-headed one shows three heads, a one-eyed one a scar across the lost eye.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

// Marks are painted back to front, as later ones cover earlier ones: far coil, near coil, spots,
// then each head over its neck. The tests on the name are independent, so one name can give a
// horned serpent with several heads, each lacking the same eye. Strokes take draws as they go, so
// adding or moving one changes what the later marks get.
void Snake(Brush& b) {
    const bool dragon = b.name.find("龙") != std::string_view::npos || b.name.find("蛟") != std::string_view::npos;
    const bool oneEyed = b.name.find("独眼") != std::string_view::npos;
    const int heads = b.name.find("九头") != std::string_view::npos ? 5 : 1;
    const std::string scale = Mix(b.robe, dragon ? "#2f6a5c" : "#4a7a3a", 0.7), belly = Mix(scale, "#e8d9a0", 0.6),
                      dark = Mix(scale, kInk, 0.55);
    // Two turns of the coil, the far one first.
    const std::string far = "M6 92 Q10 70 40 70 Q78 70 98 84 Q110 96 96 104";
    const std::string near = "M104 106 Q90 118 56 116 Q16 114 12 100 Q10 86 34 86 Q60 86 66 74";
    for (const auto& coil : {far, near}) {
        // The widths nest: 26 of ink under 22 of scale leaves a rim of about 2 on either side, and
        // the belly stripe of 6 runs down the middle.
        b.Stroke(coil, kInk, 26, 0.9);
        b.Stroke(coil, scale, 22);
        b.Stroke(coil, belly, 6, 0.6);
    }
    // The row bends with the near coil: the middle spot sits at y 112, the outer two at 112 - 4 *
    // 1.2 = 107.2.
    for (int i = 0; i < 9; ++i) b.Ellipse(18 + i * 10, 112 - std::abs(i - 4) * 1.2, 2.6, 1.6, dark, 0.6);
    for (int i = 0; i < 6; ++i) b.Ellipse(20 + i * 13, 72 + (i % 2) * 2, 2.6, 1.6, dark, 0.6);
    // Fins 10 wide at the foot and 10 high, one every 14, which leaves gaps of 4.
    if (dragon)
        for (int i = 0; i < 6; ++i)
            b.Path(fmt::format("M{0} {1} L{2} {3} L{4} {1} Z", 14 + i * 14, 64 + (i % 2) * 3, 19 + i * 14,
                               54 + (i % 2) * 3, 24 + i * 14),
                   kCinnabar, 0.85);
    // Many heads: two held back at the sides, three large in front, the middle one highest.
    static constexpr double kManyX[] = {-34, 34, -24, 24, 0}, kManyY[] = {6, 6, 22, 22, 10},
                            kManySize[] = {0.5, 0.5, 0.74, 0.74, 0.8};
    // A later head covers an earlier one, so the order of the three tables is the depth of the
    // heads.
    for (int h = 0; h < heads; ++h) {
        const double size = heads > 1 ? kManySize[h] : 1;
        const double dx = heads > 1 ? kManyX[h] : 0, dy = heads > 1 ? kManyY[h] : 0;
        const double cx = 56 + dx, top = 16 + dy - (heads > 1 ? 8 : 0), hw = 22 * size, hh = 34 * size;
        const auto at = [&](double x, double y) { return fmt::format("{:.1f} {:.1f}", cx + x * size, top + y * size); };
        // The neck rises from the coil into the head.
        b.Stroke(fmt::format("M66 76 Q{:.1f} {:.1f} {:.1f} {:.1f}", 60 + dx * 0.6, 56 + dy, cx, top + hh * 0.8), kInk,
                 18 * size + 3, 0.9);
        // The same curve, 3 narrower than its ink. A lone neck ends at y 43.2, within a head that
        // runs from 16 to 50 and is painted over its tip.
        b.Stroke(fmt::format("M66 76 Q{:.1f} {:.1f} {:.1f} {:.1f}", 60 + dx * 0.6, 56 + dy, cx, top + hh * 0.8), scale,
                 18 * size);
        const std::string head = "M" + at(-hw, 14) + " Q" + at(-hw, -2) + " " + at(0, 0) + " Q" + at(hw, -2) + " " +
                                 at(hw, 14) + " Q" + at(hw - 4, 28) + " " + at(0, hh) + " Q" + at(-hw + 4, 28) + " " +
                                 at(-hw, 14) + " Z";
        b.Path(head, scale);
        b.Path("M" + at(-8, 20) + " Q" + at(0, 16) + " " + at(8, 20) + " Q" + at(6, 30) + " " + at(0, 33) + " Q" +
                   at(-6, 30) + " " + at(-8, 20) + " Z",
               belly, 0.7);
        // The floor of 0.8 keeps small heads legible: at size 0.5 the outline is 1.92 wide, not
        // 1.2.
        b.Stroke(head, kInk, 2.4 * std::max(size, 0.8));
        b.Stroke("M" + at(-12, 6) + " Q" + at(0, 2) + " " + at(12, 6), dark, 2.2 * size, 0.8);
        for (const double side : {-1.0, 1.0}) {
            const double ex = side * 12;
            // The scar stands in for the whole eye on the viewer's left: glow, iris, slit and brow
            // are all skipped.
            if (oneEyed && side < 0) {
                b.Stroke("M" + at(ex - 6, 6) + " L" + at(ex + 5, 20), kInk, 2.8 * size);
                continue;
            }
            Glow(b, cx + ex * size, top + 12 * size, 7.5 * size);
            b.Ellipse(cx + ex * size, top + 12 * size, 4.2 * size, 3.2 * size, dragon ? "#e04a3a" : "#e8c547");
            b.Ellipse(cx + ex * size, top + 12 * size, 1.2 * size, 3 * size, kInk);
            b.Stroke("M" + at(ex - side * 5, 8) + " L" + at(ex + side * 5, 9), kInk, 2 * size);
        }
        b.Stroke("M" + at(0, hh) + " L" + at(0, hh + 8) + " L" + at(-3, hh + 13) + " M" + at(0, hh + 8) + " L" +
                     at(3, hh + 13),
                 kCinnabar, 1.6 * size);
        // On a lone head, whose top is at y 16, the horn tips at -16 just reach the portrait's
        // upper edge.
        if (dragon) {
            b.Stroke("M" + at(-10, 2) + " Q" + at(-18, -8) + " " + at(-16, -16) + " M" + at(10, 2) + " Q" + at(18, -8) +
                         " " + at(16, -16),
                     "#c9a04a", 3.6 * size);
            b.Stroke("M" + at(-14, 24) + " Q" + at(-26, 30) + " " + at(-32, 44) + " M" + at(14, 24) + " Q" +
                         at(26, 30) + " " + at(32, 44),
                     "#e9e1d0", 1.8 * size);
        }
    }
}

}  // namespace portrait
