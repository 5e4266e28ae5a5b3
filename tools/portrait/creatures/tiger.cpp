// The tiger, its brow marked and its cheeks barred, or at times a maned lion: wide ears, a white muzzle, fierce
// eyes under their ridges and fangs.
#include <string>

#include <fmt/format.h>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Tiger(Brush& b) {
    const bool lion = b.draws.Chance(0.3);
    const std::string fur = Mix(b.robe, "#c87a2e", 0.7), dark = Mix(fur, kInk, 0.7);
    b.Path("M12 116 Q18 88 40 80 L72 80 Q94 88 100 116 Z", fur);
    if (lion) b.Path(Ruff(b.draws, 56, 58, 44, 42, 16, 8), Mix(fur, "#6b3a1a", 0.55));
    // Ears set wide, dark at the back with a pale spot.
    b.Path("M26 34 Q24 14 42 20 L40 34 Z M86 34 Q88 14 70 20 L72 34 Z", fur);
    b.Path("M29 30 Q28 19 38 22 L37 31 Z M83 30 Q84 19 74 22 L75 31 Z", dark, 0.8);
    b.Path(Ruff(b.draws, 56, 58, 33, 30, 22, 4), fur);
    b.Stroke("M24 62 Q22 40 38 30 M88 62 Q90 40 74 30", kInk, 2.6);
    if (!lion) {
        // The stripes, pressed and lifted: the mark of the king on the brow, bars over the cheeks.
        b.Stroke("M48 34 L64 34 M50 40 L62 40 M47 46 L65 46 M56 33 L56 47", dark, 2.8);
        for (const double side : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", 56 + side * 33, 50.0 + i * 8,
                                     56 + side * 26, 52.0 + i * 8, 56 + side * 20, 50.0 + i * 9),
                         dark, 3.4);
    }
    // The white of the muzzle and cheeks, the fierce eyes under their ridges, the nose and the fangs.
    b.Path("M36 66 Q44 58 56 66 Q68 58 76 66 Q76 84 56 88 Q36 84 36 66 Z", kPaper);
    b.Stroke("M36 50 Q42 44 50 50 M76 50 Q70 44 62 50", kInk, 3);
    Glow(b, 45.5, 54.5, 7);
    Glow(b, 66.5, 54.5, 7);
    b.Path("M39 54 Q45 50 51 55 Q45 58 39 54 Z M73 54 Q67 50 61 55 Q67 58 73 54 Z", "#e8c547");
    b.Ellipse(45.5, 54.5, 1.3, 2.2, kInk);
    b.Ellipse(66.5, 54.5, 1.3, 2.2, kInk);
    b.Path("M50 64 L62 64 Q60 70 56 70 Q52 70 50 64 Z", "#6b3a2a");
    b.Stroke("M56 70 L56 74 M46 76 Q56 82 66 76", kInk, 1.8);
    b.Path("M49 76 L51 82 L53 77 Z M59 77 L61 82 L63 76 Z", "#f4efe4");
    b.Stroke("M40 70 L22 66 M40 74 L22 76 M72 70 L90 66 M72 74 L90 76", kInk, 1, 0.7);
}

}  // namespace portrait
