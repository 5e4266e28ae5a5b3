// A fox face on: tall ears dark at the back and tufted white within, a narrow muzzle running down to a black nose
// between white cheeks, slanted amber eyes, and its brush of a tail curling round below, white at the tip. A fox of
// the wilds shows one tail, an uncanny one more, fanned behind the head.
#include <cmath>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Fox(Brush& b) {
    const std::string fur = Mix(b.robe, "#d0632a", 0.68), dark = Mix(fur, kInk, 0.6), white = "#f6efe4";
    const bool uncanny = b.boss || b.name.find("妖") != std::string_view::npos;
    const int tails = b.boss ? 7 : uncanny ? 3 : 1;
    const double sweep = b.draws.Between(-6, 6);
    // A tail is a brush of fur, full in its middle, from its root to its white tip.
    const auto tail = [&](Point root, Point tip, double full) {
        const double dx = tip.x - root.x, dy = tip.y - root.y, n = std::hypot(dx, dy), nx = -dy / n, ny = dx / n;
        const Point mid{root.x + dx * 0.55, root.y + dy * 0.55};
        const std::string d = fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
                                          root.x, root.y, mid.x + nx * full, mid.y + ny * full, tip.x, tip.y,
                                          mid.x - nx * full, mid.y - ny * full, root.x, root.y);
        b.Path(d, fur);
        b.Stroke(d, kInk, 1.2, 0.6);
        b.Ellipse(tip.x - dx / n * 4, tip.y - dy / n * 4, full * 0.45, full * 0.45, white, 0.95);
    };
    // More than one tail fans up behind the head.
    for (int i = 0; tails > 1 && i < tails; ++i) {
        const double a = -1.3 + 2.6 * i / (tails - 1);
        tail({56, 84}, {56 + std::sin(a) * 44 + sweep * 0.3, 60 - std::cos(a) * 42}, 16);
    }
    b.Path("M26 116 Q28 90 42 80 L70 80 Q84 90 86 116 Z", fur);
    b.Path("M44 82 Q56 100 68 82 Q66 102 56 112 Q46 102 44 82 Z", white);
    // The head is drawn a little small, so that the tails behind it and the ears show round it.
    b.Add(R"~(<g transform="translate(56 72) scale(.8) translate(-56 -72)">)~");
    // The ears, their dark backs and the white tufts inside.
    const double prick = b.draws.Between(0, 5);
    b.Path(fmt::format("M26 52 L{0:.1f} {1:.1f} L54 34 Z M86 52 L{2:.1f} {1:.1f} L58 34 Z", 26 - prick, 2 + prick,
                       86 + prick),
           dark);
    b.Path(fmt::format("M31 46 L{0:.1f} {1:.1f} L48 36 Z M81 46 L{2:.1f} {1:.1f} L64 36 Z", 29 - prick * 0.7,
                       14 + prick, 83 + prick * 0.7),
           white, 0.9);
    // The head: broad cheeks with a ruff, narrowing to the long muzzle.
    const std::string head =
        "M22 58 Q24 36 56 32 Q88 36 90 58 Q84 64 72 68 Q64 74 60 86 Q56 90 52 86 Q48 74 40 68 "
        "Q28 64 22 58 Z";
    b.Path(head, fur);
    b.Path(
        "M22 58 Q34 60 44 66 Q50 74 52 86 Q56 90 60 86 Q62 74 68 66 Q78 60 90 58 Q82 70 68 74 Q62 80 60 88 Q56 "
        "92 52 88 Q50 80 44 74 Q30 70 22 58 Z",
        white);
    b.Stroke(head, kInk, 2.2);
    b.Stroke("M56 36 Q54 50 56 64", Mix(fur, kPaper, 0.4), 3, 0.6);
    // Amber eyes slanting up and out, each drawn out in a dark line toward the muzzle.
    Glow(b, 45, 49.5, 7);
    Glow(b, 67, 49.5, 7);
    b.Path("M38 50 Q44 44 51 50 Q44 53 38 50 Z M74 50 Q68 44 61 50 Q68 53 74 50 Z", "#e8c547");
    b.Ellipse(45, 49.5, 1.1, 2.2, kInk);
    b.Ellipse(67, 49.5, 1.1, 2.2, kInk);
    b.Stroke("M36 47 Q44 42 52 50 L50 60 M76 47 Q68 42 60 50 L62 60", kInk, 1.8);
    b.Ellipse(56, 86, 4, 3, kInk);
    b.Stroke("M44 72 L30 70 M44 75 L32 78 M68 72 L82 70 M68 75 L80 78", kInk, 0.9, 0.6);
    if (uncanny) b.Path("M53 38 L56 30 L59 38 L56 44 Z", kCinnabar, 0.9);
    b.Add("</g>");
    // One tail curls round before the chest.
    if (tails == 1) tail({98, 74 + sweep}, {30, 100}, 22);
}

}  // namespace portrait
