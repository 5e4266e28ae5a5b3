// The archer: the bow behind him, the quiver's fletchings over the shoulder and a plume on his hat.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "people/person.h"

namespace portrait {

void Archer(Brush& b) {
    b.robe = Cloth(b, "#4a6a3a");
    const Bearing h = Hold(b, 0.55, 0, 0.6);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    b.Stroke("M90 18 Q116 62 88 112", "#6b4a2a", 3.5);
    b.Stroke("M90 18 L88 112", "#efe6d8", 1);
    Shoulders(b, false, h.turn);
    // The quiver's fletchings over the near shoulder.
    for (int i = 0; i < 3; ++i) b.Stroke(fmt::format("M{0} 96 L{1} 76", 20 + i * 5, 24 + i * 5), "#e9e1d0", 2.2);
    Face(b, h, Mood::Stern);
    b.Path(T("M30 44 Q56 24 82 44 Q56 36 30 44 Z"), "#6b4a2a");
    b.Path(T("M42 38 Q56 22 70 38 Z"), "#6b4a2a");
    b.Stroke(T(fmt::format("M70 34 Q{:.0f} 20 {:.0f} 10", 80 + b.draws.Between(0, 6), 78 + b.draws.Between(0, 10))),
             "#c9a04a", 3);
}

}  // namespace portrait
