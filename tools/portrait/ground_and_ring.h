// What stands round every sitter, marked by its rank: the far country behind it and the ring laid round it. Each
// takes its draws from the member's generator, the ground before the figure and the ring after it.
#pragma once

#include <string>
#include <string_view>

namespace portrait {

class Draws;

// Behind the sitter the game's far country: ridges of pale wash that fade into the mist, and at times the sun. A
// boss stands before a storm: dark cloud torn by a red sun and black peaks; an elite before a cool, clearing mist.
std::string Ground(Draws& draws, std::string_view name, bool boss, bool elite);

// The ring is laid round in two sweeps of a loaded brush that start where the name has it and overlap where they
// meet, dry at their middles and pooled where they stop; an elite's gets a second, thinner ring within, a boss's a
// gilt one, and a crown of gold flames that breaks the ring's top. Its ink is `ink`, a boss's cinnabar.
std::string Ring(Draws& draws, std::string_view name, const std::string& ink, bool boss, bool elite);

}  // namespace portrait
