// The endless tower: the role fights the floor above the last it passed. A won floor pays its pass reward and a
// draw from its drop list; a lost one counts against the day's failures. The client adds the reward to its copy
// from the answer, so it is settled without an item-change push.
#include <algorithm>
#include <charconv>
#include <string_view>

#include "game/challenge_standing.h"
#include "game/game_handlers.h"
#include "game/ledger.h"
#include "world/item_reference.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// A floor's monster list: its first entry is the floor's head monster and the percent above its row's strength it
// stands at; every other entry is a monster and how many of it come along.
std::vector<Foe> FloorFoes(const PlanTable::EndlessTower& floor) {
    std::vector<Foe> foes;
    for (size_t index = 0; index < floor.MonList.size(); ++index) {
        std::string_view text = floor.MonList[index];
        int32_t monster = 0, number = 0;
        const auto hash = text.find('#');
        if (hash == std::string_view::npos) continue;
        std::from_chars(text.data(), text.data() + hash, monster);
        std::from_chars(text.data() + hash + 1, text.data() + text.size(), number);
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Monster>(monster);
        if (!row) continue;
        // The tower's copies: normal monsters up to 240, elites up to 300, bosses above.
        const auto kind = row->Id > 300   ? LogicSer::RoleKind::RoleTypeBoss
                          : row->Id > 240 ? LogicSer::RoleKind::RoleTypeElite
                                          : LogicSer::RoleKind::RoleTypeMonster;
        if (index == 0) {
            foes.push_back({row, kind, 100 + std::max(0, number)});
            continue;
        }
        for (int32_t k = 0; k < std::clamp(number, 0, 2); ++k) foes.push_back({row, kind, 100});
    }
    return foes;
}

void StartEndlessBattle(Exchange& exchange, const LogicSer::ReqStartEndlessBattle&) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    if (player.EndlessFailedTime >= ConfigManager::GetGlobalData().EndlessTowerTime)
        throw Refusal(Fault::NotEnough, "无尽塔今日失败次数已达上限");
    const auto* floor = extendOfConfig::GetConfigById<PlanTable::EndlessTower>(player.EndlessTower + 1);
    if (!floor) throw Refusal(Fault::BadRequest, "已登上无尽塔之顶");
    const auto foes = FloorFoes(*floor);
    auto fight = ChallengeFight(player, foes, NextChallengeSeed(exchange.world, role), kTowerPage);
    LogicSer::ResStartEndlessBattle answer;
    answer.Data = fight.record;
    if (fight.won) {
        ++player.EndlessTower;
        Ledger ledger(exchange, role);
        for (const auto& text : floor->PassReward) {
            const auto reference = ItemReference(text);
            if (reference) ledger.Gain(reference->first, reference->second);
        }
        platform::Random draws(NextChallengeSeed(exchange.world, role));
        for (const auto& item : DrawDrops(floor->DropList, draws)) ledger.Gain(item.itemId, item.count);
        answer.List = ledger.Settle();
    } else {
        ++player.EndlessFailedTime;
    }
    answer.CurTower = player.EndlessTower;
    exchange.world.Changed();
    exchange.Reply(answer);
}

const Feature tower([](HandlerTable& table) {
    table.On<LogicSer::ReqStartEndlessBattle>(Id::StartEndlessBattle, StartEndlessBattle);
});

}  // namespace
}  // namespace sandbox
