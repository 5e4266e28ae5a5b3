// Registers the battle's components by the names its templates give them.
#pragma once

namespace battle {

void RegisterComponents();

}  // namespace battle
