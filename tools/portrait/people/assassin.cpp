// An assassin: a hood drawn low, the face masked below the eyes, a blade held ready. The eyes are all that show:
// narrow, pale or, in those who lead, red; a leader holds two blades crossed and bears a scar over the mask.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Assassin(Brush& b) {
    b.robe = Cloth(b, "#1f2226");
    Bearing h = Hold(b, 0.55, 0, 0.5);
    h.eyes = Bearing::Eyes::Narrow;
    h.moustache = false;
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    const double grip = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M40 94 L{:.0f} 62", 46 + grip), "#8a8e93", 3);
    if (b.boss) b.Stroke(fmt::format("M74 96 L{:.0f} 62", 66 - grip), "#8a8e93", 3);
    Shoulders(b, false, h.turn);
    Face(b, h, Mood::Stern, 54, 0.4);
    // The mask across the face below the eyes, its knot at the side.
    const std::string mask = b.draws.Chance(0.7) ? Mix(b.robe, kInk, 0.3) : std::string("#7a2a24");
    b.Path(T("M38 58 Q56 54 74 58 L73 74 Q56 82 39 74 Z"), mask);
    b.Stroke(T("M38 58 Q56 54 74 58"), kInk, 1.6, 0.8);
    // The hood, drawn low over the brow.
    b.Path(T("M30 86 Q26 24 56 20 Q86 24 82 86 L73 80 Q74 44 56 43 Q38 44 39 80 Z"), b.robe);
    b.Stroke(T("M39 80 Q38 44 56 43 Q74 44 73 80"), Mix(b.robe, kPaper, 0.3), 1.4, 0.7);
    b.Stroke(T("M56 20 Q70 16 80 22"), b.robe, 4);
    const std::string shine = b.boss ? "#e04a3a" : kPaper;
    b.Ellipse(h.X(48.8), 53.6, 1.6, 1.4, shine);
    b.Ellipse(h.X(63.2), 53.6, 1.6 * (1 - 0.25 * h.turn), 1.4, shine);
    if (b.boss) b.Stroke(T("M44 44 L66 72"), kCinnabar, 1.6, 0.85);
    // The hilt in the hand.
    b.Outlined(40 + grip * 0.2, 94, 5, 4, b.skin);
    b.Stroke(fmt::format("M{0:.0f} 98 L{1:.0f} 90", 34 + grip * 0.2, 46 + grip * 0.2), kGold, 2);
}

}  // namespace portrait
