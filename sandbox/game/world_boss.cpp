// The world boss: three tries a day at one of the bosses of the world-boss table. The role fights the boss for the
// whole fight time or until one of them falls; its damage decides the reward, one draw of that boss's list in the
// highest damage tier reached, which goes through the ledger like every other gain.
#include <algorithm>
#include <span>

#include "game/challenge_standing.h"
#include "game/game_handlers.h"
#include "game/ledger.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

const std::vector<std::string>* TierList(const PlanTable::WorldBoss& boss, int64_t damage) {
    const PlanTable::WorldBossDamge* reached = nullptr;
    for (const auto* tier : ConfigManager::GetConfigList<PlanTable::WorldBossDamge>()) {
        if (tier->Damge <= damage && (!reached || tier->Damge >= reached->Damge)) reached = tier;
    }
    if (!reached) return nullptr;
    switch (boss.Types) {
        case 1: return &reached->DropList1;
        case 2: return &reached->DropList2;
        case 3: return &reached->DropList3;
        case 4: return &reached->DropList4;
        default: return nullptr;
    }
}

void WorldBossBattle(Exchange& exchange, const LogicSer::ReqWorldBossBattle& request) {
    auto& role = InGame(exchange);
    const auto* boss = extendOfConfig::GetConfigById<PlanTable::WorldBoss>(request.Kind);
    const auto* monster = boss ? extendOfConfig::GetConfigById<PlanTable::Monster>(boss->Mon) : nullptr;
    if (!monster) throw Refusal(Fault::BadRequest, "没有这个首领");
    auto& standing = Challenges(exchange.world, role);
    if (standing.BossTriesLeft <= 0) throw Refusal(Fault::NotEnough, "请明日来战");
    const Foe foe{monster, LogicSer::RoleKind::RoleTypeBoss, 100};
    auto fight =
        ChallengeFight(*role.Player, std::span(&foe, 1), NextChallengeSeed(exchange.world, role), kWorldBossPage);
    --standing.BossTriesLeft;
    standing.BossDamage[boss->Id] += fight.enemyHpLost;
    Ledger ledger(exchange, role);
    if (const auto* list = TierList(*boss, fight.enemyHpLost)) {
        platform::Random draws(NextChallengeSeed(exchange.world, role));
        for (const auto& item : DrawDrops(*list, draws)) ledger.Gain(item.itemId, item.count);
    }
    LogicSer::ResWorldBossBattle answer;
    answer.BattleData = fight.record;
    answer.DmgCntCur = static_cast<int32_t>(std::min<int64_t>(fight.enemyHpLost, INT32_MAX));
    // The page lists the reward; the item-change push, without its window, brings it into the client's bag.
    answer.TotalReward = ledger.Commit(false);
    exchange.world.Changed();
    exchange.Reply(answer);
}

const Feature worldBoss([](HandlerTable& table) {
    table.On<LogicSer::ReqWorldBossBattle>(Id::WorldBattle, WorldBossBattle);
});

}  // namespace
}  // namespace sandbox
