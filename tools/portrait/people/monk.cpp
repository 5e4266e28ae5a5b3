// The monk: a robe of saffron, crimson or grey, the shaved crown with its burn marks and a string of beads; a monk
// who leads sits in a halo of gold, a lama who leads wears his crested hat, and a fighting monk keeps his staff.
#include <cmath>
#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Monk(Brush& b) {
    // Saffron, the crimson of the western lamas, or a wanderer's grey.
    static constexpr const char* kRobes[] = {"#b5762b", "#b5762b", "#8a2a24", "#6a6a62"};
    const size_t robe = size_t(b.draws.Next() * std::size(kRobes)) % std::size(kRobes);
    b.robe = Cloth(b, kRobes[robe]);
    const Bearing h = Hold(b, 0.45, 0.1, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A leading monk sits in a halo of gold, his kasaya edged in it.
    if (b.boss) Aura(b, kGold, 50);
    Shoulders(b, false, h.turn);
    b.Path("M30 86 L76 116 L62 116 L24 92 Z", kCinnabar, 0.9);
    if (b.boss || b.elite) b.Stroke("M30 86 L76 116 M24 92 L62 116", kGold, 1.6, 0.9);
    Face(b, h, b.draws.Chance(0.5) ? Mood::Closed : b.boss ? Mood::Stern : Mood::Calm, 52);
    // The shaved crown: the skull's dome in the face's wash, grey where the stubble grows back, its line in one stroke.
    b.Path(T("M40.5 46 Q38.5 27 56 26 Q73.5 27 71.5 46 Q56 40 40.5 46 Z"), b.skin);
    b.Path(T("M42 40 Q42 28 56 27.5 Q70 28 70 40 Q56 34 42 40 Z"), "#8a9aa0", 0.3);
    b.Stroke(T("M41 48 Q38.5 27 56 26 Q68 26.5 71 38"), kInk, 2.4);
    // Six burn marks in two rows of three.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) b.Ellipse(h.X(50 + i * 6), 31 + row * 4, 1.1, 1.1, kInk, 0.8);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.3 + i * 0.3;
        b.Outlined(56 + 22 * std::cos(t), 84 + 10 * std::sin(t), b.boss ? 3.2 : 2.6, b.boss ? 3.2 : 2.6, "#6b3b24");
    }
    if (h.age > 0.6 && b.draws.Chance(0.6)) Beard(b, h, "#e9e3d6", 10);
    // A lama who leads wears the tall crested hat of gold.
    if (b.boss && robe == 2) {
        b.Path(T("M38 40 Q40 22 56 8 Q72 22 74 40 Q56 34 38 40 Z"), kGold);
        b.Stroke(T("M42 36 Q56 30 70 36 M46 28 Q56 22 66 28"), Mix(kGold, kInk, 0.4), 1.2, 0.8);
        b.Stroke(T("M38 40 Q40 22 56 8 Q72 22 74 40"), kInk, 1.4, 0.8);
    }
    // A fighting monk's staff stands beside him.
    if (b.boss || b.draws.Chance(0.35)) {
        b.Stroke("M92 116 L88 22", "#6b4a2a", 3.4);
        b.Stroke("M88.6 34 L88.2 28 M92 110 L91.7 104", kGold, 3.8);
    }
}

}  // namespace portrait
