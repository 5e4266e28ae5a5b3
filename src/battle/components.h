// Registers the battle's components by the names its templates give them, takes the battle volume from the shell,
// and installs what the main-line battle means to the shell, the bag and the sessions.
#pragma once

namespace battle {

void RegisterComponents();

}  // namespace battle
