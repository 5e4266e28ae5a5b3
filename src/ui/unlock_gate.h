// The lock mark of a button whose system opens with main-line progress; it goes at the first pass that opens it.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

class SystemLock final : public engine::ComponentOf<SystemLock> {
  public:
    // The main-line map that opens the system.
    int32_t openCross = 0;

    // Shows the mark and waits for the pass; one listener a button, however often it is gated.
    void Watch();
    void OnMapPassed();
    void OnDestroy() override;
};
