// The game server's handlers by message id. Each feature keeps its handlers in a file of its own and adds them to
// the table with a Feature at namespace scope, so that a new feature touches no other file:
//
//     const Feature storage([](HandlerTable& table) { table.On<LogicSer::ReqGetStorageData>(Id, Handler); });
#pragma once

#include "wire/service.h"
#include "world/world.h"

namespace sandbox {

HandlerTable& GameHandlers();

struct Feature {
    explicit Feature(void (*registerInto)(HandlerTable&)) { registerInto(GameHandlers()); }
};

// The account that logged in with its token on this connection; refused before the login.
AccountRecord& LoggedIn(Exchange& exchange);
// The role that entered the game on this connection; refused before.
RoleRecord& InGame(Exchange& exchange);

}  // namespace sandbox
