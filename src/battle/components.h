// Registers the battle's components by the names its templates give them, and takes the battle volume from the shell.
#pragma once

namespace battle {

void RegisterComponents();

}  // namespace battle
