// The game server's handlers by message id. Each feature keeps its handlers in a file of its own and adds them to
// the table with a Feature at namespace scope, so that a new feature touches no other file:
//
//     const Feature storage([](HandlerTable& table) { table.On<LogicSer::ReqGetStorageData>(Id, Handler); });
#pragma once

#include <vector>

#include "wire/service.h"
#include "world/world.h"

namespace sandbox {

HandlerTable& GameHandlers();

struct Feature {
    explicit Feature(void (*registerInto)(HandlerTable&)) { registerInto(GameHandlers()); }
};

// Work the game server does on the clock rather than in answer to a request, such as a match found a few seconds
// after joining: each runs whenever the servers look at the clock, on the loop's thread.
using ClockWork = void (*)(World& world, Service& game);
std::vector<ClockWork>& GameClockWork();
struct OnTheClock {
    explicit OnTheClock(ClockWork work) { GameClockWork().push_back(work); }
};

// The account that logged in with its token on this connection; refused before the login.
AccountRecord& LoggedIn(Exchange& exchange);
// The role that entered the game on this connection; refused before.
RoleRecord& InGame(Exchange& exchange);

}  // namespace sandbox
