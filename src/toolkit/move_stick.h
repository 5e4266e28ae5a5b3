// An on-screen joystick: a knob dragged inside a circle reports the drag's direction as an angle every frame while
// it is dragged, and a release when the pointer comes up.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class MoveStick final : public engine::ComponentOf<MoveStick> {
  public:
    // Degrees from 0 to below 360, counter-clockwise from the positive x axis.
    std::function<void(float angle)> onDrag;
    std::function<void()> onEndDrag;
    bool worldCamera = false;
    engine::Ref<engine::Node> center;  // the knob; the stick's first child when not set
    bool onCircle = false;             // always on the circle, not only when it would leave it

    float GetRadius() const { return radius; }

    void Start() override;
    void Update() override;
    double NextFrameDue() const override { return engine::EveryFrameWhile(draging); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(center); }

  private:
    float radius = 0;
    bool draging = false;
};
