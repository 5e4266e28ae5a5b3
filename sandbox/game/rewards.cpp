// The rewards for coming back: the seven login days, each claimed once the role has logged in on that many days,
// and the monthly sign-in, once a day, paying the next row of the sign-in table.
#include <algorithm>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

void SevenDayReward(Exchange& exchange, const LogicSer::ReqSevenDayReward& request) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    const auto* row = extendOfConfig::GetConfigById<PlanTable::SevenDays>(request.Day);
    if (!row) throw Refusal(Fault::BadRequest, "没有这一天的奖励");
    if (request.Day > player.NowCreateDay) throw Refusal(Fault::NotEnough, "登录天数不足");
    const auto& taken = player.TakedSevenDayReward;
    if (std::find(taken.begin(), taken.end(), request.Day) != taken.end())
        throw Refusal(Fault::BadRequest, "奖励已领取");
    Ledger ledger(exchange, role);
    const Price gift = RowPrice(row->Rewards);
    ledger.Gain(gift.itemId, gift.count);
    player.TakedSevenDayReward.push_back(request.Day);
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResSevenDayReward{});
}

void MonthSignDay(Exchange& exchange, const LogicSer::ReqMonthSignDay&) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    const auto today = exchange.world.Today();
    if (role.SignedOnDay == today) throw Refusal(Fault::BadRequest, "今日已签到");
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Sign>(player.SignDay + 1);
    if (!row) throw Refusal(Fault::BadRequest, "本月签到已满");
    Ledger ledger(exchange, role);
    const Price gift = RowPrice(row->Reward);
    ledger.Gain(gift.itemId, gift.count);
    ++player.SignDay;
    role.SignedOnDay = today;
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResMonthSignDay{});
}

const Feature rewards([](HandlerTable& table) {
    table.On<LogicSer::ReqSevenDayReward>(Id::SevenDayReward, SevenDayReward);
    table.On<LogicSer::ReqMonthSignDay>(Id::MonthSignDay, MonthSignDay);
});

}  // namespace
}  // namespace sandbox
