// The press-and-hold button: while the pointer is held on it an action repeats at a gap, with a punch of the
// button's scale at every repeat. Reached through Utils.OnPress; usable from templates. Main thread only.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/geometry.h"
#include "engine/scene/component.h"

class BtnPress final : public engine::ComponentOf<BtnPress> {
  public:
    using Action = std::function<void()>;

    // The repeated action and its gap in milliseconds.
    void OnPressStart(Action action, int64_t gapMills);
    void OnPreeDown(Action a) { down = std::move(a); }
    void OnPressCancel(Action a) { up = std::move(a); }
    // Stops the repeats without a pointer event.
    void PressOff() { onpree = false; }
    // Stops the repeats and binds the pointer handlers afresh, dropping every other one of the node.
    void ResetEvent();

    bool Held() const { return onpree; }

    void Awake() override;
    void Update() override;
    double NextFrameDue() const override { return engine::EveryFrameWhile(onpree); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;

  private:
    void Bind();

    Action press;
    Action up;
    Action down;
    int64_t gapMills = 100;
    bool onpree = false;
    engine::Vec2 oldScale{1, 1};
    int64_t last = 0;  // clock reading of the last repeat; not reset on a press, so a new hold may repeat at once
};
