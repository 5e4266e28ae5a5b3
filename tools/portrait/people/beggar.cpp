// A beggar: tangled hair with strands standing loose, a face smudged with dirt, rags patched and stitched, a staff of
// bamboo and a gourd of wine. The chief of the beggars holds his green staff forth.
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Beggar(Brush& b) {
    b.robe = Cloth(b, "#8a7446");
    const Bearing h = Hold(b, 0.5, 0.3, 1);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#7ab08a", 54);
    const std::string staff = b.boss ? "#4a8a4a" : "#8a7a4a";
    if (!b.boss) b.Stroke("M94 116 L84 16", staff, 3.6);
    Shoulders(b, false, h.turn);
    // Patches of other cloth stitched over the rags, and a torn hem.
    const std::string patch = Mix(b.robe, b.draws.Chance(0.5) ? "#5a6a7a" : "#7a4a3a", 0.5);
    b.Path("M22 96 L36 94 L37 107 L23 108 Z M72 100 L88 98 L88 111 L73 112 Z", patch);
    b.Stroke("M22 96 L36 94 L37 107 L23 108 Z M72 100 L88 98 L88 111 L73 112 Z", kInk, 0.9, 0.8);
    b.Stroke("M24 99 L27 97 M30 106 L33 104 M75 103 L78 101 M82 109 L85 107", kInk, 0.7, 0.7);
    b.Stroke("M40 110 L44 104 L48 112 L52 104", Mix(b.robe, kInk, 0.5), 1.4, 0.7);
    Face(b, h, b.draws.Chance(0.5) ? Mood::Closed : Mood::Calm, 54, b.draws.Between(0.3, 0.7));
    b.Shade(T("M44 60 Q48 64 52 60 Q48 66 44 60 Z M62 62 Q66 66 70 62 Q66 68 62 62 Z"), "#6a5a40", 0.35);
    // The tangled hair: a mass of ink, and strands flying loose from it.
    const std::string hair = Mix("#3a3430", "#8a8478", h.age > 0.7 ? 0.6 : 0);
    b.Path(T("M36 54 Q30 30 44 30 Q50 22 58 28 Q70 22 74 34 Q82 40 76 54 Q72 40 56 40 Q44 40 36 54 Z"), hair);
    for (int i = 0; i < 7; ++i) {
        const double a = -2.8 + i * 0.42, r = 24;
        const double x = 56 + r * std::cos(a), y = 46 + r * std::sin(a) * 0.8, flick = b.draws.Between(-5, 5);
        b.Stroke(T(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", x, y, x + std::cos(a) * 5 + flick,
                               y + std::sin(a) * 5, x + std::cos(a) * 9, y + std::sin(a) * 8 + flick)),
                 hair, 1.6, 0.8);
    }
    Beard(b, h, hair, 3 + h.age * 6);
    // The gourd, red-lacquered for the chief.
    const std::string gourd = b.boss ? "#b8412c" : "#c98a3a";
    b.Ellipse(32, 96, 7, 8, gourd);
    b.Ellipse(32, 84, 4.5, 5, gourd);
    b.Stroke("M32 78 L32 74", kCinnabar, 2);
    b.Stroke("M28 88 L36 88", kInk, 1.2, 0.8);
    if (b.boss) {
        b.Stroke("M36 112 L96 28", staff, 4.2);
        b.Stroke("M56 84 L58 81 M72 62 L74 59 M86 42 L88 39", Mix(staff, kInk, 0.5), 2.2);
    }
}

}  // namespace portrait
