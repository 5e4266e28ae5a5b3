// The parts of a person that the painters of people lay in: the turned head, the shoulders, the face, the hair.
#include "people/person.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>

namespace portrait {

// Reads b.robe and leaves it as it was. The painters assign the result back, so call it once and
// before Shoulders, which paints with b.robe; a second call would mix the dye into cloth already
// dyed.
std::string Cloth(const Brush& b, std::string_view dye) { return Mix(b.robe, dye, 0.78); }

// Walks the path text and rewrites its numbers, taking them in turn as x and y and bending just
// the x through X(). At turn 1, "M42 84 L70 84" becomes "M41.2 84.0 L64.1 84.0": the near side
// grows by 1.06 and the far side shrinks to 0.58. A command whose numbers are not x y pairs, such
// as V or A, would have the wrong ones bent.
std::string Bearing::Turned(std::string_view d) const {
    if (turn == 0) return std::string(d);
    std::string turned;
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(d);
    const char* at = text.c_str();
    bool x = true;
    while (*at) {
        const unsigned char c = static_cast<unsigned char>(*at);
        // Separators are copied before strtod sees them; it skips leading spaces, so the numbers
        // would otherwise run together. A letter also starts the count again at an x.
        if (std::isalpha(c) || std::isspace(c) || c == ',') {
            if (std::isalpha(c)) x = true;
            turned += *at++;
            continue;
        }
        char* end = nullptr;
        const double value = std::strtod(at, &end);
        // A character that begins no number is copied as it is, which keeps the loop moving.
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

// The values are taken from b.draws in a fixed order, and two of the draws happen only on a
// condition. Adding, removing or moving one shifts what the painter draws afterwards.
Bearing Hold(Brush& b, double turning, double youngest, double oldest) {
    Bearing h;
    // A head is either full face or turned by at least 0.6, with nothing between, so tests such as
    // turn > 0 and turn < 0.4 in Face split the same two cases.
    if (b.draws.Chance(turning)) h.turn = b.draws.Between(0.6, 1);
    h.age = b.draws.Between(youngest, oldest);
    h.jaw = b.draws.Between(-0.2, 0.2);
    const double eyes = b.draws.Next();
    h.eyes = eyes < 0.45 ? Bearing::Eyes::Almond : eyes < 0.7 ? Bearing::Eyes::Round : Bearing::Eyes::Narrow;
    // At an age of 0.35 or less the second test is skipped and no draw is spent.
    h.moustache = h.age > 0.35 && b.draws.Chance(0.45);
    return h;
}

// Lays in the body first, since the painters put the face over the top of the neck: the neck
// starts at y 70, while a chin at cy 54 comes down to about 74.
void Shoulders(Brush& b, bool bare, double turn) {
    Bearing body;
    // The body follows the head by only 0.6 of its turn. At turn 1 the neck's far edge moves from
    // 63 to 61.2, where the head's own bend would give 60.1. The outline of the shoulders does not
    // turn at all.
    body.turn = turn * 0.6;
    const auto T = [&](std::string_view d) { return body.Turned(d); };
    b.Path("M8 116 Q10 90 34 84 Q46 80 56 82 Q66 80 78 84 Q102 90 104 116 Z", bare ? b.skin : b.robe);
    // The two outline strokes end at x 50 and 62, just about where the neck's sides fall, so the
    // neck laid in afterwards covers their ends and no line crosses the throat.
    b.Stroke("M8 116 Q10 90 34 84 Q46 80 50 81", kInk, 3.4, 0.9);
    b.Stroke("M104 116 Q102 90 78 84 Q66 80 62 81", kInk, 3.4, 0.9);
    // The folds of the cloth, laid in two or three quick strokes.
    const std::string fold = Mix(bare ? b.skin : b.robe, kInk, 0.55);
    // One draw leans both folds the same way, so the cloth seems to hang from one body.
    const double lean = b.draws.Between(-4, 4);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 26 + lean, 22 + lean, 24 + lean), fold, 3.6, 0.8);
    b.Stroke(fmt::format("M{:.0f} 92 Q{:.0f} 102 {:.0f} 114", 86 + lean, 90 + lean, 88 + lean), fold, 3.6, 0.8);
    if (b.draws.Chance(0.6)) b.Stroke("M36 100 Q44 108 42 116", fold, 2.6, 0.6);
    b.Path(T("M49 70 L63 70 L64 86 L48 86 Z"), b.skin);
    // Bare shoulders get the lines of collarbone and chest, and return before the collar is
    // painted.
    if (bare) {
        b.Stroke("M36 98 Q46 104 54 98 M58 98 Q66 104 76 98 M56 100 L56 112", kInk, 1.8, 0.6);
        return;
    }
    b.Path(T("M44 82 L56 100 L68 82 L63 82 L56 92 L49 82 Z"), Mix(b.robe, kPaper, 0.65));
    b.Stroke(T("M44 82 L56 100 L68 82"), kInk, 1.6, 0.7);
}

// Call it before Shoulders, so that the figure covers its middle. The wash reaches 50 above and
// below cy: for cy 54, from y 4 to 104.
void Aura(Brush& b, std::string_view tint, double cy) {
    b.Shade(fmt::format("M6 {0:.0f} Q6 {1:.0f} 56 {1:.0f} Q106 {1:.0f} 106 {0:.0f} Q106 {2:.0f} 56 {2:.0f} Q6 {2:.0f} "
                        "6 {0:.0f} Z",
                        cy, cy - 50, cy + 50),
            tint, 0.35);
    // With y growing downwards, the angles from -2.9 to -0.38 fan the seven flicks over the upper
    // half. Each runs 11 outwards from its radius, bowed by the 0.12 added to the angle of its
    // middle point.
    for (int i = 0; i < 7; ++i) {
        const double a = -2.9 + i * 0.42 + b.draws.Between(-0.1, 0.1), r = b.draws.Between(36, 42);
        b.Stroke(fmt::format("M{:.1f} {:.1f} Q{:.1f} {:.1f} {:.1f} {:.1f}", 56 + r * std::cos(a), cy + r * std::sin(a),
                             56 + (r + 6) * std::cos(a + 0.12), cy + (r + 6) * std::sin(a + 0.12),
                             56 + (r + 11) * std::cos(a), cy + (r + 11) * std::sin(a)),
                 tint, 2.2, 0.55);
    }
}

// Everything hangs from cy and broad, in full-face coordinates about the axis x = 56. Shapes then
// go through T, or have their points bent one by one with h.X; doing both would turn them twice.
void Face(Brush& b, const Bearing& h, Mood mood, double cy, double broad) {
    const auto T = [&](const std::string& d) { return h.Turned(d); };
    // The sitter's jaw can push broad out of range: 0.1 with a jaw of -0.2 is held at 0. For broad
    // 0.5, no jaw and cy 54, the half-width is 16, the half-jaw 11 and the chin lies at y 74.25.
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
    // The lit side runs from the temple to the chin and thickens with broad. The far line below
    // starts 8 lower and is thinner, which leaves the break at the far temple.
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
    // The brows' height is drawn here, ahead of the switch, so the mood does not change how many
    // draws a face takes.
    const double ey = cy - 1, lift = b.draws.Between(-0.8, 0.8);
    // Narrow eyes lift at their outer corners.
    const double slant = h.eyes == Bearing::Eyes::Narrow ? -1.8 : 0;
    // Takes the left feature unturned and strokes it with its mirror image, x becoming 112 - x.
    // The mirroring must precede T, because the two sides bend differently: at turn 1, 44 goes to
    // 43.3 but its twin 68 to 63.0. The text may hold only letters, spaces and x y pairs; at a
    // comma strtod would read nothing and the loop would not advance.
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
            // The space between x and y has already been copied, so "M44.0 53.0" comes out as "M
            // 68.0 53.0", which is the same point.
            const double y = std::strtod(left.c_str() + i, &end);
            i = size_t(end - left.c_str());
            right += fmt::format("{:.1f} {:.1f}", 112 - x, y);
        }
        b.Stroke(T(right), ink, width * 0.9 * (1 - 0.2 * h.turn), opacity);
    };
    const auto at = [](double x, double y) { return fmt::format("{:.1f} {:.1f}", x, y); };
    // Each mood lays the lid first and the brow last. The brow's drop towards the nose sets the
    // temper: about level when calm, 4 when stern and 7 when fierce, before lift.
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
    // Closed and gentle eyes are lid strokes alone, without pupils.
    const bool open = mood != Mood::Closed && mood != Mood::Gentle;
    if (open) {
        const double pupil = h.eyes == Bearing::Eyes::Round ? 1.9 : h.eyes == Bearing::Eyes::Narrow ? 1.2 : 1.5;
        // Both pupils shift by up to 0.8 towards the turned side, so the gaze follows the head;
        // the far one also narrows, to three quarters at turn 1.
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
    // Uses the clamped broad, so the mouth rises with the chin on a broader face. The folds and
    // the moustache are placed from it too.
    const double my = cy + 14 - broad;
    // The years: lines at the eyes' corners, across the brow and from the nose to the mouth.
    if (h.age > 0.4) {
        // The lines fade in from nothing at age 0.4: at 0.65 their opacity is 0.25 * 1.6 * 0.75 =
        // 0.3, and past that age the brow is lined as well.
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
    // The mouth slides a little further than the bend alone takes it. These points are already
    // turned, so the strokes below do not pass through T.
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

// A default Bearing means a full, unlined face with almond eyes and no moustache; it still spends
// the one draw for the brows.
void Face(Brush& b, Mood mood, double cy, double broad) { Face(b, Bearing{}, mood, cy, broad); }

// The coordinates are fixed and do not follow Face's cy, so they suit heads set near 54. Call it
// after Face, whose crown it covers, and before a hat; bun is turned off where headgear goes on
// top.
void Hair(Brush& b, const Bearing& h, std::string_view colour, bool bun) {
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

// The inner edge hugs the chin near y 74 and only the tip follows length: 10 puts it at y 84. Like
// the hair, it does not move with cy.
void Beard(Brush& b, const Bearing& h, std::string_view colour, double length) {
    b.Path(h.Turned(fmt::format("M42 64 Q44 72 50 74 Q56 {:.1f} 62 74 Q68 72 70 64 Q66 76 56 {:.1f} Q46 76 42 64 Z",
                                72 + length * 0.5, 74 + length)),
           colour, 0.92);
    b.Stroke(h.Turned("M48 67 Q56 63 64 67"), colour, 2.6);
}

}  // namespace portrait
