// The demon: a tinted skin, horns sweeping up and out from the brow, hair standing in flames of ink, red rims under
// the eyes and fangs.
#include <string>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Demon(Brush& b) {
    b.robe = Cloth(b, "#5a2a4a");
    b.skin = Mix(b.skin, b.draws.Chance(0.5) ? "#9c5a6a" : "#7a8a8a", 0.5);
    Shoulders(b);
    b.Path("M30 96 L40 84 L46 98 L56 86 L66 98 L72 84 L82 96 L80 104 L32 104 Z", kInk, 0.8);
    // Horns sweeping up and out from the brow, dark at the root and paling to the tips.
    const double reach = b.draws.Between(0, 6);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        b.Path(fmt::format("M{:.1f} 40 Q{:.1f} 24 {:.1f} {:.1f} Q{:.1f} 28 {:.1f} 36 Z", x(12), x(26 + reach),
                           x(24 + reach), 4 - reach * 0.5, x(16 + reach * 0.5), x(6)),
               "#6a5a4a");
        b.Stroke(
            fmt::format("M{:.1f} 38 Q{:.1f} 24 {:.1f} {:.1f}", x(12), x(25 + reach), x(24 + reach), 5 - reach * 0.5),
            kInk, 2.2);
        b.Stroke(fmt::format("M{:.1f} 31 Q{:.1f} 30 {:.1f} 27 M{:.1f} 23 Q{:.1f} 22 {:.1f} 19", x(10), x(16), x(20),
                             x(14 + reach * 0.4), x(18 + reach * 0.5), x(22 + reach * 0.6)),
                 Mix("#6a5a4a", kPaper, 0.5), 1.2, 0.8);
    }
    Face(b, Mood::Fierce, 54, 0.7);
    // Wild hair standing in flames of ink.
    b.Path("M36 52 L32 30 L42 38 L46 24 L54 34 L58 22 L62 34 L70 26 L70 40 L78 32 L76 52 Q66 38 56 38 Q46 38 36 52 Z",
           kInk);
    // Red rims under the eyes, and fangs from the upper lip.
    b.Stroke("M44 56 Q48 57.5 52 56 M60 56 Q64 57.5 68 56", kCinnabar, 1.2, 0.8);
    b.Path("M50 66 L52 74 L54 66.5 Z M58 66.5 L60 74 L62 66 Z", "#f4efe4");
    b.Stroke("M50 66 L52 74 L54 66.5 M58 66.5 L60 74 L62 66", kInk, 0.9, 0.8);
}

}  // namespace portrait
