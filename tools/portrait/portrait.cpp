#include "portrait.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include <fmt/format.h>

namespace portrait {

namespace {

constexpr const char* kInk = "#1d2326";
constexpr const char* kPaper = "#f8efe6";
constexpr const char* kCinnabar = "#b8412c";
constexpr const char* kGold = "#c79a2e";

// A small deterministic generator, seeded by the member's name.
class Draws {
  public:
    explicit Draws(std::string_view name) {
        for (unsigned char c : name) state = (state ^ c) * 1099511628211ull;
        Next();
    }
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state % 10000) / 10000.0;
    }
    double Between(double low, double high) { return low + (high - low) * Next(); }
    bool Chance(double p) { return Next() < p; }
    uint32_t Seed() { return uint32_t(Next() * 90) + 1; }

  private:
    uint64_t state = 1469598103934665603ull;
};

struct Rgb {
    double r, g, b;
};

Rgb Parse(std::string_view hex) {
    const auto part = [&](size_t at) { return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16) / 255.0; };
    return {part(1), part(3), part(5)};
}

std::string Hex(Rgb c) {
    const auto part = [](double v) { return int(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", part(c.r), part(c.g), part(c.b));
}

// The colour a share t of the way from a to b.
std::string Mix(std::string_view a, std::string_view b, double t) {
    const Rgb x = Parse(a), y = Parse(b);
    return Hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}

bool IsColour(std::string_view text) {
    return text.size() == 7 && text[0] == '#' &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string_view::npos;
}

struct Point {
    double x, y;
};

// A path's outline as points, read from the commands the painters write: M, L, Q, C and Z, in absolute units. Each
// piece is cut into short steps, so that a brush can change its weight along it.
struct Polyline {
    std::vector<Point> points;
    bool closed = false;
};

std::vector<Polyline> Sample(std::string_view d) {
    std::vector<Polyline> lines;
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
        if (lines.empty()) lines.emplace_back();
        lines.back().points.push_back(p);
    };
    const auto curve = [&](const std::function<Point(double)>& at, Point from, Point to) {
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
                if (!lines.empty() && !lines.back().points.empty()) pen = lines.back().points.front();
            }
            continue;
        }
        if (command == 'M') {
            pen = {number(), number()};
            lines.emplace_back();
            add(pen);
            command = 'L';
        } else if (command == 'L') {
            const Point to{number(), number()};
            curve([&](double t) { return Point{pen.x + (to.x - pen.x) * t, pen.y + (to.y - pen.y) * t}; }, pen, to);
            pen = to;
        } else if (command == 'Q') {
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
    for (const std::string_view accent : {"#b8412c", "#c79a2e", "#e8c547", "#e04a3a", "#9cc24a", "#c9a04a"})
        if (colour == accent) return true;
    return false;
}

// A wash keeps a little of its hue: ink and water take most of it away.
std::string Washed(std::string_view colour) {
    if (IsAccent(colour)) return std::string(colour);
    const Rgb c = Parse(colour);
    const double grey = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b, keep = 0.85;
    return Hex({grey + (c.r - grey) * keep, grey + (c.g - grey) * keep, grey + (c.b - grey) * keep});
}

// What one family's drawing reads: its own draws, its wash and the colours of the member. Its marks are those of a
// brush: strokes that press in, thin as the hand moves, pool dark where the brush stops and break into dry streaks
// where it runs fast; washes that pale in the middle and dry to a darker edge.
struct Brush {
    Draws& draws;
    std::string_view name;
    std::string robe;  // the member's tint of its family's cloth, fur or scales
    std::string skin;
    std::string out;
    bool boss;   // the sitter leads its kind: a boss of the game
    bool elite;  // the sitter stands above the common run of its kind

    void Add(const std::string& shape) { out += shape; }

    // A wash over a shape given as a path: the flat tone, the pale bloom where the water stood, the dry edge.
    void Path(std::string_view d, std::string_view fill, double opacity = 1) {
        const std::string tone = Washed(fill);
        out +=
            fmt::format(R"~(<path d="{}" fill="{}" opacity="{:.2f}" filter="url(#bleed)"/>)~", d, tone, opacity * 0.94);
        if (Extent(d) < 8) return;
        out += fmt::format(R"~(<path d="{}" fill="url(#bloom)" opacity="{:.2f}"/>)~", d, opacity);
        out += fmt::format(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="1.1" stroke-linejoin="round" )~"
                           R"~(opacity="{:.2f}"/>)~",
                           d, Mix(tone, kInk, 0.45), opacity * 0.5);
    }

    // A soft wash with no dry edge, for the shade that models a form.
    void Shade(std::string_view d, std::string_view fill, double opacity) {
        out +=
            fmt::format(R"~(<path d="{}" fill="{}" opacity="{:.2f}" filter="url(#haze)"/>)~", d, Washed(fill), opacity);
    }

    // A brush stroke along a path of the given weight.
    void Stroke(std::string_view d, std::string_view ink, double width, double opacity = 1) {
        for (const Polyline& line : Sample(d)) Sweep(line, std::string(ink), width, opacity);
    }

    void Ellipse(double cx, double cy, double rx, double ry, std::string_view fill, double opacity = 1) {
        const bool wash = std::min(rx, ry) >= 5;
        const std::string tone = wash ? Washed(fill) : std::string(fill);
        const auto shape = [&](std::string_view paint, std::string_view extra, double o) {
            out += fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" {})~"
                               R"~(opacity="{:.2f}"/>)~",
                               cx, cy, rx, ry, paint, extra, o);
        };
        shape(tone, wash ? R"~(filter="url(#bleed)" )~" : "", opacity * (wash ? 0.94 : 1));
        if (!wash) return;
        shape("url(#bloom)", "", opacity);
        shape("none", fmt::format(R"~(stroke="{}" stroke-width="1.1" )~", Mix(tone, kInk, 0.45)), opacity * 0.5);
    }

    // A washed oval drawn round in two strokes of the brush that meet unevenly.
    void Outlined(double cx, double cy, double rx, double ry, std::string_view fill) {
        Ellipse(cx, cy, rx, ry, fill);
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

  private:
    // The larger side of a path's bounds.
    static double Extent(std::string_view d) {
        double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
        for (const Polyline& line : Sample(d))
            for (const Point& p : line.points) {
                left = std::min(left, p.x), right = std::max(right, p.x);
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            }
        return std::max(right - left, bottom - top);
    }

    // One stroke: its weight rises as the brush presses in, eases off along the way, swells where it stops and lifts.
    void Sweep(const Polyline& line, const std::string& ink, double width, double opacity) {
        const auto& p = line.points;
        if (p.size() < 2) return;
        std::vector<double> along(p.size(), 0);
        for (size_t i = 1; i < p.size(); ++i)
            along[i] = along[i - 1] + std::hypot(p[i].x - p[i - 1].x, p[i].y - p[i - 1].y);
        const double length = along.back();
        if (length < 0.5) return;
        const double phase = draws.Between(0, 6.28), wave = draws.Between(0.15, 0.35);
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
            const Point a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < p.size() ? i + 1 : i];
            const double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-6, std::hypot(dx, dy));
            const double half = weight(along[i] / length, along[i]);
            outline += fmt::format("{}{:.1f} {:.1f} ", i ? "L" : "M", p[i].x - dy / n * half, p[i].y + dx / n * half);
            right.push_back({p[i].x + dy / n * half, p[i].y - dx / n * half});
        }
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
        const int streaks = std::clamp(int(width / 4), 1, 4);
        for (int k = 0; k < streaks; ++k) {
            const double offset = draws.Between(-0.55, 0.55), from = draws.Between(0.25, 0.45),
                         to = from + draws.Between(0.25, 0.4);
            std::string d;
            for (size_t i = 0; i < p.size(); ++i) {
                const double t = along[i] / length;
                if (t < from || t > to) continue;
                const Point a = p[i == 0 ? 0 : i - 1], b = p[i + 1 < p.size() ? i + 1 : i];
                const double dx = b.x - a.x, dy = b.y - a.y, n = std::max(1e-6, std::hypot(dx, dy));
                const double half = weight(t, along[i]) * offset;
                d += fmt::format("{}{:.1f} {:.1f} ", d.empty() ? "M" : "L", p[i].x - dy / n * half,
                                 p[i].y + dx / n * half);
            }
            if (d.empty()) continue;
            out += fmt::format(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" )~"
                               R"~(stroke-dasharray="{:.1f} {:.1f}" opacity="{:.2f}"/>)~",
                               d, kPaper, std::max(0.5, width * 0.09), draws.Between(3, 9), draws.Between(1, 3),
                               opacity * 0.75);
        }
    }
};

// People ------------------------------------------------------------------------------------------------------------

// A family's cloth in the member's own turn of it: the family's dye holds, the member's shifts it a little.
std::string Cloth(const Brush& b, std::string_view dye) { return Mix(b.robe, dye, 0.78); }

// Shoulders in the robe, a collar crossed left over right, and the neck.
void Shoulders(Brush& b, bool bare = false) {
    b.Path("M8 116 Q10 90 34 84 Q46 80 56 82 Q66 80 78 84 Q102 90 104 116 Z", bare ? b.skin : b.robe);
    b.Stroke("M8 116 Q10 90 34 84 Q46 80 50 81", kInk, 3.4, 0.9);
    b.Stroke("M104 116 Q102 90 78 84 Q66 80 62 81", kInk, 3.4, 0.9);
    // The folds of the cloth, laid in two or three quick strokes.
    const std::string fold = Mix(bare ? b.skin : b.robe, kInk, 0.55);
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 26 + lean, 22 + lean, 24 + lean), fold, 3.6, 0.8);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 86 + lean, 90 + lean, 88 + lean), fold, 3.6, 0.8);
    if (b.draws.Chance(0.6)) b.Stroke("M36 100 Q44 108 42 116", fold, 2.6, 0.6);
    b.Path("M49 70 L63 70 L64 86 L48 86 Z", b.skin);
    if (bare) {
        b.Stroke("M36 98 Q46 104 54 98 M58 98 Q66 104 76 98 M56 100 L56 112", kInk, 1.8, 0.6);
        return;
    }
    b.Path("M44 82 L56 100 L68 82 L63 82 L56 92 L49 82 Z", Mix(b.robe, kPaper, 0.65));
    b.Stroke("M44 82 L56 100 L68 82", kInk, 1.6, 0.7);
}

// The face, drawn as a painter does at this size: a warm wash with its shadow side deepened, the line of cheek and
// jaw laid in one stroke on the lit side and a lighter, broken one on the other, the ears, then eyes as a lid stroke
// over a dot, brows as pressed strokes whose slant carries the mood, the nose in one hooked line and the mouth.
// `broad` runs from a lady's narrow chin (0) to a brute's square jaw (1).
enum class Mood { Calm, Stern, Fierce, Gentle, Closed };
void Face(Brush& b, Mood mood, double cy = 54, double broad = 0.5) {
    const double w = 14.5 + broad * 3, jaw = 8 + broad * 6, chin = cy + 21 - broad * 1.5;
    b.Path(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q52 {6:.1f} 56 {6:.1f} Q60 {6:.1f} {7:.1f} "
                       "{5:.1f} Q{8:.1f} {3:.1f} {9:.1f} {1:.1f} Q{10:.1f} {11:.1f} 56 {11:.1f} Q{12:.1f} {11:.1f} "
                       "{0:.1f} {1:.1f} Z",
                       56 - w + 1, cy - 10, 56 - w - 1, cy + 2, 56 - jaw, cy + 12, chin, 56 + jaw, 56 + w + 1,
                       56 + w - 1, 56 + w - 2, cy - 21, 56 - w + 2),
           b.skin);
    // The shadow side, and the hollow under the cheekbone.
    b.Shade(
        fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q60 {6:.1f} 57 {6:.1f} Q{7:.1f} {8:.1f} "
                    "{9:.1f} {1:.1f} Z",
                    56 + w - 1, cy - 8, 56 + w + 1, cy + 3, 56 + jaw, cy + 12, chin, 56 + jaw - 2, cy + 4, 56 + w - 5),
        Mix(b.skin, "#8a5a48", 0.45), 0.4);
    b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q52 {:.1f} 57 {:.1f}", 56 - w + 1, cy - 9,
                         56 - w - 1, cy + 2, 56 - jaw, cy + 12, chin, chin),
             kInk, 2.3 + broad * 0.8);
    b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q60 {:.1f} 58 {:.1f}", 56 + w - 0.5, cy - 1,
                         56 + w, cy + 5, 56 + jaw, cy + 12, chin - 0.5, chin),
             kInk, 1.5, 0.85);
    b.Stroke(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {0:.1f} {4:.1f} M{5:.1f} {1:.1f} Q{6:.1f} {3:.1f} {5:.1f} "
                         "{4:.1f}",
                         56 - w, cy - 3, 56 - w - 4.5, cy + 1, cy + 6, 56 + w, 56 + w + 4.5),
             kInk, 1.4, 0.8);
    const double ey = cy - 1, lift = b.draws.Between(-0.8, 0.8);
    const auto pair = [&](const std::string& left, double width, double opacity = 1, std::string_view ink = kInk) {
        b.Stroke(left, ink, width, opacity);
        // The other side mirrored about the nose.
        std::string right;
        for (size_t i = 0; i < left.size();) {
            if (std::isalpha(static_cast<unsigned char>(left[i])) || left[i] == ' ') {
                right += left[i++];
                continue;
            }
            char* end = nullptr;
            const double x = std::strtod(left.c_str() + i, &end);
            i = size_t(end - left.c_str());
            while (i < left.size() && left[i] == ' ') right += left[i++];
            const double y = std::strtod(left.c_str() + i, &end);
            i = size_t(end - left.c_str());
            right += fmt::format("{:.1f} {:.1f}", 112 - x, y);
        }
        b.Stroke(right, ink, width * 0.9, opacity);
    };
    const auto at = [](double x, double y) { return fmt::format("{:.1f} {:.1f}", x, y); };
    switch (mood) {
        case Mood::Calm:
            pair("M" + at(44, ey) + " Q" + at(48, ey - 2.8) + " " + at(53, ey - 0.3), 1.9);
            pair("M" + at(43.5, ey - 6) + " Q" + at(48, ey - 8.5 + lift) + " " + at(53, ey - 6.5), 2.6);
            break;
        case Mood::Stern:
            pair("M" + at(44, ey - 0.5) + " L" + at(53, ey + 0.3), 2.1);
            pair("M" + at(42, ey - 9 + lift) + " Q" + at(48, ey - 8) + " " + at(53.5, ey - 5), 3.3);
            break;
        case Mood::Fierce:
            pair("M" + at(44, ey - 1.5) + " Q" + at(48, ey - 1.5) + " " + at(53, ey + 0.8), 2.3);
            pair("M" + at(41, ey - 11 + lift) + " Q" + at(47, ey - 8.5) + " " + at(54, ey - 4), 3.9);
            b.Stroke(fmt::format("M55 {:.1f} L55.6 {:.1f} M57 {:.1f} L56.4 {:.1f}", ey - 9, ey - 5, ey - 9, ey - 5),
                     kInk, 0.9, 0.7);
            break;
        case Mood::Gentle:
            pair("M" + at(44.5, ey) + " Q" + at(48.5, ey + 1.8) + " " + at(53, ey - 0.2), 1.7);
            pair("M" + at(44.5, ey - 0.3) + " L" + at(42.5, ey - 1.8), 1.1);
            pair("M" + at(44, ey - 7) + " Q" + at(48.5, ey - 9.5 + lift) + " " + at(53, ey - 7.2), 1.4, 0.9);
            break;
        case Mood::Closed:
            pair("M" + at(44.5, ey - 0.5) + " Q" + at(48.5, ey + 2.2) + " " + at(53, ey), 1.9);
            pair("M" + at(43.5, ey - 7.5) + " Q" + at(48, ey - 9 + lift) + " " + at(53, ey - 6.5), 2.4);
            break;
    }
    if (mood != Mood::Closed && mood != Mood::Gentle) {
        b.Ellipse(48.8, ey + 0.6, 1.5, 1.7, kInk);
        b.Ellipse(63.2, ey + 0.6, 1.5, 1.7, kInk);
    }
    b.Stroke(fmt::format("M57 {:.1f} Q55.6 {:.1f} 54 {:.1f} Q56 {:.1f} 58.6 {:.1f}", ey + 1.5, ey + 7.5, ey + 10.5,
                         ey + 12, ey + 10.8),
             kInk, 1.2, 0.8);
    const double my = cy + 14 - broad;
    if (mood == Mood::Gentle) {
        b.Ellipse(56, my, 3, 1.5, kCinnabar, 0.9);
        b.Ellipse(44, cy + 6, 3.5, 2.5, "#d98a78", 0.18);
        b.Ellipse(68, cy + 6, 3.5, 2.5, "#d98a78", 0.18);
    } else if (mood == Mood::Fierce) {
        b.Stroke(fmt::format("M50 {0:.1f} Q56 {1:.1f} 62 {0:.1f}", my + 1, my - 1.5), kInk, 1.9);
    } else {
        b.Stroke(fmt::format("M51 {0:.1f} Q56 {1:.1f} 61 {0:.1f}", my, mood == Mood::Stern ? my : my + 1), kInk, 1.6);
        b.Stroke(fmt::format("M54 {0:.1f} L58 {0:.1f}", my + 3), Mix(b.skin, kInk, 0.4), 1, 0.6);
    }
}

// Hair as a mass of ink over the crown, parted, with drier strands and, when tied, a topknot bound with a band.
void Hair(Brush& b, std::string_view colour = kInk, bool bun = true) {
    b.Path("M37 54 Q33 30 52 27 Q56 26 60 27 Q79 30 75 54 Q73 41 63 37 Q58 43 47 39 Q40 43 37 54 Z", colour);
    const std::string strand = Mix(colour, kPaper, 0.35);
    b.Stroke("M58 28 Q45 30 39 47", strand, 1.6, 0.6);
    b.Stroke("M58 28 Q69 31 73 46", strand, 1.6, 0.6);
    b.Stroke("M37 54 Q34 32 54 27", colour, 3);
    if (bun) {
        b.Path("M48 27 Q47 15 56 14 Q65 15 64 27 Q56 24 48 27 Z", colour);
        b.Stroke("M48 24 Q56 21 64 24", Mix(colour, kPaper, 0.5), 1.4, 0.7);
        b.Stroke("M42 18 L70 24", kGold, 1.6);
    }
}

void Beard(Brush& b, std::string_view colour, double length) {
    b.Path(fmt::format("M42 64 Q44 72 50 74 Q56 {:.1f} 62 74 Q68 72 70 64 Q66 76 56 {:.1f} Q46 76 42 64 Z",
                       72 + length * 0.5, 74 + length),
           colour, 0.92);
    b.Stroke("M48 67 Q56 63 64 67", colour, 2.6);
}

void Monk(Brush& b) {
    b.robe = Cloth(b, "#b5762b");
    Shoulders(b);
    b.Path("M30 86 L76 116 L62 116 L24 92 Z", kCinnabar, 0.9);
    Face(b, b.draws.Chance(0.5) ? Mood::Closed : Mood::Calm, 52);
    // The shaved crown: the skull's dome in the face's wash, grey where the stubble grows back, its line in one stroke.
    b.Path("M40.5 46 Q38.5 27 56 26 Q73.5 27 71.5 46 Q56 40 40.5 46 Z", b.skin);
    b.Path("M42 40 Q42 28 56 27.5 Q70 28 70 40 Q56 34 42 40 Z", "#8a9aa0", 0.3);
    b.Stroke("M41 48 Q38.5 27 56 26 Q68 26.5 71 38", kInk, 2.4);
    // Six burn marks in two rows of three.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) b.Ellipse(50 + i * 6, 31 + row * 4, 1.1, 1.1, kInk, 0.8);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.3 + i * 0.3;
        b.Outlined(56 + 22 * std::cos(t), 84 + 10 * std::sin(t), 2.6, 2.6, "#6b3b24");
    }
    if (b.draws.Chance(0.4)) Beard(b, "#e9e3d6", 10);
}

void Taoist(Brush& b) {
    b.robe = Cloth(b, "#34507a");
    // The horsetail whisk held over the shoulder: a lacquered handle and a fall of white hair.
    const double sway = b.draws.Between(-6, 6);
    b.Stroke("M84 116 L92 62", "#6b4a2a", 3.2);
    b.Stroke("M91 66 L93 58", kGold, 3.4);
    for (int i = 0; i < 7; ++i)
        b.Stroke(fmt::format("M93 58 Q{:.1f} 40 {:.1f} {:.1f}", 90 + i * 1.5, 84 + i * 3.2 + sway, 30.0 + (i % 3) * 4),
                 "#f4efe4", 1.8);
    b.Stroke(fmt::format("M93 58 Q92 40 {:.1f} 30", 90 + sway), Mix(kInk, kPaper, 0.5), 0.9, 0.7);
    Shoulders(b);
    // The sash of the order crossing the chest.
    b.Stroke("M36 88 Q50 100 58 116", Mix(b.robe, kPaper, 0.55), 4, 0.85);
    Face(b, b.draws.Chance(0.6) ? Mood::Calm : Mood::Closed, 55, 0.3);
    Hair(b, kInk, false);
    // The lotus crown on the topknot, pierced by a jade pin.
    b.Path("M47 31 Q46 20 50 16 Q53 22 56 13 Q59 22 62 16 Q66 20 65 31 Q56 28 47 31 Z", kInk);
    b.Stroke("M48 30 Q56 27 64 30", Mix(kInk, kPaper, 0.4), 1.2, 0.8);
    b.Stroke("M40 20 L72 25", "#9cc2a4", 2.2);
    if (b.draws.Chance(0.6)) b.Path("M50 72 Q56 90 62 72 Q56 78 50 72 Z", "#e9e3d6", 0.9);
}

void Swordsman(Brush& b) {
    b.robe = Cloth(b, "#2f5f86");
    // The sword slung across the back, its hilt and tassel over the shoulder.
    b.Stroke("M22 116 L90 32", "#6d6f73", 4.5);
    b.Stroke("M82 42 L96 52", kGold, 3.4);
    b.Stroke("M90 34 L97 25", "#3a2a1c", 4);
    b.Stroke(fmt::format("M97 25 Q{:.0f} 30 {:.0f} 40", 102 + b.draws.Between(0, 4), 100 + b.draws.Between(-4, 4)),
             kCinnabar, 1.8);
    Shoulders(b);
    Face(b, b.draws.Chance(0.7) ? Mood::Stern : Mood::Calm, 54, b.draws.Between(0.3, 0.6));
    if (b.draws.Chance(0.35)) {
        // A wanderer's bamboo hat, wide and low, its shadow across the brow.
        Hair(b, kInk, false);
        b.Path("M14 42 Q36 34 56 16 Q76 34 98 42 Q76 46 56 44 Q36 46 14 42 Z", Mix(b.robe, "#b59a6a", 0.7));
        b.Stroke("M14 42 Q36 46 56 44 Q76 46 98 42", kInk, 2.6);
        b.Stroke("M56 16 Q44 30 26 40 M56 16 Q68 30 86 40", Mix(kInk, kPaper, 0.3), 1.2, 0.7);
        b.Path("M40 46 Q56 50 72 46 L72 49 Q56 53 40 49 Z", kInk, 0.3);
        return;
    }
    Hair(b);
    b.Stroke(fmt::format("M62 22 Q{:.0f} 26 {:.0f} 40", 76 + b.draws.Between(0, 8), 82 + b.draws.Between(0, 8)),
             b.draws.Chance(0.5) ? kPaper : std::string(kCinnabar), 2.2);
}

void Blademan(Brush& b) {
    b.robe = Cloth(b, "#7a5030");
    b.Path("M16 108 Q30 60 84 30 Q96 26 94 36 Q60 60 30 112 Z", "#7c8084");
    b.Stroke("M84 30 L98 22", "#3a2a1c", 5);
    Shoulders(b);
    Face(b, Mood::Stern);
    Hair(b, kInk, false);
    b.Path("M38 40 Q56 34 74 40 L74 46 Q56 40 38 46 Z", kCinnabar);
    b.Stroke("M74 42 Q84 46 86 56 M74 44 Q80 50 80 60", kCinnabar, 2.4);
    if (b.draws.Chance(0.5)) b.Stroke("M62 48 L68 62", kCinnabar, 1.8, 0.8);
    if (b.draws.Chance(0.5)) Beard(b, kInk, 4);
}

void Soldier(Brush& b) {
    b.robe = Cloth(b, "#3e5470");
    // A spear's shaft behind, its blade and red tassel above the shoulder.
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 116 L{:.0f} 20", 90 + lean, 84 + lean), "#6b4a2a", 3);
    b.Path(fmt::format("M{0:.0f} 20 L{1:.0f} 6 L{2:.0f} 20 Z", 81 + lean, 84 + lean, 87 + lean), "#8a9096");
    b.Stroke(fmt::format("M{0:.0f} 22 Q{1:.0f} 28 {2:.0f} 32", 84 + lean, 80 + lean, 82 + lean), kCinnabar, 3);
    Shoulders(b);
    // Lamellar plates over the chest and shoulders.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            b.Stroke(fmt::format("M{0} {1} Q{2} {3} {4} {1}", 20 + i * 16 + row * 4, 92 + row * 8,
                                 28 + i * 16 + row * 4, 98 + row * 8, 36 + i * 16 + row * 4),
                     kInk, 1.3, 0.6);
    b.Path("M18 100 Q22 88 36 86 L40 96 Q28 96 18 100 Z M94 100 Q90 88 76 86 L72 96 Q84 96 94 100 Z",
           Mix(b.robe, kInk, 0.3));
    Face(b, Mood::Stern, 56, b.draws.Between(0.55, 0.9));
    const std::string iron = Mix("#4d5258", b.robe, 0.3);
    if (b.draws.Chance(0.6)) {
        // A helmet with its brow band and neck flaps, a plume on the spike.
        b.Path("M35 52 Q34 26 56 23 Q78 26 77 52 L71 50 Q69 38 56 37 Q43 38 41 50 Z", iron);
        b.Path("M33 50 L41 48 L41 64 L35 62 Z M79 50 L71 48 L71 64 L77 62 Z", iron);
        b.Stroke("M36 42 Q56 34 76 42", kGold, 2);
        b.Stroke("M35 52 Q34 26 56 23 Q70 24 76 38", kInk, 2.4);
        b.Stroke("M56 23 L56 13", kGold, 2.6);
        b.Path(fmt::format("M56 14 Q{:.0f} 4 {:.0f} 8 Q62 10 56 16 Z", 66 + b.draws.Between(0, 8),
                           72 + b.draws.Between(0, 6)),
               kCinnabar);
    } else {
        // A soldier's cap of black gauze, tied behind.
        b.Path("M37 48 Q36 30 56 28 Q76 30 75 48 Q56 42 37 48 Z", kInk);
        b.Path("M48 30 Q48 20 56 19 Q64 20 64 30 Z", kInk);
        b.Stroke("M74 40 Q84 44 88 54 M74 42 Q80 50 78 60", kInk, 2, 0.8);
    }
}

void Archer(Brush& b) {
    b.robe = Cloth(b, "#4a6a3a");
    b.Stroke("M90 18 Q116 62 88 112", "#6b4a2a", 3.5);
    b.Stroke("M90 18 L88 112", "#efe6d8", 1);
    Shoulders(b);
    Face(b, Mood::Stern);
    b.Path("M30 44 Q56 24 82 44 Q56 36 30 44 Z", "#6b4a2a");
    b.Path("M42 38 Q56 22 70 38 Z", "#6b4a2a");
    b.Stroke(fmt::format("M70 34 Q{:.0f} 20 {:.0f} 10", 80 + b.draws.Between(0, 6), 78 + b.draws.Between(0, 10)),
             "#c9a04a", 3);
}

void Lady(Brush& b) {
    b.robe = Cloth(b, "#9a4a6a");
    // Long hair falling behind the shoulders in two soft locks.
    b.Path("M38 48 Q28 72 30 98 Q34 102 40 96 Q38 76 42 56 Z M74 48 Q84 72 82 98 Q78 102 72 96 Q74 76 70 56 Z", kInk,
           0.85);
    Shoulders(b);
    b.skin = Mix(b.skin, "#ffffff", 0.35);
    const bool looking = b.draws.Chance(0.45);
    Face(b, looking ? Mood::Calm : Mood::Gentle, 55, 0);
    if (looking) b.Ellipse(56, 68.5, 2.6, 1.3, kCinnabar, 0.9);
    b.Path("M38 55 Q33 30 56 28 Q79 30 74 55 Q71 40 60 37 Q52 42 44 41 Q40 46 38 55 Z", kInk);
    b.Stroke("M56 29 Q45 31 40 48", Mix(kInk, kPaper, 0.35), 1.4, 0.6);
    // The hair coiled high in two loops, one higher than the other.
    const double lean = b.draws.Between(-3, 3);
    if (b.draws.Chance(0.5)) {
        b.Path(fmt::format("M46 31 Q{0:.1f} 24 {1:.1f} 15 Q{2:.1f} 10 53 19 Q53 26 52 31 Z M58 31 Q58 22 {3:.1f} 12 "
                           "Q{4:.1f} 11 76 19 Q73 27 66 31 Z",
                           34 + lean, 37 + lean, 46 + lean, 66 + lean, 75 + lean),
               kInk);
        b.Stroke(fmt::format("M43 25 Q{:.1f} 18 {:.1f} 15 M63 24 Q{:.1f} 16 {:.1f} 14", 41 + lean, 46 + lean, 64 + lean,
                             70 + lean),
                 Mix(kInk, kPaper, 0.45), 1.2, 0.7);
    } else {
        // One high coil leaning to the side, wound round on itself.
        b.Path(fmt::format("M44 31 Q{0:.1f} 14 {1:.1f} 9 Q{2:.1f} 8 {3:.1f} 20 Q66 28 62 31 Z", 38 + lean * 2,
                           52 + lean * 2, 70 + lean, 70 + lean),
               kInk);
        b.Stroke(fmt::format("M50 26 Q{:.1f} 14 {:.1f} 14 Q{:.1f} 18 60 26", 46 + lean * 2, 58 + lean * 2, 64 + lean),
                 Mix(kInk, kPaper, 0.45), 1.3, 0.7);
    }
    // A gold hairpin through the coil with a string of pearls swinging from it, and a flower or a comb.
    b.Stroke("M56 26 L76 17", kGold, 1.8);
    b.Stroke("M75 18 Q76 24 75 31", "#e8d9a0", 1);
    for (int i = 0; i < 3; ++i) b.Ellipse(75.3 - i * 0.3, 22 + i * 4, 1.3, 1.3, "#f4efe4");
    if (b.draws.Chance(0.5)) {
        const std::string flower = b.draws.Chance(0.5) ? kCinnabar : "#e8a0b4";
        for (int i = 0; i < 5; ++i) {
            const double t = i * 1.2566;
            b.Ellipse(40 + 3.5 * std::cos(t), 30 + 3.5 * std::sin(t), 2.6, 2.6, flower);
        }
        b.Ellipse(40, 30, 1.4, 1.4, kGold);
    } else {
        b.Path("M40 34 Q46 28 54 30 L53 33 Q46 32 41 36 Z", kGold, 0.9);
    }
}

void Bandit(Brush& b) {
    b.robe = Cloth(b, "#8a6234");
    Shoulders(b);
    Face(b, Mood::Fierce, 54, 0.85);
    // Stubble: a grey wash over the jaw, pricked with short strokes.
    b.Path("M42 62 Q44 74 56 76 Q68 74 70 62 Q66 70 56 71 Q46 70 42 62 Z", kInk, 0.28);
    for (int i = 0; i < 7; ++i) {
        const double x = 45 + i * 3.6, y = 69 + std::sin(i * 1.3) * 1.5 + (i == 0 || i == 6 ? -3 : 0);
        b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", x, y, x + 0.6, y + 2.2), kInk, 0.9, 0.7);
    }
    if (b.draws.Chance(0.5)) Beard(b, kInk, 4 + b.draws.Between(0, 6));
    // The headcloth tied low on the brow, knotted at the side, its ends flying.
    const std::string cloth = Mix(b.robe, b.draws.Chance(0.5) ? "#2b2118" : "#7a2a24", 0.55);
    b.Path("M35 48 Q32 26 56 25 Q80 26 77 48 Q70 41 56 41 Q42 41 35 48 Z", cloth);
    b.Stroke("M35 48 Q42 40 56 40 Q70 40 77 47", kInk, 2.6);
    b.Stroke("M40 34 Q52 30 70 34", Mix(cloth, kInk, 0.5), 1.6, 0.7);
    b.Path("M74 38 Q80 34 84 38 Q82 44 76 44 Z", cloth);
    const double fly = b.draws.Between(-6, 6);
    b.Stroke(fmt::format("M82 40 Q92 {:.0f} 98 {:.0f}", 38 + fly, 50 + fly), cloth, 4.2);
    b.Stroke(fmt::format("M81 42 Q88 {:.0f} 90 {:.0f}", 50 + fly, 60 + fly), cloth, 3.4);
    if (b.draws.Chance(0.5)) {
        b.Path("M43 49 Q49 45 55 49 Q54 56 49 57 Q44 56 43 49 Z", kInk);
        b.Stroke("M36 44 L72 60", kInk, 1.3);
    } else if (b.draws.Chance(0.5)) {
        b.Stroke("M64 46 L70 60", kCinnabar, 1.6, 0.8);
    }
}

void Demon(Brush& b) {
    b.robe = Cloth(b, "#5a2a4a");
    b.skin = Mix(b.skin, b.draws.Chance(0.5) ? "#9c5a6a" : "#7a8a8a", 0.5);
    Shoulders(b);
    b.Path("M30 96 L40 84 L46 98 L56 86 L66 98 L72 84 L82 96 L80 104 L32 104 Z", kInk, 0.8);
    // Horns sweeping up and out from the brow, dark at the root and paling to the tips.
    const double reach = b.draws.Between(0, 6);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        b.Path(fmt::format("M{:.1f} 40 Q{:.1f} 24 {:.1f} {:.1f} Q{:.1f} 28 {:.1f} 36 Z", x(12), x(26 + reach),
                           x(24 + reach), 4 - reach * 0.5, x(16 + reach * 0.5), x(6)),
               "#6a5a4a");
        b.Stroke(
            fmt::format("M{:.1f} 38 Q{:.1f} 24 {:.1f} {:.1f}", x(12), x(25 + reach), x(24 + reach), 5 - reach * 0.5),
            kInk, 2.2);
        b.Stroke(fmt::format("M{:.1f} 31 Q{:.1f} 30 {:.1f} 27 M{:.1f} 23 Q{:.1f} 22 {:.1f} 19", x(10), x(16), x(20),
                             x(14 + reach * 0.4), x(18 + reach * 0.5), x(22 + reach * 0.6)),
                 Mix("#6a5a4a", kPaper, 0.5), 1.2, 0.8);
    }
    Face(b, Mood::Fierce, 54, 0.7);
    // Wild hair standing in flames of ink.
    b.Path("M36 52 L32 30 L42 38 L46 24 L54 34 L58 22 L62 34 L70 26 L70 40 L78 32 L76 52 Q66 38 56 38 Q46 38 36 52 Z",
           kInk);
    // Red rims under the eyes, and fangs from the upper lip.
    b.Stroke("M44 56 Q48 57.5 52 56 M60 56 Q64 57.5 68 56", kCinnabar, 1.2, 0.8);
    b.Path("M50 66 L52 74 L54 66.5 Z M58 66.5 L60 74 L62 66 Z", "#f4efe4");
    b.Stroke("M50 66 L52 74 L54 66.5 M58 66.5 L60 74 L62 66", kInk, 0.9, 0.8);
}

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

// The dead that walk: a skull of cracked bone with hollow sockets and a glint deep in them, the teeth bared, rags on
// the shoulders. A stiffened priest keeps his official's cap and the yellow talisman pasted on his brow; a skeleton
// warrior wears his helmet; a corpse ghoul its grey flesh and lank hair.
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

void Scholar(Brush& b) {
    b.robe = Cloth(b, "#4f7a6a");
    Shoulders(b);
    Face(b, Mood::Calm);
    b.Path("M38 42 L40 26 L72 26 L74 42 Q56 36 38 42 Z", kInk);
    b.Path("M72 30 Q84 32 86 44 L82 44 Q80 36 72 36 Z", kInk);
    if (b.draws.Chance(0.5)) {
        b.Path("M80 116 L70 84 L100 84 L96 116 Z", "#efe6d8");
        b.Stroke("M70 84 L100 84 M76 84 L82 116 M84 84 L88 116 M92 84 L92 116", kInk, 1, 0.6);
    }
}

void Elder(Brush& b) {
    b.robe = Cloth(b, "#4a5a7a");
    Shoulders(b);
    Face(b, b.draws.Chance(0.5) ? Mood::Closed : Mood::Calm);
    Hair(b, "#e6e2d8");
    b.Stroke("M42 46 Q38 50 34 48 M70 46 Q74 50 78 48", "#f4f1ea", 3);
    Beard(b, "#f1ede4", 16 + b.draws.Between(0, 8));
}

void Brawler(Brush& b) {
    b.skin = Mix(b.skin, "#b07850", 0.35);
    Shoulders(b, true);
    b.Path("M8 116 Q20 104 34 104 L40 116 Z M104 116 Q92 104 78 104 L72 116 Z", b.robe);
    Face(b, Mood::Fierce, 56, 1);
    b.Path("M38 44 Q56 38 74 44 L74 50 Q56 44 38 50 Z", Mix(b.robe, kCinnabar, 0.5));
    b.Stroke(fmt::format("M38 46 Q30 {:.0f} 26 {:.0f}", 44 + b.draws.Between(0, 8), 56 + b.draws.Between(0, 8)),
             Mix(b.robe, kCinnabar, 0.5), 3);
    b.Path("M40 42 Q42 32 56 32 Q70 32 72 42 Q56 38 40 42 Z", kInk);
}

void Poisoner(Brush& b) {
    b.robe = Cloth(b, "#2f5e46");
    Shoulders(b);
    Face(b, Mood::Fierce);
    b.Path("M30 84 Q28 28 56 24 Q84 28 82 84 L72 80 Q74 40 56 38 Q38 40 40 80 Z", b.robe);
    b.Path("M40 62 Q56 70 72 62 L70 76 Q56 82 42 76 Z", "#5f8a4a", 0.85);
    b.Path("M90 58 Q96 70 90 76 Q84 70 90 58 Z", "#6ab04a");
    b.Ellipse(90, 74, 4, 4, "#6ab04a");
}

void Assassin(Brush& b) {
    b.robe = Cloth(b, "#1f2226");
    b.Stroke("M24 112 L36 70", "#8a8e93", 3);
    Shoulders(b);
    b.Outlined(56, 54, 17, 21, b.skin);
    b.Path("M32 84 Q28 24 56 22 Q84 24 80 84 L72 80 Q72 44 56 42 Q40 44 40 80 Z", b.robe);
    b.Path("M39 58 Q56 54 73 58 L72 74 Q56 80 40 74 Z", b.robe);
    b.Stroke("M44 50 L53 53 M59 53 L68 50", kInk, 3);
    b.Ellipse(49, 52, 1.6, 1.6, kPaper);
    b.Ellipse(63, 52, 1.6, 1.6, kPaper);
}

void Lord(Brush& b) {
    b.robe = Cloth(b, "#9a3024");
    Shoulders(b);
    b.Stroke("M34 86 Q56 96 78 86", kGold, 3);
    Face(b, Mood::Stern);
    Hair(b, kInk, false);
    b.Path("M42 34 L44 20 L50 28 L56 16 L62 28 L68 20 L70 34 Z", kGold);
    b.Stroke("M42 34 L70 34", kInk, 1.6);
    b.Ellipse(56, 26, 2.2, 2.2, kCinnabar);
    Beard(b, kInk, 8 + b.draws.Between(0, 10));
}

void Beggar(Brush& b) {
    b.robe = Cloth(b, "#8a7446");
    Shoulders(b);
    b.Path("M24 96 L36 94 L36 106 L24 106 Z M74 100 L88 98 L88 110 L74 110 Z", Mix(b.robe, kInk, 0.35));
    Face(b, b.draws.Chance(0.5) ? Mood::Closed : Mood::Calm);
    b.Path("M36 52 Q30 30 44 30 Q50 22 58 28 Q70 22 74 34 Q82 40 76 52 Q72 40 56 40 Q44 40 36 52 Z", "#3a3430");
    b.Ellipse(90, 98, 7, 8, "#c98a3a");
    b.Ellipse(90, 86, 4.5, 5, "#c98a3a");
    b.Stroke("M90 80 L90 76", kCinnabar, 2);
    Beard(b, "#3a3430", 3);
}

void Nomad(Brush& b) {
    b.robe = Cloth(b, "#8a5a3a");
    b.skin = Mix(b.skin, "#b07850", 0.3);
    Shoulders(b);
    b.Path("M22 88 Q56 104 90 88 L94 96 Q56 112 18 96 Z", "#e9dcc4");
    Face(b, Mood::Stern);
    if (b.draws.Chance(0.5)) {
        b.Path("M34 46 Q30 20 56 18 Q82 20 78 46 Q56 38 34 46 Z", "#efe6d8");
        b.Stroke("M36 40 Q56 30 76 40 M38 32 Q56 22 74 32", "#c9a04a", 1.6);
        b.Ellipse(56, 30, 3, 3, kCinnabar);
    } else {
        b.Path("M32 48 Q32 26 56 24 Q80 26 80 48 Q56 42 32 48 Z", "#6b4a2a");
        b.Path("M30 48 Q56 40 82 48 L82 54 Q56 46 30 54 Z", "#e9dcc4");
    }
    Beard(b, "#5a3a22", 10);
}

// Creatures ---------------------------------------------------------------------------------------------------------

// The red glow a boss's eyes burn with, laid under an eye at (x, y).
void Glow(Brush& b, double x, double y, double r = 6) {
    if (b.boss) b.Ellipse(x, y, r, r * 0.85, "#e04a3a", 0.4);
}

// A pair of beast's eyes.
void Eyes(Brush& b, double y, double apart, std::string_view iris = "#e8c547") {
    Glow(b, 56 - apart, y);
    Glow(b, 56 + apart, y);
    b.Ellipse(56 - apart, y, 3.4, 2.8, iris);
    b.Ellipse(56 + apart, y, 3.4, 2.8, iris);
    b.Ellipse(56 - apart, y, 1.2, 2.4, kInk);
    b.Ellipse(56 + apart, y, 1.2, 2.4, kInk);
}

// The edge of a pelt round an oval: tufts that stand out and fall back, so a head reads as furred, not as a disc.
std::string Ruff(Draws& draws, double cx, double cy, double rx, double ry, int tufts, double jag) {
    std::string d;
    for (int i = 0; i <= tufts; ++i) {
        const double t = 6.2832 * i / tufts, mid = 6.2832 * (i + 0.5) / tufts,
                     out = 1 + jag / rx * draws.Between(0.6, 1.2);
        if (i == 0) {
            d = fmt::format("M{:.1f} {:.1f} ", cx + rx * std::cos(t), cy + ry * std::sin(t));
            continue;
        }
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", cx + rx * out * std::cos(mid - 0.12),
                         cy + ry * out * std::sin(mid - 0.12), cx + rx * std::cos(t), cy + ry * std::sin(t));
    }
    return d + "Z";
}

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

void Tiger(Brush& b) {
    const bool lion = b.draws.Chance(0.3);
    const std::string fur = Mix(b.robe, "#c87a2e", 0.7), dark = Mix(fur, kInk, 0.7);
    b.Path("M12 116 Q18 88 40 80 L72 80 Q94 88 100 116 Z", fur);
    if (lion) b.Path(Ruff(b.draws, 56, 58, 44, 42, 16, 8), Mix(fur, "#6b3a1a", 0.55));
    // Ears set wide, dark at the back with a pale spot.
    b.Path("M26 34 Q24 14 42 20 L40 34 Z M86 34 Q88 14 70 20 L72 34 Z", fur);
    b.Path("M29 30 Q28 19 38 22 L37 31 Z M83 30 Q84 19 74 22 L75 31 Z", dark, 0.8);
    b.Path(Ruff(b.draws, 56, 58, 33, 30, 22, 4), fur);
    b.Stroke("M24 62 Q22 40 38 30 M88 62 Q90 40 74 30", kInk, 2.6);
    if (!lion) {
        // The stripes, pressed and lifted: the mark of the king on the brow, bars over the cheeks.
        b.Stroke("M48 34 L64 34 M50 40 L62 40 M47 46 L65 46 M56 33 L56 47", dark, 2.8);
        for (const double side : {-1.0, 1.0})
            for (int i = 0; i < 3; ++i)
                b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", 56 + side * 33, 50.0 + i * 8,
                                     56 + side * 26, 52.0 + i * 8, 56 + side * 20, 50.0 + i * 9),
                         dark, 3.4);
    }
    // The white of the muzzle and cheeks, the fierce eyes under their ridges, the nose and the fangs.
    b.Path("M36 66 Q44 58 56 66 Q68 58 76 66 Q76 84 56 88 Q36 84 36 66 Z", kPaper);
    b.Stroke("M36 50 Q42 44 50 50 M76 50 Q70 44 62 50", kInk, 3);
    Glow(b, 45.5, 54.5, 7);
    Glow(b, 66.5, 54.5, 7);
    b.Path("M39 54 Q45 50 51 55 Q45 58 39 54 Z M73 54 Q67 50 61 55 Q67 58 73 54 Z", "#e8c547");
    b.Ellipse(45.5, 54.5, 1.3, 2.2, kInk);
    b.Ellipse(66.5, 54.5, 1.3, 2.2, kInk);
    b.Path("M50 64 L62 64 Q60 70 56 70 Q52 70 50 64 Z", "#6b3a2a");
    b.Stroke("M56 70 L56 74 M46 76 Q56 82 66 76", kInk, 1.8);
    b.Path("M49 76 L51 82 L53 77 Z M59 77 L61 82 L63 76 Z", "#f4efe4");
    b.Stroke("M40 70 L22 66 M40 74 L22 76 M72 70 L90 66 M72 74 L90 76", kInk, 1, 0.7);
}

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

// A fox face on: tall ears dark at the back and tufted white within, a narrow muzzle running down to a black nose
// between white cheeks, slanted amber eyes, and its brush of a tail curling round below, white at the tip. A fox of
// the wilds shows one tail, an uncanny one more, fanned behind the head.
void Fox(Brush& b) {
    const std::string fur = Mix(b.robe, "#d0632a", 0.68), dark = Mix(fur, kInk, 0.6), white = "#f6efe4";
    const bool uncanny = b.boss || b.name.find("妖") != std::string_view::npos;
    const int tails = b.boss ? 7 : uncanny ? 3 : 1;
    const double sweep = b.draws.Between(-6, 6);
    // A tail is a brush of fur, full in its middle, from its root to its white tip.
    const auto tail = [&](Point root, Point tip, double full) {
        const double dx = tip.x - root.x, dy = tip.y - root.y, n = std::hypot(dx, dy), nx = -dy / n, ny = dx / n;
        const Point mid{root.x + dx * 0.55, root.y + dy * 0.55};
        const std::string d = fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Z",
                                          root.x, root.y, mid.x + nx * full, mid.y + ny * full, tip.x, tip.y,
                                          mid.x - nx * full, mid.y - ny * full, root.x, root.y);
        b.Path(d, fur);
        b.Stroke(d, kInk, 1.2, 0.6);
        b.Ellipse(tip.x - dx / n * 4, tip.y - dy / n * 4, full * 0.45, full * 0.45, white, 0.95);
    };
    // More than one tail fans up behind the head.
    for (int i = 0; tails > 1 && i < tails; ++i) {
        const double a = -1.3 + 2.6 * i / (tails - 1);
        tail({56, 84}, {56 + std::sin(a) * 44 + sweep * 0.3, 60 - std::cos(a) * 42}, 16);
    }
    b.Path("M26 116 Q28 90 42 80 L70 80 Q84 90 86 116 Z", fur);
    b.Path("M44 82 Q56 100 68 82 Q66 102 56 112 Q46 102 44 82 Z", white);
    // The head is drawn a little small, so that the tails behind it and the ears show round it.
    b.Add(R"~(<g transform="translate(56 72) scale(.8) translate(-56 -72)">)~");
    // The ears, their dark backs and the white tufts inside.
    const double prick = b.draws.Between(0, 5);
    b.Path(fmt::format("M26 52 L{0:.1f} {1:.1f} L54 34 Z M86 52 L{2:.1f} {1:.1f} L58 34 Z", 26 - prick, 2 + prick,
                       86 + prick),
           dark);
    b.Path(fmt::format("M31 46 L{0:.1f} {1:.1f} L48 36 Z M81 46 L{2:.1f} {1:.1f} L64 36 Z", 29 - prick * 0.7,
                       14 + prick, 83 + prick * 0.7),
           white, 0.9);
    // The head: broad cheeks with a ruff, narrowing to the long muzzle.
    const std::string head =
        "M22 58 Q24 36 56 32 Q88 36 90 58 Q84 64 72 68 Q64 74 60 86 Q56 90 52 86 Q48 74 40 68 "
        "Q28 64 22 58 Z";
    b.Path(head, fur);
    b.Path(
        "M22 58 Q34 60 44 66 Q50 74 52 86 Q56 90 60 86 Q62 74 68 66 Q78 60 90 58 Q82 70 68 74 Q62 80 60 88 Q56 "
        "92 52 88 Q50 80 44 74 Q30 70 22 58 Z",
        white);
    b.Stroke(head, kInk, 2.2);
    b.Stroke("M56 36 Q54 50 56 64", Mix(fur, kPaper, 0.4), 3, 0.6);
    // Amber eyes slanting up and out, each drawn out in a dark line toward the muzzle.
    Glow(b, 45, 49.5, 7);
    Glow(b, 67, 49.5, 7);
    b.Path("M38 50 Q44 44 51 50 Q44 53 38 50 Z M74 50 Q68 44 61 50 Q68 53 74 50 Z", "#e8c547");
    b.Ellipse(45, 49.5, 1.1, 2.2, kInk);
    b.Ellipse(67, 49.5, 1.1, 2.2, kInk);
    b.Stroke("M36 47 Q44 42 52 50 L50 60 M76 47 Q68 42 60 50 L62 60", kInk, 1.8);
    b.Ellipse(56, 86, 4, 3, kInk);
    b.Stroke("M44 72 L30 70 M44 75 L32 78 M68 72 L82 70 M68 75 L80 78", kInk, 0.9, 0.6);
    if (uncanny) b.Path("M53 38 L56 30 L59 38 L56 44 Z", kCinnabar, 0.9);
    b.Add("</g>");
    // One tail curls round before the chest.
    if (tails == 1) tail({98, 74 + sweep}, {30, 100}, 22);
}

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

// A bat with its leathery wings spread wide, the finger bones running out to the scalloped edge, tall ears, a furred
// body, a pushed-in snout and bared fangs. Its wings sit higher or lower as its name will have it.
void Bat(Brush& b) {
    const std::string wing = Mix(b.robe, "#3a2838", 0.62), fur = Mix(wing, "#7a5a4a", 0.45),
                      bone = Mix(wing, kInk, 0.55), skin = Mix(wing, "#c98a8a", 0.45);
    const double lift = b.draws.Between(-7, 5);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        const double wy = 30 + lift, ty = 40 + lift;
        b.Path(fmt::format("M{:.1f} 56 Q{:.1f} {:.1f} {:.1f} {:.1f} L{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} "
                           "Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} 68 {:.1f} 76 Z",
                           x(8), x(18), wy + 2, x(32), wy, x(52), ty, x(44), ty + 10, x(47), ty + 22, x(38), ty + 18,
                           x(36), ty + 30, x(28), ty + 24, x(24), ty + 36, x(16), x(10)),
               wing);
        // The arm to the wrist, and the fingers fanning from it to the points of the edge.
        b.Stroke(fmt::format("M{:.1f} 58 Q{:.1f} {:.1f} {:.1f} {:.1f}", x(10), x(18), wy + 2, x(32), wy), kInk, 3);
        b.Stroke(fmt::format("M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} M{0:.1f} {1:.1f} L{4:.1f} {5:.1f} M{0:.1f} {1:.1f} "
                             "L{6:.1f} {7:.1f} M{0:.1f} {1:.1f} L{8:.1f} {9:.1f}",
                             x(32), wy, x(52), ty, x(47), ty + 22, x(36), ty + 30, x(24), ty + 36),
                 bone, 1.4, 0.9);
        b.Path(
            fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f} Z", x(32), wy - 1, x(29), wy - 6, x(34), wy - 3),
            kInk);
    }
    // The body and the head, the fur ragged at their edges.
    b.Path(Ruff(b.draws, 56, 72, 12, 17, 14, 2.5), fur);
    b.Path("M40 40 L36 12 L50 34 Z M72 40 L76 12 L62 34 Z", fur);
    b.Path("M41 36 L39 19 L47 33 Z M71 36 L73 19 L65 33 Z", skin, 0.8);
    b.Path(Ruff(b.draws, 56, 48, 15, 13, 16, 2.5), fur);
    b.Stroke("M40 40 L36 12 L50 34 M72 40 L76 12 L62 34", kInk, 1.8);
    b.Path("M50 52 Q56 48 62 52 Q62 60 56 61 Q50 60 50 52 Z", skin);
    b.Ellipse(53.5, 53.5, 1.3, 1, kInk);
    b.Ellipse(58.5, 53.5, 1.3, 1, kInk);
    Eyes(b, 46, 6.5, "#e04a3a");
    b.Path("M48 58 Q56 66 64 58 Q56 62 48 58 Z", "#5a1a1a");
    b.Path("M50 58.5 L51.5 64 L53 59.5 Z M59 59.5 L60.5 64 L62 58.5 Z", "#f4efe4");
    b.Stroke("M48 58 Q56 66 64 58", kInk, 1.3);
}

// An eagle in profile: the hackles of its neck standing out, a pale head under a jutting brow, the fierce gold eye
// and a great hooked beak, yellow with a dark tip; behind it the crook of a raised wing, feathered in rows.
void Eagle(Brush& b) {
    const std::string feather = Mix(b.robe, "#5a3e2a", 0.66), dark = Mix(feather, kInk, 0.55);
    const bool pale = b.boss || b.draws.Chance(0.6);
    const std::string head = pale ? "#efe8dc" : Mix(feather, "#c9a07a", 0.5);
    // The raised wing behind the shoulder, its flight feathers splayed.
    const double lift = b.draws.Between(-4, 6);
    for (int i = 0; i < 6; ++i)
        b.Path(fmt::format("M22 88 Q{0:.1f} {1:.1f} {2:.1f} {3:.1f} Q{4:.1f} {5:.1f} 30 92 Z", 8.0 + i * 2,
                           60.0 - i * 8 - lift, 4.0 + i * 5, 40.0 - i * 5 - lift, 14.0 + i * 4, 58.0 - i * 6 - lift),
               i % 2 ? dark : feather);
    b.Path("M10 116 Q16 82 40 74 L70 76 Q92 86 96 116 Z", feather);
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 5; ++i)
            b.Stroke(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {1:.1f}", 20.0 + i * 14 + row * 7,
                                 94.0 + row * 10, 27.0 + i * 14 + row * 7, 100.0 + row * 10, 34.0 + i * 14 + row * 7),
                     dark, 1.6, 0.7);
    // The hackles, then the head and its streaks.
    b.Path("M30 84 L26 70 L34 74 L32 60 L40 66 L42 54 L50 62 L70 62 L74 84 Z", pale ? "#e2dace" : feather);
    b.Path("M30 58 Q28 30 52 24 Q70 22 78 34 L82 46 Q72 52 66 60 Q64 74 56 82 L34 84 Q26 72 30 58 Z", head);
    b.Stroke("M34 84 Q26 72 30 58 Q28 30 52 24 Q70 22 78 34", kInk, 2.2);
    b.Stroke("M40 50 Q44 62 42 74 M48 60 Q52 70 50 80 M38 36 Q42 44 40 52", Mix(head, kInk, 0.35), 1.3, 0.7);
    // The beak: the cere, the hooked upper mandible with its dark tip, and the lower one.
    b.Path("M74 34 Q96 32 100 52 Q100 62 94 68 Q94 58 86 56 Q78 56 72 52 Z", "#e8c547");
    b.Path("M94 58 Q100 60 94 68 Q95 62 90 59 Z", kInk, 0.85);
    b.Path("M72 52 Q82 58 90 58 Q84 64 72 60 Z", Mix("#e8c547", "#8a6a2a", 0.4));
    b.Path("M70 30 Q76 28 78 34 L74 50 Q68 48 68 40 Z", "#c9a04a");
    b.Stroke("M74 34 Q96 32 100 52 Q100 62 94 68", kInk, 2);
    b.Stroke("M72 52 Q82 58 90 58", kInk, 1.4);
    b.Ellipse(78, 38, 1.2, 0.8, kInk);
    // The fierce eye under its heavy brow.
    Glow(b, 62, 40, 7.5);
    b.Ellipse(62, 40, 4.2, 4, "#e8c547");
    b.Ellipse(62.6, 40, 2, 2.2, kInk);
    b.Stroke("M50 34 Q62 30 72 36", kInk, 3.8);
    b.Stroke("M66 42 L70 46", kInk, 1.2, 0.8);
}

// A serpent rearing out of coils that fill the ring, its broad head toward the viewer; a dragon among them is horned
// and bearded, a many-headed one shows three heads, a one-eyed one a scar across the lost eye.
void Snake(Brush& b) {
    const bool dragon = b.name.find("龙") != std::string_view::npos || b.name.find("蛟") != std::string_view::npos;
    const bool oneEyed = b.name.find("独眼") != std::string_view::npos;
    const int heads = b.name.find("九头") != std::string_view::npos ? 5 : 1;
    const std::string scale = Mix(b.robe, dragon ? "#2f6a5c" : "#4a7a3a", 0.7), belly = Mix(scale, "#e8d9a0", 0.6),
                      dark = Mix(scale, kInk, 0.55);
    // Two turns of the coil, the far one first.
    const std::string far = "M6 92 Q10 70 40 70 Q78 70 98 84 Q110 96 96 104";
    const std::string near = "M104 106 Q90 118 56 116 Q16 114 12 100 Q10 86 34 86 Q60 86 66 74";
    for (const auto& coil : {far, near}) {
        b.Stroke(coil, kInk, 26, 0.9);
        b.Stroke(coil, scale, 22);
        b.Stroke(coil, belly, 6, 0.6);
    }
    for (int i = 0; i < 9; ++i) b.Ellipse(18 + i * 10, 112 - std::abs(i - 4) * 1.2, 2.6, 1.6, dark, 0.6);
    for (int i = 0; i < 6; ++i) b.Ellipse(20 + i * 13, 72 + (i % 2) * 2, 2.6, 1.6, dark, 0.6);
    if (dragon)
        for (int i = 0; i < 6; ++i)
            b.Path(fmt::format("M{0} {1} L{2} {3} L{4} {1} Z", 14 + i * 14, 64 + (i % 2) * 3, 19 + i * 14,
                               54 + (i % 2) * 3, 24 + i * 14),
                   kCinnabar, 0.85);
    // Many heads: two held back at the sides, three large in front, the middle one highest.
    static constexpr double kManyX[] = {-34, 34, -24, 24, 0}, kManyY[] = {6, 6, 22, 22, 10},
                            kManySize[] = {0.5, 0.5, 0.74, 0.74, 0.8};
    for (int h = 0; h < heads; ++h) {
        const double size = heads > 1 ? kManySize[h] : 1;
        const double dx = heads > 1 ? kManyX[h] : 0, dy = heads > 1 ? kManyY[h] : 0;
        const double cx = 56 + dx, top = 16 + dy - (heads > 1 ? 8 : 0), hw = 22 * size, hh = 34 * size;
        const auto at = [&](double x, double y) { return fmt::format("{:.1f} {:.1f}", cx + x * size, top + y * size); };
        // The neck rises from the coil into the head.
        b.Stroke(fmt::format("M66 76 Q{:.1f} {:.1f} {:.1f} {:.1f}", 60 + dx * 0.6, 56 + dy, cx, top + hh * 0.8), kInk,
                 18 * size + 3, 0.9);
        b.Stroke(fmt::format("M66 76 Q{:.1f} {:.1f} {:.1f} {:.1f}", 60 + dx * 0.6, 56 + dy, cx, top + hh * 0.8), scale,
                 18 * size);
        const std::string head = "M" + at(-hw, 14) + " Q" + at(-hw, -2) + " " + at(0, 0) + " Q" + at(hw, -2) + " " +
                                 at(hw, 14) + " Q" + at(hw - 4, 28) + " " + at(0, hh) + " Q" + at(-hw + 4, 28) + " " +
                                 at(-hw, 14) + " Z";
        b.Path(head, scale);
        b.Path("M" + at(-8, 20) + " Q" + at(0, 16) + " " + at(8, 20) + " Q" + at(6, 30) + " " + at(0, 33) + " Q" +
                   at(-6, 30) + " " + at(-8, 20) + " Z",
               belly, 0.7);
        b.Stroke(head, kInk, 2.4 * std::max(size, 0.8));
        b.Stroke("M" + at(-12, 6) + " Q" + at(0, 2) + " " + at(12, 6), dark, 2.2 * size, 0.8);
        for (const double side : {-1.0, 1.0}) {
            const double ex = side * 12;
            if (oneEyed && side < 0) {
                b.Stroke("M" + at(ex - 6, 6) + " L" + at(ex + 5, 20), kInk, 2.8 * size);
                continue;
            }
            Glow(b, cx + ex * size, top + 12 * size, 7.5 * size);
            b.Ellipse(cx + ex * size, top + 12 * size, 4.2 * size, 3.2 * size, dragon ? "#e04a3a" : "#e8c547");
            b.Ellipse(cx + ex * size, top + 12 * size, 1.2 * size, 3 * size, kInk);
            b.Stroke("M" + at(ex - side * 5, 8) + " L" + at(ex + side * 5, 9), kInk, 2 * size);
        }
        b.Stroke("M" + at(0, hh) + " L" + at(0, hh + 8) + " L" + at(-3, hh + 13) + " M" + at(0, hh + 8) + " L" +
                     at(3, hh + 13),
                 kCinnabar, 1.6 * size);
        if (dragon) {
            b.Stroke("M" + at(-10, 2) + " Q" + at(-18, -8) + " " + at(-16, -16) + " M" + at(10, 2) + " Q" + at(18, -8) +
                         " " + at(16, -16),
                     "#c9a04a", 3.6 * size);
            b.Stroke("M" + at(-14, 24) + " Q" + at(-26, 30) + " " + at(-32, 44) + " M" + at(14, 24) + " Q" +
                         at(26, 30) + " " + at(32, 44),
                     "#e9e1d0", 1.8 * size);
        }
    }
}

// A spider seen from above: eight jointed legs round a round, banded body, a cluster of red eyes on the small head,
// and on its back the mark its name gives it; a spider of the deep hangs from its thread.
void Spider(Brush& b) {
    const std::string shell = Mix(b.robe, "#2a2a30", 0.62), band = Mix(shell, kPaper, 0.3);
    const double spread = b.draws.Between(-3, 3);
    if (b.draws.Chance(0.5)) b.Stroke("M56 -4 L56 36", Mix(kInk, kPaper, 0.35), 1, 0.7);
    static constexpr double kKneeX[] = {22, 30, 32, 26}, kKneeY[] = {24, 38, 58, 76}, kFootX[] = {30, 44, 46, 38},
                            kFootY[] = {4, 24, 80, 104};
    for (const double side : {-1.0, 1.0})
        for (int i = 0; i < 4; ++i) {
            const std::string leg =
                fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", 56 + side * 6, 44.0 + i * 4,
                            56 + side * (kKneeX[i] + spread), kKneeY[i], 56 + side * (kFootX[i] + spread), kFootY[i]);
            b.Stroke(leg, kInk, 4.2);
            b.Stroke(leg, band, 1.4, 0.5);
            b.Ellipse(56 + side * (kKneeX[i] + spread), kKneeY[i], 2.4, 2.4, kInk);
        }
    b.Outlined(56, 74, 19, 21, shell);
    b.Shade("M42 62 Q56 54 70 62 Q62 70 56 70 Q50 70 42 62 Z", kPaper, 0.35);
    b.Outlined(56, 46, 11, 10, shell);
    // The mark on its back: an hourglass in cinnabar, a pale cross or rows of spots.
    const double mark = b.draws.Next();
    if (mark < 0.4)
        b.Path("M49 68 L63 68 L58 76 L63 86 L49 86 L54 76 Z", kCinnabar);
    else if (mark < 0.7)
        b.Stroke("M56 62 L56 90 M46 72 L66 72", "#e9e1d0", 3, 0.9);
    else
        for (int i = 0; i < 3; ++i) {
            b.Ellipse(49, 66.0 + i * 8, 2.6, 2.2, "#e8c547");
            b.Ellipse(63, 66.0 + i * 8, 2.6, 2.2, "#e8c547");
        }
    Glow(b, 52, 42, 5);
    Glow(b, 60, 42, 5);
    b.Ellipse(52, 42, 2.4, 2.4, "#e04a3a");
    b.Ellipse(60, 42, 2.4, 2.4, "#e04a3a");
    for (const double x : {48.0, 54.0, 58.0, 64.0}) b.Ellipse(x, 38, 1.2, 1.2, "#e04a3a");
    b.Stroke("M52 54 Q50 58 52 60 M60 54 Q62 58 60 60", kInk, 2.2);
}

// A scorpion from above: its claws thrust forward, four legs a side, the banded body and the tail arched over it in
// beads that end in the sting, curled and red.
void Scorpion(Brush& b) {
    const std::string shell = Mix(b.robe, "#8a5a2a", 0.62), dark = Mix(shell, kInk, 0.5);
    const double reach = b.draws.Between(-4, 4);
    for (const double side : {-1.0, 1.0}) {
        const auto x = [&](double dx) { return 56 + side * dx; };
        for (int i = 0; i < 4; ++i)
            b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} L{:.1f} {:.1f}", x(10), 68.0 + i * 6, x(22),
                                 62.0 + i * 9, x(26 + i * 2), 74.0 + i * 10),
                     kInk, 2);
        // The arm and its claw: a swollen hand and two fingers parted to seize.
        b.Stroke(fmt::format("M{:.1f} 58 L{:.1f} {:.1f} L{:.1f} {:.1f}", x(8), x(28), 52 + reach, x(28), 38 + reach),
                 kInk, 8);
        b.Stroke(fmt::format("M{:.1f} 58 L{:.1f} {:.1f} L{:.1f} {:.1f}", x(8), x(28), 52 + reach, x(28), 38 + reach),
                 shell, 5.5);
        b.Outlined(x(28), 30 + reach, 8, 9, shell);
        const std::string fingers = fmt::format(
            "M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} M{:.1f} {:.1f} Q{:.1f} "
            "{:.1f} {:.1f} {:.1f}",
            x(24), 24 + reach, x(16), 14 + reach, x(22), 4 + reach, x(32), 24 + reach, x(36), 14 + reach, x(30),
            6 + reach);
        b.Stroke(fingers, kInk, 6.5);
        b.Stroke(fingers, shell, 4);
    }
    b.Outlined(56, 76, 14, 20, shell);
    for (int i = 0; i < 4; ++i) b.Stroke(fmt::format("M44 {0} Q56 {1} 68 {0}", 68 + i * 6, 71 + i * 6), dark, 1.4, 0.8);
    b.Outlined(56, 56, 10, 8, shell);
    Glow(b, 52.5, 53, 4.5);
    Glow(b, 59.5, 53, 4.5);
    b.Ellipse(52.5, 53, 1.6, 1.6, kInk);
    b.Ellipse(59.5, 53, 1.6, 1.6, kInk);
    // The tail over the back, in beads that shrink toward the sting.
    static constexpr Point kTail[] = {{60, 98}, {74, 102}, {86, 94}, {93, 80}, {92, 64}, {86, 52}, {76, 45}};
    for (size_t i = 0; i < std::size(kTail); ++i) b.Outlined(kTail[i].x, kTail[i].y, 9 - i * 0.6, 8 - i * 0.5, shell);
    b.Ellipse(68, 44, 5, 4.5, Mix(shell, kCinnabar, 0.5));
    b.Path("M66 41 Q56 40 54 52 Q58 47 66 47 Z", kCinnabar);
    b.Stroke("M66 41 Q56 40 54 52", kInk, 1.8);
}

void Insect(Brush& b, bool scorpion) { scorpion ? Scorpion(b) : Spider(b); }

// A tree spirit: a gnarled trunk whose knots are its eyes and whose split bark is its mouth, branches reaching out as
// arms, a crown of washed leaves and roots gripping the ground; moss or blossom hangs on it as its name will have it.
void Tree(Brush& b) {
    const std::string bark = Mix(b.robe, "#5a4030", 0.64), dark = Mix(bark, kInk, 0.55),
                      leaf = Mix(b.robe, "#4f7a34", 0.78);
    // The crown first, in loose washes of leaf.
    for (int i = 0; i < 7; ++i) {
        const double a = -2.95 + i * 0.44;
        b.Ellipse(56 + 38 * std::cos(a), 38 + 26 * std::sin(a), b.draws.Between(13, 17), b.draws.Between(10, 13),
                  i % 2 ? leaf : Mix(leaf, kInk, 0.35), 0.9);
    }
    // Branches reaching out as arms, forking at the ends.
    b.Stroke("M42 52 Q26 44 18 26 M24 38 Q14 38 8 30 M70 52 Q86 44 94 26 M88 38 Q98 38 104 30", bark, 6);
    b.Stroke("M42 52 Q26 44 18 26 M70 52 Q86 44 94 26", kInk, 1.4, 0.7);
    // The trunk, swelling into roots.
    const std::string trunk =
        "M18 116 Q30 104 36 92 Q40 70 36 44 Q40 32 44 24 L52 36 Q56 32 60 36 L68 24 Q72 32 76 44 "
        "Q72 70 76 92 Q82 104 94 116 Z";
    b.Path(trunk, bark);
    b.Stroke(trunk, kInk, 2.2);
    b.Stroke("M42 44 Q44 64 40 88 M50 38 Q52 56 48 70 M70 44 Q68 66 72 90 M62 40 Q62 52 64 60", dark, 1.6, 0.7);
    b.Stroke("M36 104 Q28 110 22 116 M76 104 Q86 110 92 116 M56 100 L56 116", dark, 2.4, 0.8);
    // The face in the bark: knot holes for eyes with a green glint, a split for a mouth.
    b.Path("M40 58 Q46 50 54 58 Q46 62 40 58 Z M58 58 Q66 50 72 58 Q66 62 58 58 Z", kInk);
    b.Ellipse(47, 57.5, 1.8, 1.8, "#9cc24a");
    b.Ellipse(65, 57.5, 1.8, 1.8, "#9cc24a");
    b.Stroke("M38 52 Q46 46 54 52 M58 52 Q66 46 74 52", dark, 3);
    b.Path("M44 78 Q50 72 56 76 Q62 72 68 78 Q62 88 56 86 Q50 88 44 78 Z", kInk);
    b.Stroke("M50 74 L50 80 M62 74 L62 80", Mix(bark, kPaper, 0.3), 1.4, 0.8);
    if (b.draws.Chance(0.5)) {
        for (const double x : {24.0, 36.0, 78.0, 90.0})
            b.Stroke(fmt::format("M{0:.1f} 40 Q{1:.1f} 52 {0:.1f} 62", x, x + 3), Mix(leaf, kPaper, 0.3), 1.6, 0.7);
    } else {
        for (const auto& [x, y] : {std::pair{20.0, 26.0}, {30.0, 16.0}, {84.0, 18.0}, {96.0, 30.0}, {56.0, 14.0}})
            b.Ellipse(x, y, 3.4, 3.4, "#e8a0a0", 0.9);
    }
}

// What a fighter trains on: a sandbag hung from its chain, a straw man on his crossed staves, or a wooden post with
// its arms and leg, the wood's grain and the rope bound round it.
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

// A ridge of far peaks across the portrait, its foot at `base`, its peaks up to `rise` above it.
std::string Ridge(Draws& draws, double base, double rise, int peaks) {
    std::string d = fmt::format("M-4 {:.1f} ", base - rise * draws.Between(0, 0.3));
    const double step = 120.0 / peaks;
    for (int i = 0; i < peaks; ++i) {
        const double from = -4 + step * i, top = base - rise * draws.Between(0.55, 1),
                     at = from + step * draws.Between(0.35, 0.65);
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", at - step * 0.12, top + rise * 0.35, at, top);
        d += fmt::format("Q{:.1f} {:.1f} {:.1f} {:.1f} ", at + step * 0.2, top + rise * 0.3, from + step,
                         base - rise * draws.Between(0, 0.35));
    }
    return d + "L116 116 L-4 116 Z";
}

using Painter = std::function<void(Brush&)>;

const std::map<std::string_view, Painter, std::less<>>& Painters() {
    static const std::map<std::string_view, Painter, std::less<>> painters{
        {"monk", Monk},
        {"taoist", Taoist},
        {"swordsman", Swordsman},
        {"blademan", Blademan},
        {"soldier", Soldier},
        {"archer", Archer},
        {"lady", Lady},
        {"bandit", Bandit},
        {"demon", Demon},
        {"ghost", Ghost},
        {"undead", Undead},
        {"scholar", Scholar},
        {"elder", Elder},
        {"brawler", Brawler},
        {"poisoner", Poisoner},
        {"assassin", Assassin},
        {"lord", Lord},
        {"beggar", Beggar},
        {"nomad", Nomad},
        {"wolf", Wolf},
        {"tiger", Tiger},
        {"bear", Bear},
        {"fox", Fox},
        {"ape", Ape},
        {"bat", Bat},
        {"eagle", Eagle},
        {"snake", Snake},
        {"spider", [](Brush& b) { Insect(b, false); }},
        {"scorpion", [](Brush& b) { Insect(b, true); }},
        {"tree", Tree},
        {"dummy", Dummy},
    };
    return painters;
}

std::string FirstCharacter(std::string_view text) {
    if (text.empty()) return {};
    const unsigned char lead = static_cast<unsigned char>(text[0]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    std::string first(text.substr(0, std::min(length, text.size())));
    if (first == "&") return "&amp;";
    if (first == "<") return "&lt;";
    if (first == ">") return "&gt;";
    return first;
}

}  // namespace

const std::vector<std::string_view>& Families() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const auto& [name, painter] : Painters()) all.push_back(name);
        return all;
    }();
    return names;
}

std::string Draw(const Sitter& sitter) {
    const auto dot = sitter.family.find('.');
    const std::string family = sitter.family.substr(0, dot);
    const std::string rank = dot == std::string::npos ? "" : sitter.family.substr(dot + 1);
    const auto painter = Painters().find(family);
    if (painter == Painters().end()) throw PortraitError("no family \"" + family + "\"");
    if (!rank.empty() && rank != "elite" && rank != "boss") throw PortraitError("no rank \"" + rank + "\"");
    if (!IsColour(sitter.ink)) throw PortraitError("no colour \"" + sitter.ink + "\"");

    Draws draws(sitter.name);
    // The member's tint: a turn of its family's colour toward one of a few dyes, and a skin of its own.
    static constexpr const char* kDyes[] = {"#8a3a2a", "#2f5d7c", "#4a6a3a", "#6a4a7a", "#7a6a4a", "#2b3336"};
    const std::string dye = kDyes[size_t(draws.Next() * std::size(kDyes)) % std::size(kDyes)];
    const bool boss = rank == "boss", elite = rank == "elite";
    Brush brush{
        draws, sitter.name, Mix(dye, kPaper, draws.Between(0, 0.3)), Mix("#f1d9bd", "#d9b08a", draws.Next()), {},
        boss,  elite};
    const double tilt = draws.Between(-7, 7);
    const bool mirrored = draws.Chance(0.5);
    const uint32_t seed = draws.Seed();
    const std::string ring = boss ? kCinnabar : sitter.ink;
    // Behind the sitter the game's far country: ridges of pale wash that fade into the mist, and at times the sun. A
    // boss stands before a storm: dark cloud torn by a red sun and black peaks; an elite before a cool, clearing mist.
    Brush ground{draws, sitter.name, {}, {}, {}, boss, elite};
    if (boss) {
        ground.Add(R"~(<rect x="0" y="0" width="112" height="112" fill="url(#storm)"/>)~");
        ground.Add(fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="{}" opacity=".9" )~"
                               R"~(filter="url(#haze)"/>)~",
                               draws.Between(24, 34), draws.Between(26, 32), draws.Between(12, 15), kCinnabar));
        for (int i = 0; i < 3; ++i)
            ground.Add(fmt::format(R"~(<path d="M-4 {0:.1f} Q30 {1:.1f} 60 {0:.1f} T120 {2:.1f}" fill="none" )~"
                                   R"~(stroke="#0e1214" stroke-width="{3:.1f}" opacity=".55" filter="url(#haze)"/>)~",
                                   draws.Between(20, 48), draws.Between(10, 50), draws.Between(16, 44),
                                   draws.Between(4, 8)));
        ground.Add(fmt::format(R"~(<path d="{}" fill="#0e1214" opacity=".7"/>)~", Ridge(draws, 78, 30, 3)));
        // The light the figure stands in, so that it steps out of the dark.
        ground.Add(R"~(<ellipse cx="56" cy="62" rx="38" ry="42" fill="url(#aura)"/>)~");
    } else {
        if (elite) ground.Add(R"~(<rect x="0" y="0" width="112" height="70" fill="url(#clear)"/>)~");
        if (draws.Chance(0.45))
            ground.Add(fmt::format(R"~(<circle cx="{:.0f}" cy="{:.0f}" r="{:.1f}" fill="{}" opacity=".55" )~"
                                   R"~(filter="url(#haze)"/>)~",
                                   draws.Between(18, 34), draws.Between(22, 32), draws.Between(6, 8), kCinnabar));
        ground.Add(fmt::format(R"~(<path d="{}" fill="url(#peak)" opacity=".42"/>)~", Ridge(draws, 62, 34, 3)));
        ground.Add(fmt::format(R"~(<path d="{}" fill="url(#peak)" opacity=".6"/>)~", Ridge(draws, 84, 30, 2)));
    }
    ground.Add(fmt::format(R"~(<ellipse cx="56" cy="{}" rx="70" ry="9" fill="#f8efe6" opacity="{}" )~"
                           R"~(filter="url(#haze)"/>)~",
                           boss ? 96 : 78, boss ? ".5" : ".8"));
    painter->second(brush);

    // The ring is laid round in two sweeps of a loaded brush that start where the name has it and overlap where they
    // meet, dry at their middles and pooled where they stop; an elite's gets a second, thinner ring within, a boss's a
    // gilt one, and a crown of gold flames that breaks the ring's top.
    Brush rim{draws, sitter.name, {}, {}, {}, boss, elite};
    const auto arc = [&](double radius, double from, double to, std::string_view ink, double width) {
        std::string d;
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
    arc(49.2, start + 3.9, start + 6.28 + 0.35, ring, width * 0.9);
    arc(51.4, start + 1.2, start + 2.4, ring, 1.2);
    if (boss || elite) {
        const std::string inner = boss ? kGold : sitter.ink;
        arc(44.6, start + 2, start + 5.6, inner, 2);
        arc(44.4, start + 5.4, start + 8.5, inner, 1.6);
    }
    if (boss) {
        rim.Add(fmt::format(R"~(<path d="M34 14 L40 2 L46 12 L56 0 L66 12 L72 2 L78 14 Z" fill="{}" stroke="{}" )~"
                            R"~(stroke-width="1.5"/>)~",
                            kGold, kInk));
    }
    // A boss stands nearer, an elite a little nearer than the common run.
    const double near = boss ? 1.1 : elite ? 1.04 : 1;
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 112 112">)~"
        "\n  <!-- The portrait of \"{name}\": a {family} in ink wash, sealed {sign}. -->\n"
        // The brush's wobble, the paper's grain and the bleed of a wash into it.
        R"~(  <defs><filter id="brush" x="-.1" y="-.1" width="1.2" height="1.2">)~"
        R"~(<feTurbulence type="fractalNoise" baseFrequency=".07" numOctaves="2" seed="{seed}" result="warp"/>)~"
        R"~(<feDisplacementMap in="SourceGraphic" in2="warp" scale="3" xChannelSelector="R" yChannelSelector="G"/>)~"
        R"~(</filter>)~"
        R"~(<filter id="grain" x="0" y="0" width="1" height="1">)~"
        R"~(<feTurbulence type="fractalNoise" baseFrequency=".6" numOctaves="2" seed="{seed}"/>)~"
        R"~(<feColorMatrix values="0 0 0 0 .42  0 0 0 0 .33  0 0 0 0 .2  .3 0 0 0 -.08"/>)~"
        R"~(<feComposite in2="SourceGraphic" operator="in"/></filter>)~"
        R"~(<filter id="bleed" x="-.2" y="-.2" width="1.4" height="1.4"><feGaussianBlur stdDeviation=".7"/></filter>)~"
        R"~(<radialGradient id="paper" cx=".4" cy=".35" r=".75"><stop offset="0" stop-color="#fbf6ee"/>)~"
        R"~(<stop offset="1" stop-color="#e4d6c0"/></radialGradient>)~"
        R"~(<radialGradient id="bloom" cx=".42" cy=".38" r=".6"><stop offset="0" stop-color="#fbf6ee" )~"
        R"~(stop-opacity=".42"/><stop offset=".55" stop-color="#fbf6ee" stop-opacity=".12"/>)~"
        R"~(<stop offset="1" stop-color="#fbf6ee" stop-opacity="0"/></radialGradient>)~"
        R"~(<linearGradient id="peak" x2="0" y2="1"><stop stop-color="#2a3a42"/>)~"
        R"~(<stop offset=".5" stop-color="#4a5e66" stop-opacity=".55"/>)~"
        R"~(<stop offset="1" stop-color="#8a9a98" stop-opacity="0"/></linearGradient>)~"
        R"~(<filter id="haze" x="-.3" y="-.6" width="1.6" height="2.2"><feGaussianBlur stdDeviation="2.5"/></filter>)~"
        R"~(<linearGradient id="storm" x2="0" y2="1"><stop stop-color="#1a1e22"/>)~"
        R"~(<stop offset=".55" stop-color="#4a3a36"/><stop offset="1" stop-color="#8a7a70"/></linearGradient>)~"
        R"~(<radialGradient id="aura"><stop stop-color="#f3dcb4" stop-opacity=".75"/>)~"
        R"~(<stop offset=".6" stop-color="#e0a070" stop-opacity=".35"/>)~"
        R"~(<stop offset="1" stop-color="#b8412c" stop-opacity="0"/></radialGradient>)~"
        R"~(<linearGradient id="clear" x2="0" y2="1"><stop stop-color="#6f8aa0" stop-opacity=".45"/>)~"
        R"~(<stop offset="1" stop-color="#6f8aa0" stop-opacity="0"/></linearGradient>)~"
        R"~(<clipPath id="frame"><circle cx="56" cy="56" r="47"/></clipPath></defs>)~"
        "\n"
        R"~(  <circle cx="56" cy="56" r="50" fill="url(#paper)"/><circle cx="56" cy="56" r="50" filter="url(#grain)"/>)~"
        "\n"
        R"~(  <g clip-path="url(#frame)"><g filter="url(#brush)">{ground}</g>)~"
        R"~(<g filter="url(#brush)" transform="rotate({tilt:.1f} 56 64) translate(56 64) scale({near}) )~"
        R"~(translate(-56 -64){mirror}">)~"
        "{figure}</g></g>\n"
        R"~(  <g id="ring">{rim}</g>)~"
        "\n"
        // The seal sits at the top right, clear of the crown and of the robe a costume lays over the shoulders.
        R"~(  <rect x="80" y="6" width="24" height="24" rx="3" fill="{cinnabar}" stroke="{paper}" stroke-width="1.5"/>)~"
        R"~(<text x="92" y="24" text-anchor="middle" font-family="LXGW WenKai" font-size="18" )~"
        R"~(fill="{paper}">{sign}</text>)~"
        "\n</svg>\n",
        fmt::arg("name", sitter.name), fmt::arg("family", family), fmt::arg("sign", FirstCharacter(sitter.sign)),
        fmt::arg("seed", seed), fmt::arg("tilt", tilt),
        fmt::arg("mirror", mirrored ? " translate(112 0) scale(-1 1)" : ""), fmt::arg("ground", ground.out),
        fmt::arg("figure", brush.out), fmt::arg("near", near), fmt::arg("rim", rim.out),
        fmt::arg("cinnabar", kCinnabar), fmt::arg("paper", kPaper));
}

}  // namespace portrait
