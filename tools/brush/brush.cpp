/*
 * Turns a Frame into the text of an SVG picture: the kind picks layout and canvas, the motif the
 * shape stamped on it, the tint its ink and the name its random values. DrawFrame checks the
 * request, looks up the mark, works out the progress through the sequence and collects shapes in a
 * body, which Document wraps with the shared filter and gradient. Only the table of marks outlives
 * a call. The random values start afresh from the name each time, so equal requests give equal
 * text and the frames of a sequence fit together.
 */
#include "brush.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <numbers>

#include <fmt/format.h>

namespace brush {

namespace {

constexpr double kPi = std::numbers::pi;

// A mark of a motif at a point: its size, its turn in degrees and its opacity.
using Mark =
    std::function<std::string(double x, double y, double size, double turn, double opacity, const std::string& ink)>;

// The body is drawn around the origin with its size as the reach. SVG applies the rightmost
// transform first, so the shape turns about its own centre and is then moved into place. Since y
// points down, a positive turn is clockwise.
std::string Turned(double x, double y, double turn, const std::string& body) {
    return fmt::format(R"~(<g transform="translate({:.1f} {:.1f}) rotate({:.1f})">{}</g>)~", x, y, turn, body);
}

// Two arcs over the same two end points, both bulging upwards. The inner radii, 0.8 s and 0.55 s,
// are too small to span a chord of 2 s, so SVG scales both by 1.25 to s and about 0.69 s. The
// blade is thus about 0.31 s thick in the middle and runs to a point at both ends.
std::string Crescent(double s, const std::string& ink, double o) {
    return fmt::format(R"~(<path d="M{:.1f} 0 A{:.1f} {:.1f} 0 1 1 {:.1f} 0 A{:.1f} {:.1f} 0 1 0 {:.1f} 0 Z" )~"
                       R"~(fill="{}" opacity="{:.2f}"/>)~",
                       -s, s, s, s, s * 0.8, s * 0.55, -s, ink, o);
}

// Built on the first call and shared from then on, so references to its entries stay valid. The
// transparent comparison lets a lookup use other string types without making a std::string. A new
// motif needs only an entry here, as long as it draws around the given point and keeps its shape
// in proportion to the size.
const std::map<std::string, Mark, std::less<>>& Marks() {
    static const std::map<std::string, Mark, std::less<>> marks{
        {"blade", [](double x, double y, double s, double a, double o,
                     const std::string& ink) { return Turned(x, y, a, Crescent(s, ink, o)); }},
        {"palm",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             std::string body = fmt::format(R"~(<ellipse rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)~",
                                            s * 0.7, s * 0.8, ink, o);
             // Subtracting 1.5 centres the four fingers: they stand at -0.57, -0.19, 0.19 and 0.57
             // times s.
             for (int f = 0; f < 4; ++f)
                 body += fmt::format(R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" )~"
                                     R"~(opacity="{:.2f}"/>)~",
                                     (f - 1.5) * s * 0.38, -s * 1.05, s * 0.14, s * 0.34, ink, o);
             return Turned(x, y, a, body);
         }},
        {"fist",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             std::string points;
             // Sixteen corners, 22.5 degrees apart, lie in turn at the full radius and at 0.42 of
             // it, which gives a star of eight points.
             for (int k = 0; k < 16; ++k) {
                 const double r = k % 2 ? s * 0.42 : s, t = k * kPi / 8;
                 points += fmt::format("{:.1f},{:.1f} ", r * std::cos(t), r * std::sin(t));
             }
             return Turned(x, y, a,
                           fmt::format(R"~(<polygon points="{}" fill="{}" opacity="{:.2f}"/>)~", points, ink, o));
         }},
        {"kick",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             // The stroke width has a floor of 2, so the arc stays visible when the mark is small.
             // The other stroked marks have similar floors.
             return Turned(x, y, a,
                           fmt::format(R"~(<path d="M{:.1f} 0 A{:.1f} {:.1f} 0 0 1 {:.1f} 0" fill="none" )~"
                                       R"~(stroke="{}" stroke-width="{:.1f}" stroke-linecap="round" )~"
                                       R"~(opacity="{:.2f}"/>)~",
                                       -s, s, s * 0.7, s, ink, std::max(2.0, s * 0.28), o));
         }},
        {"ice",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             // A narrow rhombus, 2 s long and 0.56 s wide. Its pale edge is fixed and does not
             // follow the ink.
             return Turned(x, y, a,
                           fmt::format(R"~(<path d="M0 {:.1f} L{:.1f} 0 L0 {:.1f} L{:.1f} 0 Z" fill="{}" )~"
                                       R"~(stroke="#f4fbff" stroke-width="1.2" opacity="{:.2f}"/>)~",
                                       -s, s * 0.28, s, -s * 0.28, ink, o));
         }},
        {"fire",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             // A drop with its tip at the top and two curves mirrored left and right, then a pale
             // core in its lower half at 0.8 of the mark's opacity, so that both fade together.
             return Turned(x, y, a,
                           fmt::format(R"~(<path d="M0 {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} 0 {:.1f} )~"
                                       R"~(C{:.1f} {:.1f} {:.1f} {:.1f} 0 {:.1f} Z" fill="{}" opacity="{:.2f}"/>)~"
                                       R"~(<circle cy="{:.1f}" r="{:.1f}" fill="#ffe9a8" opacity="{:.2f}"/>)~",
                                       -s, s * 0.8, -s * 0.2, s * 0.6, s * 0.7, s * 0.7, -s * 0.6, s * 0.7, -s * 0.8,
                                       -s * 0.2, -s, ink, o, s * 0.3, s * 0.25, o * 0.8));
         }},
        {"thunder",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             return Turned(x, y, a,
                           fmt::format(R"~(<polyline points="0,{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} {:.1f},{:.1f} )~"
                                       R"~(0,{:.1f}" fill="none" stroke="{}" stroke-width="{:.1f}" )~"
                                       R"~(stroke-linejoin="bevel" opacity="{:.2f}"/>)~",
                                       -s, s * 0.35, -s * 0.3, -s * 0.3, s * 0.1, s * 0.3, s * 0.4, s, ink,
                                       std::max(2.0, s * 0.2), o));
         }},
        {"wind",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             std::string d = "M0 0";
             // Twelve straight pieces of 45 degrees make one and a half turns, while the radius
             // grows evenly from 0 to s.
             for (int k = 1; k <= 12; ++k) {
                 const double t = k * kPi / 4, r = s * k / 12;
                 d += fmt::format(" L{:.1f} {:.1f}", r * std::cos(t), r * std::sin(t));
             }
             return Turned(x, y, a,
                           fmt::format(R"~(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" )~"
                                       R"~(stroke-linecap="round" opacity="{:.2f}"/>)~",
                                       d, ink, std::max(1.5, s * 0.16), o));
         }},
        {"petal",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             // The ellipse sits off centre, from -0.4 s to 0.8 s, so turning the mark swings the
             // petal around its base instead of spinning it on the spot.
             return Turned(x, y, a,
                           fmt::format(R"~(<ellipse cx="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)~"
                                       R"~(<ellipse cx="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="#fff2f4" )~"
                                       R"~(opacity="{:.2f}"/>)~",
                                       s * 0.2, s * 0.6, s * 0.3, ink, o, s * 0.3, s * 0.25, s * 0.1, o * 0.7));
         }},
        {"sound",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             std::string body;
             // Three arcs at one, two and three thirds of the size. The opacity factor falls
             // outwards from 0.95 through 0.70 to 0.45, so the wave seems to die away.
             for (int k = 1; k <= 3; ++k)
                 body += fmt::format(R"~(<path d="M{:.1f} {:.1f} A{:.1f} {:.1f} 0 0 1 {:.1f} {:.1f}" fill="none" )~"
                                     R"~(stroke="{}" stroke-width="{:.1f}" opacity="{:.2f}"/>)~",
                                     s * k / 3 * 0.5, -s * k / 3, s * k / 3, s * k / 3, s * k / 3 * 0.5, s * k / 3, ink,
                                     std::max(1.5, s * 0.12), o * (1.2 - k * 0.25));
             return Turned(x, y, a, body);
         }},
        {"poison",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             return Turned(x, y, a,
                           fmt::format(R"~(<circle r="{:.1f}" fill="{}" opacity="{:.2f}"/>)~"
                                       R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="#f3ffe8" )~"
                                       R"~(opacity="{:.2f}"/>)~",
                                       s * 0.55, ink, o * 0.8, -s * 0.18, -s * 0.18, s * 0.14, o * 0.8));
         }},
        {"qi",
         [](double x, double y, double s, double, double o, const std::string& ink) {
             // The turn is ignored because circles look the same at all angles, so the point goes
             // straight into the coordinates. The fill refers to the glow gradient that Document
             // defines, and the mark needs a picture that carries it.
             return fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="url(#glow)" opacity="{:.2f}"/>)~"
                                R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" opacity="{:.2f}"/>)~",
                                x, y, s, o, x, y, s * 0.3, ink, o);
         }},
        {"blood",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             return Turned(x, y, a,
                           fmt::format(R"~(<path d="M0 {:.1f} C{:.1f} {:.1f} {:.1f} {:.1f} 0 {:.1f} )~"
                                       R"~(C{:.1f} {:.1f} {:.1f} {:.1f} 0 {:.1f} Z" fill="{}" opacity="{:.2f}"/>)~",
                                       -s, s * 0.25, -s * 0.4, s * 0.6, s * 0.6, s * 0.6, -s * 0.6, s * 0.6, -s * 0.25,
                                       -s * 0.4, -s, ink, o));
         }},
        {"beast",
         [](double x, double y, double s, double a, double o, const std::string& ink) {
             std::string body;
             // Three slanted strokes, 0.35 s apart, with k from -1 to 1 so that the middle one
             // crosses the centre.
             for (int k = -1; k <= 1; ++k)
                 body += fmt::format(R"~(<path d="M{:.1f} {:.1f} Q{:.1f} 0 {:.1f} {:.1f}" fill="none" stroke="{}" )~"
                                     R"~(stroke-width="{:.1f}" stroke-linecap="round" opacity="{:.2f}"/>)~",
                                     k * s * 0.35 - s * 0.2, -s, k * s * 0.35 + s * 0.2, k * s * 0.35 - s * 0.1, s, ink,
                                     std::max(2.0, s * 0.16), o);
             return Turned(x, y, a, body);
         }},
    };
    return marks;
}

// A small deterministic generator, seeded by the member's name.
class Draws {
  public:
    // Folds the bytes of the name into the state. Reading them as unsigned keeps bytes above 0x7f,
    // common in UTF-8 names, from being widened with their sign, which would differ between
    // platforms.
    explicit Draws(std::string_view name) {
        for (unsigned char c : name) state = (state ^ c) * 1099511628211ull;
    }
    // Steps the state by shifts and xors and returns a value from 0 to 0.9999 in steps of 0.0001;
    // 1 is never reached. The order of calls matters: one more draw shifts all the later values
    // and the seed.
    double Next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return double(state % 10000) / 10000.0;
    }
    // Gives 1 to 97 from the current state without advancing it. The frames of one kind and name
    // make the same number of draws before asking, so they share the seed and the rough ink edge
    // does not flicker from frame to frame.
    uint32_t Seed() const { return uint32_t(state % 97) + 1; }

  private:
    uint64_t state = 1469598103934665603ull;
};

// Wraps a body in a picture of the given size. The filter pushes the edges about by noise to look
// like brushwork, and its region reaches 30 percent beyond the drawing on each side so that
// displaced ink is not cut off. The body may refer to the gradient "glow", which runs from a pale
// centre through the ink to nothing.
std::string Document(int width, int height, const std::string& ink, uint32_t seed, const std::string& body,
                     const std::string& comment) {
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)~"
        "\n  <!-- {5} -->\n"
        R"~(  <defs><filter id="ink" x="-.3" y="-.3" width="1.6" height="1.6">)~"
        R"~(<feTurbulence type="fractalNoise" baseFrequency=".09" numOctaves="2" seed="{3}"/>)~"
        R"~(<feDisplacementMap in="SourceGraphic" scale="5" xChannelSelector="R" yChannelSelector="G"/></filter>)~"
        R"~(<radialGradient id="glow"><stop offset="0" stop-color="#fffbea" stop-opacity="0.95"/>)~"
        R"~(<stop offset=".45" stop-color="{2}" stop-opacity="0.55"/><stop offset="1" stop-color="{2}" )~"
        R"~(stop-opacity="0"/></radialGradient></defs>)~"
        "\n  <g filter=\"url(#ink)\">{4}</g>\n</svg>\n",
        width, height, ink, seed, body, comment);
}

// Starts fast and slows towards the end while keeping 0 and 1 in place: halfway in time, at 0.5,
// the movement is already at 0.75.
double Ease(double t) { return 1 - (1 - t) * (1 - t); }

// Counts the bytes that do not continue a UTF-8 character, so a sign of three bytes counts once.
size_t CodePoints(std::string_view text) {
    return size_t(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xc0) != 0x80; }));
}

// Replaces the characters that would start a tag or an entity. Quotes stay as they are, since the
// result goes into the text of an element and not into an attribute.
std::string Escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return out;
}

}  // namespace

// Throws BrushError for a request it cannot draw, before any text is returned. The motif, frame
// number and tint are checked for all kinds, so a glyph also needs a known motif although it draws
// no mark.
std::string DrawFrame(const Frame& frame) {
    const auto found = Marks().find(frame.motif);
    if (found == Marks().end()) throw BrushError("no motif \"" + frame.motif + "\"");
    // Since the index is checked against the count, the progress below stays within 0 to 1 and the
    // divisions by the count cannot meet zero.
    if (frame.count < 1 || frame.index < 0 || frame.index >= frame.count)
        throw BrushError(fmt::format("frame {} of {}", frame.index, frame.count));
    if (frame.tint.size() != 7 || frame.tint[0] != '#' ||
        frame.tint.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos)
        throw BrushError("no colour \"" + frame.tint + "\"");
    const Mark& mark = found->second;
    const std::string& ink = frame.tint;
    // Runs from 0 on the first frame to 1 on the last; five frames give 0, 0.25, 0.5, 0.75 and 1.
    // A single frame counts as the last one, which also avoids dividing by zero.
    const double t = frame.count == 1 ? 1.0 : double(frame.index) / (frame.count - 1);
    Draws draws(frame.name);
    // The first draw, made in the same way for each frame of a name. It gives different names
    // different starting angles while the marks of one sequence keep their places.
    const double spin = draws.Next() * 360;
    const std::string what = fmt::format("{} of {}, {} {}, frame {} of {}", frame.kind, frame.name, frame.motif, ink,
                                         frame.index + 1, frame.count);
    std::string body;

    if (frame.kind == "conjure") {
        // Marks spiral in to a gathering core that flares on the last frame.
        constexpr double c = 80;
        // This mark is drawn only to look at its text and is then dropped. A motif that already
        // fills with the glow needs no extra halo; the others get one that grows from radius 10 to
        // 40.
        body += mark(c, c, 12 + 26 * t, 0, 0.25 + 0.5 * t, ink).find("url(#glow)") != std::string::npos
                    ? ""
                    : fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.1f}" fill="url(#glow)"/>)~", c, 10 + 30 * t);
        for (int i = 0; i < 8; ++i) {
            // The radius shrinks from 78 through 28.5 at half time to 12, while the whole wheel of
            // marks turns by 140 degrees. The two together make the spiral. The same angle plus 90
            // is passed on as the turn, so the marks stay square to their spokes.
            const double angle = (i * 45 + spin + 140 * t) * kPi / 180, r = 66 * (1 - Ease(t)) + 12;
            body += mark(c + r * std::cos(angle), c + r * std::sin(angle), 8 + 8 * t, i * 45 + spin + 140 * t + 90,
                         0.35 + 0.55 * t, ink);
        }
        body += mark(c, c, 10 + 20 * t, spin, 0.4 + 0.5 * t, ink);
        if (frame.index == frame.count - 1)
            body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="44" fill="none" stroke="#fffbea" stroke-width="3" )~"
                                R"~(opacity="0.8"/>)~",
                                c);
        return Document(160, 160, ink, draws.Seed(), body, what);
    }
    if (frame.kind == "fly") {
        // A spinning mark in a halo: it reads the same whichever way the flight turns it.
        constexpr double c = 48;
        body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="40" fill="url(#glow)"/>)~", c);
        // Divides by the count and not by the count less one: four frames stand at 0, 90, 180 and
        // 270 degrees. The step from the last frame back to the first is then as large as the
        // others, and the loop runs on evenly.
        const double turn = spin + 360.0 * frame.index / frame.count;
        body += mark(c, c, 26, turn, 0.95, ink);
        body += mark(c, c, 14, turn + 180, 0.6, ink);
        return Document(96, 96, ink, draws.Seed(), body, what);
    }
    if (frame.kind == "hit") {
        // A blot at the point of impact, its ring thrown out and its marks flung away, fading.
        constexpr double c = 80;
        // Distances follow the eased value and opacities follow plain time, so the burst is thrown
        // out at once but fades steadily.
        const double e = Ease(t);
        body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.1f}" fill="url(#glow)" opacity="{2:.2f}"/>)~", c,
                            20 + 40 * e, 1 - 0.8 * t);
        body += fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.1f}" fill="{2}" opacity="{3:.2f}"/>)~", c, 16 + 10 * e,
                            ink, 0.85 * (1 - t));
        body +=
            fmt::format(R"~(<circle cx="{0}" cy="{0}" r="{1:.1f}" fill="none" stroke="{2}" stroke-width="{3:.1f}" )~"
                        R"~(opacity="{4:.2f}"/>)~",
                        c, 22 + 48 * e, ink, 6 * (1 - t) + 1, 1 - t);
        for (int i = 0; i < 9; ++i) {
            // The random part stays under 20 degrees and the spacing is 40, so the marks cannot
            // change places. As the draws repeat in each frame, every mark keeps its angle and
            // flies straight out, from radius 18 to 74.
            const double angle = (i * 40 + spin + draws.Next() * 20) * kPi / 180, r = 18 + 56 * e;
            // The squared time lets the marks outlast the blot: at half time they still have 0.675
            // opacity against its 0.425.
            body += mark(c + r * std::cos(angle), c + r * std::sin(angle), 12 * (1 - 0.5 * t), i * 40 + spin + 90,
                         0.9 * (1 - t * t), ink);
        }
        return Document(160, 160, ink, draws.Seed(), body, what);
    }
    if (frame.kind == "range") {
        // A ring on the ground spreading about the caster, marks riding its rim.
        constexpr double cx = 140, cy = 85;
        // The height is 0.45 of the width, so the ring seems to lie on the ground. At its widest
        // it reaches 134 by 60 about the centre, inside the canvas of 280 by 170. The opacity
        // holds at 0.9 until 0.7 of the time and then falls to 0; both branches give 0.9 at the
        // joint, so there is no jump.
        const double e = Ease(t), rx = 40 + 94 * e, ry = rx * 0.45, o = t < 0.7 ? 0.9 : 0.9 * (1 - t) / 0.3;
        body += fmt::format(R"~(<ellipse cx="{}" cy="{}" rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", cx,
                            cy, rx, ry, ink, 0.18 * o);
        body += fmt::format(R"~(<ellipse cx="{}" cy="{}" rx="{:.1f}" ry="{:.1f}" fill="none" stroke="{}" )~"
                            R"~(stroke-width="5" opacity="{:.2f}"/>)~",
                            cx, cy, rx, ry, ink, o);
        for (int i = 0; i < 10; ++i) {
            const double angle = (i * 36 + spin + 40 * t) * kPi / 180;
            // The marks move 40 degrees along the rim, but their own turn leaves that movement
            // out, so they glide without rotating.
            body += mark(cx + rx * std::cos(angle), cy + ry * std::sin(angle), 12 + 6 * e, i * 36 + spin, o, ink);
        }
        return Document(280, 170, ink, draws.Seed(), body, what);
    }
    if (frame.kind == "buff") {
        // A ring rising from the feet with marks lifting off it.
        constexpr double cx = 90;
        // The opacity climbs from 0.5 to 1 at 0.6 of the time, then drops to 0 at the end. The
        // ring rises from 140 to 70, which is upwards because y points down.
        const double e = Ease(t), cy = 140 - 70 * e, o = t < 0.6 ? 0.5 + 0.5 * t / 0.6 : (1 - t) / 0.4;
        body += fmt::format(R"~(<ellipse cx="{}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="none" stroke="{}" )~"
                            R"~(stroke-width="5" opacity="{:.2f}"/>)~",
                            cx, cy, 60 - 10 * e, 18 - 4 * e, ink, o);
        for (int i = 0; i < 7; ++i) {
            // The marks stand 18 apart around the middle, with a sway of up to 6 for which spin
            // serves merely as a phase. Each draw sets how far a mark climbs, between 0.6 and 1 of
            // the full 120. It repeats from frame to frame, so a mark keeps its own speed.
            const double x = cx - 54 + 18 * i + 6 * std::sin(i + spin), y = 150 - 120 * e * (0.6 + 0.4 * draws.Next());
            body += mark(x, y, 9 + 3 * std::sin(i * 1.7), spin + i * 50, o, ink);
        }
        return Document(180, 180, ink, draws.Seed(), body, what);
    }
    if (frame.kind == ".") {
        // A lasting aura, looping without a seam: a pulsing ring at the feet and marks circling the figure.
        constexpr double cx = 100, cy = 100;
        // One full circle is divided by the count, so the frame after the last would equal the
        // first. Pulse and orbit both follow this phase and close together.
        const double phase = 2 * kPi * frame.index / frame.count, pulse = std::sin(phase);
        body += fmt::format(R"~(<ellipse cx="{}" cy="{}" rx="{:.1f}" ry="{:.1f}" fill="url(#glow)" opacity="0.55"/>)~",
                            cx, cy, 78 + 6 * pulse, 78 + 6 * pulse);
        body += fmt::format(R"~(<ellipse cx="{}" cy="150" rx="{:.1f}" ry="{:.1f}" fill="none" stroke="{}" )~"
                            R"~(stroke-width="4" opacity="0.75"/>)~",
                            cx, 70 + 5 * pulse, 20 + 2 * pulse, ink);
        for (int i = 0; i < 6; ++i) {
            // Six marks, 60 degrees apart, go once around an ellipse. Their opacity follows the
            // height: 0.9 at the bottom, nearest the viewer, and 0.1 at the top, as if they passed
            // behind the figure.
            const double angle = phase + i * kPi / 3;
            body += mark(cx + 70 * std::cos(angle), cy + 40 * std::sin(angle), 11, angle * 180 / kPi + 90,
                         0.5 + 0.4 * std::sin(angle), ink);
        }
        return Document(200, 200, ink, draws.Seed(), body, what);
    }
    // Takes the first whole character, since cutting a UTF-8 name by bytes could leave half of
    // one. The lead byte tells the length: 0xe5, for example, is below 0xf0 and means three bytes.
    // An empty name skips the lookup and leaves the medal without a sign.
    if (frame.kind == "medal") {
        // A medallion: the sign in ink on paper inside a brushed ring of the motif's ink.
        const auto first = frame.name.empty() ? std::string() : frame.name.substr(0, [&] {
            const unsigned char lead = static_cast<unsigned char>(frame.name[0]);
            return size_t(lead < 0x80 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4);
        }());
        body += R"~(<defs><radialGradient id="paper" cx=".4" cy=".35" r=".75"><stop offset="0" stop-color="#fbf6ee"/>)~"
                R"~(<stop offset="1" stop-color="#eadfce"/></radialGradient></defs>)~";
        // The disc has radius 50 and the ring's stroke covers 44.5 to 51.5, so the ring hides the
        // edge of the paper.
        body += R"~(<circle cx="56" cy="56" r="50" fill="url(#paper)"/>)~";
        body += fmt::format(R"~(<circle cx="56" cy="56" r="48" fill="none" stroke="{}" stroke-width="7"/>)~", ink);
        // Drawn before the text and at 0.16 opacity, so the motif lies under the sign like a
        // watermark.
        body += mark(56, 56, 40, spin, 0.16, ink);
        body += fmt::format(R"~(<text x="56" y="74" text-anchor="middle" font-family="LXGW WenKai" font-size="50" )~"
                            R"~(fill="#1d2326">{}</text>)~",
                            first);
        return Document(112, 112, ink, draws.Seed(), body, what);
    }
    // The width grows with the number of characters: one gives 46, three give 114, and an empty
    // name is counted as one. Document is left out, so the ink filter does not roughen the
    // lettering. The stroke is painted before the fill, which keeps the thick outline from eating
    // into the sign.
    if (frame.kind == "glyph") {
        // A sign as a floating number draws it: bold, in its ink, with a thick outline of dark ink.
        const int width = 12 + 34 * int(std::max<size_t>(1, CodePoints(frame.name)));
        const std::string escaped = Escaped(frame.name);
        return fmt::format(
            R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="64" viewBox="0 0 {0} 64">)~"
            "\n  <!-- {3} -->\n"
            R"~(  <text x="{1}" y="50" text-anchor="middle" font-family="LXGW WenKai" font-size="52" )~"
            R"~(font-weight="bold" fill="{2}" stroke="#1d2326" stroke-width="6" paint-order="stroke">{4}</text>)~"
            "\n</svg>\n",
            width, width / 2, ink, what, escaped);
    }
    // Reached only when none of the kinds above matched, as each of them returns its picture.
    throw BrushError("no kind \"" + frame.kind + "\"");
}

}  // namespace brush
