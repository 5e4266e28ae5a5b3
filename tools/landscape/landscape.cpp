/*
 * Reads settings line by line into a Settings, then turns that into one SVG string. ParseSettings
 * checks each value as it meets it, through Number and Colour, so DrawLandscape does no checking
 * of its own and relies on those ranges. Drawing first writes the filters and one gradient per
 * range, then paints paper, sun and ranges from far to near, so that later shapes cover earlier
 * ones. One Random runs through the whole picture, so an added, dropped or reordered draw changes
 * every ridge after it.
 */
#include "landscape.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>
#include <vector>

namespace landscape {
namespace {

// Both bounds are allowed. The whole word must be consumed, so "12px" fails. The range test is
// written as a negation so that "nan", which from_chars accepts, fails too. Callers cast the
// result to an integer, which drops any fraction: "size 720.9 1280" gives a width of 720.
double Number(std::string_view word, int line, double low, double high) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size() || !(value >= low && value <= high))
        throw SettingsError(fmt::format("line {}: \"{}\" must be a number from {} to {}", line, word, low, high));
    return value;
}

// Takes exactly "#" and six hex digits. Parse depends on that form, and the text goes unescaped
// into SVG attributes.
std::string Colour(std::string_view word, int line) {
    const bool hex = word.size() == 7 && word[0] == '#' && std::all_of(word.begin() + 1, word.end(), [](char c) {
                         return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
                     });
    if (!hex) throw SettingsError(fmt::format("line {}: \"{}\" must be a colour such as #1d2326", line, word));
    return std::string(word);
}

struct Rgb {
    double r, g, b;
};

// Expects a colour in the form Colour accepts. The pairs start at 1, 3 and 5, after the "#", and
// each is scaled to 0 to 1: "1d" is 29, or about 0.114.
Rgb Parse(const std::string& colour) {
    auto part = [&](int at) { return std::stoi(colour.substr(static_cast<std::size_t>(at), 2), nullptr, 16) / 255.0; };
    return {part(1), part(3), part(5)};
}

// Blends each channel in a straight line, giving a at t = 0 and b at t = 1. Keep t within that
// range, or a channel may no longer fit two hex digits. A third of the way from #8fa3a0 to
// #1d2326, red is 143 - 38 = 105, and the result is #697877.
std::string Mix(const std::string& a, const std::string& b, double t) {
    const Rgb x = Parse(a), y = Parse(b);
    auto channel = [&](double p, double q) { return static_cast<int>(std::lround((p + (q - p) * t) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", channel(x.r, y.r), channel(x.g, y.g), channel(x.b, y.b));
}

// Its own generator, so that a seed draws the same ridges with any standard library.
struct Random {
    // Must not be zero: the shifts and exclusive ors in Next would then give zero for ever. From
    // any other value they never reach zero.
    std::uint32_t state;
    double Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Dividing by 2^32 keeps the result below 1, so Next() * 3 truncates to 0, 1 or 2.
        return static_cast<double>(state) / 4294967296.0;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }
};

// One ridge line: the upper edge of a few steep peaks, roughened and then softened once.
std::vector<std::pair<double, double>> Ridge(Random& random, const Settings& settings, double base, double rise) {
    const double width = settings.width;
    struct Peak {
        double x, height, spread;
    };
    std::vector<Peak> peaks;
    // Gives three, four or five peaks.
    const int count = 3 + static_cast<int>(random.Next() * 3);
    peaks.reserve(size_t(count));
    // The braces fix the order of the draws: position, height, then spread. Plain function
    // arguments would leave that order to the compiler. A peak may stand up to a tenth of the
    // width outside the picture, so that just its slope shows.
    for (int i = 0; i < count; ++i)
        peaks.push_back(
            {random.Between(-0.1, 1.1) * width, random.Between(0.45, 1.0) * rise, random.Between(0.12, 0.24) * width});
    std::vector<std::pair<double, double>> points;
    // About 133 points, starting and ending a twentieth of the width outside the picture, which
    // keeps the shape's upright sides out of view.
    const double step = width / 120;
    for (double x = -0.05 * width; x <= 1.05 * width; x += step) {
        double height = 0;
        // The highest peak wins at each x; heights are not added. A peak falls to nothing at its
        // spread and is cut off at zero beyond it. Halfway out, 0.5^1.2 is about 0.44, which
        // leaves 56% of its height.
        for (const auto& peak : peaks)
            height =
                std::max(height, peak.height * std::max(0.0, 1 - std::pow(std::abs(x - peak.x) / peak.spread, 1.2)));
        // Roughens by up to 2.5% of the rise either way.
        height += random.Between(-0.5, 0.5) * rise * 0.05;
        // SVG's y grows downwards, so a taller point has a smaller y.
        points.emplace_back(x, base - height);
    }
    // Weights 1, 2, 1 over neighbours. The pass works in place, so the left neighbour is already
    // softened while the right one is still raw. The two end points keep their values.
    for (std::size_t i = 1; i + 1 < points.size(); ++i)
        points[i].second = (points[i - 1].second + 2 * points[i].second + points[i + 1].second) / 4;
    return points;
}

}  // namespace

Settings ParseSettings(std::string_view text) {
    Settings settings;
    std::istringstream lines{std::string(text)};
    std::string raw;
    for (int number = 1; std::getline(lines, raw); ++number) {
        std::istringstream words(raw);
        std::vector<std::string> values;
        for (std::string word; words >> word;) {
            // A "#" word ends the line unless it is the second word and seven characters long. So
            // "paper #f8efe6 # warm" keeps its colour, while in "seed 7 #1d2326" the last word is
            // a comment.
            if (word.starts_with('#') && !(values.size() == 1 && word.size() == 7)) break;
            values.push_back(word);
        }
        if (values.empty()) continue;
        const std::string key = values[0];
        const std::size_t count = values.size() - 1;
        // Must run before values[1] or values[2] is read, since the line may hold the key alone.
        auto expect = [&](std::size_t wanted) {
            if (count != wanted)
                throw SettingsError(fmt::format("line {}: \"{}\" takes {} values", number, key, wanted));
        };
        // Keys may come in any order. A repeated key overwrites the earlier value, and a key left
        // out keeps its default from Settings.
        if (key == "seed") {
            expect(1);
            settings.seed = static_cast<std::uint32_t>(Number(values[1], number, 0, 4294967295.0));
        } else if (key == "size") {
            expect(2);
            settings.width = static_cast<int>(Number(values[1], number, 16, 4096));
            settings.height = static_cast<int>(Number(values[2], number, 16, 4096));
        } else if (key == "ranges") {
            expect(1);
            settings.ranges = static_cast<int>(Number(values[1], number, 1, 8));
        } else if (key == "horizon") {
            expect(1);
            settings.horizon = Number(values[1], number, 0, 1);
        } else if (key == "ground") {
            expect(1);
            settings.ground = Number(values[1], number, 0, 1);
        } else if (key == "sun") {
            expect(2);
            settings.sun = true;
            settings.sunX = Number(values[1], number, 0, 1);
            settings.sunY = Number(values[2], number, 0, 1);
        } else if (key == "paper" || key == "far" || key == "near") {
            expect(1);
            (key == "paper" ? settings.paper : key == "far" ? settings.far : settings.near) = Colour(values[1], number);
        } else {
            throw SettingsError(fmt::format("line {}: unknown word \"{}\"", number, key));
        }
    }
    // Checked after the last line because either value may come first or be left at its default:
    // "horizon 0.9" alone fails against the default ground of 0.85.
    if (settings.ground <= settings.horizon) throw SettingsError("the ground must lie below the horizon");
    return settings;
}

std::string DrawLandscape(const Settings& settings) {
    // The arithmetic wraps at 32 bits. As the multiplier is odd, different seeds give different
    // states, and just one seed lands on zero, which the next line replaces.
    Random random{settings.seed * 2654435761u + 0x9e3779b9u};
    if (random.state == 0) random.state = 1;
    const double width = settings.width;
    const double height = settings.height;
    std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">
  <defs>
    <filter id="paper" x="0" y="0" width="1" height="1">
      <feTurbulence type="fractalNoise" baseFrequency=".55" numOctaves="2" seed="{2}"/>
      <feColorMatrix values="0 0 0 0 .42  0 0 0 0 .33  0 0 0 0 .2  .22 0 0 0 -.05"/>
    </filter>
    <filter id="wash" x="-.05" y="-.1" width="1.1" height="1.3">
      <feTurbulence type="fractalNoise" baseFrequency=".022 .009" numOctaves="4" seed="{2}" result="grain"/>
      <feDisplacementMap in="SourceGraphic" in2="grain" scale="26" xChannelSelector="R" yChannelSelector="G"
                         result="brushed"/>
      <feColorMatrix in="grain" values="0 0 0 0 0  0 0 0 0 0  0 0 0 0 0  0 0 1.6 0 .08" result="bleed"/>
      <feComposite in="brushed" in2="bleed" operator="in"/>
      <feGaussianBlur stdDeviation="1.2"/>
    </filter>
    <filter id="soft" x="-.4" y="-.4" width="1.8" height="1.8">
      <feGaussianBlur stdDeviation="4"/>
    </filter>
)svg",
        settings.width, settings.height, settings.seed % 1000);
    // Each range fades into mist towards its foot: far ranges pale and low in contrast, near ones dark.
    for (int i = 0; i < settings.ranges; ++i) {
        // Runs from 0 for the farthest range to 1 for the nearest. A single range counts as
        // nearest, which also avoids dividing zero by zero.
        const double depth = settings.ranges == 1 ? 1.0 : static_cast<double>(i) / (settings.ranges - 1);
        const std::string colour = Mix(settings.far, settings.near, depth);
        // The id "range{i}" is what the path of the same index names in its fill below, so both
        // loops must number the ranges alike.
        svg += fmt::format(
            R"svg(    <linearGradient id="range{0}" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{1}" stop-opacity="{2:.2f}"/>
      <stop offset=".5" stop-color="{1}" stop-opacity="{3:.2f}"/>
      <stop offset="1" stop-color="{4}" stop-opacity="0"/>
    </linearGradient>
)svg",
            i, colour, 0.5 + 0.4 * depth, 0.2 + 0.3 * depth, settings.paper);
    }
    svg += "  </defs>\n";
    svg += fmt::format(R"svg(  <rect width="{}" height="{}" fill="{}"/>)svg", settings.width, settings.height,
                       settings.paper);
    svg +=
        fmt::format("\n  <rect width=\"{}\" height=\"{}\" filter=\"url(#paper)\"/>\n", settings.width, settings.height);
    // Painted before the ranges, so mountains can hide part of it.
    if (settings.sun)
        svg += fmt::format(
            R"svg(  <circle cx="{:.0f}" cy="{:.0f}" r="{:.0f}" fill="#b8412c" opacity=".72" filter="url(#soft)"/>)svg"
            "\n",
            settings.sunX * width, settings.sunY * height, 0.085 * width);
    for (int i = 0; i < settings.ranges; ++i) {
        const double depth = settings.ranges == 1 ? 1.0 : static_cast<double>(i) / (settings.ranges - 1);
        // With the defaults, the farthest base lies at (0.3 + 0.55 * 0.35) * 1280, about 630, and
        // the nearest at 0.85 * 1280 = 1088.
        const double base = (settings.horizon + (settings.ground - settings.horizon) * (0.35 + 0.65 * depth)) * height;
        // Between 16% and 24% of the height. This draw comes before those inside Ridge.
        const double rise = (0.16 + 0.08 * random.Next()) * height;
        const auto ridge = Ridge(random, settings, base, rise);
        std::string path = fmt::format("M{:.0f} {:.0f}", ridge.front().first, ridge.front().second);
        for (std::size_t p = 1; p < ridge.size(); ++p)
            path += fmt::format(" L{:.0f} {:.0f}", ridge[p].first, ridge[p].second);
        // The gradient is spent at the foot, so a far range melts away inside the picture: 630 +
        // 384 = 1014 of 1280. The nearest would reach 1472 and is held to 1290, just past the
        // bottom edge.
        const double foot = std::min(height + 10, base + 0.3 * height);
        // Closes the shape: down at the right end, back along the foot, and up to the first point.
        path += fmt::format(" L{:.0f} {:.0f} L{:.0f} {:.0f} Z", ridge.back().first, foot, ridge.front().first, foot);
        svg += fmt::format(R"svg(  <path filter="url(#wash)" fill="url(#range{})" d="{}"/>)svg"
                           "\n",
                           i, path);
    }
    svg += "</svg>\n";
    return svg;
}

}  // namespace landscape
