// The ape: a furred head round a bare face, its ears out at the sides, a heavy brow and a grimace or bared teeth.
#include <string>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Ape(Brush& b) {
    const std::string fur = Mix(b.robe, "#5a4a3a", 0.6);
    b.Path("M14 112 Q16 80 40 74 L72 74 Q96 80 98 112 Z", fur);
    b.Path(Ruff(b.draws, 56, 52, 29, 28, 22, 4), fur);
    b.Stroke("M30 66 Q24 40 44 26 M82 66 Q88 40 68 26", kInk, 2.8);
    b.Ellipse(28, 52, 6, 8, Mix(fur, "#d9a08a", 0.5));
    b.Ellipse(84, 52, 6, 8, Mix(fur, "#d9a08a", 0.5));
    b.Path("M36 50 Q36 36 56 38 Q76 36 76 50 Q76 76 56 78 Q36 76 36 50 Z", "#d9b08a");
    b.Stroke("M38 44 Q56 36 74 44", kInk, 3.4);
    Eyes(b, 50, 8, "#c98a2a");
    b.Ellipse(52, 60, 1.5, 1.2, kInk);
    b.Ellipse(60, 60, 1.5, 1.2, kInk);
    b.Stroke(b.draws.Chance(0.5) ? "M46 70 Q56 66 66 70" : "M46 70 L66 70 M50 68 L50 72 M62 68 L62 72", kInk, 2);
}

}  // namespace portrait
