// The arena: a role joins the queue, and a few seconds later the server matches it, with another waiting player
// when there is one and otherwise with a rival of its own strength, and pushes the fight to each player in it.
// Points rise with a win and fall with a loss; the day's fights are counted; the week's points open boxes, each
// once, whose contents go through the ledger.
#include <algorithm>

#include "game/challenge_standing.h"
#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "game/rivals.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr double kMatchSeconds = 3;
constexpr int32_t kWinPoints = 20, kLossPoints = 10;

void Join(Exchange& exchange, const LogicSer::ReqSingleJoinBattle&) {
    auto& role = InGame(exchange);
    auto& standing = Challenges(exchange.world, role);
    if (standing.ArenaLeft <= 0) throw Refusal(Fault::NotEnough, "次数不足，无法匹配");
    if (standing.QueuedAt <= 0) standing.QueuedAt = exchange.world.Clock().WallSeconds();
    exchange.world.Changed();
    LogicSer::ResSingleJoinBattle answer;
    answer.Num = 1;
    exchange.Reply(answer);
}

void Quit(Exchange& exchange, const LogicSer::ReqSingleQuitBattle&) {
    auto& role = InGame(exchange);
    Challenges(exchange.world, role).QueuedAt = 0;
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResSingleQuitBattle{});
}

void TakeReward(Exchange& exchange, const LogicSer::ReqSingleTakeReward& request) {
    auto& role = InGame(exchange);
    auto& standing = Challenges(exchange.world, role);
    const auto* box = extendOfConfig::GetConfigById<PlanTable::ArenaPointBox>(request.CnfId);
    if (!box) throw Refusal(Fault::BadRequest, "没有这个宝箱");
    if (std::find(standing.ArenaTaken.begin(), standing.ArenaTaken.end(), box->Id) != standing.ArenaTaken.end())
        throw Refusal(Fault::BadRequest, "宝箱已领取");
    if (standing.ArenaPoint < box->NeedPoint) throw Refusal(Fault::NotEnough, "积分不足，无法领取");
    const auto* contents = extendOfConfig::GetConfigById<PlanTable::GameBox>(box->BoxId);
    if (!contents) throw Refusal(Fault::BadRequest, "没有这种宝箱");
    Ledger ledger(exchange, role);
    for (const auto& reward : contents->Reward) {
        const Price gain = RowPrice(reward);
        ledger.Gain(gain.itemId, gain.count);
    }
    standing.ArenaTaken.push_back(box->Id);
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResSingleTakeReward{});
}

struct Told {
    PeerPtr peer;
    LogicSer::PkBattleNotify push;
};

// The fight's outcome for one side: its points and fights change, it leaves the queue, and it is told of the fight.
void Settle(World& world, RoleRecord& role, const PeerPtr& peer, const Fight& fight, bool friendSide,
            std::vector<Told>& told) {
    auto& standing = Challenges(world, role);
    const bool won = fight.won == friendSide;
    standing.ArenaPoint = won ? standing.ArenaPoint + kWinPoints : std::max(0, standing.ArenaPoint - kLossPoints);
    standing.ArenaLeft = std::max(0, standing.ArenaLeft - 1);
    standing.QueuedAt = 0;
    world.Changed();
    LogicSer::PkBattleNotify push;
    push.Tp = LogicSer::PkBattleType::SingleBattle;
    push.BattleData = fight.record;
    push.SinglePoint = standing.ArenaPoint;
    told.push_back({peer, std::move(push)});
}

// Matches the roles whose wait is over: two by two while there are two, the last one with a rival.
void MatchWaiting(World& world, Service& game) {
    struct Waiting {
        PeerPtr peer;
        RoleRecord* role;
    };
    std::vector<Waiting> due;
    const double now = world.Clock().WallSeconds();
    game.ForEachSession([&](const PeerPtr& peer, Session& session) {
        auto* role = session.roleUid != 0 ? world.Role(session.roleUid) : nullptr;
        if (!role || !role->Challenges || role->Challenges->QueuedAt <= 0) return;
        if (now - role->Challenges->QueuedAt < kMatchSeconds) return;
        if (std::none_of(due.begin(), due.end(), [&](const Waiting& w) { return w.role == role; }))
            due.push_back({peer, role});
    });
    std::vector<Told> told;
    for (size_t k = 0; k < due.size(); k += 2) {
        auto& first = due[k];
        if (k + 1 < due.size()) {
            auto& second = due[k + 1];
            const auto fight =
                DuelFight(*first.role->Player, *second.role->Player, NextChallengeSeed(world, *first.role), kArenaPage);
            Settle(world, *first.role, first.peer, fight, true, told);
            Settle(world, *second.role, second.peer, fight, false, told);
            continue;
        }
        const auto rival = RivalFor(*first.role->Player, NextChallengeSeed(world, *first.role));
        Settle(world, *first.role, first.peer,
               DuelFight(*first.role->Player, rival, NextChallengeSeed(world, *first.role), kArenaPage), true, told);
    }
    // As with an answer, the players hear of the fights once the disk holds them.
    world.SaveIfChanged();
    for (const auto& [peer, push] : told) peer->Send(Id::PkBattleNotify, push);
}

const Feature arena([](HandlerTable& table) {
    table.On<LogicSer::ReqSingleJoinBattle>(Id::SingleJoinBattle, Join);
    table.On<LogicSer::ReqSingleQuitBattle>(Id::SingleQuitBattle, Quit);
    table.On<LogicSer::ReqSingleTakeReward>(Id::SingleTakeReward, TakeReward);
});
const OnTheClock matching(MatchWaiting);

}  // namespace
}  // namespace sandbox
