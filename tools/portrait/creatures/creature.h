// What the painters of creatures share: the glow of a boss's eyes, a beast's pair of eyes and the ruff of a pelt.
#pragma once

#include <string>
#include <string_view>

#include "painting.h"

namespace portrait {

// The red glow a boss's eyes burn with, laid under an eye at (x, y).
void Glow(Brush& b, double x, double y, double r = 6);

// A pair of beast's eyes.
void Eyes(Brush& b, double y, double apart, std::string_view iris = "#e8c547");

// The edge of a pelt round an oval: tufts that stand out and fall back, so a head reads as furred, not as a disc.
std::string Ruff(Draws& draws, double cx, double cy, double rx, double ry, int tufts, double jag);

}  // namespace portrait
