// A bat with its leathery wings spread wide, the finger bones running out to the scalloped edge, tall ears, a furred
// body, a pushed-in snout and bared fangs. Its wings sit higher or lower as its name will have it.
#include <string>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Bat(Brush& b) {
    const std::string wing = Mix(b.robe, "#3a2838", 0.62), fur = Mix(wing, "#7a5a4a", 0.45),
                      bone = Mix(wing, kInk, 0.55), skin = Mix(wing, "#c98a8a", 0.45);
    const double lift = b.draws.Between(-7, 5);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        const double wy = 30 + lift, ty = 40 + lift;
        b.Path(fmt::format("M{:.1f} 56 Q{:.1f} {:.1f} {:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} "
                           "Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} 68 {:.1f} 76 Z",
                           x(8), x(18), wy + 2, x(32), wy, x(52), ty, x(44), ty + 10, x(47), ty + 22, x(38), ty + 18,
                           x(36), ty + 30, x(28), ty + 24, x(24), ty + 36, x(16), x(10)),
               wing);
        // The arm to the wrist, and the fingers fanning from it to the points of the edge.
        b.Stroke(fmt::format("M{:.1f} 58 Q{:.1f} {:.1f} {:.1f} {:.1f}", x(10), x(18), wy + 2, x(32), wy), kInk, 3);
        b.Stroke(fmt::format("M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} M{0:.1f} {1:.1f} L{4:.1f} {5:.1f} M{0:.1f} {1:.1f} "
                             "L{6:.1f} {7:.1f} M{0:.1f} {1:.1f} L{8:.1f} {9:.1f}",
                             x(32), wy, x(52), ty, x(47), ty + 22, x(36), ty + 30, x(24), ty + 36),
                 bone, 1.4, 0.9);
        b.Path(
            fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z", x(32), wy - 1, x(29), wy - 6, x(34), wy - 3),
            kInk);
    }
    // The body and the head, the fur ragged at their edges.
    b.Path(Ruff(b.draws, 56, 72, 12, 17, 14, 2.5), fur);
    b.Path("M40 40 L36 12 L50 34 Z M72 40 L76 12 L62 34 Z", fur);
    b.Path("M41 36 L39 19 L47 33 Z M71 36 L73 19 L65 33 Z", skin, 0.8);
    b.Path(Ruff(b.draws, 56, 48, 15, 13, 16, 2.5), fur);
    b.Stroke("M40 40 L36 12 L50 34 M72 40 L76 12 L62 34", kInk, 1.8);
    b.Path("M50 52 Q56 48 62 52 Q62 60 56 61 Q50 60 50 52 Z", skin);
    b.Ellipse(53.5, 53.5, 1.3, 1, kInk);
    b.Ellipse(58.5, 53.5, 1.3, 1, kInk);
    Eyes(b, 46, 6.5, "#e04a3a");
    b.Path("M48 58 Q56 66 64 58 Q56 62 48 58 Z", "#5a1a1a");
    b.Path("M50 58.5 L51.5 64 L53 59.5 Z M59 59.5 L60.5 64 L62 58.5 Z", "#f4efe4");
    b.Stroke("M48 58 Q56 66 64 58", kInk, 1.3);
}

}  // namespace portrait
