// The far country behind the sitter and the ring round it, drawn from the member's generator.
#include "ground_and_ring.h"

#include <cmath>

#include <fmt/format.h>

#include "painting.h"

namespace portrait {

namespace {

// A ridge of far peaks across the portrait, its foot at `base`, its peaks up to `rise` above it.
std::string Ridge(Draws& draws, double base, double rise, int peaks) {
    // y grows downwards, so height is taken away from `base`. The line runs from x -4 to 116, past
    // both edges of the 112 wide portrait, so its ends stay out of sight.
    std::string d = fmt::format("M-4 {:.1f} ", base - rise * draws.Between(0, 0.3));
    const double step = 120.0 / peaks;
    for (int i = 0; i < peaks; ++i) {
        // With base 78 and rise 30 a peak lands between y 48 and 61.5, near the middle of its own
        // step, so peaks never change places.
        const double from = -4 + step * i, top = base - rise * draws.Between(0.55, 1),
                     at = from + step * draws.Between(0.35, 0.65);
        // The control point lies close beside the peak and a little below it, which keeps the tip
        // sharp.
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", at - step * 0.12, top + rise * 0.35, at, top);
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", at + step * 0.2, top + rise * 0.3, from + step,
                         base - rise * draws.Between(0, 0.35));
    }
    return d + "L116 116 L-4 116 Z";
}

}  // namespace

// Builds an SVG fragment in which each Add lies over the ones before. The fills and filters named
// by url(#...) must be defined in the document that takes it in.
std::string Ground(Draws& draws, std::string_view name, bool boss, bool elite) {
    Brush ground{draws, name, {}, {}, {}, boss, elite};
    if (boss) {
        ground.Add(R"~(<rect x="0" y="0" width="112" height="112" fill="url(#storm)"/>)~");
        ground.Add(fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="{}" opacity=".9" )~"
                               R"~(filter="url(#haze)"/>)~",
                               draws.Between(24, 34), draws.Between(26, 32), draws.Between(12, 15), kCinnabar));
        // T mirrors the last control point, so each cloud bends one way and then the other: with
        // its ends at 30 and the first control at 10, the second falls at 50.
        for (int i = 0; i < 3; ++i)
            ground.Add(fmt::format(R"~(<path d="M-4 {0:.1f} Q30 {1:.1f} 60 {0:.1f} T120 {2:.1f}" fill="none" )~"
                                   R"~(stroke="#0e1214" stroke-width="{3:.1f}" opacity=".55" filter="url(#haze)"/>)~",
                                   draws.Between(20, 48), draws.Between(10, 50), draws.Between(16, 44),
                                   draws.Between(4, 8)));
        ground.Add(fmt::format(R"~(<path d="{}" fill="#0e1214" opacity=".7"/>)~", Ridge(draws, 78, 30, 3)));
        // The light the figure stands in, so that it steps out of the dark.
        ground.Add(R"~(<ellipse cx="56" cy="62" rx="38" ry="42" fill="url(#aura)"/>)~");
    } else {
        // Reached only when `boss` is false, so a boss's rank wins if both flags are set.
        if (elite) ground.Add(R"~(<rect x="0" y="0" width="112" height="70" fill="url(#clear)"/>)~");
        if (draws.Chance(0.45))
            ground.Add(fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="{}" opacity=".55" )~"
                                   R"~(filter="url(#haze)"/>)~",
                                   draws.Between(18, 34), draws.Between(22, 32), draws.Between(6, 8), kCinnabar));
        // The far ridge stands higher and paler, and the near one is laid over its foot.
        ground.Add(fmt::format(R"~(<path d="{}" fill="url(#peak)" opacity=".42"/>)~", Ridge(draws, 62, 34, 3)));
        ground.Add(fmt::format(R"~(<path d="{}" fill="url(#peak)" opacity=".6"/>)~", Ridge(draws, 84, 30, 2)));
    }
    // Laid last, so that the mist covers the lower slopes.
    ground.Add(fmt::format(R"~(<ellipse cx="56" cy="{}" rx="70" ry="9" fill="#f8efe6" opacity="{}" )~"
                           R"~(filter="url(#haze)"/>)~",
                           boss ? 96 : 78, boss ? ".5" : ".8"));
    return ground.out;
}

std::string Ring(Draws& draws, std::string_view name, const std::string& ink, bool boss, bool elite) {
    const std::string ring = boss ? kCinnabar : ink;
    Brush rim{draws, name, {}, {}, {}, boss, elite};
    // Samples a slightly wobbling arc and hands it to Stroke, which gives it pressure, pools and
    // dry streaks. Adding `from` to the first sine makes sweeps that start apart waver
    // differently.
    const auto arc = [&](double radius, double from, double to, std::string_view ink, double width) {
        std::string d;
        // About eight steps to the radian: a sweep of 4.2 gets 34.
        const int steps = int(std::abs(to - from) * 8) + 1;
        for (int i = 0; i <= steps; ++i) {
            const double t = from + (to - from) * i / steps,
                         r = radius + 0.7 * std::sin(t * 5 + from) + 0.4 * std::sin(t * 13);
            d += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", 56 + r * std::cos(t), 56 + r * std::sin(t));
        }
        rim.Stroke(d, ink, width);
    };
    const double start = draws.Between(0, 6.28), width = boss ? 6.4 : elite ? 5.6 : 5;
    arc(49, start, start + 4.2, ring, width);
    // The sweeps overlap by 0.3 radians at the first join, and by 0.35 where the second runs past
    // the full turn of 6.28.
    arc(49.2, start + 3.9, start + 6.28 + 0.35, ring, width * 0.9);
    arc(51.4, start + 1.2, start + 2.4, ring, 1.2);
    if (boss || elite) {
        const std::string inner = boss ? kGold : ink;
        // The inner ring starts 2 radians further round, so its joins don't fall on the outer
        // ring's, and it covers 6.5 radians in all to close.
        arc(44.6, start + 2, start + 5.6, inner, 2);
        arc(44.4, start + 5.4, start + 8.5, inner, 1.6);
    }
    if (boss) {
        // Added last to cover the ring's top, which lies near y 7, between the crown's foot at 14
        // and its tips at 0.
        rim.Add(fmt::format(R"~(<path d="M34 14 L40 2 L46 12 L56 0 L66 12 L72 2 L78 14 Z" fill="{}" stroke="{}" )~"
                            R"~(stroke-width="1.5"/>)~",
                            kGold, kInk));
    }
    return rim.out;
}

}  // namespace portrait
