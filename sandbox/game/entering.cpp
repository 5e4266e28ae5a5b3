// Entering the game with a role, and the data the main screen asks for while it loads: instances and arena (the
// sect's is in sect.cpp).
#include <iterator>

#include "game/challenge_standing.h"
#include "game/furnace.h"
#include "game/game_handlers.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

void Enter(Exchange& exchange, const LogicSer::ReqSelectRoleEnterGame& request) {
    const auto& account = LoggedIn(exchange);
    auto* role = exchange.world.Role(request.SelectRoleUid);
    // An unknown uid, another account's role and a role of another server than the session's are
    // refused with the same fault.
    if (!role || role->AccountId != account.Id || role->ServerUid.str() != exchange.session.serverUid)
        throw Refusal(Fault::NoSuchRole, "角色不存在", 2);
    // The session's former role goes offline before its uid is overwritten below, since nothing
    // else here remembers it. Entering again with the same role switches it off and straight back
    // on.
    if (exchange.session.roleUid != 0) exchange.world.SetOnline(exchange.session.roleUid, false);
    exchange.session.roleUid = role->Player->UUID;
    exchange.world.SetOnline(role->Player->UUID, true);
    // Settled ahead of the copy taken for the answer, so that an upgrade whose time has run out
    // counts before the client loads.
    SettleFurnace(exchange.world, *role);
    // A client that enters again has forgotten that it waited for a match.
    if (role->Challenges && role->Challenges->QueuedAt > 0) {
        role->Challenges->QueuedAt = 0;
        exchange.world.Changed();
    }
    LogicSer::ResSelectRoleEnterGame answer;
    // The server time is stamped on a copy, which leaves the stored player without it.
    answer.PlayerInfo = Proto::CloneObject(*role->Player);
    answer.PlayerInfo->ServerTime = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
    exchange.Reply(answer);
}

void InstanceData(Exchange& exchange, const LogicSer::ReqInstanceData&) {
    auto& role = InGame(exchange);
    LogicSer::ResInstanceData answer;
    answer.WorldBossLeftTime = Challenges(exchange.world, role).BossTriesLeft;
    exchange.Reply(answer);
}

void ArenaData(Exchange& exchange, const LogicSer::ReqPkBattleData&) {
    auto& role = InGame(exchange);
    const auto& standing = Challenges(exchange.world, role);
    LogicSer::ResPkBattleData answer;
    answer.SingleData = Shared<LogicSer::SinglePkData>::Make();
    answer.SingleData->Point = standing.ArenaPoint;
    answer.SingleData->LeftTimes = standing.ArenaLeft;
    answer.SingleData->TakeList = standing.ArenaTaken;
    exchange.Reply(answer);
}

// Runs during static initialisation and ties each message id to the request type its handler
// takes.
const Feature entering([](HandlerTable& table) {
    table.On<LogicSer::ReqSelectRoleEnterGame>(Id::SelectRoleEnterGame, Enter);
    table.On<LogicSer::ReqInstanceData>(Id::InstanceData, InstanceData);
    table.On<LogicSer::ReqPkBattleData>(Id::PkBattleData, ArenaData);
});

}  // namespace
}  // namespace sandbox
