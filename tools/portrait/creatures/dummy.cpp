// What a fighter trains on: a sandbag hung from its chain, a straw man on his crossed staves, or a wooden post with
// its arms and leg, the wood's grain and the rope bound round it.
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "families.h"
#include "painting.h"

namespace portrait {

void Dummy(Brush& b) {
    const std::string wood = Mix(b.robe, "#a07a4a", 0.62), grain = Mix(wood, kInk, 0.5);
    if (b.name.find("袋") != std::string_view::npos) {
        const std::string canvas = Mix(wood, "#c9b08a", 0.55);
        b.Stroke("M56 -4 L56 18 M56 18 L44 30 M56 18 L68 30", "#5a5e62", 2.2);
        b.Path("M40 30 Q56 24 72 30 Q84 70 76 106 Q56 114 36 106 Q28 70 40 30 Z", canvas);
        b.Stroke("M40 30 Q56 24 72 30 Q84 70 76 106 Q56 114 36 106 Q28 70 40 30 Z", kInk, 2.2);
        b.Stroke("M38 38 Q56 44 74 38 M34 96 Q56 102 78 96", "#6b4a2a", 3.2);
        b.Path("M48 56 L64 58 L62 72 L46 70 Z", Mix(canvas, kInk, 0.3), 0.8);
        b.Stroke("M48 56 L64 58 L62 72 L46 70 Z", kInk, 1, 0.6);
        b.Stroke("M62 78 Q68 84 66 92", Mix(canvas, kInk, 0.5), 1.6, 0.6);
        return;
    }
    if (b.name.find("假") != std::string_view::npos) {
        // The straw man: a sack for a head with a face daubed on, his staves crossed, straw sticking out.
        const std::string straw = Mix(wood, "#d9b85a", 0.6), sack = Mix(wood, "#d9c9a0", 0.6);
        b.Stroke("M56 116 L56 40", grain, 5);
        b.Stroke("M14 62 L98 58", grain, 5);
        for (const double side : {-1.0, 1.0})
            for (int i = 0; i < 4; ++i)
                b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", 56 + side * 40, 60.0, 56 + side * (48 + i),
                                     52.0 + i * 5),
                         straw, 1.6);
        b.Path("M30 66 Q56 58 82 66 L76 110 Q56 116 36 110 Z", straw);
        b.Stroke("M34 76 L38 108 M46 72 L48 112 M56 70 L56 114 M66 72 L64 112 M78 76 L74 108", Mix(straw, kInk, 0.4),
                 1.2, 0.6);
        b.Stroke("M32 78 Q56 84 80 78", "#6b4a2a", 2.6);
        b.Outlined(56, 44, 17, 18, sack);
        b.Stroke("M40 30 Q56 22 72 30", "#6b4a2a", 2.4);
        b.Stroke("M46 40 L52 46 M52 40 L46 46 M60 40 L66 46 M66 40 L60 46", kInk, 2);
        b.Stroke("M48 54 Q56 58 64 54", kCinnabar, 2.2);
        b.Path("M50 22 Q56 10 62 22 Z", straw);
        return;
    }
    // The wooden post: its round top, two arms high, one low and a bent leg, bound with rope.
    const std::string post = "M42 116 L42 22 Q56 12 70 22 L70 116 Z";
    b.Stroke("M66 42 L94 30 M46 42 L18 30", wood, 7);
    b.Stroke("M66 42 L94 30 M46 42 L18 30", kInk, 1.2, 0.6);
    b.Stroke("M66 66 L98 72", wood, 7);
    b.Stroke("M46 92 L24 100 L18 116", wood, 8);
    b.Path(post, wood);
    b.Stroke(post, kInk, 2.2);
    b.Stroke("M48 26 Q46 60 50 110 M58 22 Q60 50 56 112 M64 30 Q66 70 62 108", grain, 1.2, 0.7);
    b.Ellipse(60, 78, 3, 4, grain, 0.9);
    b.Stroke("M42 52 Q56 57 70 52 M42 56 Q56 61 70 56", "#c9a04a", 2.2);
    b.Path("M50 34 Q56 30 62 34 Q62 40 56 40 Q50 40 50 34 Z", kCinnabar, 0.85);
}

}  // namespace portrait
