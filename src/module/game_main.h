// The game scene's logic: hands the settings to the sessions and the usage log, then opens the interface with
// the sign-in screen.
#pragma once

#include "boot/host/module_interface.h"

namespace HotfixHost {

class GameMain final : public LogicObject {
  public:
    void Start() override;
};

}  // namespace HotfixHost
