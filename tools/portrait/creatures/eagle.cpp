// An eagle in profile: the hackles of its neck standing out, a pale head under a jutting brow, the fierce gold eye
// and a great hooked beak, yellow with a dark tip; behind it the crook of a raised wing, feathered in rows.
#include <string>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Eagle(Brush& b) {
    const std::string feather = Mix(b.robe, "#5a3e2a", 0.66), dark = Mix(feather, kInk, 0.55);
    const bool pale = b.boss || b.draws.Chance(0.6);
    const std::string head = pale ? "#efe8dc" : Mix(feather, "#c9a07a", 0.5);
    // The raised wing behind the shoulder, its flight feathers splayed.
    const double lift = b.draws.Between(-4, 6);
    for (int i = 0; i < 6; ++i)
        b.Path(fmt::format("M22 88 Q{0:.1f} {1:.1f} {2:.1f} {3:.1f} Q{4:.1f} {5:.1f} 30 92 Z", 8.0 + i * 2,
                           60.0 - i * 8 - lift, 4.0 + i * 5, 40.0 - i * 5 - lift, 14.0 + i * 4, 58.0 - i * 6 - lift),
               i % 2 ? dark : feather);
    b.Path("M10 116 Q16 82 40 74 L70 76 Q92 86 96 116 Z", feather);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            b.Stroke(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {1:.1f}", 20.0 + i * 14 + row * 7,
                                 94.0 + row * 10, 27.0 + i * 14 + row * 7, 100.0 + row * 10, 34.0 + i * 14 + row * 7),
                     dark, 1.6, 0.7);
    // The hackles, then the head and its streaks.
    b.Path("M30 84 L26 70 L34 74 L32 60 L40 66 L42 54 L50 62 L70 62 L74 84 Z", pale ? "#e2dace" : feather);
    b.Path("M30 58 Q28 30 52 24 Q70 22 78 34 L82 46 Q72 52 66 60 Q64 74 56 82 L34 84 Q26 72 30 58 Z", head);
    b.Stroke("M34 84 Q26 72 30 58 Q28 30 52 24 Q70 22 78 34", kInk, 2.2);
    b.Stroke("M40 50 Q44 62 42 74 M48 60 Q52 70 50 80 M38 36 Q42 44 40 52", Mix(head, kInk, 0.35), 1.3, 0.7);
    // The beak: the cere, the hooked upper mandible with its dark tip, and the lower one.
    b.Path("M74 34 Q96 32 100 52 Q100 62 94 68 Q94 58 86 56 Q78 56 72 52 Z", "#e8c547");
    b.Path("M94 58 Q100 60 94 68 Q95 62 90 59 Z", kInk, 0.85);
    b.Path("M72 52 Q82 58 90 58 Q84 64 72 60 Z", Mix("#e8c547", "#8a6a2a", 0.4));
    b.Path("M70 30 Q76 28 78 34 L74 50 Q68 48 68 40 Z", "#c9a04a");
    b.Stroke("M74 34 Q96 32 100 52 Q100 62 94 68", kInk, 2);
    b.Stroke("M72 52 Q82 58 90 58", kInk, 1.4);
    b.Ellipse(78, 38, 1.2, 0.8, kInk);
    // The fierce eye under its heavy brow.
    Glow(b, 62, 40, 7.5);
    b.Ellipse(62, 40, 4.2, 4, "#e8c547");
    b.Ellipse(62.6, 40, 2, 2.2, kInk);
    b.Stroke("M50 34 Q62 30 72 36", kInk, 3.8);
    b.Stroke("M66 42 L70 46", kInk, 1.2, 0.8);
}

}  // namespace portrait
