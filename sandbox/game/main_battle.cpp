// The main line: the next fight on the role's map, the change of map, and the idle and fast-battle income. The
// client adds a fight's drops and the idle and fast rewards to its copy from the answer itself, so those gains are
// settled without an item-change push.
#include <algorithm>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "world/fight.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr int64_t kIdleCapSeconds = 8 * 3600;
constexpr int32_t kFastBattleSeconds = 2 * 3600;
constexpr int32_t kFastBattlesADay = 3, kFastBattlesWithCard = 5;
// The idle income of a stage: kills a minute, and one draw of the normal monster's drop list per so many kills.
constexpr int64_t kIdleKillsAMinute = 4;
constexpr int64_t kIdleKillsADraw = 10;
constexpr int64_t kIdleDrawsAtMost = 60;

MainLineRecord& MainLine(Exchange& exchange, RoleRecord& role) {
    if (!role.MainLine) {
        role.MainLine = Shared<MainLineRecord>::Make();
        role.MainLine->Seed =
            (int64_t{exchange.world.Draws().Range(0, INT32_MAX)} << 31) ^ exchange.world.Draws().Range(0, INT32_MAX);
        role.MainLine->IdleSince = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
        exchange.world.Changed();
    }
    return *role.MainLine;
}

const PlanTable::GameMap& CurrentMap(RoleRecord& role) {
    if (const auto* map = extendOfConfig::GetConfigById<PlanTable::GameMap>(role.Player->MapId)) return *map;
    // A map id the tables no longer know starts the role again on the first map.
    role.Player->MapId = 1;
    return *extendOfConfig::GetConfigById<PlanTable::GameMap>(1);
}

void OpenMainBattle(Exchange& exchange, const LogicSer::ReqOpenMainBattle&) {
    auto& role = InGame(exchange);
    auto& line = MainLine(exchange, role);
    const auto& map = CurrentMap(role);
    const bool boss = line.Progress >= map.ProgressMax;
    auto fight = MainLineFight(*role.Player, map, boss ? Opponents::Boss : Opponents::Wave, line.Progress, line.Fights,
                               FightSeed(static_cast<uint64_t>(line.Seed), line.Fights));
    ++line.Fights;
    line.RunMillis += fight.millis;
    // The potion in use lasts so many main-line fights, won or lost, as the client counts them down.
    if (auto& potion = role.Player->DanYao; potion && potion->Count > 0 && --potion->Count == 0)
        potion = Shared<LogicSer::SimpleItem>::Make();
    for (auto& [action, loot] : fight.drops) {
        Ledger ledger(exchange, role);
        for (const auto& item : loot) ledger.Gain(item.itemId, item.count);
        action->DropItem = ledger.Settle();
    }
    LogicSer::ResOpenMainBattle answer;
    answer.BattleData = fight.record;
    if (fight.won && boss) {
        answer.PassMap = true;
        answer.CostMills = static_cast<int32_t>(std::min<int64_t>(line.RunMillis, INT32_MAX));
        answer.CurProgress = map.ProgressMax;
        role.Player->PassMap[map.Id] = true;
        role.Player->BossRoundCostTimeMap[map.Id] = answer.CostMills;
        line.Progress = 0;
        line.RunMillis = 0;
    } else {
        if (fight.won) ++line.Progress;
        answer.CurProgress = line.Progress;
    }
    exchange.world.Changed();
    exchange.Reply(answer);
}

void ChangeMap(Exchange& exchange, const LogicSer::ReqChangeMap& request) {
    auto& role = InGame(exchange);
    const auto* map = extendOfConfig::GetConfigById<PlanTable::GameMap>(request.MapId);
    if (!map) throw Refusal(Fault::BadRequest, "地图不存在");
    const auto& passed = role.Player->PassMap;
    if (map->Id > 1 && !passed.contains(map->Id - 1)) throw Refusal(Fault::BadRequest, "请通关上一关以解锁此关卡");
    auto& line = MainLine(exchange, role);
    if (role.Player->MapId != map->Id) {
        role.Player->MapId = map->Id;
        line.Progress = 0;
        line.RunMillis = 0;
    }
    exchange.world.Changed();
    LogicSer::ResChangeMap answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

// What idling on a stage for so many seconds brings: experience and gold by the normal monster's worth, and draws
// from its drop list.
Serializer::List<Shared<LogicSer::Item>> Income(Exchange& exchange, RoleRecord& role, const PlanTable::GameMap& map,
                                                int64_t seconds) {
    const int64_t kills = seconds / 60 * kIdleKillsAMinute;
    Ledger ledger(exchange, role);
    ledger.Gain(kExperience, kills * map.NormalMonExp);
    ledger.Gain(kGold, kills * map.NormalMonExp);
    // Rewards draw from the role's seed as fights do, counting down from -1 so that the two never meet.
    auto& line = MainLine(exchange, role);
    platform::Random draws(FightSeed(static_cast<uint64_t>(line.Seed), -1 - line.Rewards++));
    const int64_t rounds = std::min(kIdleDrawsAtMost, kills / kIdleKillsADraw);
    for (int64_t round = 0; round < rounds; ++round) {
        for (const auto& item : DrawDrops(map.NormalMonDrop, draws)) ledger.Gain(item.itemId, item.count);
    }
    return ledger.Settle();
}

void OfflineReward(Exchange& exchange, const LogicSer::ReqOfflineReward&) {
    auto& role = InGame(exchange);
    auto& line = MainLine(exchange, role);
    const auto now = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
    const int64_t seconds = std::clamp<int64_t>(now - line.IdleSince, 0, kIdleCapSeconds);
    // Only whole minutes are paid; the rest keeps accruing.
    const int64_t paid = seconds / 60 * 60;
    LogicSer::ResOfflineReward answer;
    answer.List = Income(exchange, role, CurrentMap(role), paid);
    answer.Long = static_cast<int32_t>(paid);
    line.IdleSince = now - (seconds - paid);
    exchange.world.Changed();
    exchange.Reply(answer);
}

void FastBattle(Exchange& exchange, const LogicSer::ReqFastBattleData&) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    const int32_t limit = player.MonthCardSecLeft >= 1 ? kFastBattlesWithCard : kFastBattlesADay;
    if (player.FastBattleTimes >= limit) throw Refusal(Fault::NotEnough, "次数不足");
    // The income of the furthest map passed, or of the current one before any.
    const PlanTable::GameMap* map = nullptr;
    for (const auto& [id, passed] : player.PassMap) {
        const auto* row = passed ? extendOfConfig::GetConfigById<PlanTable::GameMap>(id) : nullptr;
        if (row && (!map || row->Id > map->Id)) map = row;
    }
    LogicSer::ResFastBattleData answer;
    answer.List = Income(exchange, role, map ? *map : CurrentMap(role), kFastBattleSeconds);
    answer.Time = kFastBattleSeconds;
    ++player.FastBattleTimes;
    exchange.world.Changed();
    exchange.Reply(answer);
}

const Feature mainBattle([](HandlerTable& table) {
    table.On<LogicSer::ReqOpenMainBattle>(Id::OpenMainBattle, OpenMainBattle);
    table.On<LogicSer::ReqChangeMap>(Id::ChangeMap, ChangeMap);
    table.On<LogicSer::ReqOfflineReward>(Id::OfflineReward, OfflineReward);
    table.On<LogicSer::ReqFastBattleData>(Id::FastBattleData, FastBattle);
});

}  // namespace
}  // namespace sandbox
