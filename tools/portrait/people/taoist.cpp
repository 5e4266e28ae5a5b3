// The taoist: a blue robe crossed by the sash of the order, a horsetail whisk over the shoulder and a lotus crown
// on the topknot; a master's crown is taller and gilt, and his robe bears the eight signs.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Taoist(Brush& b) {
    b.robe = Cloth(b, "#34507a");
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#9cc2a4", 52);
    // The horsetail whisk held over the shoulder: a lacquered handle and a fall of white hair.
    const double sway = b.draws.Between(-6, 6);
    b.Stroke("M84 116 L92 62", "#6b4a2a", 3.2);
    b.Stroke("M91 66 L93 58", kGold, 3.4);
    for (int i = 0; i < 7; ++i)
        b.Stroke(fmt::format("M93 58 Q{:.1f} 40 {:.1f} {:.1f}", 90 + i * 1.5, 84 + i * 3.2 + sway, 30.0 + (i % 3) * 4),
                 "#f4efe4", 1.8);
    b.Stroke(fmt::format("M93 58 Q92 40 {:.1f} 30", 90 + sway), Mix(kInk, kPaper, 0.5), 0.9, 0.7);
    Shoulders(b, false, h.turn);
    // The sash of the order crossing the chest; a master's robe bears the eight signs.
    b.Stroke("M36 88 Q50 100 58 116", Mix(b.robe, kPaper, 0.55), 4, 0.85);
    if (b.boss) {
        b.Outlined(30, 104, 7, 7, kPaper);
        b.Path("M30 97 Q36 100 30 104 Q24 108 30 111 Q40 108 37 101 Q34 97 30 97 Z", kInk, 0.9);
    }
    Face(b, h, b.draws.Chance(0.6) ? Mood::Calm : Mood::Closed, 55, 0.3);
    Hair(b, h, kInk, false);
    // The lotus crown on the topknot, pierced by a jade pin; a master's taller and gilt.
    b.Path(T(b.boss ? "M46 31 Q44 14 50 8 Q53 18 56 4 Q59 18 62 8 Q68 14 66 31 Q56 28 46 31 Z"
                    : "M47 31 Q46 20 50 16 Q53 22 56 13 Q59 22 62 16 Q66 20 65 31 Q56 28 47 31 Z"),
           b.boss ? kGold : kInk);
    b.Stroke(T("M48 30 Q56 27 64 30"), Mix(kInk, kPaper, 0.4), 1.2, 0.8);
    b.Stroke(T("M40 20 L72 25"), "#9cc2a4", 2.2);
    if (h.age > 0.45 && b.draws.Chance(0.7)) Beard(b, h, "#e9e3d6", 6 + h.age * 10);
}

}  // namespace portrait
