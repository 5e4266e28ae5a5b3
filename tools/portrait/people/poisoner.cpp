// A poisoner: a sickly green in the skin, a hood, a mask of cloth over the mouth, vials of venom at the side and a
// fume rising from them. The masters of venom wear a skull and sit in a green miasma.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Poisoner(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.5) ? "#2f5e46" : "#4a3a5a");
    b.skin = Mix(b.skin, "#9cb08a", b.draws.Between(0.3, 0.55));
    const Bearing h = Hold(b, 0.5, 0.2, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#6ab04a", 54);
    Shoulders(b, false, h.turn);
    Face(b, h, b.draws.Chance(0.6) ? Mood::Fierce : Mood::Stern, 54, b.draws.Between(0.2, 0.6));
    // Green lips and dark rings round the eyes.
    b.Shade(T("M42 55 Q48 58 54 55 Q48 60 42 55 Z M58 55 Q64 58 70 55 Q64 60 58 55 Z"), "#3a5a3a", 0.5);
    if (b.draws.Chance(0.5)) {
        b.Path(T("M30 84 Q28 28 56 24 Q84 28 82 84 L72 80 Q74 40 56 38 Q38 40 40 80 Z"), b.robe);
        b.Stroke(T("M40 80 Q38 40 56 38 Q74 40 72 80"), kInk, 1.6, 0.7);
    } else {
        Hair(b, h, "#2a3a2a", false);
        b.Path(T("M38 40 Q56 32 74 40 L74 46 Q56 38 38 46 Z"), "#4a6a3a");
    }
    if (b.draws.Chance(0.5)) b.Path(T("M40 62 Q56 70 72 62 L70 76 Q56 82 42 76 Z"), "#5f8a4a", 0.85);
    // The vials at the side, stoppered in red, and the venom's fume.
    const int vials = 2 + int(b.draws.Next() * 2);
    for (int i = 0; i < vials; ++i) {
        const double x = 68 + i * 7, y = 92 - (i % 2) * 5;
        b.Path(fmt::format("M{0:.0f} {1:.0f} Q{2:.0f} {3:.0f} {0:.0f} {4:.0f} Q{5:.0f} {3:.0f} {6:.0f} {1:.0f} Z",
                           x - 3, y - 6, x - 6, y + 4, y + 8, x + 6, x + 3),
               i % 2 ? "#6ab04a" : "#8a6aa0");
        b.Stroke(fmt::format("M{0:.0f} {1:.0f} L{2:.0f} {1:.0f}", x - 3, y - 6, x + 3), kCinnabar, 2.4);
    }
    b.Stroke(fmt::format("M76 84 Q{:.0f} 74 82 66 Q76 58 86 48", 88 + b.draws.Between(-4, 4)), "#9cc24a", 2.2, 0.6);
    if (b.boss) {
        // A skull hung at the breast.
        b.Outlined(36, 100, 6, 6, "#e9e3d6");
        b.Ellipse(34, 99, 1.6, 1.8, kInk);
        b.Ellipse(38.5, 99, 1.6, 1.8, kInk);
        b.Stroke("M33 104 L39 104", kInk, 1);
    }
}

}  // namespace portrait
