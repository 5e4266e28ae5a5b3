/*
 * Holds the two registries that features fill at start-up, and the two checks by which handlers
 * turn a session into its account or role.
 */
#include "game/game_handlers.h"

namespace sandbox {

HandlerTable& GameHandlers() {
    // Built on first call, so Feature objects in other files can register in whatever order they
    // are initialised.
    static HandlerTable table;
    return table;
}

std::vector<ClockWork>& GameClockWork() {
    static std::vector<ClockWork> work;
    return work;
}

AccountRecord& LoggedIn(Exchange& exchange) {
    auto* account = exchange.world.Account(exchange.session.accountId);
    if (!account) throw Refusal(Fault::NotSignedIn, "请先登录", 2);
    return *account;
}

RoleRecord& InGame(Exchange& exchange) {
    LoggedIn(exchange);
    auto* role = exchange.world.Role(exchange.session.roleUid);
    if (!role) throw Refusal(Fault::NotInGame, "请先选择角色进入游戏", 2);
    return *role;
}

}  // namespace sandbox
