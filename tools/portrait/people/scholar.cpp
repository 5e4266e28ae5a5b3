// A scholar in a soft cap or a square kerchief, with a fan, a scroll or a book; the learned who lead wear a tall cap
// pinned with jade and hold their fan wide.
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

namespace {

// An open folding fan held before the chest, its ribs and a few strokes of a landscape on its leaf.
void Fan(Brush& b, double px, double py, double from, double to, double reach, std::string_view leaf) {
    std::string d = fmt::format("M{:.1f} {:.1f} ", px + 8 * std::cos(from), py + 8 * std::sin(from));
    for (int i = 0; i <= 8; ++i) {
        const double a = from + (to - from) * i / 8;
        d += fmt::format("L{:.1f} {:.1f} ", px + reach * std::cos(a), py + reach * std::sin(a));
    }
    d += fmt::format("L{:.1f} {:.1f} Z", px + 8 * std::cos(to), py + 8 * std::sin(to));
    b.Path(d, leaf);
    std::string ribs;
    for (int i = 0; i <= 8; ++i) {
        const double a = from + (to - from) * i / 8;
        ribs +=
            fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} ", px, py, px + reach * std::cos(a), py + reach * std::sin(a));
    }
    b.Stroke(ribs, Mix(leaf, kInk, 0.5), 0.8, 0.6);
    const double mid = (from + to) / 2, r = reach * 0.72;
    b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", px + r * std::cos(from + 0.3),
                         py + r * std::sin(from + 0.3), px + (r + 6) * std::cos(mid), py + (r + 6) * std::sin(mid),
                         px + r * std::cos(to - 0.3), py + r * std::sin(to - 0.3)),
             kInk, 1.6, 0.6);
    b.Stroke(d, kInk, 1.2, 0.8);
}

}  // namespace

void Scholar(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.5) ? "#4f7a6a" : "#c8ccc4");
    Bearing h = Hold(b, 0.55, 0.05, b.boss ? 0.9 : 0.6);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#7a9ab0", 54);
    Shoulders(b, false, h.turn);
    // The dark band of a scholar's collar.
    b.Stroke(T("M40 84 L56 102 L72 84"), Mix(b.robe, kInk, 0.7), 3, 0.8);
    Face(b, h, b.draws.Chance(0.6) ? Mood::Calm : Mood::Gentle, 54, b.draws.Between(0.1, 0.4));
    if (h.age > 0.5) Beard(b, h, kInk, 4 + h.age * 8);
    Hair(b, h, kInk, false);
    if (b.boss) {
        b.Path(T("M44 36 L46 14 Q56 10 66 14 L68 36 Q56 32 44 36 Z"), kInk);
        b.Stroke(T("M46 20 Q56 16 66 20"), kGold, 1.6);
        b.Stroke(T("M34 24 L78 28"), "#9cc2a4", 2.6);
        b.Ellipse(h.X(78), 28, 2, 2, "#9cc2a4");
    } else if (b.draws.Chance(0.5)) {
        // The soft cap of black gauze, its two ribbons hanging behind.
        b.Path(T("M38 42 L40 26 L72 26 L74 42 Q56 36 38 42 Z"), kInk);
        b.Stroke(T("M40 26 L72 26"), Mix(kInk, kPaper, 0.4), 1.2, 0.8);
        b.Stroke(T(fmt::format("M72 32 Q84 {:.0f} 88 {:.0f}", 36 + b.draws.Between(0, 6), 52 + b.draws.Between(0, 8))),
                 kInk, 3);
        b.Stroke(T("M38 34 Q28 40 26 54"), kInk, 3, h.turn > 0 ? 0.4 : 1);
    } else {
        // A square kerchief folded high over the topknot.
        b.Path(T("M38 42 Q36 32 42 22 L70 22 Q76 32 74 42 Q56 36 38 42 Z"), Mix(b.robe, kInk, 0.55));
        b.Stroke(T("M42 22 L70 22 M56 22 L56 38"), kInk, 1.4, 0.7);
    }
    const double held = b.draws.Next();
    if (b.boss || held < 0.45) {
        Fan(b, 38, 108, -2.6, -1.0, b.boss ? 28 : 24, Mix(kPaper, b.robe, 0.15));
    } else if (held < 0.75) {
        // A scroll tied with a red cord, held in the crook of the arm.
        b.Stroke("M60 106 L86 86", kInk, 9, 0.9);
        b.Stroke("M60 106 L86 86", "#efe6d8", 7);
        b.Stroke("M71 98 L75 94", kCinnabar, 2.4);
        b.Ellipse(87, 85, 3.4, 3.4, "#6b4a2a");
    } else {
        // A thread-bound book.
        b.Path("M62 92 L86 88 L88 108 L64 110 Z", "#3a4a5a");
        b.Stroke("M63 94 L86 90 M63 100 L87 96 M64 106 L87 102", "#efe6d8", 0.8, 0.7);
        b.Path("M76 92 L83 91 L83 99 L76 100 Z", "#efe6d8");
    }
}

}  // namespace portrait
