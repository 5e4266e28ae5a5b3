// A lady: her hair dressed in one of four ways, her robe, her ornaments and her look her own. A lady who leads wears
// a phoenix crown, sits in a glow of her qi and meets the viewer with a hard eye under reddened lids.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Lady(Brush& b) {
    static constexpr const char* kSilks[] = {"#9a4a6a", "#4a7a6a", "#3a5a8a", "#d8d4cc", "#6a4a8a", "#a9362a"};
    b.robe = Cloth(b, kSilks[size_t(b.draws.Next() * std::size(kSilks)) % std::size(kSilks)]);
    Bearing h = Hold(b, 0.45, 0, b.boss ? 0.5 : 0.2);
    h.moustache = false;
    h.jaw = std::min(h.jaw, 0.05);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    int style = int(b.draws.Next() * 4);
    // A lady who leads is crowned in one of four ways: a phoenix crown, a nun's lotus crown, the white hair of great
    // age under a circlet, or a fan of gold pins over a high coil.
    enum class Crown { None, Phoenix, Lotus, White, Pins } crown = Crown::None;
    if (b.boss) crown = Crown(1 + int(b.draws.Next() * 4) % 4);
    std::string hair = kInk;
    if (crown == Crown::Lotus) style = 1;
    if (crown == Crown::White) style = 2, hair = Mix("#ece8de", "#b8b4aa", b.draws.Between(0, 0.4));
    if (crown == Crown::Pins) style = 0;
    if (b.boss) Aura(b, b.draws.Chance(0.5) ? "#a9362a" : "#6a4a7a", 54);
    // Long hair falling behind the shoulders, loose hair longest.
    if (style == 2 || b.draws.Chance(0.3)) {
        const double fall = style == 2 ? 108 : 92;
        b.Path(T(fmt::format("M38 48 Q30 72 32 {0:.0f} Q35 {1:.0f} 40 {2:.0f} Q38 76 42 56 Z M74 48 Q82 72 80 {0:.0f} "
                             "Q77 {1:.0f} 72 {2:.0f} Q74 76 70 56 Z",
                             fall, fall + 4, fall - 2)),
               hair, 0.85);
    }
    Shoulders(b, false, h.turn);
    // Over the robe a breast band or a shawl of gauze thrown about the shoulders.
    if (b.draws.Chance(0.5)) {
        b.Path("M34 94 Q56 88 78 94 L78 100 Q56 94 34 100 Z", Mix(b.robe, kPaper, 0.5));
        b.Stroke("M34 97 Q56 91 78 97", b.boss ? kGold : Mix(b.robe, kInk, 0.4), 1.4, 0.8);
    } else {
        const std::string gauze = Mix(b.draws.Chance(0.5) ? "#e8a0b4" : "#a8c4d8", kPaper, 0.35);
        const double drift = b.draws.Between(-6, 6);
        b.Stroke(fmt::format("M16 112 Q18 90 36 86 Q56 96 76 86 Q96 90 {:.0f} {:.0f}", 100 + drift, 108 - drift), gauze,
                 5, 0.7);
    }
    b.skin = Mix(b.skin, "#ffffff", 0.35);
    const Mood mood = b.boss                           ? (b.draws.Chance(0.5) ? Mood::Stern : Mood::Fierce)
                      : b.elite && b.draws.Chance(0.4) ? Mood::Stern
                      : b.draws.Chance(0.45)           ? Mood::Calm
                                                       : Mood::Gentle;
    if (b.boss) {
        // Reddened lids under the brows.
        b.Shade(T("M42 50 Q48 46 54 51 Q48 53 42 50 Z M58 51 Q64 46 70 50 Q64 53 58 51 Z"), kCinnabar, 0.45);
    }
    Face(b, h, mood, 55, 0);
    if (mood != Mood::Gentle) b.Ellipse(h.X(56) + h.turn * 1.2, 68.5, 2.6, 1.3, kCinnabar, 0.9);
    // A flower-drop painted between the brows.
    if (b.boss || b.draws.Chance(0.35)) b.Path(T("M56 42 Q54 45 56 47 Q58 45 56 42 Z"), kCinnabar, 0.95);
    const std::string lock = Mix(hair, crown == Crown::White ? kInk : kPaper, 0.45);
    const double lean = b.draws.Between(-3, 3);
    switch (style) {
        case 0:
        case 1:
            b.Path(T("M38 55 Q33 30 56 28 Q79 30 74 55 Q71 40 60 37 Q52 42 44 41 Q40 46 38 55 Z"), hair);
            b.Stroke(T("M56 29 Q45 31 40 48"), Mix(hair, kPaper, 0.35), 1.4, 0.6);
            if (style == 0) {
                // The hair coiled high in two loops, one higher than the other.
                b.Path(T(fmt::format("M46 31 Q{0:.1f} 24 {1:.1f} 15 Q{2:.1f} 10 53 19 Q53 26 52 31 Z M58 31 Q58 22 "
                                     "{3:.1f} 12 Q{4:.1f} 11 76 19 Q73 27 66 31 Z",
                                     34 + lean, 37 + lean, 46 + lean, 66 + lean, 75 + lean)),
                       hair);
                b.Stroke(T(fmt::format("M43 25 Q{:.1f} 18 {:.1f} 15 M63 24 Q{:.1f} 16 {:.1f} 14", 41 + lean, 46 + lean,
                                       64 + lean, 70 + lean)),
                         lock, 1.2, 0.7);
            } else {
                // One high coil leaning to the side, wound round on itself.
                b.Path(T(fmt::format("M44 31 Q{0:.1f} 14 {1:.1f} 9 Q{2:.1f} 8 {3:.1f} 20 Q66 28 62 31 Z", 38 + lean * 2,
                                     52 + lean * 2, 70 + lean, 70 + lean)),
                       hair);
                b.Stroke(T(fmt::format("M50 26 Q{:.1f} 14 {:.1f} 14 Q{:.1f} 18 60 26", 46 + lean * 2, 58 + lean * 2,
                                       64 + lean)),
                         lock, 1.3, 0.7);
            }
            break;
        case 2:
            // Loose hair parted in the middle, falling before the shoulders, a chain of gold across the brow.
            b.Path(T("M38 56 Q32 30 56 27 Q80 30 74 56 Q72 40 57 34 Q56 38 55 34 Q40 40 38 56 Z"), hair);
            b.Path(T("M38 52 Q34 76 38 100 Q42 104 46 98 Q42 80 43 60 Z"), hair, 0.95);
            if (h.turn < 0.4) b.Path(T("M74 52 Q78 76 74 100 Q70 104 66 98 Q70 80 69 60 Z"), hair, 0.95);
            b.Stroke(T("M56 29 L56 34"), lock, 1, 0.7);
            b.Stroke(T("M42 42 Q56 47 70 42"), kGold, 1.3);
            b.Ellipse(h.X(56), 46.5, 1.6, 1.6, "#e8c547");
            break;
        default:
            // A fringe cut across the brow, the rest gathered in a low knot at the side.
            b.Path(T("M38 56 Q33 30 56 28 Q79 30 74 56 Q72 46 67 43 Q61 47 55 44 Q48 48 42 45 Q39 50 38 56 Z"), hair);
            b.Stroke(T("M46 34 Q44 40 45 46 M54 33 Q53 39 54 44 M62 34 Q63 40 62 45"), lock, 1.1, 0.6);
            b.Path(T(fmt::format("M68 34 Q{0:.1f} 24 {1:.1f} 30 Q{2:.1f} 40 72 40 Z", 76 + lean, 84 + lean, 82 + lean)),
                   hair);
            break;
    }
    // A gold hairpin with a string of pearls swinging from it, and a flower, a comb or earrings.
    if (crown == Crown::Phoenix) {
        // The phoenix crown: a gilt band, three rising plumes and red stones.
        b.Path(T("M38 36 Q56 22 74 36 L72 30 Q66 12 60 22 Q56 6 52 22 Q46 12 40 30 Z"), kGold);
        b.Stroke(T("M38 36 Q56 22 74 36"), kInk, 1.4, 0.8);
        for (const double x : {44.0, 56.0, 68.0}) b.Ellipse(h.X(x), x == 56 ? 24 : 29, 1.8, 1.8, kCinnabar);
        b.Stroke(T("M74 34 Q80 42 78 54 M38 34 Q32 42 34 54"), "#e8d9a0", 1);
        b.Ellipse(h.X(78), 55, 1.6, 1.6, kCinnabar);
        if (h.turn < 0.4) b.Ellipse(h.X(34), 55, 1.6, 1.6, kCinnabar);
    } else if (crown == Crown::Lotus) {
        // A nun's lotus crown of black lacquer on the coil, pierced by a jade pin.
        b.Path(T("M46 30 Q44 16 49 10 Q52 18 56 6 Q60 18 63 10 Q68 16 66 30 Q56 27 46 30 Z"), kInk);
        b.Stroke(T("M47 29 Q56 26 65 29"), kGold, 1.2);
        b.Stroke(T("M38 17 L74 23"), "#9cc2a4", 2.2);
    } else if (crown == Crown::White) {
        // A circlet of gold across the white hair, a red stone at the brow.
        b.Stroke(T("M39 42 Q56 34 73 42"), kGold, 2);
        b.Ellipse(h.X(56), 37.5, 2.2, 2.2, kCinnabar);
    } else if (crown == Crown::Pins) {
        // Gold pins fanned over the coil, each with a pearl, and tassels swinging at the sides.
        for (int i = 0; i < 5; ++i) {
            const double a = -2.5 + i * 0.22, x = 56 + 24 * std::cos(a), y = 30 + 24 * std::sin(a);
            b.Stroke(T(fmt::format("M56 30 L{:.1f} {:.1f}", x, y)), kGold, 1.5);
            b.Ellipse(h.X(x), y, 1.7, 1.7, i % 2 ? kCinnabar : "#f4efe4");
        }
        b.Stroke(T("M72 28 Q76 38 74 48 M40 28 Q36 38 38 48"), "#e8d9a0", 1);
        b.Ellipse(h.X(74), 49, 1.6, 1.6, kCinnabar);
    }
    if (b.boss) {
        // What she fights with: a red silk thread flung out from a needle, or a horsetail whisk.
        if (crown != Crown::Lotus && b.draws.Chance(0.5)) {
            b.Stroke("M92 100 Q70 92 80 76 Q92 62 76 54 Q60 46 70 34", kCinnabar, 1.4, 0.9);
            b.Stroke("M92 100 L98 106", "#c9ccd0", 1.4);
        } else {
            b.Stroke("M86 112 L92 70", "#6b4a2a", 3);
            for (int i = 0; i < 6; ++i)
                b.Stroke(fmt::format("M92 70 Q{:.0f} 54 {:.0f} {:.0f}", 90 + i * 1.6, 84.0 + i * 3, 40.0 + (i % 3) * 5),
                         "#f4efe4", 1.7);
        }
        return;
    }
    if (b.draws.Chance(0.6)) {
        b.Stroke(T("M56 26 L76 17"), kGold, 1.8);
        b.Stroke(T("M75 18 Q76 24 75 31"), "#e8d9a0", 1);
        for (int i = 0; i < 3; ++i) b.Ellipse(h.X(75.3 - i * 0.3), 22 + i * 4, 1.3, 1.3, "#f4efe4");
    }
    const double ornament = b.draws.Next();
    if (ornament < 0.4) {
        const std::string flower = b.draws.Chance(0.5) ? kCinnabar : "#e8a0b4";
        for (int i = 0; i < 5; ++i) {
            const double t = i * 1.2566;
            b.Ellipse(h.X(40) + 3.5 * std::cos(t), 30 + 3.5 * std::sin(t), 2.6, 2.6, flower);
        }
        b.Ellipse(h.X(40), 30, 1.4, 1.4, kGold);
    } else if (ornament < 0.7) {
        b.Path(T("M40 34 Q46 28 54 30 L53 33 Q46 32 41 36 Z"), kGold, 0.9);
    } else {
        // Jade drops hanging from the ears.
        b.Stroke(T("M40 59 L40 66"), kGold, 0.9);
        b.Ellipse(h.X(40), 67.5, 1.7, 2.2, "#7ab08a");
    }
}

}  // namespace portrait
