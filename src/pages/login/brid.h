// A small bird of the server-choice morning that drifts left across its area and comes round again.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "toolkit/task_helper.h"

class Brid final : public engine::ComponentOf<Brid> {
  public:
    static constexpr double kTickMills = 20;
    static constexpr float kLeftEdge = -400;
    static constexpr float kRightEdge = 400;

    // Leftward speed in canvas units a second.
    int32_t Speed = 0;

    void OnEnable() override;
    void OnDisable() override;
    // One step: left by the frame's time times the speed, or back to the right edge once past the left one.
    void Tick();
    bool Flying() const { return static_cast<bool>(task); }

  private:
    TaskHelper::Cell task;
};
