// A bar stretched between two points: sized to their distance, placed at their middle and turned along them, with
// its first child turned back so that it stays upright.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

class RootMark final : public engine::ComponentOf<RootMark> {
  public:
    void Awake() override { rect = engine::Ref<engine::Node>(&GetNode()); }
    void SetStartPoint(engine::Vec2 p) { startPoint = p; }
    void SetEndPoint(engine::Vec2 p) { endPoint = p; }
    // The bar is a hundred times the distance long and 12 thick, placed at the points' middle.
    void FlashPosition();
    void RemapRefs(const engine::RefRemap& remap) override { remap(rect); }

  private:
    engine::Vec2 startPoint, endPoint;
    engine::Ref<engine::Node> rect;
};
