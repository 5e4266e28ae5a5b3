// The alchemy furnace's own clock: an upgrade raises the furnace's level once its time has run out, which the
// server notes whenever it next looks at the furnace.
#pragma once

#include "world/world.h"

namespace sandbox {

// Raises the furnace a level when its running upgrade has ended.
void SettleFurnace(World& world, RoleRecord& role);

}  // namespace sandbox
