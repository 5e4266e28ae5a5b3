// A spider seen from above: eight jointed legs round a round, banded body, a cluster of red eyes on the small head,
// and on its back the mark its name gives it; a spider of the deep hangs from its thread.
#include <string>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Spider(Brush& b) {
    const std::string shell = Mix(b.robe, "#2a2a30", 0.62), band = Mix(shell, kPaper, 0.3);
    const double spread = b.draws.Between(-3, 3);
    if (b.draws.Chance(0.5)) b.Stroke("M56 -4 L56 36", Mix(kInk, kPaper, 0.35), 1, 0.7);
    static constexpr double kKneeX[] = {22, 30, 32, 26}, kKneeY[] = {24, 38, 58, 76}, kFootX[] = {30, 44, 46, 38},
                            kFootY[] = {4, 24, 80, 104};
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            const std::string leg =
                fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", 56 + side * 6, 44.0 + i * 4,
                            56 + side * (kKneeX[i] + spread), kKneeY[i], 56 + side * (kFootX[i] + spread), kFootY[i]);
            b.Stroke(leg, kInk, 4.2);
            b.Stroke(leg, band, 1.4, 0.5);
            b.Ellipse(56 + side * (kKneeX[i] + spread), kKneeY[i], 2.4, 2.4, kInk);
        }
    b.Outlined(56, 74, 19, 21, shell);
    b.Shade("M42 62 Q56 54 70 62 Q62 70 56 70 Q50 70 42 62 Z", kPaper, 0.35);
    b.Outlined(56, 46, 11, 10, shell);
    // The mark on its back: an hourglass in cinnabar, a pale cross or rows of spots.
    const double mark = b.draws.Next();
    if (mark < 0.4)
        b.Path("M49 68 L63 68 L58 76 L63 86 L49 86 L54 76 Z", kCinnabar);
    else if (mark < 0.7)
        b.Stroke("M56 62 L56 90 M46 72 L66 72", "#e9e1d0", 3, 0.9);
    else
        for (int i = 0; i < 3; ++i) {
            b.Ellipse(49, 66.0 + i * 8, 2.6, 2.2, "#e8c547");
            b.Ellipse(63, 66.0 + i * 8, 2.6, 2.2, "#e8c547");
        }
    Glow(b, 52, 42, 5);
    Glow(b, 60, 42, 5);
    b.Ellipse(52, 42, 2.4, 2.4, "#e04a3a");
    b.Ellipse(60, 42, 2.4, 2.4, "#e04a3a");
    for (const double x : {48.0, 54.0, 58.0, 64.0}) b.Ellipse(x, 38, 1.2, 1.2, "#e04a3a");
    b.Stroke("M52 54 Q50 58 52 60 M60 54 Q62 58 60 60", kInk, 2.2);
}

}  // namespace portrait
