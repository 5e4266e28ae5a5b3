// The bandit: rags, stubble and a scowl under a headcloth, a shaven scalp with its tail or wild hair held by a
// band, and a patch over one eye or a scar; a chief carries his broad saber and wears a wolf's fur.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Bandit(Brush& b) {
    static constexpr const char* kRags[] = {"#8a6234", "#5a4a3a", "#4a5a4a", "#7a4a3a"};
    b.robe = Cloth(b, kRags[size_t(b.draws.Next() * std::size(kRags)) % std::size(kRags)]);
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A chief's broad saber over the shoulder.
    if (b.boss) {
        b.Path("M6 92 Q40 60 92 40 Q104 38 100 48 Q50 66 14 100 Z", "#8a9096");
        b.Stroke("M92 40 L106 34", "#3a2a1c", 5);
    }
    Shoulders(b, false, h.turn);
    // And a wolf's fur over his shoulders.
    if (b.boss)
        b.Path(
            "M10 116 Q10 92 30 86 L36 92 L42 86 L48 94 L56 88 L64 94 L70 86 L76 92 L82 86 Q102 92 102 116 L90 "
            "104 L22 104 Z",
            "#7a6a5a");
    Face(b, h, Mood::Fierce, 54, 0.85);
    // Stubble: a grey wash over the jaw, pricked with short strokes.
    b.Path(T("M42 62 Q44 74 56 76 Q68 74 70 62 Q66 70 56 71 Q46 70 42 62 Z"), kInk, 0.28);
    for (int i = 0; i < 7; ++i) {
        const double x = 45 + i * 3.6, y = 69 + std::sin(i * 1.3) * 1.5 + (i == 0 || i == 6 ? -3 : 0);
        b.Stroke(T(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", x, y, x + 0.6, y + 2.2)), kInk, 0.9, 0.7);
    }
    if (b.boss || b.draws.Chance(0.5)) Beard(b, h, kInk, 4 + b.draws.Between(0, 6));
    const double gear = b.draws.Next();
    if (gear < 0.55) {
        // The headcloth tied low on the brow, knotted at the side, its ends flying.
        const std::string cloth = Mix(b.robe, b.draws.Chance(0.5) ? "#2b2118" : "#7a2a24", 0.55);
        b.Path(T("M35 48 Q32 26 56 25 Q80 26 77 48 Q70 41 56 41 Q42 41 35 48 Z"), cloth);
        b.Stroke(T("M35 48 Q42 40 56 40 Q70 40 77 47"), kInk, 2.6);
        b.Stroke(T("M40 34 Q52 30 70 34"), Mix(cloth, kInk, 0.5), 1.6, 0.7);
        b.Path(T("M74 38 Q80 34 84 38 Q82 44 76 44 Z"), cloth);
        const double fly = b.draws.Between(-6, 6);
        b.Stroke(T(fmt::format("M82 40 Q92 {:.0f} 98 {:.0f}", 38 + fly, 50 + fly)), cloth, 4.2);
        b.Stroke(T(fmt::format("M81 42 Q88 {:.0f} 90 {:.0f}", 50 + fly, 60 + fly)), cloth, 3.4);
    } else if (gear < 0.8) {
        // A shaven scalp, a tail of hair left at the crown.
        b.Path(T("M38 50 Q36 28 56 27 Q76 28 74 50 Q56 42 38 50 Z"), Mix(b.skin, "#5a5a5a", 0.35));
        b.Stroke(T("M38 50 Q36 28 56 27 Q72 28 74 44"), kInk, 2.4);
        b.Stroke(T(fmt::format("M58 28 Q70 {:.0f} 80 {:.0f}", 18 + b.draws.Between(0, 6), 30 + b.draws.Between(0, 10))),
                 kInk, 3.4);
    } else {
        // Wild hair held back by a band.
        b.Path(T("M34 52 L32 34 L40 36 L42 26 L50 30 L56 22 L62 30 L70 26 L72 36 L80 34 L78 52 Q70 40 56 40 Q42 40 "
                 "34 52 Z"),
               kInk);
        b.Path(T("M36 44 Q56 38 76 44 L76 48 Q56 42 36 48 Z"), Mix(b.robe, kCinnabar, 0.5));
    }
    if (b.draws.Chance(0.5)) {
        b.Path(T("M43 49 Q49 45 55 49 Q54 56 49 57 Q44 56 43 49 Z"), kInk);
        b.Stroke(T("M36 44 L72 60"), kInk, 1.3);
    } else if (b.draws.Chance(0.5)) {
        b.Stroke(T("M64 46 L70 60"), kCinnabar, 1.6, 0.8);
    }
}

}  // namespace portrait
