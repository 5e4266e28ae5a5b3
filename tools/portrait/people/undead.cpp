// The dead that walk: a skull of cracked bone with hollow sockets and a glint deep in them, the teeth bared, rags on
// the shoulders. A stiffened priest keeps his official's cap and the yellow talisman pasted on his brow; a skeleton
// warrior wears his helmet; a corpse ghoul its grey flesh and lank hair.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Undead(Brush& b) {
    const bool priest = b.name.find("僵") != std::string_view::npos;
    const bool warrior = b.name.find("武士") != std::string_view::npos || b.name.find("骷") != std::string_view::npos;
    b.robe = Cloth(b, priest ? "#3a4a5a" : "#4a5a46");
    const std::string bone = priest ? "#c9cfbf" : warrior ? "#e6e0cc" : "#a9b4a0";
    b.Path("M8 116 Q12 90 34 84 L44 92 L50 82 L56 92 L62 82 L68 92 L78 84 Q100 90 104 116 Z", b.robe);
    b.Stroke("M8 116 Q12 90 34 84 M104 116 Q100 90 78 84", kInk, 3);
    b.Stroke("M22 104 L26 116 M40 98 L38 112 M72 98 L74 112 M90 104 L86 116", Mix(b.robe, kInk, 0.5), 1.8, 0.7);
    if (!priest && !warrior)
        b.Path("M34 90 Q30 60 36 40 Q56 24 76 40 Q82 60 78 90 L72 88 Q74 62 70 46 Q56 38 42 46 Q38 62 40 88 Z", kInk,
               0.9);
    // The skull, narrowing to the jaw, with its sockets, nose hole, teeth and cracks.
    const std::string skull = "M36 52 Q36 30 56 30 Q76 30 76 52 Q76 62 70 66 L68 78 Q56 84 44 78 L42 66 Q36 62 36 52 Z";
    b.Path(skull, bone);
    b.Stroke(skull, kInk, 2.2);
    b.Shade("M36 52 Q38 64 44 72 L44 58 Z M76 52 Q74 64 68 72 L68 58 Z", kInk, 0.3);
    b.Path("M41 52 Q44 44 52 47 Q54 54 48 58 Q42 58 41 52 Z M71 52 Q68 44 60 47 Q58 54 64 58 Q70 58 71 52 Z", kInk);
    b.Ellipse(47.5, 52.5, 1.6, 1.6, priest ? "#9cc24a" : "#e04a3a");
    b.Ellipse(64.5, 52.5, 1.6, 1.6, priest ? "#9cc24a" : "#e04a3a");
    b.Path("M53 64 L56 58 L59 64 L56 66 Z", kInk);
    b.Path("M45 70 L67 70 L66 76 L46 76 Z", "#f4efe4");
    b.Stroke("M45 70 L67 70 M45 73 L67 73 M49 69 L49 77 M53 69 L53 77 M57 69 L57 77 M61 69 L61 77 M65 69 L65 76", kInk,
             1.1);
    b.Stroke(fmt::format("M{:.1f} 32 L60 40 L57 44", 62 + b.draws.Between(-4, 6)), kInk, 1.1, 0.8);
    if (priest) {
        // The official's cap with its wings, and the talisman hanging from its brim.
        b.Path("M34 40 Q36 20 56 18 Q76 20 78 40 Z", "#24282c");
        b.Path("M22 36 L34 34 L34 40 L22 40 Z M78 34 L90 36 L90 40 L78 40 Z", "#24282c");
        b.Ellipse(56, 24, 3, 3, kCinnabar);
        b.Path("M50 38 L62 38 L63 64 L49 64 Z", "#e8c547", 0.95);
        b.Stroke("M53 43 L59 43 M56 43 L56 60 M52 50 L60 52 M52 56 L60 54", kCinnabar, 1.4);
    } else if (warrior) {
        // A dented helmet with a crest, a notched blade over the shoulder.
        b.Stroke("M84 116 L100 50", "#7c8084", 4);
        b.Stroke("M80 80 L92 84", "#6b4a2a", 3);
        b.Path("M34 44 Q34 22 56 20 Q78 22 78 44 L72 42 Q56 34 40 42 Z", "#6d6f73");
        b.Stroke("M34 44 Q34 22 56 20 Q78 22 78 44", kInk, 2);
        b.Stroke("M56 20 Q52 10 60 4", kCinnabar, 3);
    }
}

}  // namespace portrait
