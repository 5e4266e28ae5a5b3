// The brush's marks: paths read as points, washes with their bloom and dry edge, strokes that press in, run dry and
// pool where they stop.
#include "painting.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <vector>

#include <fmt/format.h>

namespace portrait {

// A path's outline as points, read from the commands the painters write: M, L, Q, C and Z, in absolute units. Each
// piece is cut into short steps, so that a brush can change its weight along it.
struct Polyline {
    // In drawing order, with the start of each piece stored once.
    std::vector<Point> points;
    // Set by Z, which adds no points: the closing side is inked only if the path itself comes back
    // to its start, as the snake's head does.
    bool closed = false;
};

namespace {

struct Rgb {
    double r, g, b;
};

// Needs the "#rrggbb" form that IsColour tests for; each pair becomes a value from 0 to 1, and
// std::stoi throws if a pair doesn't start as a number.
Rgb Parse(std::string_view hex) {
    const auto part = [&](size_t at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0; };
    return {part(1), part(3), part(5)};
}

// Clamps first, so a mix that overshoots still gives two digits for each channel.
std::string Hex(Rgb c) {
    const auto part = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", part(c.r), part(c.g), part(c.b));
}

// Walks the text once, holding the current command and the pen. A letter only sets the command;
// the numbers after it are read on later turns of the loop, so one letter can serve several groups
// of numbers.
std::vector<Polyline> Sample(std::string_view d) {
    std::vector<Polyline> lines;
    // strtod needs a terminated string, which a string_view doesn't promise.
    const std::string text(d);
    const char* at = text.c_str();
    char command = 'M';
    const auto number = [&] {
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        at = end;
        return value;
    };
    const auto add = [&](Point p) {
        // A path that doesn't open with M still gets a line to hold its points.
        if (lines.empty()) lines.emplace_back();
        lines.back().points.push_back(p);
    };
    const auto curve = [&](const std::function<Point(double)>& at, Point from, Point to) {
        // One step for every 2 units between the ends, within 4 to 24: a chord of 30 gets 15
        // steps, one of 100 gets 24. The loop starts at 1 because the start point is already
        // stored.
        const int steps = std::clamp(int(std::hypot(to.x - from.x, to.y - from.y) / 2), 4, 24);
        for (int i = 1; i <= steps; ++i) add(at(double(i) / steps));
    };
    Point pen{0, 0};
    while (*at) {
        if (std::isspace(static_cast<unsigned char>(*at)) || *at == ',') {
            ++at;
            continue;
        }
        if (std::isalpha(static_cast<unsigned char>(*at))) {
            command = *at++;
            if (command == 'Z' || command == 'z') {
                if (!lines.empty()) lines.back().closed = true;
                // As in SVG, the pen goes back to the start of the closed outline.
                if (!lines.empty() && !lines.back().points.empty()) pen = lines.back().points.front();
            }
            continue;
        }
        // Each M opens a line of its own, which Stroke sweeps separately; further pairs after it
        // are read as L.
        if (command == 'M') {
            pen = {number(), number()};
            lines.emplace_back();
            add(pen);
            command = 'L';
        } else if (command == 'L') {
            // Braces fix the order of the calls from left to right, so x is read before y;
            // parentheses would not.
            const Point to{number(), number()};
            curve([&](double t) { return Point{pen.x + (to.x - pen.x) * t, pen.y + (to.y - pen.y) * t}; }, pen, to);
            pen = to;
        } else if (command == 'Q') {
            // `from` keeps the old pen for the curve. Halfway, a quadratic weighs its three points
            // 1/4, 1/2, 1/4: y 50, 44, 50 gives 47.
            const Point c{number(), number()}, to{number(), number()}, from = pen;
            curve(
                [&](double t) {
                    const double u = 1 - t;
                    return Point{u * u * from.x + 2 * u * t * c.x + t * t * to.x,
                                 u * u * from.y + 2 * u * t * c.y + t * t * to.y};
                },
                from, to);
            pen = to;
        } else if (command == 'C') {
            const Point c1{number(), number()}, c2{number(), number()}, to{number(), number()}, from = pen;
            curve(
                [&](double t) {
                    const double u = 1 - t;
                    return Point{u * u * u * from.x + 3 * u * u * t * c1.x + 3 * u * t * t * c2.x + t * t * t * to.x,
                                 u * u * u * from.y + 3 * u * u * t * c1.y + 3 * u * t * t * c2.y + t * t * t * to.y};
                },
                from, to);
            pen = to;
        } else {
            ++at;  // a command no painter writes: skip its numbers
        }
    }
    return lines;
}

// The colours that stay pure: the touches of colour among the washes (seals, gold, eyes, blood).
bool IsAccent(std::string_view colour) {
    // Compared as text, so an accent must be written in lower case, just as it stands here.
    for (const std::string_view accent : {"#b8412c", "#c79a2e", "#e8c547", "#e04a3a", "#9cc24a", "#c9a04a"})
        if (colour == accent) return true;
    return false;
}

// A wash keeps a little of its hue: ink and water take most of it away.
std::string Washed(std::string_view colour) {
    if (IsAccent(colour)) return std::string(colour);
    const Rgb c = Parse(colour);
    // The weights add up to 1, so pulling each channel towards the grey keeps the brightness:
    // #ff0000 becomes #e40b0b.
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b, keep = 0.85;
    return Hex({grey + (c.r - grey) * keep, grey + (c.g - grey) * keep, grey + (c.b - grey) * keep});
}

}  // namespace

// t runs from 0, all `a`, to 1, all `b`: black to white at 0.25 gives #404040.
std::string Mix(std::string_view a, std::string_view b, double t) {
    const Rgb x = Parse(a), y = Parse(b);
    return Hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}

bool IsColour(std::string_view text) {
    // The length is tested first, so an empty text never reaches text[0]. The short "#rgb" form is
    // refused, as Parse reads three pairs.
    return text.size() == 7 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

void Brush::Path(std::string_view d, std::string_view fill, double opacity) {
    const std::string tone = Washed(fill);
    out += fmt::format(R"~(<path d="{}" fill="{}" opacity="{:.2f}" filter="url(#bleed)"/>)~", d, tone, opacity * 0.94);
    // Small shapes get the flat fill alone. The whole path is measured at once: the tiger's two
    // fangs span x 49 to 63, so together they count as large.
    if (Extent(d) < 8) return;
    out += fmt::format(R"~(<path d="{}" fill="url(#bloom)" opacity="{:.2f}"/>)~", d, opacity);
    out += fmt::format(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="1.1" stroke-linejoin="round" )~"
                       R"~(opacity="{:.2f}"/>)~",
                       d, Mix(tone, kInk, 0.45), opacity * 0.5);
}

void Brush::Shade(std::string_view d, std::string_view fill, double opacity) {
    out += fmt::format(R"~(<path d="{}" fill="{}" opacity="{:.2f}" filter="url(#haze)"/>)~", d, Washed(fill), opacity);
}

// The ink is used as given, without the muting that Path gives its fill.
void Brush::Stroke(std::string_view d, std::string_view ink, double width, double opacity) {
    for (const Polyline& line : Sample(d)) Sweep(line, std::string(ink), width, opacity);
}

void Brush::Ellipse(double cx, double cy, double rx, double ry, std::string_view fill, double opacity) {
    // The smaller radius decides, so a long thin ellipse stays a plain dab, in its exact colour.
    const bool wash = std::min(rx, ry) >= 5;
    const std::string tone = wash ? Washed(fill) : std::string(fill);
    const auto shape = [&](std::string_view paint, std::string_view extra, double o) {
        // `extra` goes in ahead of the opacity, so when not empty it must end with a space.
        out += fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" {})~"
                           R"~(opacity="{:.2f}"/>)~",
                           cx, cy, rx, ry, paint, extra, o);
    };
    shape(tone, wash ? R"~(filter="url(#bleed)" )~" : "", opacity * (wash ? 0.94 : 1));
    if (!wash) return;
    shape("url(#bloom)", "", opacity);
    shape("none", fmt::format(R"~(stroke="{}" stroke-width="1.1" )~", Mix(tone, kInk, 0.45)), opacity * 0.5);
}

void Brush::Outlined(double cx, double cy, double rx, double ry, std::string_view fill) {
    Ellipse(cx, cy, rx, ry, fill);
    // Begins between the upper left and the top. The two sweeps overlap by 0.2 radians, and the
    // second ends about 0.17 past the full turn, so no gap shows.
    const double start = draws.Between(-2.4, -1.6);
    for (const auto& [from, to] : {std::pair{start, start + 3.3}, {start + 3.1, start + 6.45}}) {
        std::string d;
        for (int i = 0; i <= 16; ++i) {
            const double t = from + (to - from) * i / 16;
            d += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", cx + rx * std::cos(t), cy + ry * std::sin(t));
        }
        Stroke(d, kInk, 2.8);
    }
}

// The larger of width and height, taken from sampled points and not from control points, which may
// lie well outside the curve. A path without points gives a huge negative number and so counts as
// small.
double Brush::Extent(std::string_view d) {
    double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
    for (const Polyline& line : Sample(d))
        for (const Point& p : line.points) {
            left = std::min(left, p.x), right = std::max(right, p.x);
            top = std::min(top, p.y), bottom = std::max(bottom, p.y);
        }
    return std::max(right - left, bottom - top);
}

// Turns a line into a filled outline of varying width, then adds the pool and the streaks. Lines
// too short to show return before any draw is taken.
void Brush::Sweep(const Polyline& line, const std::string& ink, double width, double opacity) {
    const auto& p = line.points;
    if (p.size() < 2) return;
    // Distance walked up to each point. Points are unevenly spaced, so the pressure goes by length
    // and not by index.
    std::vector<double> along(p.size(), 0);
    for (size_t i = 1; i < p.size(); ++i)
        along[i] = along[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
    const double length = along.back();
    if (length < 0.5) return;
    const double phase = draws.Between(0, 6.28), wave = draws.Between(0.15, 0.35);
    // Gives half the width at fraction `t` and distance `s`. For an open stroke 10 wide, before
    // the waver of 12%, it grows from 1.75 to 5, thins to 4.1 near the middle, swells to 5.6 past
    // 0.8 and ends at 3.1. A closed line has no press, so its join doesn't show a taper.
    const auto weight = [&](double t, double s) {
        double press = 1;
        if (!line.closed) {
            if (t < 0.15)
                press = 0.35 + 0.65 * t / 0.15;
            else if (t > 0.8)
                press = 1.12 - 0.5 * (t - 0.8) / 0.2;
            else
                press = 1 - 0.18 * std::sin((t - 0.15) / 0.65 * 3.1416);
        }
        return width / 2 * press * (1 + 0.12 * std::sin(s * wave + phase));
    };
    // Out along one side of the line and back along the other.
    std::vector<Point> right;
    std::string outline;
    for (size_t i = 0; i < p.size(); ++i) {
        // The direction comes from the neighbours on both sides, or from the point itself at an
        // end. The floor on `n` avoids dividing by zero where the neighbours coincide.
        const Point a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < p.size() ? i + 1 : i];
        const double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-6, std::hypot(dx, dy));
        const double half = weight(along[i] / length, along[i]);
        outline += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", p[i].x - dy / n * half, p[i].y + dx / n * half);
        right.push_back({p[i].x + dy / n * half, p[i].y - dx / n * half});
    }
    // Taken backwards, so that the two sides join into one loop and don't cross.
    for (auto side = right.rbegin(); side != right.rend(); ++side)
        outline += fmt::format("L{:.1f} {:.1f} ", side->x, side->y);
    out += fmt::format(R"~(<path d="{}Z" fill="{}" opacity="{:.2f}"/>)~", outline, ink, opacity);
    // The ink pools where the brush stops.
    const Point end = line.closed ? p.front() : p.back();
    const double pool = weight(line.closed ? 0 : 1, length) * 1.15;
    out += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", end.x, end.y,
                       pool, Mix(ink, kInk, 0.55), opacity * 0.7);
    // A broad, fast stroke runs dry in its middle and shows the paper in streaks.
    if (width < 3 || length < 14) return;
    // A width of 3 gives one streak, 10 gives two, 16 or more gives four.
    const int streaks = std::clamp(int(width / 4), 1, 4);
    for (int k = 0; k < streaks; ++k) {
        // `offset` is a share of the half width, so a streak stays inside the stroke as it swells
        // and thins. `to` is at most 0.85, short of the pool at the end.
        const double offset = draws.Between(-0.55, 0.55), from = draws.Between(0.25, 0.45),
                     to = from + draws.Between(0.25, 0.4);
        std::string d;
        for (size_t i = 0; i < p.size(); ++i) {
            const double t = along[i] / length;
            if (t < from || t > to) continue;
            const Point a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < p.size() ? i + 1 : i];
            const double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-6, std::hypot(dx, dy));
            const double half = weight(t, along[i]) * offset;
            d += fmt::format("{}{:.1f} {:.1f} ", d.empty() ? "M" : "L", p[i].x - dy / n * half, p[i].y + dx / n * half);
        }
        // A coarsely cut line may have no point between `from` and `to`.
        if (d.empty()) continue;
        out += fmt::format(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" )~"
                           R"~(stroke-dasharray="{:.1f} {:.1f}" opacity="{:.2f}"/>)~",
                           d, kPaper, std::max(0.5, width * 0.09), draws.Between(3, 9), draws.Between(1, 3),
                           opacity * 0.75);
    }
}

}  // namespace portrait
