// The wolf: its long head before the ruff of its cheeks and throat, ears pricked, yellow eyes under a scowl.
#include <string>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Wolf(Brush& b) {
    const std::string fur = Mix(b.robe, "#6e6a66", 0.6), light = Mix(fur, kPaper, 0.6);
    b.Path("M30 112 Q26 80 40 66 L72 66 Q86 80 82 112 Z", fur);
    b.Path("M34 50 L30 16 L50 36 Z M78 50 L82 16 L62 36 Z", fur);
    b.Path("M36 46 L34 24 L46 38 Z M76 46 L78 24 L66 38 Z", "#d9a08a", 0.6);
    // The ruff of the cheeks and throat behind the long head.
    b.Path(Ruff(b.draws, 56, 62, 29, 20, 18, 6), Mix(fur, kPaper, 0.25));
    b.Path("M32 52 Q32 30 56 30 Q80 30 80 52 Q80 66 68 70 L62 84 Q56 90 50 84 L44 70 Q32 66 32 52 Z", fur);
    b.Path("M46 62 Q56 58 66 62 L62 84 Q56 90 50 84 Z", light);
    b.Stroke("M32 52 Q32 30 56 30 Q80 30 80 52 Q80 66 68 70 L62 84 Q56 90 50 84 L44 70 Q32 66 32 52 Z", kInk, 2);
    Eyes(b, 50, 11);
    b.Ellipse(56, 82, 5, 3.5, kInk);
    b.Stroke("M50 88 Q56 92 62 88", kInk, 1.6);
    b.Stroke("M36 42 L44 46 M76 42 L68 46", kInk, 2.4);
}

}  // namespace portrait
