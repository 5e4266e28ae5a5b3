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

// How a sitter holds its head and the face it was born with, drawn from its name, so that two members of a family
// differ in more than their colours. A turned head looks off to the viewer's right (the mirrored portraits to the
// left): its far side narrows, its near side fills out, its nose stands out against the far cheek.
struct Bearing {
    double turn = 0;  // 0 full face, 1 a three-quarter view
    double age = 0;   // 0 smooth, 1 deeply lined
    double jaw = 0;   // added to the face's breadth
    enum class Eyes { Almond, Round, Narrow } eyes = Eyes::Almond;
    bool moustache = false;
    std::string whiskers = kInk;

    double X(double x) const {
        const double d = x - 56;
        return 56 + d * (d < 0 ? 1 + 0.06 * turn : 1 - 0.42 * turn);
    }

    // A path of the head as it sits. The painters write M, L, Q, C and Z in absolute units, every point an x and a y.
    std::string Turned(std::string_view d) const {
        if (turn == 0) return std::string(d);
        std::string turned;
        const std::string text(d);
        const char* at = text.c_str();
        bool x = true;
        while (*at) {
            const unsigned char c = static_cast<unsigned char>(*at);
            if (std::isalpha(c) || std::isspace(c) || c == ',') {
                if (std::isalpha(c)) x = true;
                turned += *at++;
                continue;
            }
            char* end = nullptr;
            const double value = std::strtod(at, &end);
            if (end == at) {
                turned += *at++;
                continue;
            }
            at = end;
            turned += fmt::format("{:.1f}", x ? X(value) : value);
            x = !x;
        }
        return turned;
    }
};

// The bearing of one member: how often its family turns its head, and the span of its ages.
Bearing Hold(Brush& b, double turning, double youngest, double oldest) {
    Bearing h;
    if (b.draws.Chance(turning)) h.turn = b.draws.Between(0.6, 1);
    h.age = b.draws.Between(youngest, oldest);
    h.jaw = b.draws.Between(-0.2, 0.2);
    const double eyes = b.draws.Next();
    h.eyes = eyes < 0.45 ? Bearing::Eyes::Almond : eyes < 0.7 ? Bearing::Eyes::Round : Bearing::Eyes::Narrow;
    h.moustache = h.age > 0.35 && b.draws.Chance(0.45);
    return h;
}

// Shoulders in the robe, a collar crossed left over right, and the neck; a turned sitter's collar follows its head.
void Shoulders(Brush& b, bool bare = false, double turn = 0) {
    Bearing body;
    body.turn = turn * 0.6;
    const auto T = [&](std::string_view d) { return body.Turned(d); };
    b.Path("M8 116 Q10 90 34 84 Q46 80 56 82 Q66 80 78 84 Q102 90 104 116 Z", bare ? b.skin : b.robe);
    b.Stroke("M8 116 Q10 90 34 84 Q46 80 50 81", kInk, 3.4, 0.9);
    b.Stroke("M104 116 Q102 90 78 84 Q66 80 62 81", kInk, 3.4, 0.9);
    // The folds of the cloth, laid in two or three quick strokes.
    const std::string fold = Mix(bare ? b.skin : b.robe, kInk, 0.55);
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 26 + lean, 22 + lean, 24 + lean), fold, 3.6, 0.8);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 86 + lean, 90 + lean, 88 + lean), fold, 3.6, 0.8);
    if (b.draws.Chance(0.6)) b.Stroke("M36 100 Q44 108 42 116", fold, 2.6, 0.6);
    b.Path(T("M49 70 L63 70 L64 86 L48 86 Z"), b.skin);
    if (bare) {
        b.Stroke("M36 98 Q46 104 54 98 M58 98 Q66 104 76 98 M56 100 L56 112", kInk, 1.8, 0.6);
        return;
    }
    b.Path(T("M44 82 L56 100 L68 82 L63 82 L56 92 L49 82 Z"), Mix(b.robe, kPaper, 0.65));
    b.Stroke(T("M44 82 L56 100 L68 82"), kInk, 1.6, 0.7);
}

// A glow of qi behind a leader: soft rings of wash and a few flicks of light rising off it.
void Aura(Brush& b, std::string_view tint, double cy = 56) {
    b.Shade(fmt::format("M6 {0:.0f} Q6 {1:.0f} 56 {1:.0f} Q106 {1:.0f} 106 {0:.0f} Q106 {2:.0f} 56 {2:.0f} Q6 {2:.0f} "
                        "6 {0:.0f} Z",
                        cy, cy - 50, cy + 50),
            tint, 0.35);
    for (int i = 0; i < 7; ++i) {
        const double a = -2.9 + i * 0.42 + b.draws.Between(-0.1, 0.1), r = b.draws.Between(36, 42);
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", 56 + r * std::cos(a), cy + r * std::sin(a),
                             56 + (r + 6) * std::cos(a + 0.12), cy + (r + 6) * std::sin(a + 0.12),
                             56 + (r + 11) * std::cos(a), cy + (r + 11) * std::sin(a)),
                 tint, 2.2, 0.55);
    }
}

// The face, drawn as a painter does at this size: a warm wash with its shadow side deepened, the line of cheek and
// jaw laid in one stroke on the lit side and a lighter, broken one on the other, the ears, then eyes as a lid stroke
// over a dot, brows as pressed strokes whose slant carries the mood, the nose in one hooked line and the mouth; the
// years in fine lines at the eyes, the brow and the mouth.
// `broad` runs from a lady's narrow chin (0) to a brute's square jaw (1).
enum class Mood { Calm, Stern, Fierce, Gentle, Closed };
void Face(Brush& b, const Bearing& h, Mood mood, double cy = 54, double broad = 0.5) {
    const auto T = [&](const std::string& d) { return h.Turned(d); };
    broad = std::clamp(broad + h.jaw, 0.0, 1.2);
    const double w = 14.5 + broad * 3, jaw = 8 + broad * 6, chin = cy + 21 - broad * 1.5;
    b.Path(T(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q52 {6:.1f} 56 {6:.1f} Q60 {6:.1f} "
                         "{7:.1f} {5:.1f} Q{8:.1f} {3:.1f} {9:.1f} {1:.1f} Q{10:.1f} {11:.1f} 56 {11:.1f} Q{12:.1f} "
                         "{11:.1f} {0:.1f} {1:.1f} Z",
                         56 - w + 1, cy - 10, 56 - w - 1, cy + 2, 56 - jaw, cy + 12, chin, 56 + jaw, 56 + w + 1,
                         56 + w - 1, 56 + w - 2, cy - 21, 56 - w + 2)),
           b.skin);
    // The shadow side, and the hollow under the cheekbone.
    b.Shade(T(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {4:.1f} {5:.1f} Q60 {6:.1f} 57 {6:.1f} Q{7:.1f} {8:.1f} "
                          "{9:.1f} {1:.1f} Z",
                          56 + w - 1, cy - 8, 56 + w + 1, cy + 3, 56 + jaw, cy + 12, chin, 56 + jaw - 2, cy + 4,
                          56 + w - 5)),
            Mix(b.skin, "#8a5a48", 0.45), 0.4);
    b.Stroke(T(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q52 {:.1f} 57 {:.1f}", 56 - w + 1, cy - 9,
                           56 - w - 1, cy + 2, 56 - jaw, cy + 12, chin, chin)),
             kInk, 2.3 + broad * 0.8);
    b.Stroke(T(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q60 {:.1f} 58 {:.1f}", 56 + w - 0.5, cy - 1,
                           56 + w, cy + 5, 56 + jaw, cy + 12, chin - 0.5, chin)),
             kInk, 1.5, 0.85);
    // The ears: a turned head hides its far one.
    b.Stroke(T(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {0:.1f} {4:.1f}", 56 - w, cy - 3, 56 - w - 4.5, cy + 1,
                           cy + 6)),
             kInk, 1.4, 0.8);
    if (h.turn < 0.4)
        b.Stroke(T(fmt::format("M{0:.1f} {1:.1f} Q{2:.1f} {3:.1f} {0:.1f} {4:.1f}", 56 + w, cy - 3, 56 + w + 4.5,
                               cy + 1, cy + 6)),
                 kInk, 1.4, 0.8);
    const double ey = cy - 1, lift = b.draws.Between(-0.8, 0.8);
    // Narrow eyes lift at their outer corners.
    const double slant = h.eyes == Bearing::Eyes::Narrow ? -1.8 : 0;
    const auto pair = [&](const std::string& left, double width, double opacity = 1, std::string_view ink = kInk) {
        b.Stroke(T(left), ink, width, opacity);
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
        b.Stroke(T(right), ink, width * 0.9 * (1 - 0.2 * h.turn), opacity);
    };
    const auto at = [](double x, double y) { return fmt::format("{:.1f} {:.1f}", x, y); };
    switch (mood) {
        case Mood::Calm:
            pair("M" + at(44, ey + slant) + " Q" + at(48, ey - 2.8) + " " + at(53, ey - 0.3), 1.9);
            pair("M" + at(43.5, ey - 6) + " Q" + at(48, ey - 8.5 + lift) + " " + at(53, ey - 6.5), 2.6);
            break;
        case Mood::Stern:
            pair("M" + at(44, ey - 0.5 + slant) + " L" + at(53, ey + 0.3), 2.1);
            pair("M" + at(42, ey - 9 + lift) + " Q" + at(48, ey - 8) + " " + at(53.5, ey - 5), 3.3);
            break;
        case Mood::Fierce:
            pair("M" + at(44, ey - 1.5 + slant) + " Q" + at(48, ey - 1.5) + " " + at(53, ey + 0.8), 2.3);
            pair("M" + at(41, ey - 11 + lift) + " Q" + at(47, ey - 8.5) + " " + at(54, ey - 4), 3.9);
            b.Stroke(T(fmt::format("M55 {:.1f} L55.6 {:.1f} M57 {:.1f} L56.4 {:.1f}", ey - 9, ey - 5, ey - 9, ey - 5)),
                     kInk, 0.9, 0.7);
            break;
        case Mood::Gentle:
            pair("M" + at(44.5, ey + slant) + " Q" + at(48.5, ey + 1.8) + " " + at(53, ey - 0.2), 1.7);
            pair("M" + at(44.5, ey - 0.3 + slant) + " L" + at(42.5, ey - 1.8 + slant), 1.1);
            pair("M" + at(44, ey - 7) + " Q" + at(48.5, ey - 9.5 + lift) + " " + at(53, ey - 7.2), 1.4, 0.9);
            break;
        case Mood::Closed:
            pair("M" + at(44.5, ey - 0.5) + " Q" + at(48.5, ey + 2.2) + " " + at(53, ey), 1.9);
            pair("M" + at(43.5, ey - 7.5) + " Q" + at(48, ey - 9 + lift) + " " + at(53, ey - 6.5), 2.4);
            break;
    }
    const bool open = mood != Mood::Closed && mood != Mood::Gentle;
    if (open) {
        const double pupil = h.eyes == Bearing::Eyes::Round ? 1.9 : h.eyes == Bearing::Eyes::Narrow ? 1.2 : 1.5;
        b.Ellipse(h.X(48.8) + h.turn * 0.8, ey + 0.6, pupil, pupil + 0.2, kInk);
        b.Ellipse(h.X(63.2) + h.turn * 0.8, ey + 0.6, pupil * (1 - 0.25 * h.turn), pupil + 0.2, kInk);
        if (h.eyes == Bearing::Eyes::Round)
            pair("M" + at(45, ey + 2) + " Q" + at(48.5, ey + 3.6) + " " + at(52.5, ey + 2), 0.9, 0.55);
    }
    // The nose: a hook to the side in full face, a profile against the far cheek when turned.
    if (h.turn > 0)
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", h.X(57),
                             ey + 1, h.X(58) + 2 * h.turn, ey + 7, h.X(58) + 3.5 * h.turn, ey + 10.5, h.X(57), ey + 12,
                             h.X(54), ey + 11),
                 kInk, 1.3, 0.85);
    else
        b.Stroke(fmt::format("M57 {:.1f} Q55.6 {:.1f} 54 {:.1f} Q56 {:.1f} 58.6 {:.1f}", ey + 1.5, ey + 7.5, ey + 10.5,
                             ey + 12, ey + 10.8),
                 kInk, 1.2, 0.8);
    const double my = cy + 14 - broad;
    // The years: lines at the eyes' corners, across the brow and from the nose to the mouth.
    if (h.age > 0.4) {
        const double o = std::min(1.0, (h.age - 0.4) * 1.6) * 0.75;
        pair("M" + at(42.5, ey + 0.5) + " L" + at(39.5, ey - 0.5) + " M" + at(42.5, ey + 2) + " L" + at(40, ey + 3),
             0.8, o);
        pair("M" + at(51, ey + 8.5) + " Q" + at(48, ey + 12) + " " + at(49.5, my + 2), 1, o);
        if (h.age > 0.65)
            b.Stroke(T(fmt::format("M47 {0:.1f} Q56 {1:.1f} 65 {0:.1f} M49 {2:.1f} Q56 {3:.1f} 63 {2:.1f}", ey - 12,
                                   ey - 13.5, ey - 15, ey - 16.2)),
                     kInk, 0.8, o);
    }
    if (h.moustache)
        pair("M" + at(55, my - 2.2) + " Q" + at(50, my - 2.5) + " " + at(47.5, my + 2.5), 1.9, 0.95, h.whiskers);
    const auto mouth = [&](double x) { return h.X(x) + h.turn * 1.2; };
    if (mood == Mood::Gentle) {
        b.Ellipse(mouth(56), my, 3 * (1 - 0.2 * h.turn), 1.5, kCinnabar, 0.9);
        b.Ellipse(h.X(44), cy + 6, 3.5, 2.5, "#d98a78", 0.18);
        b.Ellipse(h.X(68), cy + 6, 3.5, 2.5, "#d98a78", 0.18);
    } else if (mood == Mood::Fierce) {
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", mouth(50), my + 1, mouth(56), my - 1.5,
                             mouth(62), my + 1),
                 kInk, 1.9);
    } else {
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", mouth(51), my, mouth(56),
                             mood == Mood::Stern ? my : my + 1, mouth(61), my),
                 kInk, 1.6);
        b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", mouth(54), my + 3, mouth(58), my + 3),
                 Mix(b.skin, kInk, 0.4), 1, 0.6);
    }
}

// The full face of the creatures that take a human one.
void Face(Brush& b, Mood mood, double cy = 54, double broad = 0.5) { Face(b, Bearing{}, mood, cy, broad); }

// Hair as a mass of ink over the crown, parted, with drier strands and, when tied, a topknot bound with a band.
void Hair(Brush& b, const Bearing& h, std::string_view colour = kInk, bool bun = true) {
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    b.Path(T("M37 54 Q33 30 52 27 Q56 26 60 27 Q79 30 75 54 Q73 41 63 37 Q58 43 47 39 Q40 43 37 54 Z"), colour);
    const std::string strand = Mix(colour, kPaper, 0.35);
    b.Stroke(T("M58 28 Q45 30 39 47"), strand, 1.6, 0.6);
    b.Stroke(T("M58 28 Q69 31 73 46"), strand, 1.6, 0.6);
    b.Stroke(T("M37 54 Q34 32 54 27"), colour, 3);
    // The back of a turned head shows behind its near ear.
    if (h.turn > 0) b.Path("M37 56 Q31 46 36 34 Q36 46 41 56 Z", colour);
    if (bun) {
        b.Path(T("M48 27 Q47 15 56 14 Q65 15 64 27 Q56 24 48 27 Z"), colour);
        b.Stroke(T("M48 24 Q56 21 64 24"), Mix(colour, kPaper, 0.5), 1.4, 0.7);
        b.Stroke(T("M42 18 L70 24"), kGold, 1.6);
    }
}

void Beard(Brush& b, const Bearing& h, std::string_view colour, double length) {
    b.Path(h.Turned(fmt::format("M42 64 Q44 72 50 74 Q56 {:.1f} 62 74 Q68 72 70 64 Q66 76 56 {:.1f} Q46 76 42 64 Z",
                                72 + length * 0.5, 74 + length)),
           colour, 0.92);
    b.Stroke(h.Turned("M48 67 Q56 63 64 67"), colour, 2.6);
}

void Monk(Brush& b) {
    // Saffron, the crimson of the western lamas, or a wanderer's grey.
    static constexpr const char* kRobes[] = {"#b5762b", "#b5762b", "#8a2a24", "#6a6a62"};
    const size_t robe = size_t(b.draws.Next() * std::size(kRobes)) % std::size(kRobes);
    b.robe = Cloth(b, kRobes[robe]);
    const Bearing h = Hold(b, 0.45, 0.1, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A leading monk sits in a halo of gold, his kasaya edged in it.
    if (b.boss) Aura(b, kGold, 50);
    Shoulders(b, false, h.turn);
    b.Path("M30 86 L76 116 L62 116 L24 92 Z", kCinnabar, 0.9);
    if (b.boss || b.elite) b.Stroke("M30 86 L76 116 M24 92 L62 116", kGold, 1.6, 0.9);
    Face(b, h, b.draws.Chance(0.5) ? Mood::Closed : b.boss ? Mood::Stern : Mood::Calm, 52);
    // The shaved crown: the skull's dome in the face's wash, grey where the stubble grows back, its line in one stroke.
    b.Path(T("M40.5 46 Q38.5 27 56 26 Q73.5 27 71.5 46 Q56 40 40.5 46 Z"), b.skin);
    b.Path(T("M42 40 Q42 28 56 27.5 Q70 28 70 40 Q56 34 42 40 Z"), "#8a9aa0", 0.3);
    b.Stroke(T("M41 48 Q38.5 27 56 26 Q68 26.5 71 38"), kInk, 2.4);
    // Six burn marks in two rows of three.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) b.Ellipse(h.X(50 + i * 6), 31 + row * 4, 1.1, 1.1, kInk, 0.8);
    for (int i = 0; i < 9; ++i) {
        const double t = 0.3 + i * 0.3;
        b.Outlined(56 + 22 * std::cos(t), 84 + 10 * std::sin(t), b.boss ? 3.2 : 2.6, b.boss ? 3.2 : 2.6, "#6b3b24");
    }
    if (h.age > 0.6 && b.draws.Chance(0.6)) Beard(b, h, "#e9e3d6", 10);
    // A lama who leads wears the tall crested hat of gold.
    if (b.boss && robe == 2) {
        b.Path(T("M38 40 Q40 22 56 8 Q72 22 74 40 Q56 34 38 40 Z"), kGold);
        b.Stroke(T("M42 36 Q56 30 70 36 M46 28 Q56 22 66 28"), Mix(kGold, kInk, 0.4), 1.2, 0.8);
        b.Stroke(T("M38 40 Q40 22 56 8 Q72 22 74 40"), kInk, 1.4, 0.8);
    }
    // A fighting monk's staff stands beside him.
    if (b.boss || b.draws.Chance(0.35)) {
        b.Stroke("M92 116 L88 22", "#6b4a2a", 3.4);
        b.Stroke("M88.6 34 L88.2 28 M92 110 L91.7 104", kGold, 3.8);
    }
}

void Taoist(Brush& b) {
    b.robe = Cloth(b, "#34507a");
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#9cc2a4", 52);
    // The horsetail whisk held over the shoulder: a lacquered handle and a fall of white hair.
    const double sway = b.draws.Between(-6, 6);
    b.Stroke("M84 116 L92 62", "#6b4a2a", 3.2);
    b.Stroke("M91 66 L93 58", kGold, 3.4);
    for (int i = 0; i < 7; ++i)
        b.Stroke(fmt::format("M93 58 Q{:.1f} 40 {:.1f} {:.1f}", 90 + i * 1.5, 84 + i * 3.2 + sway, 30.0 + (i % 3) * 4),
                 "#f4efe4", 1.8);
    b.Stroke(fmt::format("M93 58 Q92 40 {:.1f} 30", 90 + sway), Mix(kInk, kPaper, 0.5), 0.9, 0.7);
    Shoulders(b, false, h.turn);
    // The sash of the order crossing the chest; a master's robe bears the eight signs.
    b.Stroke("M36 88 Q50 100 58 116", Mix(b.robe, kPaper, 0.55), 4, 0.85);
    if (b.boss) {
        b.Outlined(30, 104, 7, 7, kPaper);
        b.Path("M30 97 Q36 100 30 104 Q24 108 30 111 Q40 108 37 101 Q34 97 30 97 Z", kInk, 0.9);
    }
    Face(b, h, b.draws.Chance(0.6) ? Mood::Calm : Mood::Closed, 55, 0.3);
    Hair(b, h, kInk, false);
    // The lotus crown on the topknot, pierced by a jade pin; a master's taller and gilt.
    b.Path(T(b.boss ? "M46 31 Q44 14 50 8 Q53 18 56 4 Q59 18 62 8 Q68 14 66 31 Q56 28 46 31 Z"
                    : "M47 31 Q46 20 50 16 Q53 22 56 13 Q59 22 62 16 Q66 20 65 31 Q56 28 47 31 Z"),
           b.boss ? kGold : kInk);
    b.Stroke(T("M48 30 Q56 27 64 30"), Mix(kInk, kPaper, 0.4), 1.2, 0.8);
    b.Stroke(T("M40 20 L72 25"), "#9cc2a4", 2.2);
    if (h.age > 0.45 && b.draws.Chance(0.7)) Beard(b, h, "#e9e3d6", 6 + h.age * 10);
}

void Swordsman(Brush& b) {
    b.robe = Cloth(b, "#2f5f86");
    Bearing h = Hold(b, 0.5, 0, 0.6);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) {
        // A master holds his sword forth before him, the blade alight with his qi.
        Aura(b, "#9ab8d0", 54);
        Shoulders(b, false, h.turn);
        Face(b, h, Mood::Stern, 54, b.draws.Between(0.3, 0.6));
        Hair(b, h);
        b.Stroke("M36 100 L92 34", "#e8eef2", 7, 0.35);
        b.Stroke("M36 100 L90 36", "#9aa4ac", 3.6);
        b.Stroke("M36 100 L90 36", "#f4f6f8", 1, 0.9);
        b.Stroke("M29 94 L43 106", kGold, 4);
        b.Stroke("M34 102 L27 110", "#3a2a1c", 4.2);
        b.Stroke("M28 108 Q20 102 22 90", kCinnabar, 1.8);
        return;
    }
    // The sword slung across the back, its hilt and tassel over the shoulder.
    b.Stroke("M22 116 L90 32", "#6d6f73", 4.5);
    b.Stroke("M82 42 L96 52", kGold, 3.4);
    b.Stroke("M90 34 L97 25", "#3a2a1c", 4);
    b.Stroke(fmt::format("M97 25 Q{:.0f} 30 {:.0f} 40", 102 + b.draws.Between(0, 4), 100 + b.draws.Between(-4, 4)),
             kCinnabar, 1.8);
    Shoulders(b, false, h.turn);
    Face(b, h, b.draws.Chance(0.7) ? Mood::Stern : Mood::Calm, 54, b.draws.Between(0.3, 0.6));
    if (b.draws.Chance(0.35)) {
        // A wanderer's bamboo hat, wide and low, its shadow across the brow.
        Hair(b, h, kInk, false);
        b.Path(T("M14 42 Q36 34 56 16 Q76 34 98 42 Q76 46 56 44 Q36 46 14 42 Z"), Mix(b.robe, "#b59a6a", 0.7));
        b.Stroke(T("M14 42 Q36 46 56 44 Q76 46 98 42"), kInk, 2.6);
        b.Stroke(T("M56 16 Q44 30 26 40 M56 16 Q68 30 86 40"), Mix(kInk, kPaper, 0.3), 1.2, 0.7);
        b.Path(T("M40 46 Q56 50 72 46 L72 49 Q56 53 40 49 Z"), kInk, 0.3);
        return;
    }
    Hair(b, h);
    b.Stroke(fmt::format("M62 22 Q{:.0f} 26 {:.0f} 40", 76 + b.draws.Between(0, 8), 82 + b.draws.Between(0, 8)),
             b.draws.Chance(0.5) ? kPaper : std::string(kCinnabar), 2.2);
}

void Blademan(Brush& b) {
    b.robe = Cloth(b, "#7a5030");
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, kCinnabar, 56);
    b.Path("M16 108 Q30 60 84 30 Q96 26 94 36 Q60 60 30 112 Z", "#7c8084");
    b.Stroke("M84 30 L98 22", "#3a2a1c", 5);
    Shoulders(b, false, h.turn);
    // A leader's shoulders are clad in a tiger's pelt.
    if (b.boss) {
        b.Path("M10 116 Q12 92 34 86 L44 96 Q26 100 22 116 Z M102 116 Q100 92 78 86 L68 96 Q86 100 90 116 Z",
               "#c98a3a");
        b.Stroke("M16 104 L24 100 M20 112 L28 106 M96 104 L88 100 M92 112 L84 106", kInk, 1.8, 0.8);
    }
    Face(b, h, b.boss ? Mood::Fierce : Mood::Stern);
    Hair(b, h, kInk, false);
    b.Path(T("M38 40 Q56 34 74 40 L74 46 Q56 40 38 46 Z"), kCinnabar);
    b.Stroke(T("M74 42 Q84 46 86 56 M74 44 Q80 50 80 60"), kCinnabar, 2.4);
    if (b.draws.Chance(0.5)) b.Stroke(T("M62 48 L68 62"), kCinnabar, 1.8, 0.8);
    if (b.boss || b.draws.Chance(0.5)) Beard(b, h, kInk, b.boss ? 9 : 4);
}

void Soldier(Brush& b) {
    static constexpr const char* kArmies[] = {"#3e5470", "#7a2a24", "#2b3336", "#4a6a3a", "#6a5a3a"};
    b.robe = Cloth(b, kArmies[size_t(b.draws.Next() * std::size(kArmies)) % std::size(kArmies)]);
    const Bearing h = Hold(b, 0.5, 0, 0.7);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A spear's shaft behind, its blade and red tassel above the shoulder.
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 116 L{:.0f} 20", 90 + lean, 84 + lean), "#6b4a2a", 3);
    b.Path(fmt::format("M{0:.0f} 20 L{1:.0f} 6 L{2:.0f} 20 Z", 81 + lean, 84 + lean, 87 + lean), "#8a9096");
    b.Stroke(fmt::format("M{0:.0f} 22 Q{1:.0f} 28 {2:.0f} 32", 84 + lean, 80 + lean, 82 + lean), kCinnabar, 3);
    // A general's red cloak falls from his shoulders.
    if (b.boss)
        b.Path("M6 116 Q8 86 30 80 L40 90 Q22 96 20 116 Z M106 116 Q104 86 82 80 L72 90 Q90 96 92 116 Z", "#a9362a");
    Shoulders(b, false, h.turn);
    // Lamellar plates over the chest and shoulders.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 5; ++i)
            b.Stroke(fmt::format("M{0} {1} Q{2} {3} {4} {1}", 20 + i * 16 + row * 4, 92 + row * 8,
                                 28 + i * 16 + row * 4, 98 + row * 8, 36 + i * 16 + row * 4),
                     b.boss ? kGold : kInk, 1.3, 0.6);
    b.Path("M18 100 Q22 88 36 86 L40 96 Q28 96 18 100 Z M94 100 Q90 88 76 86 L72 96 Q84 96 94 100 Z",
           Mix(b.robe, kInk, 0.3));
    Face(b, h, Mood::Stern, 56, b.draws.Between(0.55, 0.9));
    const std::string iron = b.boss ? Mix(kGold, "#4d5258", 0.35) : Mix("#4d5258", b.robe, 0.3);
    const double gear = b.boss ? 0 : b.draws.Next();
    if (gear < 0.4) {
        // A helmet with its brow band and neck flaps, a plume on the spike.
        b.Path(T("M35 52 Q34 26 56 23 Q78 26 77 52 L71 50 Q69 38 56 37 Q43 38 41 50 Z"), iron);
        b.Path(T("M33 50 L41 48 L41 64 L35 62 Z M79 50 L71 48 L71 64 L77 62 Z"), iron);
        b.Stroke(T("M36 42 Q56 34 76 42"), kGold, 2);
        b.Stroke(T("M35 52 Q34 26 56 23 Q70 24 76 38"), kInk, 2.4);
        b.Stroke(T("M56 23 L56 13"), kGold, 2.6);
        b.Path(T(fmt::format("M56 14 Q{:.0f} 4 {:.0f} 8 Q62 10 56 16 Z", 66 + b.draws.Between(0, 8),
                             72 + b.draws.Between(0, 6))),
               kCinnabar);
    } else if (gear < 0.6) {
        // A round iron helmet with a broad brim, a knob on its crown.
        b.Path(T("M38 44 Q38 22 56 20 Q74 22 74 44 Z"), iron);
        b.Path(T("M28 46 Q56 38 84 46 L84 50 Q56 42 28 50 Z"), Mix(iron, kInk, 0.3));
        b.Stroke(T("M28 48 Q56 40 84 48"), kInk, 1.8);
        b.Ellipse(h.X(56), 19, 2.6, 2.6, kGold);
        b.Stroke(T("M44 26 Q56 22 68 26"), Mix(iron, kPaper, 0.5), 1.2, 0.7);
    } else if (gear < 0.8) {
        // A soldier's cap of black gauze, tied behind.
        b.Path(T("M37 48 Q36 30 56 28 Q76 30 75 48 Q56 42 37 48 Z"), kInk);
        b.Path(T("M48 30 Q48 20 56 19 Q64 20 64 30 Z"), kInk);
        b.Stroke(T("M74 40 Q84 44 88 54 M74 42 Q80 50 78 60"), kInk, 2, 0.8);
    } else {
        // Bareheaded, the hair in a knot and a red band across the brow.
        Hair(b, h);
        b.Path(T("M38 42 Q56 36 74 42 L74 46 Q56 40 38 46 Z"), kCinnabar);
    }
}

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

// A lady: her hair dressed in one of four ways, her robe, her ornaments and her look her own. A lady who leads wears
// a phoenix crown, sits in a glow of her qi and meets the viewer with a hard eye under reddened lids.
void Lady(Brush& b) {
    static constexpr const char* kSilks[] = {"#9a4a6a", "#4a7a6a", "#3a5a8a", "#d8d4cc", "#6a4a8a", "#a9362a"};
    b.robe = Cloth(b, kSilks[size_t(b.draws.Next() * std::size(kSilks)) % std::size(kSilks)]);
    Bearing h = Hold(b, 0.45, 0, b.boss ? 0.5 : 0.2);
    h.moustache = false;
    h.jaw = std::min(h.jaw, 0.05);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    int style = int(b.draws.Next() * 4);
    // A lady who leads is crowned in one of four ways: a phoenix crown, a nun's lotus crown, the white hair of great
    // age under a circlet, or a fan of gold pins over a high coil.
    enum class Crown { None, Phoenix, Lotus, White, Pins } crown = Crown::None;
    if (b.boss) crown = Crown(1 + int(b.draws.Next() * 4) % 4);
    std::string hair = kInk;
    if (crown == Crown::Lotus) style = 1;
    if (crown == Crown::White) style = 2, hair = Mix("#ece8de", "#b8b4aa", b.draws.Between(0, 0.4));
    if (crown == Crown::Pins) style = 0;
    if (b.boss) Aura(b, b.draws.Chance(0.5) ? "#a9362a" : "#6a4a7a", 54);
    // Long hair falling behind the shoulders, loose hair longest.
    if (style == 2 || b.draws.Chance(0.3)) {
        const double fall = style == 2 ? 108 : 92;
        b.Path(T(fmt::format("M38 48 Q30 72 32 {0:.0f} Q35 {1:.0f} 40 {2:.0f} Q38 76 42 56 Z M74 48 Q82 72 80 {0:.0f} "
                             "Q77 {1:.0f} 72 {2:.0f} Q74 76 70 56 Z",
                             fall, fall + 4, fall - 2)),
               hair, 0.85);
    }
    Shoulders(b, false, h.turn);
    // Over the robe a breast band or a shawl of gauze thrown about the shoulders.
    if (b.draws.Chance(0.5)) {
        b.Path("M34 94 Q56 88 78 94 L78 100 Q56 94 34 100 Z", Mix(b.robe, kPaper, 0.5));
        b.Stroke("M34 97 Q56 91 78 97", b.boss ? kGold : Mix(b.robe, kInk, 0.4), 1.4, 0.8);
    } else {
        const std::string gauze = Mix(b.draws.Chance(0.5) ? "#e8a0b4" : "#a8c4d8", kPaper, 0.35);
        const double drift = b.draws.Between(-6, 6);
        b.Stroke(fmt::format("M16 112 Q18 90 36 86 Q56 96 76 86 Q96 90 {:.0f} {:.0f}", 100 + drift, 108 - drift), gauze,
                 5, 0.7);
    }
    b.skin = Mix(b.skin, "#ffffff", 0.35);
    const Mood mood = b.boss                           ? (b.draws.Chance(0.5) ? Mood::Stern : Mood::Fierce)
                      : b.elite && b.draws.Chance(0.4) ? Mood::Stern
                      : b.draws.Chance(0.45)           ? Mood::Calm
                                                       : Mood::Gentle;
    if (b.boss) {
        // Reddened lids under the brows.
        b.Shade(T("M42 50 Q48 46 54 51 Q48 53 42 50 Z M58 51 Q64 46 70 50 Q64 53 58 51 Z"), kCinnabar, 0.45);
    }
    Face(b, h, mood, 55, 0);
    if (mood != Mood::Gentle) b.Ellipse(h.X(56) + h.turn * 1.2, 68.5, 2.6, 1.3, kCinnabar, 0.9);
    // A flower-drop painted between the brows.
    if (b.boss || b.draws.Chance(0.35)) b.Path(T("M56 42 Q54 45 56 47 Q58 45 56 42 Z"), kCinnabar, 0.95);
    const std::string lock = Mix(hair, crown == Crown::White ? kInk : kPaper, 0.45);
    const double lean = b.draws.Between(-3, 3);
    switch (style) {
        case 0:
        case 1:
            b.Path(T("M38 55 Q33 30 56 28 Q79 30 74 55 Q71 40 60 37 Q52 42 44 41 Q40 46 38 55 Z"), hair);
            b.Stroke(T("M56 29 Q45 31 40 48"), Mix(hair, kPaper, 0.35), 1.4, 0.6);
            if (style == 0) {
                // The hair coiled high in two loops, one higher than the other.
                b.Path(T(fmt::format("M46 31 Q{0:.1f} 24 {1:.1f} 15 Q{2:.1f} 10 53 19 Q53 26 52 31 Z M58 31 Q58 22 "
                                     "{3:.1f} 12 Q{4:.1f} 11 76 19 Q73 27 66 31 Z",
                                     34 + lean, 37 + lean, 46 + lean, 66 + lean, 75 + lean)),
                       hair);
                b.Stroke(T(fmt::format("M43 25 Q{:.1f} 18 {:.1f} 15 M63 24 Q{:.1f} 16 {:.1f} 14", 41 + lean, 46 + lean,
                                       64 + lean, 70 + lean)),
                         lock, 1.2, 0.7);
            } else {
                // One high coil leaning to the side, wound round on itself.
                b.Path(T(fmt::format("M44 31 Q{0:.1f} 14 {1:.1f} 9 Q{2:.1f} 8 {3:.1f} 20 Q66 28 62 31 Z", 38 + lean * 2,
                                     52 + lean * 2, 70 + lean, 70 + lean)),
                       hair);
                b.Stroke(T(fmt::format("M50 26 Q{:.1f} 14 {:.1f} 14 Q{:.1f} 18 60 26", 46 + lean * 2, 58 + lean * 2,
                                       64 + lean)),
                         lock, 1.3, 0.7);
            }
            break;
        case 2:
            // Loose hair parted in the middle, falling before the shoulders, a chain of gold across the brow.
            b.Path(T("M38 56 Q32 30 56 27 Q80 30 74 56 Q72 40 57 34 Q56 38 55 34 Q40 40 38 56 Z"), hair);
            b.Path(T("M38 52 Q34 76 38 100 Q42 104 46 98 Q42 80 43 60 Z"), hair, 0.95);
            if (h.turn < 0.4) b.Path(T("M74 52 Q78 76 74 100 Q70 104 66 98 Q70 80 69 60 Z"), hair, 0.95);
            b.Stroke(T("M56 29 L56 34"), lock, 1, 0.7);
            b.Stroke(T("M42 42 Q56 47 70 42"), kGold, 1.3);
            b.Ellipse(h.X(56), 46.5, 1.6, 1.6, "#e8c547");
            break;
        default:
            // A fringe cut across the brow, the rest gathered in a low knot at the side.
            b.Path(T("M38 56 Q33 30 56 28 Q79 30 74 56 Q72 46 67 43 Q61 47 55 44 Q48 48 42 45 Q39 50 38 56 Z"), hair);
            b.Stroke(T("M46 34 Q44 40 45 46 M54 33 Q53 39 54 44 M62 34 Q63 40 62 45"), lock, 1.1, 0.6);
            b.Path(T(fmt::format("M68 34 Q{0:.1f} 24 {1:.1f} 30 Q{2:.1f} 40 72 40 Z", 76 + lean, 84 + lean, 82 + lean)),
                   hair);
            break;
    }
    // A gold hairpin with a string of pearls swinging from it, and a flower, a comb or earrings.
    if (crown == Crown::Phoenix) {
        // The phoenix crown: a gilt band, three rising plumes and red stones.
        b.Path(T("M38 36 Q56 22 74 36 L72 30 Q66 12 60 22 Q56 6 52 22 Q46 12 40 30 Z"), kGold);
        b.Stroke(T("M38 36 Q56 22 74 36"), kInk, 1.4, 0.8);
        for (const double x : {44.0, 56.0, 68.0}) b.Ellipse(h.X(x), x == 56 ? 24 : 29, 1.8, 1.8, kCinnabar);
        b.Stroke(T("M74 34 Q80 42 78 54 M38 34 Q32 42 34 54"), "#e8d9a0", 1);
        b.Ellipse(h.X(78), 55, 1.6, 1.6, kCinnabar);
        if (h.turn < 0.4) b.Ellipse(h.X(34), 55, 1.6, 1.6, kCinnabar);
    } else if (crown == Crown::Lotus) {
        // A nun's lotus crown of black lacquer on the coil, pierced by a jade pin.
        b.Path(T("M46 30 Q44 16 49 10 Q52 18 56 6 Q60 18 63 10 Q68 16 66 30 Q56 27 46 30 Z"), kInk);
        b.Stroke(T("M47 29 Q56 26 65 29"), kGold, 1.2);
        b.Stroke(T("M38 17 L74 23"), "#9cc2a4", 2.2);
    } else if (crown == Crown::White) {
        // A circlet of gold across the white hair, a red stone at the brow.
        b.Stroke(T("M39 42 Q56 34 73 42"), kGold, 2);
        b.Ellipse(h.X(56), 37.5, 2.2, 2.2, kCinnabar);
    } else if (crown == Crown::Pins) {
        // Gold pins fanned over the coil, each with a pearl, and tassels swinging at the sides.
        for (int i = 0; i < 5; ++i) {
            const double a = -2.5 + i * 0.22, x = 56 + 24 * std::cos(a), y = 30 + 24 * std::sin(a);
            b.Stroke(T(fmt::format("M56 30 L{:.1f} {:.1f}", x, y)), kGold, 1.5);
            b.Ellipse(h.X(x), y, 1.7, 1.7, i % 2 ? kCinnabar : "#f4efe4");
        }
        b.Stroke(T("M72 28 Q76 38 74 48 M40 28 Q36 38 38 48"), "#e8d9a0", 1);
        b.Ellipse(h.X(74), 49, 1.6, 1.6, kCinnabar);
    }
    if (b.boss) {
        // What she fights with: a red silk thread flung out from a needle, or a horsetail whisk.
        if (crown != Crown::Lotus && b.draws.Chance(0.5)) {
            b.Stroke("M92 100 Q70 92 80 76 Q92 62 76 54 Q60 46 70 34", kCinnabar, 1.4, 0.9);
            b.Stroke("M92 100 L98 106", "#c9ccd0", 1.4);
        } else {
            b.Stroke("M86 112 L92 70", "#6b4a2a", 3);
            for (int i = 0; i < 6; ++i)
                b.Stroke(fmt::format("M92 70 Q{:.0f} 54 {:.0f} {:.0f}", 90 + i * 1.6, 84.0 + i * 3, 40.0 + (i % 3) * 5),
                         "#f4efe4", 1.7);
        }
        return;
    }
    if (b.draws.Chance(0.6)) {
        b.Stroke(T("M56 26 L76 17"), kGold, 1.8);
        b.Stroke(T("M75 18 Q76 24 75 31"), "#e8d9a0", 1);
        for (int i = 0; i < 3; ++i) b.Ellipse(h.X(75.3 - i * 0.3), 22 + i * 4, 1.3, 1.3, "#f4efe4");
    }
    const double ornament = b.draws.Next();
    if (ornament < 0.4) {
        const std::string flower = b.draws.Chance(0.5) ? kCinnabar : "#e8a0b4";
        for (int i = 0; i < 5; ++i) {
            const double t = i * 1.2566;
            b.Ellipse(h.X(40) + 3.5 * std::cos(t), 30 + 3.5 * std::sin(t), 2.6, 2.6, flower);
        }
        b.Ellipse(h.X(40), 30, 1.4, 1.4, kGold);
    } else if (ornament < 0.7) {
        b.Path(T("M40 34 Q46 28 54 30 L53 33 Q46 32 41 36 Z"), kGold, 0.9);
    } else {
        // Jade drops hanging from the ears.
        b.Stroke(T("M40 59 L40 66"), kGold, 0.9);
        b.Ellipse(h.X(40), 67.5, 1.7, 2.2, "#7ab08a");
    }
}

void Bandit(Brush& b) {
    static constexpr const char* kRags[] = {"#8a6234", "#5a4a3a", "#4a5a4a", "#7a4a3a"};
    b.robe = Cloth(b, kRags[size_t(b.draws.Next() * std::size(kRags)) % std::size(kRags)]);
    const Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    // A chief's broad saber over the shoulder.
    if (b.boss) {
        b.Path("M6 92 Q40 60 92 40 Q104 38 100 48 Q50 66 14 100 Z", "#8a9096");
        b.Stroke("M92 40 L106 34", "#3a2a1c", 5);
    }
    Shoulders(b, false, h.turn);
    // And a wolf's fur over his shoulders.
    if (b.boss)
        b.Path(
            "M10 116 Q10 92 30 86 L36 92 L42 86 L48 94 L56 88 L64 94 L70 86 L76 92 L82 86 Q102 92 102 116 L90 "
            "104 L22 104 Z",
            "#7a6a5a");
    Face(b, h, Mood::Fierce, 54, 0.85);
    // Stubble: a grey wash over the jaw, pricked with short strokes.
    b.Path(T("M42 62 Q44 74 56 76 Q68 74 70 62 Q66 70 56 71 Q46 70 42 62 Z"), kInk, 0.28);
    for (int i = 0; i < 7; ++i) {
        const double x = 45 + i * 3.6, y = 69 + std::sin(i * 1.3) * 1.5 + (i == 0 || i == 6 ? -3 : 0);
        b.Stroke(T(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f}", x, y, x + 0.6, y + 2.2)), kInk, 0.9, 0.7);
    }
    if (b.boss || b.draws.Chance(0.5)) Beard(b, h, kInk, 4 + b.draws.Between(0, 6));
    const double gear = b.draws.Next();
    if (gear < 0.55) {
        // The headcloth tied low on the brow, knotted at the side, its ends flying.
        const std::string cloth = Mix(b.robe, b.draws.Chance(0.5) ? "#2b2118" : "#7a2a24", 0.55);
        b.Path(T("M35 48 Q32 26 56 25 Q80 26 77 48 Q70 41 56 41 Q42 41 35 48 Z"), cloth);
        b.Stroke(T("M35 48 Q42 40 56 40 Q70 40 77 47"), kInk, 2.6);
        b.Stroke(T("M40 34 Q52 30 70 34"), Mix(cloth, kInk, 0.5), 1.6, 0.7);
        b.Path(T("M74 38 Q80 34 84 38 Q82 44 76 44 Z"), cloth);
        const double fly = b.draws.Between(-6, 6);
        b.Stroke(T(fmt::format("M82 40 Q92 {:.0f} 98 {:.0f}", 38 + fly, 50 + fly)), cloth, 4.2);
        b.Stroke(T(fmt::format("M81 42 Q88 {:.0f} 90 {:.0f}", 50 + fly, 60 + fly)), cloth, 3.4);
    } else if (gear < 0.8) {
        // A shaven scalp, a tail of hair left at the crown.
        b.Path(T("M38 50 Q36 28 56 27 Q76 28 74 50 Q56 42 38 50 Z"), Mix(b.skin, "#5a5a5a", 0.35));
        b.Stroke(T("M38 50 Q36 28 56 27 Q72 28 74 44"), kInk, 2.4);
        b.Stroke(T(fmt::format("M58 28 Q70 {:.0f} 80 {:.0f}", 18 + b.draws.Between(0, 6), 30 + b.draws.Between(0, 10))),
                 kInk, 3.4);
    } else {
        // Wild hair held back by a band.
        b.Path(T("M34 52 L32 34 L40 36 L42 26 L50 30 L56 22 L62 30 L70 26 L72 36 L80 34 L78 52 Q70 40 56 40 Q42 40 "
                 "34 52 Z"),
               kInk);
        b.Path(T("M36 44 Q56 38 76 44 L76 48 Q56 42 36 48 Z"), Mix(b.robe, kCinnabar, 0.5));
    }
    if (b.draws.Chance(0.5)) {
        b.Path(T("M43 49 Q49 45 55 49 Q54 56 49 57 Q44 56 43 49 Z"), kInk);
        b.Stroke(T("M36 44 L72 60"), kInk, 1.3);
    } else if (b.draws.Chance(0.5)) {
        b.Stroke(T("M64 46 L70 60"), kCinnabar, 1.6, 0.8);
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

// An open folding fan held before the chest, its ribs and a few strokes of a landscape on its leaf.
void Fan(Brush& b, double px, double py, double from, double to, double reach, std::string_view leaf) {
    std::string d = fmt::format("M{:.1f} {:.1f} ", px + 8 * std::cos(from), py + 8 * std::sin(from));
    for (int i = 0; i <= 8; ++i) {
        const double a = from + (to - from) * i / 8;
        d += fmt::format("L{:.1f} {:.1f} ", px + reach * std::cos(a), py + reach * std::sin(a));
    }
    d += fmt::format("L{:.1f} {:.1f} Z", px + 8 * std::cos(to), py + 8 * std::sin(to));
    b.Path(d, leaf);
    std::string ribs;
    for (int i = 0; i <= 8; ++i) {
        const double a = from + (to - from) * i / 8;
        ribs +=
            fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} ", px, py, px + reach * std::cos(a), py + reach * std::sin(a));
    }
    b.Stroke(ribs, Mix(leaf, kInk, 0.5), 0.8, 0.6);
    const double mid = (from + to) / 2, r = reach * 0.72;
    b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", px + r * std::cos(from + 0.3),
                         py + r * std::sin(from + 0.3), px + (r + 6) * std::cos(mid), py + (r + 6) * std::sin(mid),
                         px + r * std::cos(to - 0.3), py + r * std::sin(to - 0.3)),
             kInk, 1.6, 0.6);
    b.Stroke(d, kInk, 1.2, 0.8);
}

// A fist wound in cloth strips, raised before the body.
void Fist(Brush& b, double cx, double cy, double size, std::string_view wrap) {
    b.Outlined(cx, cy, size, size * 0.85, b.skin);
    for (int i = 0; i < 3; ++i)
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", cx - size, cy - size * 0.3 + i * size * 0.4,
                             cx, cy - size * 0.1 + i * size * 0.4, cx + size, cy - size * 0.4 + i * size * 0.4),
                 wrap, size * 0.32, 0.9);
    b.Stroke(fmt::format("M{:.1f} {:.1f} L{:.1f} {:.1f} M{:.1f} {:.1f} L{:.1f} {:.1f}", cx - size * 0.3,
                         cy - size * 0.8, cx - size * 0.3, cy - size * 0.4, cx + size * 0.2, cy - size * 0.8,
                         cx + size * 0.2, cy - size * 0.4),
             kInk, 1, 0.7);
}

// A scholar in a soft cap or a square kerchief, with a fan, a scroll or a book; the learned who lead wear a tall cap
// pinned with jade and hold their fan wide.
void Scholar(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.5) ? "#4f7a6a" : "#c8ccc4");
    Bearing h = Hold(b, 0.55, 0.05, b.boss ? 0.9 : 0.6);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#7a9ab0", 54);
    Shoulders(b, false, h.turn);
    // The dark band of a scholar's collar.
    b.Stroke(T("M40 84 L56 102 L72 84"), Mix(b.robe, kInk, 0.7), 3, 0.8);
    Face(b, h, b.draws.Chance(0.6) ? Mood::Calm : Mood::Gentle, 54, b.draws.Between(0.1, 0.4));
    if (h.age > 0.5) Beard(b, h, kInk, 4 + h.age * 8);
    Hair(b, h, kInk, false);
    if (b.boss) {
        b.Path(T("M44 36 L46 14 Q56 10 66 14 L68 36 Q56 32 44 36 Z"), kInk);
        b.Stroke(T("M46 20 Q56 16 66 20"), kGold, 1.6);
        b.Stroke(T("M34 24 L78 28"), "#9cc2a4", 2.6);
        b.Ellipse(h.X(78), 28, 2, 2, "#9cc2a4");
    } else if (b.draws.Chance(0.5)) {
        // The soft cap of black gauze, its two ribbons hanging behind.
        b.Path(T("M38 42 L40 26 L72 26 L74 42 Q56 36 38 42 Z"), kInk);
        b.Stroke(T("M40 26 L72 26"), Mix(kInk, kPaper, 0.4), 1.2, 0.8);
        b.Stroke(T(fmt::format("M72 32 Q84 {:.0f} 88 {:.0f}", 36 + b.draws.Between(0, 6), 52 + b.draws.Between(0, 8))),
                 kInk, 3);
        b.Stroke(T("M38 34 Q28 40 26 54"), kInk, 3, h.turn > 0 ? 0.4 : 1);
    } else {
        // A square kerchief folded high over the topknot.
        b.Path(T("M38 42 Q36 32 42 22 L70 22 Q76 32 74 42 Q56 36 38 42 Z"), Mix(b.robe, kInk, 0.55));
        b.Stroke(T("M42 22 L70 22 M56 22 L56 38"), kInk, 1.4, 0.7);
    }
    const double held = b.draws.Next();
    if (b.boss || held < 0.45) {
        Fan(b, 38, 108, -2.6, -1.0, b.boss ? 28 : 24, Mix(kPaper, b.robe, 0.15));
    } else if (held < 0.75) {
        // A scroll tied with a red cord, held in the crook of the arm.
        b.Stroke("M60 106 L86 86", kInk, 9, 0.9);
        b.Stroke("M60 106 L86 86", "#efe6d8", 7);
        b.Stroke("M71 98 L75 94", kCinnabar, 2.4);
        b.Ellipse(87, 85, 3.4, 3.4, "#6b4a2a");
    } else {
        // A thread-bound book.
        b.Path("M62 92 L86 88 L88 108 L64 110 Z", "#3a4a5a");
        b.Stroke("M63 94 L86 90 M63 100 L87 96 M64 106 L87 102", "#efe6d8", 0.8, 0.7);
        b.Path("M76 92 L83 91 L83 99 L76 100 Z", "#efe6d8");
    }
}

// An elder: white hair in a knot, long white brows that droop past the eyes, a beard to the chest and the lines of
// his years. Elders who lead sit in their qi, capped in jade, and hold a staff, a flute or a serpent-headed cane.
void Elder(Brush& b) {
    static constexpr const char* kRobes[] = {"#4a5a7a", "#6a5a4a", "#3a5a4a", "#7a3a2a", "#d8d4cc"};
    b.robe = Cloth(b, kRobes[size_t(b.draws.Next() * std::size(kRobes)) % std::size(kRobes)]);
    Bearing h = Hold(b, 0.5, 0.75, 1);
    // White with age, or still streaked with the grey of his prime.
    const std::string white = Mix("#f1ede4", "#5a5854", b.draws.Chance(0.35) ? b.draws.Between(0.45, 0.7) : 0.1);
    h.moustache = true;
    h.whiskers = white;
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, b.draws.Chance(0.5) ? "#7a9ab0" : "#8a6a9a", 54);
    Shoulders(b, false, h.turn);
    const double mood = b.draws.Next();
    Face(b, h,
         mood < 0.3    ? Mood::Closed
         : mood < 0.55 ? Mood::Calm
         : b.boss      ? (mood < 0.8 ? Mood::Stern : Mood::Fierce)
                       : Mood::Stern,
         54, b.draws.Between(0.2, 0.7));
    const double cap = b.boss ? b.draws.Next() : 1;
    Hair(b, h, white, cap >= 0.5);
    // The brows, long and drooping past the corners of the eyes.
    const double droop = b.draws.Between(0, 6);
    b.Stroke(T(fmt::format("M52 44 Q44 42 40 47 Q37 {:.0f} 35 {:.0f}", 50 + droop * 0.5, 52 + droop)), white, 3.2);
    b.Stroke(T(fmt::format("M60 44 Q68 42 72 47 Q75 {:.0f} 77 {:.0f}", 50 + droop * 0.5, 52 + droop)), white, 2.8);
    // The long beard, in strands.
    const double length = b.draws.Between(22, 34);
    b.Path(T(fmt::format("M43 64 Q46 74 52 76 Q56 78 60 76 Q66 74 69 64 Q70 84 62 {:.0f} Q56 {:.0f} 52 {:.0f} "
                         "Q42 84 43 64 Z",
                         70 + length, 80 + length, 70 + length)),
           white, 0.95);
    for (int i = 0; i < 4; ++i)
        b.Stroke(T(fmt::format("M{:.0f} 72 Q{:.0f} {:.0f} {:.0f} {:.0f}", 49 + i * 4.5, 48.0 + i * 5, 70 + length * 0.5,
                               51 + i * 3.5, 68 + length)),
                 Mix(white, kInk, 0.3), 0.9, 0.6);
    if (!b.boss) return;
    if (cap < 0.25) {
        // A crown of jade over the knot, pinned in gold.
        b.Path(T("M48 30 Q48 18 56 17 Q64 18 64 30 Q56 27 48 30 Z"), "#7ab08a");
        b.Stroke(T("M40 22 L72 26"), kGold, 1.8);
    } else if (cap < 0.5) {
        // A master's tall cap of black gauze, ribbons behind.
        b.Path(T("M40 40 Q38 24 44 16 L68 16 Q74 24 72 40 Q56 34 40 40 Z"), kInk);
        b.Stroke(T("M44 16 L68 16"), kGold, 1.4);
        b.Stroke(T("M72 30 Q84 34 88 48"), kInk, 2.6);
    }
    const double held = b.draws.Next();
    if (held < 0.35) {
        // A staff of old wood with a gourd tied below its knob.
        b.Stroke("M92 116 L86 18", "#5a4030", 4);
        b.Ellipse(86, 18, 4, 4, "#5a4030");
        b.Ellipse(94, 40, 4, 5, "#c98a3a");
        b.Ellipse(94, 32, 2.6, 3, "#c98a3a");
    } else if (held < 0.65) {
        // A jade flute held across the chest.
        b.Stroke("M30 96 L80 86", "#7ab08a", 4);
        b.Stroke("M40 100 L40 100.1 M50 98 L50 98.1 M60 95.6 L60 95.7", kInk, 1.6);
        b.Stroke("M80 86 Q84 92 82 100", kCinnabar, 1.4);
    } else {
        // A cane whose head is a serpent's.
        b.Stroke("M90 116 Q84 70 90 34", "#3a3430", 3.6);
        b.Path("M90 34 Q98 26 96 20 Q88 16 84 24 Q84 32 90 34 Z", "#4a6a3a");
        b.Ellipse(91, 23, 1.2, 1.2, "#e8c547");
        b.Stroke("M85 22 L80 20 M80 20 L78 18 M80 20 L78 22", kCinnabar, 0.9);
    }
}

// A brawler, stripped to the waist: broad shoulders in their muscles, a headband, fists wound in cloth raised before
// him. A master of the fist wears gold at the wrists and burns with his qi.
void Brawler(Brush& b) {
    b.skin = Mix(b.skin, "#b07850", 0.35);
    const Bearing h = Hold(b, 0.5, 0.1, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#c9643a", 56);
    Shoulders(b, true);
    // The muscles of the shoulders and chest.
    const std::string muscle = Mix(b.skin, "#6a3a22", 0.5);
    b.Shade("M12 112 Q14 92 30 88 Q38 96 32 108 Z M100 112 Q98 92 82 88 Q74 96 80 108 Z", muscle, 0.45);
    b.Stroke("M22 100 Q28 90 38 90 M90 100 Q84 90 74 90 M40 96 Q48 100 54 96 M58 96 Q64 100 72 96", kInk, 1.6, 0.6);
    // A sash round the waist.
    b.Path("M8 116 Q20 106 34 106 L40 116 Z M104 116 Q92 106 78 106 L72 116 Z", b.robe);
    Face(b, h, Mood::Fierce, 56, 1);
    const std::string band = Mix(b.robe, kCinnabar, 0.5);
    if (b.draws.Chance(0.5)) {
        // A shaven head, its dome in the skin's wash.
        b.Path(T("M40 50 Q38 30 56 29 Q74 30 72 50 Q56 42 40 50 Z"), b.skin);
        b.Stroke(T("M40 50 Q38 30 56 29 Q70 30 72 44"), kInk, 2.4);
    } else {
        b.Path(T("M40 42 Q42 32 56 32 Q70 32 72 42 Q56 38 40 42 Z"), kInk);
        b.Path(T("M50 33 Q50 24 56 24 Q62 24 62 33 Z"), kInk);
    }
    b.Path(T("M38 44 Q56 38 74 44 L74 50 Q56 44 38 50 Z"), band);
    b.Stroke(T(fmt::format("M38 46 Q30 {:.0f} 26 {:.0f}", 44 + b.draws.Between(0, 8), 56 + b.draws.Between(0, 8))),
             band, 3);
    if (b.draws.Chance(0.4)) b.Stroke(T("M62 52 L68 64"), kCinnabar, 1.5, 0.8);
    const std::string wrap = b.boss ? kGold : "#efe6d8";
    const double raise = b.draws.Between(0, 6);
    Fist(b, 38, 90 - raise, 10, wrap);
    Fist(b, 75, 93 + raise * 0.5, 9, wrap);
}

// A poisoner: a sickly green in the skin, a hood, a mask of cloth over the mouth, vials of venom at the side and a
// fume rising from them. The masters of venom wear a skull and sit in a green miasma.
void Poisoner(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.5) ? "#2f5e46" : "#4a3a5a");
    b.skin = Mix(b.skin, "#9cb08a", b.draws.Between(0.3, 0.55));
    const Bearing h = Hold(b, 0.5, 0.2, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#6ab04a", 54);
    Shoulders(b, false, h.turn);
    Face(b, h, b.draws.Chance(0.6) ? Mood::Fierce : Mood::Stern, 54, b.draws.Between(0.2, 0.6));
    // Green lips and dark rings round the eyes.
    b.Shade(T("M42 55 Q48 58 54 55 Q48 60 42 55 Z M58 55 Q64 58 70 55 Q64 60 58 55 Z"), "#3a5a3a", 0.5);
    if (b.draws.Chance(0.5)) {
        b.Path(T("M30 84 Q28 28 56 24 Q84 28 82 84 L72 80 Q74 40 56 38 Q38 40 40 80 Z"), b.robe);
        b.Stroke(T("M40 80 Q38 40 56 38 Q74 40 72 80"), kInk, 1.6, 0.7);
    } else {
        Hair(b, h, "#2a3a2a", false);
        b.Path(T("M38 40 Q56 32 74 40 L74 46 Q56 38 38 46 Z"), "#4a6a3a");
    }
    if (b.draws.Chance(0.5)) b.Path(T("M40 62 Q56 70 72 62 L70 76 Q56 82 42 76 Z"), "#5f8a4a", 0.85);
    // The vials at the side, stoppered in red, and the venom's fume.
    const int vials = 2 + int(b.draws.Next() * 2);
    for (int i = 0; i < vials; ++i) {
        const double x = 68 + i * 7, y = 92 - (i % 2) * 5;
        b.Path(fmt::format("M{0:.0f} {1:.0f} Q{2:.0f} {3:.0f} {0:.0f} {4:.0f} Q{5:.0f} {3:.0f} {6:.0f} {1:.0f} Z",
                           x - 3, y - 6, x - 6, y + 4, y + 8, x + 6, x + 3),
               i % 2 ? "#6ab04a" : "#8a6aa0");
        b.Stroke(fmt::format("M{0:.0f} {1:.0f} L{2:.0f} {1:.0f}", x - 3, y - 6, x + 3), kCinnabar, 2.4);
    }
    b.Stroke(fmt::format("M76 84 Q{:.0f} 74 82 66 Q76 58 86 48", 88 + b.draws.Between(-4, 4)), "#9cc24a", 2.2, 0.6);
    if (b.boss) {
        // A skull hung at the breast.
        b.Outlined(36, 100, 6, 6, "#e9e3d6");
        b.Ellipse(34, 99, 1.6, 1.8, kInk);
        b.Ellipse(38.5, 99, 1.6, 1.8, kInk);
        b.Stroke("M33 104 L39 104", kInk, 1);
    }
}

// An assassin: a hood drawn low, the face masked below the eyes, a blade held ready. The eyes are all that show:
// narrow, pale or, in those who lead, red; a leader holds two blades crossed and bears a scar over the mask.
void Assassin(Brush& b) {
    b.robe = Cloth(b, "#1f2226");
    Bearing h = Hold(b, 0.55, 0, 0.5);
    h.eyes = Bearing::Eyes::Narrow;
    h.moustache = false;
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    const double grip = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M40 94 L{:.0f} 62", 46 + grip), "#8a8e93", 3);
    if (b.boss) b.Stroke(fmt::format("M74 96 L{:.0f} 62", 66 - grip), "#8a8e93", 3);
    Shoulders(b, false, h.turn);
    Face(b, h, Mood::Stern, 54, 0.4);
    // The mask across the face below the eyes, its knot at the side.
    const std::string mask = b.draws.Chance(0.7) ? Mix(b.robe, kInk, 0.3) : std::string("#7a2a24");
    b.Path(T("M38 58 Q56 54 74 58 L73 74 Q56 82 39 74 Z"), mask);
    b.Stroke(T("M38 58 Q56 54 74 58"), kInk, 1.6, 0.8);
    // The hood, drawn low over the brow.
    b.Path(T("M30 86 Q26 24 56 20 Q86 24 82 86 L73 80 Q74 44 56 43 Q38 44 39 80 Z"), b.robe);
    b.Stroke(T("M39 80 Q38 44 56 43 Q74 44 73 80"), Mix(b.robe, kPaper, 0.3), 1.4, 0.7);
    b.Stroke(T("M56 20 Q70 16 80 22"), b.robe, 4);
    const std::string shine = b.boss ? "#e04a3a" : kPaper;
    b.Ellipse(h.X(48.8), 53.6, 1.6, 1.4, shine);
    b.Ellipse(h.X(63.2), 53.6, 1.6 * (1 - 0.25 * h.turn), 1.4, shine);
    if (b.boss) b.Stroke(T("M44 44 L66 72"), kCinnabar, 1.6, 0.85);
    // The hilt in the hand.
    b.Outlined(40 + grip * 0.2, 94, 5, 4, b.skin);
    b.Stroke(fmt::format("M{0:.0f} 98 L{1:.0f} 90", 34 + grip * 0.2, 46 + grip * 0.2), kGold, 2);
}

// A lord: an official's hat of black gauze with its stiff wings, a round collar embroidered in gold over a rich robe
// and a jade belt. A lord who rules wears a gilt crown strung with pearls, and his collar bears a dragon.
void Lord(Brush& b) {
    b.robe = Cloth(b, b.draws.Chance(0.6) ? "#9a3024" : "#2f4a7a");
    const Bearing h = Hold(b, 0.5, 0.3, 0.9);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, kGold, 54);
    Shoulders(b, false, h.turn);
    // The round collar and its embroidered band, and the square of rank on the breast.
    b.Path(T("M42 84 Q56 94 70 84 L72 88 Q56 100 40 88 Z"), kGold, 0.9);
    b.Path("M44 98 L68 98 L68 116 L44 116 Z", Mix(b.robe, kGold, 0.4), 0.9);
    b.Stroke("M44 98 L68 98 L68 116 L44 116 Z", kGold, 1.4);
    if (b.boss)
        b.Stroke("M48 112 Q52 102 56 108 Q60 114 64 104", kGold, 1.8);
    else
        b.Outlined(56, 106, 4, 4, kCinnabar);
    b.Stroke("M14 112 Q56 120 98 112", "#7ab08a", 3);
    Face(b, h, Mood::Stern, 55);
    Beard(b, h, kInk, 8 + b.draws.Between(0, 10));
    Hair(b, h, kInk, false);
    if (b.boss) {
        b.Path(T("M40 38 L42 20 L49 28 L56 14 L63 28 L70 20 L72 38 Q56 34 40 38 Z"), kGold);
        b.Stroke(T("M40 38 Q56 34 72 38"), kInk, 1.6);
        b.Ellipse(h.X(56), 26, 2.4, 2.4, kCinnabar);
        for (const double x : {38.0, 74.0}) {
            b.Stroke(T(fmt::format("M{0:.0f} 36 L{0:.0f} 52", x)), "#e8d9a0", 0.9);
            b.Ellipse(h.X(x), 54, 1.6, 1.6, "#f4efe4");
        }
        return;
    }
    // The hat, and its two wings standing straight out or curling up at the ends.
    b.Path(T("M40 42 L41 26 Q56 20 71 26 L72 42 Q56 38 40 42 Z"), kInk);
    b.Path(T("M50 26 Q50 16 56 15 Q62 16 62 26 Z"), kInk);
    const double curl = b.draws.Chance(0.5) ? 0 : 6;
    b.Stroke(T(fmt::format("M42 34 L14 {:.0f} L12 {:.0f} M70 34 L98 {:.0f} L100 {:.0f}", 33 - curl * 0.3, 33 - curl,
                           33 - curl * 0.3, 33 - curl)),
             kInk, 2.8);
}

// A beggar: tangled hair with strands standing loose, a face smudged with dirt, rags patched and stitched, a staff of
// bamboo and a gourd of wine. The chief of the beggars holds his green staff forth.
void Beggar(Brush& b) {
    b.robe = Cloth(b, "#8a7446");
    const Bearing h = Hold(b, 0.5, 0.3, 1);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    if (b.boss) Aura(b, "#7ab08a", 54);
    const std::string staff = b.boss ? "#4a8a4a" : "#8a7a4a";
    if (!b.boss) b.Stroke("M94 116 L84 16", staff, 3.6);
    Shoulders(b, false, h.turn);
    // Patches of other cloth stitched over the rags, and a torn hem.
    const std::string patch = Mix(b.robe, b.draws.Chance(0.5) ? "#5a6a7a" : "#7a4a3a", 0.5);
    b.Path("M22 96 L36 94 L37 107 L23 108 Z M72 100 L88 98 L88 111 L73 112 Z", patch);
    b.Stroke("M22 96 L36 94 L37 107 L23 108 Z M72 100 L88 98 L88 111 L73 112 Z", kInk, 0.9, 0.8);
    b.Stroke("M24 99 L27 97 M30 106 L33 104 M75 103 L78 101 M82 109 L85 107", kInk, 0.7, 0.7);
    b.Stroke("M40 110 L44 104 L48 112 L52 104", Mix(b.robe, kInk, 0.5), 1.4, 0.7);
    Face(b, h, b.draws.Chance(0.5) ? Mood::Closed : Mood::Calm, 54, b.draws.Between(0.3, 0.7));
    b.Shade(T("M44 60 Q48 64 52 60 Q48 66 44 60 Z M62 62 Q66 66 70 62 Q66 68 62 62 Z"), "#6a5a40", 0.35);
    // The tangled hair: a mass of ink, and strands flying loose from it.
    const std::string hair = Mix("#3a3430", "#8a8478", h.age > 0.7 ? 0.6 : 0);
    b.Path(T("M36 54 Q30 30 44 30 Q50 22 58 28 Q70 22 74 34 Q82 40 76 54 Q72 40 56 40 Q44 40 36 54 Z"), hair);
    for (int i = 0; i < 7; ++i) {
        const double a = -2.8 + i * 0.42, r = 24;
        const double x = 56 + r * std::cos(a), y = 46 + r * std::sin(a) * 0.8, flick = b.draws.Between(-5, 5);
        b.Stroke(T(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", x, y, x + std::cos(a) * 5 + flick,
                               y + std::sin(a) * 5, x + std::cos(a) * 9, y + std::sin(a) * 8 + flick)),
                 hair, 1.6, 0.8);
    }
    Beard(b, h, hair, 3 + h.age * 6);
    // The gourd, red-lacquered for the chief.
    const std::string gourd = b.boss ? "#b8412c" : "#c98a3a";
    b.Ellipse(32, 96, 7, 8, gourd);
    b.Ellipse(32, 84, 4.5, 5, gourd);
    b.Stroke("M32 78 L32 74", kCinnabar, 2);
    b.Stroke("M28 88 L36 88", kInk, 1.2, 0.8);
    if (b.boss) {
        b.Stroke("M36 112 L96 28", staff, 4.2);
        b.Stroke("M56 84 L58 81 M72 62 L74 59 M86 42 L88 39", Mix(staff, kInk, 0.5), 2.2);
    }
}

// A nomad of the steppe or the western lands: a hat of fur, of felt or a turban, a ruddy face with high cheekbones,
// a beard and a fur over the shoulders.
void Nomad(Brush& b) {
    b.robe = Cloth(b, "#8a5a3a");
    b.skin = Mix(b.skin, "#b07850", b.draws.Between(0.25, 0.45));
    Bearing h = Hold(b, 0.5, 0.2, 0.8);
    const auto T = [&](std::string_view d) { return h.Turned(d); };
    Shoulders(b, false, h.turn);
    const std::string fur = Mix("#8a6a4a", "#e9dcc4", b.draws.Between(0, 0.8));
    // The fur across the shoulders, its edge in tufts.
    std::string edge = "M14 98 ";
    for (int i = 0; i <= 12; ++i)
        edge += fmt::format("L{:.1f} {:.1f} ", 14.0 + i * 7, (i % 2 ? 92.0 : 96.0) - std::sin(i * 0.26) * 8);
    b.Path(edge + "L98 112 Q56 104 14 112 Z", fur);
    Face(b, h, b.draws.Chance(0.7) ? Mood::Stern : Mood::Fierce, 56, b.draws.Between(0.6, 0.95));
    b.Ellipse(h.X(44), 62, 3.5, 2.2, "#c9643a", 0.2);
    b.Ellipse(h.X(68), 62, 3.5, 2.2, "#c9643a", 0.2);
    Beard(b, h, Mix("#5a3a22", kInk, b.draws.Next()), 6 + b.draws.Between(0, 8));
    const double hat = b.draws.Next();
    if (hat < 0.45) {
        // A round cap of fur with a brim of long tufts and its ear flaps.
        b.Path(T("M36 44 Q34 16 56 14 Q78 16 76 44 Q56 38 36 44 Z"), Mix(b.robe, kInk, 0.3));
        std::string brim = "M30 50 ";
        for (int i = 0; i <= 10; ++i)
            brim += fmt::format("L{:.1f} {:.1f} ", 30 + i * 5.2, (i % 2 ? 34.0 : 38.0) - std::sin(i * 0.314) * 4);
        b.Path(T(brim + "L82 50 Q56 42 30 50 Z"), fur);
        b.Path(T("M30 48 Q28 62 34 70 L40 66 Q38 56 38 48 Z M82 48 Q84 62 78 70 L72 66 Q74 56 74 48 Z"), fur);
        b.Stroke(T("M30 50 Q56 42 82 50"), Mix(fur, kInk, 0.5), 1.6, 0.8);
    } else if (hat < 0.75) {
        // A tall hat of felt, pointed, its brim turned up in fur.
        b.Path(T("M38 44 Q40 20 56 6 Q72 20 74 44 Z"), Mix(b.robe, "#a9362a", 0.5));
        b.Path(T("M34 48 Q56 36 78 48 L78 40 Q56 30 34 40 Z"), fur);
        b.Stroke(T("M56 6 Q64 4 68 10"), kGold, 1.6);
    } else {
        // A turban wound round, a jewel at its front.
        b.Path(T("M34 46 Q30 20 56 18 Q82 20 78 46 Q56 38 34 46 Z"), "#efe6d8");
        b.Stroke(T("M36 40 Q56 30 76 40 M38 32 Q56 22 74 32"), "#c9a04a", 1.6);
        b.Ellipse(h.X(56), 30, 3, 3, kCinnabar);
    }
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
    double shrink = 0;
    for (const Point& bead : kTail) {
        b.Outlined(bead.x, bead.y, 9 - shrink * 0.6, 8 - shrink * 0.5, shell);
        shrink += 1;
    }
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
