// The game scene's interface and sessions: the components the templates name, the three sessions, and the shell,
// whose creation shows the sign-in screen and opens the login connection.
#pragma once

#include "engine/scene/node.h"

namespace pages {

// Registers every component that the game's templates name.
void RegisterGameComponents();

// Builds everything under root; the sessions' addresses and the payload keys must already be set.
engine::Node& OpenGameScene(engine::Node& root);

}  // namespace pages
