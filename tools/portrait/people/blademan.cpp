// The blademan: a broad blade behind the shoulder, a red headband with its ends hanging and often a beard; one who
// leads is fiercer, and wears a tiger's pelt over his shoulders.
#include <string>
#include <string_view>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Blademan(Brush& b) {
    b.robe = Cloth(b, "#7a5030");
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, kCinnabar, 56);
    b.Path("M16 108 Q30 60 84 30 Q96 26 94 36 Q60 60 30 112 Z", "#7c8084");
    b.Stroke("M84 30 L98 22", "#3a2a1c", 5);
    Shoulders(b, false, h.turn);
    // A leader's shoulders are clad in a tiger's pelt.
    if (b.boss) {
        b.Path("M10 116 Q12 92 34 86 L44 96 Q26 100 22 116 Z M102 116 Q100 92 78 86 L68 96 Q86 100 90 116 Z",
               "#c98a3a");
        b.Stroke("M16 104 L24 100 M20 112 L28 106 M96 104 L88 100 M92 112 L84 106", kInk, 1.8, 0.8);
    }
    Face(b, h, b.boss ? Mood::Fierce : Mood::Stern);
    Hair(b, h, kInk, false);
    b.Path(T("M38 40 Q56 34 74 40 L74 46 Q56 40 38 46 Z"), kCinnabar);
    b.Stroke(T("M74 42 Q84 46 86 56 M74 44 Q80 50 80 60"), kCinnabar, 2.4);
    if (b.draws.Chance(0.5)) b.Stroke(T("M62 48 L68 62"), kCinnabar, 1.8, 0.8);
    if (b.boss || b.draws.Chance(0.5)) Beard(b, h, kInk, b.boss ? 9 : 4);
}

}  // namespace portrait
