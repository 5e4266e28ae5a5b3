// A mark that draws its node after every child of its parent's parent: over its parent's siblings and whatever they
// hold, as a combatant's name plate that no other combatant's head may cover. It still moves, turns and hides with
// its parent; only the clips from its parent's parent up apply to it.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class Raised final : public ComponentOf<Raised> {};

}  // namespace engine
