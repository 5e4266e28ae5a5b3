// The alchemy furnace: a brew takes its recipe's three inputs and the furnace for the recipe's time, and the pill is
// collected once that has passed; an upgrade takes its level's cost and raises the furnace when its time has run.
#include <cmath>

#include "game/furnace.h"
#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "tables/tables.h"

namespace sandbox {

namespace {

using Id = LogicSer::MsgId;

// Whole seconds, rounded down, the unit in which the furnace's end times are stored and compared.
int64_t Now(World& world) { return static_cast<int64_t>(std::floor(world.Clock().WallSeconds())); }

void MakingPotion(Exchange& exchange, const LogicSer::ReqMakingPotion& request) {
    auto& role = InGame(exchange);
    // An upgrade whose time has run is applied first, so that the level check below sees the
    // raised furnace.
    SettleFurnace(exchange.world, role);
    auto& player = *role.Player;
    const auto* recipe = extendOfConfig::GetConfigById<PlanTable::Synthesis>(request.CnfId);
    if (!recipe) throw Refusal(Fault::BadRequest, "丹方不存在");
    if (recipe->Needlevel > player.DanLuLevel) throw Refusal(Fault::BadRequest, "丹炉等级不足");
    // The reward text doubles as the busy mark: it stays set from the start of a brew until
    // collection, so a finished pill also blocks the next brew.
    if (!player.LianDanReward.str().empty()) throw Refusal(Fault::BadRequest, "丹炉中尚有丹药");
    // The furnace holds one brew, whatever count the request names.
    Ledger ledger(exchange, role);
    // Costs are entered before the furnace fields change, so a cost that throws leaves the furnace
    // as it was.
    for (const auto* need : {&recipe->need1, &recipe->need2, &recipe->need3})
        if (!need->empty()) ledger.Cost(RowPrice(*need));
    RowPrice(recipe->Item);
    player.LianDanReward = Text(recipe->Item);
    player.LianDanEndRewardTimeSec = Now(exchange.world) + recipe->Times;
    ledger.Commit();
    exchange.world.Changed();
    LogicSer::ResMakingPotion answer;
    answer.EndSec = player.LianDanEndRewardTimeSec;
    answer.GetId = recipe->Id;
    exchange.Reply(answer);
}

void TakePotionReward(Exchange& exchange, const LogicSer::ReqTakePotionReward&) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    if (player.LianDanReward.str().empty()) throw Refusal(Fault::BadRequest, "没有进行中的炼丹");
    LogicSer::ResTakePotionReward answer;
    // With an end at 1060 and a clock of 1000.4, 60 seconds are left; the answer carries them and
    // nothing is paid out.
    const int64_t left = player.LianDanEndRewardTimeSec - Now(exchange.world);
    if (left > 0) {
        answer.LeftSec = static_cast<int32_t>(left);
        return exchange.Reply(answer);
    }
    // The pill comes from the text stored when the brew began; the recipe is not looked up again.
    const Price pill = RowPrice(player.LianDanReward.str());
    Ledger ledger(exchange, role);
    ledger.Gain(pill.itemId, pill.count);
    // Emptying the text frees the furnace for MakingPotion and makes a second collection fail.
    player.LianDanReward = Text();
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(answer);
}

void LevelUpDanLu(Exchange& exchange, const LogicSer::ReqLevelUpDanLu&) {
    auto& role = InGame(exchange);
    // Clears the mark of an upgrade that is already due, so the next one can start in this same
    // request.
    SettleFurnace(exchange.world, role);
    auto& player = *role.Player;
    if (role.FurnaceRaising) throw Refusal(Fault::BadRequest, "丹炉升级中");
    // The row is that of the level to be reached: a furnace at 3 reads row 4, and a missing row
    // means the top level.
    const auto* next = extendOfConfig::GetConfigById<PlanTable::SynthesisLevel>(player.DanLuLevel + 1);
    if (!next) throw Refusal(Fault::BadRequest, "丹炉等级上限");
    Ledger ledger(exchange, role);
    for (const auto& need : next->ItemNeed) ledger.Cost(RowPrice(need));
    player.LianDanUpgradeTimeSec = Now(exchange.world) + next->Times;
    // Only the mark and the end time are set here; the level itself rises in SettleFurnace.
    role.FurnaceRaising = true;
    ledger.Commit();
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResLevelUpDanLu{});
}

const Feature alchemy([](HandlerTable& table) {
    table.On<LogicSer::ReqMakingPotion>(Id::MakingPotion, MakingPotion);
    table.On<LogicSer::ReqTakePotionReward>(Id::TakePotionReward, TakePotionReward);
    table.On<LogicSer::ReqLevelUpDanLu>(Id::LevelUpDanLu, LevelUpDanLu);
});

}  // namespace

// Applies a due upgrade when a request next asks. The mark, not the stored time, tells whether one
// is running, and clearing it makes each upgrade count once however often this is called.
void SettleFurnace(World& world, RoleRecord& role) {
    if (!role.FurnaceRaising || Now(world) < role.Player->LianDanUpgradeTimeSec) return;
    role.FurnaceRaising = false;
    ++role.Player->DanLuLevel;
    world.Changed();
}

}  // namespace sandbox
