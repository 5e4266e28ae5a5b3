// Something drawn on a node: a colour, and whether it catches the pointer. A transparent graphic still catches it
// unless told not to.
#pragma once

#include "engine/geometry.h"
#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class Graphic : public Component {
  public:
    Color color;
    bool raycastTarget = true;

    virtual void Draw(DrawList& list) = 0;
    // Whether a point in canvas units falls on this graphic.
    // A turned node is hit inside its turned rectangle.
    virtual bool Hit(Vec2 world) const {
        const Node& node = GetNode();
        const float turn = node.WorldRotation();
        if (turn != 0) world = node.WorldPosition() + Rotated(world - node.WorldPosition(), -turn);
        return node.WorldRect().Contains(world);
    }
};

// Clips the drawing and the hits of a node's descendants to its rectangle.
class RectMask final : public ComponentOf<RectMask> {};

}  // namespace engine
