// The game scene's logic: for now a plain scene that says which build of the game logic runs it.
#pragma once

#include "boot/host/module_interface.h"

namespace HotfixHost {

class GameMain final : public LogicObject {
  public:
    void Start() override;
};

}  // namespace HotfixHost
