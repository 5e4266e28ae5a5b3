// A tree spirit: a gnarled trunk whose knots are its eyes and whose split bark is its mouth, branches reaching out as
// arms, a crown of washed leaves and roots gripping the ground; moss or blossom hangs on it as its name will have it.
#include <cmath>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "families.h"
#include "painting.h"

namespace portrait {

void Tree(Brush& b) {
    const std::string bark = Mix(b.robe, "#5a4030", 0.64), dark = Mix(bark, kInk, 0.55),
                      leaf = Mix(b.robe, "#4f7a34", 0.78);
    // The crown first, in loose washes of leaf.
    for (int i = 0; i < 7; ++i) {
        const double a = -2.95 + i * 0.44;
        b.Ellipse(56 + 38 * std::cos(a), 38 + 26 * std::sin(a), b.draws.Between(13, 17), b.draws.Between(10, 13),
                  i % 2 ? leaf : Mix(leaf, kInk, 0.35), 0.9);
    }
    // Branches reaching out as arms, forking at the ends.
    b.Stroke("M42 52 Q26 44 18 26 M24 38 Q14 38 8 30 M70 52 Q86 44 94 26 M88 38 Q98 38 104 30", bark, 6);
    b.Stroke("M42 52 Q26 44 18 26 M70 52 Q86 44 94 26", kInk, 1.4, 0.7);
    // The trunk, swelling into roots.
    const std::string trunk =
        "M18 116 Q30 104 36 92 Q40 70 36 44 Q40 32 44 24 L52 36 Q56 32 60 36 L68 24 Q72 32 76 44 "
        "Q72 70 76 92 Q82 104 94 116 Z";
    b.Path(trunk, bark);
    b.Stroke(trunk, kInk, 2.2);
    b.Stroke("M42 44 Q44 64 40 88 M50 38 Q52 56 48 70 M70 44 Q68 66 72 90 M62 40 Q62 52 64 60", dark, 1.6, 0.7);
    b.Stroke("M36 104 Q28 110 22 116 M76 104 Q86 110 92 116 M56 100 L56 116", dark, 2.4, 0.8);
    // The face in the bark: knot holes for eyes with a green glint, a split for a mouth.
    b.Path("M40 58 Q46 50 54 58 Q46 62 40 58 Z M58 58 Q66 50 72 58 Q66 62 58 58 Z", kInk);
    b.Ellipse(47, 57.5, 1.8, 1.8, "#9cc24a");
    b.Ellipse(65, 57.5, 1.8, 1.8, "#9cc24a");
    b.Stroke("M38 52 Q46 46 54 52 M58 52 Q66 46 74 52", dark, 3);
    b.Path("M44 78 Q50 72 56 76 Q62 72 68 78 Q62 88 56 86 Q50 88 44 78 Z", kInk);
    b.Stroke("M50 74 L50 80 M62 74 L62 80", Mix(bark, kPaper, 0.3), 1.4, 0.8);
    if (b.draws.Chance(0.5)) {
        for (const double x : {24.0, 36.0, 78.0, 90.0})
            b.Stroke(fmt::format("M{0:.1f} 40 Q{1:.1f} 52 {0:.1f} 62", x, x + 3), Mix(leaf, kPaper, 0.3), 1.6, 0.7);
    } else {
        for (const auto& [x, y] : {std::pair{20.0, 26.0}, {30.0, 16.0}, {84.0, 18.0}, {96.0, 30.0}, {56.0, 14.0}})
            b.Ellipse(x, y, 3.4, 3.4, "#e8a0a0", 0.9);
    }
}

}  // namespace portrait
