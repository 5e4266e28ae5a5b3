// The soldier: a spear at the shoulder, lamellar plates over the chest, and a plumed helmet, an iron one, a cap of
// gauze or a red band; a general wears gilt and a red cloak.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Soldier(Brush& b) {
    static constexpr const char* kArmies[] = {"#3e5470", "#7a2a24", "#2b3336", "#4a6a3a", "#6a5a3a"};
    b.robe = Cloth(b, kArmies[size_t(b.draws.Next() * std::size(kArmies)) % std::size(kArmies)]);
    const Bearing h = Hold(b, 0.5, 0, 0.7);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A spear's shaft behind, its blade and red tassel above the shoulder.
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 116 L{:.0f} 20", 90 + lean, 84 + lean), "#6b4a2a", 3);
    b.Path(fmt::format("M{0:.0f} 20 L{1:.0f} 6 L{2:.0f} 20 Z", 81 + lean, 84 + lean, 87 + lean), "#8a9096");
    b.Stroke(fmt::format("M{0:.0f} 22 Q{1:.0f} 28 {2:.0f} 32", 84 + lean, 80 + lean, 82 + lean), kCinnabar, 3);
    // A general's red cloak falls from his shoulders.
    if (b.boss)
        b.Path("M6 116 Q8 86 30 80 L40 90 Q22 96 20 116 Z M106 116 Q104 86 82 80 L72 90 Q90 96 92 116 Z", "#a9362a");
    Shoulders(b, false, h.turn);
    // Lamellar plates over the chest and shoulders.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            b.Stroke(fmt::format("M{0} {1} Q{2} {3} {4} {1}", 20 + i * 16 + row * 4, 92 + row * 8,
                                 28 + i * 16 + row * 4, 98 + row * 8, 36 + i * 16 + row * 4),
                     b.boss ? kGold : kInk, 1.3, 0.6);
    b.Path("M18 100 Q22 88 36 86 L40 96 Q28 96 18 100 Z M94 100 Q90 88 76 86 L72 96 Q84 96 94 100 Z",
           Mix(b.robe, kInk, 0.3));
    Face(b, h, Mood::Stern, 56, b.draws.Between(0.55, 0.9));
    const std::string iron = b.boss ? Mix(kGold, "#4d5258", 0.35) : Mix("#4d5258", b.robe, 0.3);
    const double gear = b.boss ? 0 : b.draws.Next();
    if (gear < 0.4) {
        // A helmet with its brow band and neck flaps, a plume on the spike.
        b.Path(T("M35 52 Q34 26 56 23 Q78 26 77 52 L71 50 Q69 38 56 37 Q43 38 41 50 Z"), iron);
        b.Path(T("M33 50 L41 48 L41 64 L35 62 Z M79 50 L71 48 L71 64 L77 62 Z"), iron);
        b.Stroke(T("M36 42 Q56 34 76 42"), kGold, 2);
        b.Stroke(T("M35 52 Q34 26 56 23 Q70 24 76 38"), kInk, 2.4);
        b.Stroke(T("M56 23 L56 13"), kGold, 2.6);
        b.Path(T(fmt::format("M56 14 Q{:.0f} 4 {:.0f} 8 Q62 10 56 16 Z", 66 + b.draws.Between(0, 8),
                             72 + b.draws.Between(0, 6))),
               kCinnabar);
    } else if (gear < 0.6) {
        // A round iron helmet with a broad brim, a knob on its crown.
        b.Path(T("M38 44 Q38 22 56 20 Q74 22 74 44 Z"), iron);
        b.Path(T("M28 46 Q56 38 84 46 L84 50 Q56 42 28 50 Z"), Mix(iron, kInk, 0.3));
        b.Stroke(T("M28 48 Q56 40 84 48"), kInk, 1.8);
        b.Ellipse(h.X(56), 19, 2.6, 2.6, kGold);
        b.Stroke(T("M44 26 Q56 22 68 26"), Mix(iron, kPaper, 0.5), 1.2, 0.7);
    } else if (gear < 0.8) {
        // A soldier's cap of black gauze, tied behind.
        b.Path(T("M37 48 Q36 30 56 28 Q76 30 75 48 Q56 42 37 48 Z"), kInk);
        b.Path(T("M48 30 Q48 20 56 19 Q64 20 64 30 Z"), kInk);
        b.Stroke(T("M74 40 Q84 44 88 54 M74 42 Q80 50 78 60"), kInk, 2, 0.8);
    } else {
        // Bareheaded, the hair in a knot and a red band across the brow.
        Hair(b, h);
        b.Path(T("M38 42 Q56 36 74 42 L74 46 Q56 40 38 46 Z"), kCinnabar);
    }
}

}  // namespace portrait
