// The bear: a heavy furred head, the snout thrust forward, small eyes deep under the brow, and at times a moon
// bear's pale crescent on the chest.
#include <string>

#include "creatures/creature.h"
#include "families.h"

namespace portrait {

void Bear(Brush& b) {
    const std::string fur = Mix(b.robe, "#2f2824", 0.72), muzzle = Mix(fur, "#c9a07a", 0.55);
    b.Path(Ruff(b.draws, 56, 104, 46, 26, 18, 4), fur);
    b.Path("M24 30 Q22 16 36 18 Q42 24 38 32 Z M88 30 Q90 16 76 18 Q70 24 74 32 Z", fur);
    b.Path(Ruff(b.draws, 56, 56, 31, 28, 24, 3.5), fur);
    b.Stroke("M26 64 Q24 36 44 28 M86 64 Q88 36 68 28", kInk, 3.2);
    // The snout thrust forward, the small eyes deep under a heavy brow.
    b.Path("M42 62 Q44 52 56 52 Q68 52 70 62 Q70 76 56 78 Q42 76 42 62 Z", muzzle);
    b.Stroke("M38 46 Q45 41 51 46 M74 46 Q67 41 61 46", kInk, 3);
    Glow(b, 46, 49);
    Glow(b, 66, 49);
    b.Ellipse(46, 49, 2, 1.8, "#c98a2a");
    b.Ellipse(66, 49, 2, 1.8, "#c98a2a");
    b.Ellipse(46, 49, 0.9, 1.5, kInk);
    b.Ellipse(66, 49, 0.9, 1.5, kInk);
    b.Path("M50 58 Q56 55 62 58 Q60 64 56 64 Q52 64 50 58 Z", kInk);
    b.Stroke("M56 64 L56 69 M48 71 Q56 75 64 71", kInk, 1.8);
    // A moon bear's pale crescent on the chest.
    if (b.draws.Chance(0.5)) b.Path("M34 92 Q56 104 78 92 Q74 100 56 104 Q38 100 34 92 Z", kPaper, 0.9);
}

}  // namespace portrait
