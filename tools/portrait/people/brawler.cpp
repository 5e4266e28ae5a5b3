// A brawler, stripped to the waist: broad shoulders in their muscles, a headband, fists wound in cloth raised before
// him. A master of the fist wears gold at the wrists and burns with his qi.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

namespace {

// A fist wound in cloth strips, raised before the body.
void Fist(Brush& b, double cx, double cy, double size, std::string_view wrap) {
    b.Outlined(cx, cy, size, size * 0.85, b.skin);
    for (int i = 0; i < 3; ++i)
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", cx - size, cy - size * 0.3 + i * size * 0.4,
                             cx, cy - size * 0.1 + i * size * 0.4, cx + size, cy - size * 0.4 + i * size * 0.4),
                 wrap, size * 0.32, 0.9);
    b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} M{:.1f} {:.1f} L{:.1f} {:.1f}", cx - size * 0.3,
                         cy - size * 0.8, cx - size * 0.3, cy - size * 0.4, cx + size * 0.2, cy - size * 0.8,
                         cx + size * 0.2, cy - size * 0.4),
             kInk, 1, 0.7);
}

}  // namespace

void Brawler(Brush& b) {
    b.skin = Mix(b.skin, "#b07850", 0.35);
    const Bearing h = Hold(b, 0.5, 0.1, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#c9643a", 56);
    Shoulders(b, true);
    // The muscles of the shoulders and chest.
    const std::string muscle = Mix(b.skin, "#6a3a22", 0.5);
    b.Shade("M12 112 Q14 92 30 88 Q38 96 32 108 Z M100 112 Q98 92 82 88 Q74 96 80 108 Z", muscle, 0.45);
    b.Stroke("M22 100 Q28 90 38 90 M90 100 Q84 90 74 90 M40 96 Q48 100 54 96 M58 96 Q64 100 72 96", kInk, 1.6, 0.6);
    // A sash round the waist.
    b.Path("M8 116 Q20 106 34 106 L40 116 Z M104 116 Q92 106 78 106 L72 116 Z", b.robe);
    Face(b, h, Mood::Fierce, 56, 1);
    const std::string band = Mix(b.robe, kCinnabar, 0.5);
    if (b.draws.Chance(0.5)) {
        // A shaven head, its dome in the skin's wash.
        b.Path(T("M40 50 Q38 30 56 29 Q74 30 72 50 Q56 42 40 50 Z"), b.skin);
        b.Stroke(T("M40 50 Q38 30 56 29 Q70 30 72 44"), kInk, 2.4);
    } else {
        b.Path(T("M40 42 Q42 32 56 32 Q70 32 72 42 Q56 38 40 42 Z"), kInk);
        b.Path(T("M50 33 Q50 24 56 24 Q62 24 62 33 Z"), kInk);
    }
    b.Path(T("M38 44 Q56 38 74 44 L74 50 Q56 44 38 50 Z"), band);
    b.Stroke(T(fmt::format("M38 46 Q30 {:.0f} 26 {:.0f}", 44 + b.draws.Between(0, 8), 56 + b.draws.Between(0, 8))),
             band, 3);
    if (b.draws.Chance(0.4)) b.Stroke(T("M62 52 L68 64"), kCinnabar, 1.5, 0.8);
    const std::string wrap = b.boss ? kGold : "#efe6d8";
    const double raise = b.draws.Between(0, 6);
    Fist(b, 38, 90 - raise, 10, wrap);
    Fist(b, 75, 93 + raise * 0.5, 9, wrap);
}

}  // namespace portrait
