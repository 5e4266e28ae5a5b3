// What the painters of people share: the member's turn of its family's cloth, how it holds its head, and the
// shoulders, the aura, the face, the hair and the beard they lay in.
#pragma once

#include <string>
#include <string_view>

#include "painting.h"

namespace portrait {

// A family's cloth in the member's own turn of it: the family's dye holds, the member's shifts it a little.
std::string Cloth(const Brush& b, std::string_view dye);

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
    std::string Turned(std::string_view d) const;
};

// The bearing of one member: how often its family turns its head, and the span of its ages.
Bearing Hold(Brush& b, double turning, double youngest, double oldest);

// Shoulders in the robe, a collar crossed left over right, and the neck; a turned sitter's collar follows its head.
void Shoulders(Brush& b, bool bare = false, double turn = 0);

// A glow of qi behind a leader: soft rings of wash and a few flicks of light rising off it.
void Aura(Brush& b, std::string_view tint, double cy = 56);

// The face, drawn as a painter does at this size: a warm wash with its shadow side deepened, the line of cheek and
// jaw laid in one stroke on the lit side and a lighter, broken one on the other, the ears, then eyes as a lid stroke
// over a dot, brows as pressed strokes whose slant carries the mood, the nose in one hooked line and the mouth; the
// years in fine lines at the eyes, the brow and the mouth.
// `broad` runs from a lady's narrow chin (0) to a brute's square jaw (1).
enum class Mood { Calm, Stern, Fierce, Gentle, Closed };
void Face(Brush& b, const Bearing& h, Mood mood, double cy = 54, double broad = 0.5);

// The full face of the creatures that take a human one.
void Face(Brush& b, Mood mood, double cy = 54, double broad = 0.5);

// Hair as a mass of ink over the crown, parted, with drier strands and, when tied, a topknot bound with a band.
void Hair(Brush& b, const Bearing& h, std::string_view colour = kInk, bool bun = true);

// A beard of the given length below the mouth, and the moustache over it.
void Beard(Brush& b, const Bearing& h, std::string_view colour, double length);

}  // namespace portrait
