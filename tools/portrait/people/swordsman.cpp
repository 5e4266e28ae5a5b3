// The swordsman: his sword slung across the back, under a wanderer's bamboo hat or with his hair tied; a master
// holds the blade forth before him, alight with his qi.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Swordsman(Brush& b) {
    b.robe = Cloth(b, "#2f5f86");
    Bearing h = Hold(b, 0.5, 0, 0.6);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) {
        // A master holds his sword forth before him, the blade alight with his qi.
        Aura(b, "#9ab8d0", 54);
        Shoulders(b, false, h.turn);
        Face(b, h, Mood::Stern, 54, b.draws.Between(0.3, 0.6));
        Hair(b, h);
        b.Stroke("M36 100 L92 34", "#e8eef2", 7, 0.35);
        b.Stroke("M36 100 L90 36", "#9aa4ac", 3.6);
        b.Stroke("M36 100 L90 36", "#f4f6f8", 1, 0.9);
        b.Stroke("M29 94 L43 106", kGold, 4);
        b.Stroke("M34 102 L27 110", "#3a2a1c", 4.2);
        b.Stroke("M28 108 Q20 102 22 90", kCinnabar, 1.8);
        return;
    }
    // The sword slung across the back, its hilt and tassel over the shoulder.
    b.Stroke("M22 116 L90 32", "#6d6f73", 4.5);
    b.Stroke("M82 42 L96 52", kGold, 3.4);
    b.Stroke("M90 34 L97 25", "#3a2a1c", 4);
    b.Stroke(fmt::format("M97 25 Q{:.0f} 30 {:.0f} 40", 102 + b.draws.Between(0, 4), 100 + b.draws.Between(-4, 4)),
             kCinnabar, 1.8);
    Shoulders(b, false, h.turn);
    Face(b, h, b.draws.Chance(0.7) ? Mood::Stern : Mood::Calm, 54, b.draws.Between(0.3, 0.6));
    if (b.draws.Chance(0.35)) {
        // A wanderer's bamboo hat, wide and low, its shadow across the brow.
        Hair(b, h, kInk, false);
        b.Path(T("M14 42 Q36 34 56 16 Q76 34 98 42 Q76 46 56 44 Q36 46 14 42 Z"), Mix(b.robe, "#b59a6a", 0.7));
        b.Stroke(T("M14 42 Q36 46 56 44 Q76 46 98 42"), kInk, 2.6);
        b.Stroke(T("M56 16 Q44 30 26 40 M56 16 Q68 30 86 40"), Mix(kInk, kPaper, 0.3), 1.2, 0.7);
        b.Path(T("M40 46 Q56 50 72 46 L72 49 Q56 53 40 49 Z"), kInk, 0.3);
        return;
    }
    Hair(b, h);
    b.Stroke(fmt::format("M62 22 Q{:.0f} 26 {:.0f} 40", 76 + b.draws.Between(0, 8), 82 + b.draws.Between(0, 8)),
             b.draws.Chance(0.5) ? kPaper : std::string(kCinnabar), 2.2);
}

}  // namespace portrait
