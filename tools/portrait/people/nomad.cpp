// A nomad of the steppe or the western lands: a hat of fur, of felt or a turban, a ruddy face with high cheekbones,
// a beard and a fur over the shoulders.
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Nomad(Brush& b) {
    b.robe = Cloth(b, "#8a5a3a");
    b.skin = Mix(b.skin, "#b07850", b.draws.Between(0.25, 0.45));
    Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    Shoulders(b, false, h.turn);
    const std::string fur = Mix("#8a6a4a", "#e9dcc4", b.draws.Between(0, 0.8));
    // The fur across the shoulders, its edge in tufts.
    std::string edge = "M14 98 ";
    for (int i = 0; i <= 12; ++i)
        edge += fmt::format("L{:.1f} {:.1f} ", 14.0 + i * 7, (i % 2 ? 92.0 : 96.0) - std::sin(i * 0.26) * 8);
    b.Path(edge + "L98 112 Q56 104 14 112 Z", fur);
    Face(b, h, b.draws.Chance(0.7) ? Mood::Stern : Mood::Fierce, 56, b.draws.Between(0.6, 0.95));
    b.Ellipse(h.X(44), 62, 3.5, 2.2, "#c9643a", 0.2);
    b.Ellipse(h.X(68), 62, 3.5, 2.2, "#c9643a", 0.2);
    Beard(b, h, Mix("#5a3a22", kInk, b.draws.Next()), 6 + b.draws.Between(0, 8));
    const double hat = b.draws.Next();
    if (hat < 0.45) {
        // A round cap of fur with a brim of long tufts and its ear flaps.
        b.Path(T("M36 44 Q34 16 56 14 Q78 16 76 44 Q56 38 36 44 Z"), Mix(b.robe, kInk, 0.3));
        std::string brim = "M30 50 ";
        for (int i = 0; i <= 10; ++i)
            brim += fmt::format("L{:.1f} {:.1f} ", 30 + i * 5.2, (i % 2 ? 34.0 : 38.0) - std::sin(i * 0.314) * 4);
        b.Path(T(brim + "L82 50 Q56 42 30 50 Z"), fur);
        b.Path(T("M30 48 Q28 62 34 70 L40 66 Q38 56 38 48 Z M82 48 Q84 62 78 70 L72 66 Q74 56 74 48 Z"), fur);
        b.Stroke(T("M30 50 Q56 42 82 50"), Mix(fur, kInk, 0.5), 1.6, 0.8);
    } else if (hat < 0.75) {
        // A tall hat of felt, pointed, its brim turned up in fur.
        b.Path(T("M38 44 Q40 20 56 6 Q72 20 74 44 Z"), Mix(b.robe, "#a9362a", 0.5));
        b.Path(T("M34 48 Q56 36 78 48 L78 40 Q56 30 34 40 Z"), fur);
        b.Stroke(T("M56 6 Q64 4 68 10"), kGold, 1.6);
    } else {
        // A turban wound round, a jewel at its front.
        b.Path(T("M34 46 Q30 20 56 18 Q82 20 78 46 Q56 38 34 46 Z"), "#efe6d8");
        b.Stroke(T("M36 40 Q56 30 76 40 M38 32 Q56 22 74 32"), "#c9a04a", 1.6);
        b.Ellipse(h.X(56), 30, 3, 3, kCinnabar);
    }
}

}  // namespace portrait
