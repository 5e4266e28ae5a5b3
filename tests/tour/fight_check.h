// Whether the fights on screen read: no two units' heads or name plates overlap, no plate lies on another unit's
// head, and every hit text in flight lies whole on the screen.
#pragma once

#include <string>

#include "engine/geometry.h"
#include "engine/scene/node.h"

namespace tour {

// Empty when every fight under the node reads, else what does not, naming the units or the text.
std::string CheckFights(engine::Node& root, engine::Rect screen);

}  // namespace tour
