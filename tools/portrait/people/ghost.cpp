// The ghost: a pale body that trails away in wisps, closed eyes, and a tall hat with a long red tongue or long hair
// loose about the face.
#include <string>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Ghost(Brush& b) {
    const bool hatted = b.draws.Chance(0.5), black = b.draws.Chance(0.5);
    b.robe = hatted && black ? "#2a2d30" : "#e6eae4";
    b.skin = Mix("#e4ebe4", b.skin, 0.15);
    // A pale body that trails away in wisps below the shoulders.
    b.Path(
        "M14 116 Q18 92 36 84 Q56 80 76 84 Q94 92 98 116 Q86 104 78 112 Q68 100 56 112 Q44 100 34 112 Q26 104 14 116 Z",
        b.robe, 0.8);
    for (int i = 0; i < 4; ++i)
        b.Stroke(fmt::format("M{} 92 Q{} 104 {} 116", 26 + i * 20, 20 + i * 20 + (i % 2) * 6, 28 + i * 18),
                 Mix(b.robe, kInk, 0.35), 1.6, 0.5);
    Face(b, Mood::Closed, 58, 0.2);
    if (hatted) {
        b.Path("M40 44 L46 8 L66 8 L72 44 Z", b.robe);
        b.Stroke("M40 44 L46 8 L66 8 L72 44 Z", kInk, 2);
        b.Path("M54 14 L58 14 L58 38 L54 38 Z", black ? kPaper : kInk, 0.8);
        b.Path("M54 72 Q56 94 58 72 Z", kCinnabar, 0.9);
    } else {
        // Long hair loose about the face and down past the shoulders.
        b.Path(
            "M32 104 Q28 60 36 40 Q44 26 58 28 Q76 30 78 50 Q82 80 80 104 L70 100 Q72 72 70 50 Q64 38 56 38 Q46 38 "
            "42 50 Q40 72 42 100 Z",
            kInk, 0.92);
        for (int i = 0; i < 4; ++i)
            b.Stroke(fmt::format("M{} 42 Q{} 70 {} 104", 38 + i * 12, 34 + i * 14, 36 + i * 13), Mix(kInk, kPaper, 0.4),
                     1.2, 0.6);
        b.Stroke("M52 70 L53 78", kCinnabar, 1.2, 0.8);
    }
}

}  // namespace portrait
