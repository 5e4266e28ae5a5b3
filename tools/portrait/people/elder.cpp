// An elder: white hair in a knot, long white brows that droop past the eyes, a beard to the chest and the lines of
// his years. Elders who lead sit in their qi, capped in jade, and hold a staff, a flute or a serpent-headed cane.
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Elder(Brush& b) {
    static constexpr const char* kRobes[] = {"#4a5a7a", "#6a5a4a", "#3a5a4a", "#7a3a2a", "#d8d4cc"};
    b.robe = Cloth(b, kRobes[size_t(b.draws.Next() * std::size(kRobes)) % std::size(kRobes)]);
    Bearing h = Hold(b, 0.5, 0.75, 1);
    // White with age, or still streaked with the grey of his prime.
    const std::string white = Mix("#f1ede4", "#5a5854", b.draws.Chance(0.35) ? b.draws.Between(0.45, 0.7) : 0.1);
    h.moustache = true;
    h.whiskers = white;
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, b.draws.Chance(0.5) ? "#7a9ab0" : "#8a6a9a", 54);
    Shoulders(b, false, h.turn);
    const double mood = b.draws.Next();
    Face(b, h,
         mood < 0.3    ? Mood::Closed
         : mood < 0.55 ? Mood::Calm
         : b.boss      ? (mood < 0.8 ? Mood::Stern : Mood::Fierce)
                       : Mood::Stern,
         54, b.draws.Between(0.2, 0.7));
    const double cap = b.boss ? b.draws.Next() : 1;
    Hair(b, h, white, cap >= 0.5);
    // The brows, long and drooping past the corners of the eyes.
    const double droop = b.draws.Between(0, 6);
    b.Stroke(T(fmt::format("M52 44 Q44 42 40 47 Q37 {:.0f} 35 {:.0f}", 50 + droop * 0.5, 52 + droop)), white, 3.2);
    b.Stroke(T(fmt::format("M60 44 Q68 42 72 47 Q75 {:.0f} 77 {:.0f}", 50 + droop * 0.5, 52 + droop)), white, 2.8);
    // The long beard, in strands.
    const double length = b.draws.Between(22, 34);
    b.Path(T(fmt::format("M43 64 Q46 74 52 76 Q56 78 60 76 Q66 74 69 64 Q70 84 62 {:.0f} Q56 {:.0f} 52 {:.0f} "
                         "Q42 84 43 64 Z",
                         70 + length, 80 + length, 70 + length)),
           white, 0.95);
    for (int i = 0; i < 4; ++i)
        b.Stroke(T(fmt::format("M{:.0f} 72 Q{:.0f} {:.0f} {:.0f} {:.0f}", 49 + i * 4.5, 48.0 + i * 5, 70 + length * 0.5,
                               51 + i * 3.5, 68 + length)),
                 Mix(white, kInk, 0.3), 0.9, 0.6);
    if (!b.boss) return;
    if (cap < 0.25) {
        // A crown of jade over the knot, pinned in gold.
        b.Path(T("M48 30 Q48 18 56 17 Q64 18 64 30 Q56 27 48 30 Z"), "#7ab08a");
        b.Stroke(T("M40 22 L72 26"), kGold, 1.8);
    } else if (cap < 0.5) {
        // A master's tall cap of black gauze, ribbons behind.
        b.Path(T("M40 40 Q38 24 44 16 L68 16 Q74 24 72 40 Q56 34 40 40 Z"), kInk);
        b.Stroke(T("M44 16 L68 16"), kGold, 1.4);
        b.Stroke(T("M72 30 Q84 34 88 48"), kInk, 2.6);
    }
    const double held = b.draws.Next();
    if (held < 0.35) {
        // A staff of old wood with a gourd tied below its knob.
        b.Stroke("M92 116 L86 18", "#5a4030", 4);
        b.Ellipse(86, 18, 4, 4, "#5a4030");
        b.Ellipse(94, 40, 4, 5, "#c98a3a");
        b.Ellipse(94, 32, 2.6, 3, "#c98a3a");
    } else if (held < 0.65) {
        // A jade flute held across the chest.
        b.Stroke("M30 96 L80 86", "#7ab08a", 4);
        b.Stroke("M40 100 L40 100.1 M50 98 L50 98.1 M60 95.6 L60 95.7", kInk, 1.6);
        b.Stroke("M80 86 Q84 92 82 100", kCinnabar, 1.4);
    } else {
        // A cane whose head is a serpent's.
        b.Stroke("M90 116 Q84 70 90 34", "#3a3430", 3.6);
        b.Path("M90 34 Q98 26 96 20 Q88 16 84 24 Q84 32 90 34 Z", "#4a6a3a");
        b.Ellipse(91, 23, 1.2, 1.2, "#e8c547");
        b.Stroke("M85 22 L80 20 M80 20 L78 18 M80 20 L78 22", kCinnabar, 0.9);
    }
}

}  // namespace portrait
