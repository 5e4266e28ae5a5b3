// Whether the fights on screen read: no two units' heads or name plates overlap, no plate lies on another unit's
// head, and every hit text in flight lies whole on the screen.
#pragma once

#include <string>
#include <string_view>

#include "support/game_driver.h"

namespace tour {

// Empty when the fights on the game's screen read, else what does not, naming the units or the text. The game plays
// on frame by frame for 0.3 s, longer than a blow takes: a melee blow lunges onto its target's place and back, so
// only units that stand still on their field are held to keeping apart, while every hit text must stay on the
// screen in every frame.
std::string CheckFights(driver::GameDriver& game);

// Whether a unit on the screen is dying: its head reddens for the moment its death takes, before it is hidden.
bool UnitDying(driver::GameDriver& game);
// Whether a hit text flies on the screen: a blow has struck.
bool HitTextsFly(driver::GameDriver& game);
// Whether a hit text that holds these words flies on the screen (its colour tag aside).
bool HitTextFlies(driver::GameDriver& game, std::string_view words);
// The units on the screen that are not dying.
int UnitsStanding(driver::GameDriver& game);

}  // namespace tour
