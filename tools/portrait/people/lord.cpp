// A lord: an official's hat of black gauze with its stiff wings, a round collar embroidered in gold over a rich robe
// and a jade belt. A lord who rules wears a gilt crown strung with pearls, and his collar bears a dragon.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Lord(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.6) ? "#9a3024" : "#2f4a7a");
    const Bearing h = Hold(b, 0.5, 0.3, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, kGold, 54);
    Shoulders(b, false, h.turn);
    // The round collar and its embroidered band, and the square of rank on the breast.
    b.Path(T("M42 84 Q56 94 70 84 L72 88 Q56 100 40 88 Z"), kGold, 0.9);
    b.Path("M44 98 L68 98 L68 116 L44 116 Z", Mix(b.robe, kGold, 0.4), 0.9);
    b.Stroke("M44 98 L68 98 L68 116 L44 116 Z", kGold, 1.4);
    if (b.boss)
        b.Stroke("M48 112 Q52 102 56 108 Q60 114 64 104", kGold, 1.8);
    else
        b.Outlined(56, 106, 4, 4, kCinnabar);
    b.Stroke("M14 112 Q56 120 98 112", "#7ab08a", 3);
    Face(b, h, Mood::Stern, 55);
    Beard(b, h, kInk, 8 + b.draws.Between(0, 10));
    Hair(b, h, kInk, false);
    if (b.boss) {
        b.Path(T("M40 38 L42 20 L49 28 L56 14 L63 28 L70 20 L72 38 Q56 34 40 38 Z"), kGold);
        b.Stroke(T("M40 38 Q56 34 72 38"), kInk, 1.6);
        b.Ellipse(h.X(56), 26, 2.4, 2.4, kCinnabar);
        for (const double x : {38.0, 74.0}) {
            b.Stroke(T(fmt::format("M{0:.0f} 36 L{0:.0f} 52", x)), "#e8d9a0", 0.9);
            b.Ellipse(h.X(x), 54, 1.6, 1.6, "#f4efe4");
        }
        return;
    }
    // The hat, and its two wings standing straight out or curling up at the ends.
    b.Path(T("M40 42 L41 26 Q56 20 71 26 L72 42 Q56 38 40 42 Z"), kInk);
    b.Path(T("M50 26 Q50 16 56 15 Q62 16 62 26 Z"), kInk);
    const double curl = b.draws.Chance(0.5) ? 0 : 6;
    b.Stroke(T(fmt::format("M42 34 L14 {:.0f} L12 {:.0f} M70 34 L98 {:.0f} L100 {:.0f}", 33 - curl * 0.3, 33 - curl,
                           33 - curl * 0.3, 33 - curl)),
             kInk, 2.8);
}

}  // namespace portrait
