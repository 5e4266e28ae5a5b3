// Chests for gold or diamonds at the prices of the game-box table, and the rewarded adverts: a daily cap per kind,
// each paid out from a game-box bundle, and the bonus chest after every five.
#include <array>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;
using LogicSer::AdRewardType;
using LogicSer::GameBoxType;

// The chest page asks 2480 diamonds for the royal chest, and a player pays what he was asked.
constexpr int64_t kRoyalChestDiamonds = 2480;
constexpr int32_t kAdvertsPerBonus = 5;

// What each advert kind pays, as a game-box row, and how often a day it may be watched.
struct AdvertKind {
    int32_t box;
    int32_t cap;
    int32_t LogicSer::AdTimesInfo::*today;
};
constexpr std::array<AdvertKind, 4> kAdverts{{
    {1, 1, &LogicSer::AdTimesInfo::TodayFanPinAdTimes},   // FanPinBox: the contents of the ordinary chest
    {2, 1, &LogicSer::AdTimesInfo::TodayJingPinAdTimes},  // JingPinBox: those of the fine chest
    {6, 5, &LogicSer::AdTimesInfo::TodayGoldTimes},       // Gold: a purse of gold
    {7, 3, &LogicSer::AdTimesInfo::TodayDiamondTimes},    // Diamond: a pouch of diamonds
}};
constexpr int32_t kBonusBox = 3;  // the bonus pays the contents of the best chest

const PlanTable::GameBox& Box(int32_t id) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::GameBox>(id);
    if (!row) throw Refusal(Fault::BadRequest, "没有这种宝箱");
    return *row;
}

void GainContents(Ledger& ledger, const PlanTable::GameBox& box) {
    for (const auto& reward : box.Reward) {
        const Price gain = RowPrice(reward);
        ledger.Gain(gain.itemId, gain.count);
    }
}

LogicSer::AdTimesInfo& Counters(Exchange& exchange) {
    auto& account = LoggedIn(exchange);
    if (!account.Ads) account.Ads = Shared<LogicSer::AdTimesInfo>::Make();
    return *account.Ads;
}

const AdvertKind* KindOf(AdRewardType type) {
    const auto index = static_cast<size_t>(type);
    return index < kAdverts.size() ? &kAdverts[index] : nullptr;
}

void OpenGameBox(Exchange& exchange, const LogicSer::ReqOpenGameBox& request) {
    auto& role = InGame(exchange);
    if (request.Tp == GameBoxType::None) throw Refusal(Fault::BadRequest, "没有这种宝箱");
    const auto& box = Box(static_cast<int32_t>(request.Tp));
    Ledger ledger(exchange, role);
    ledger.Cost(request.Tp == GameBoxType::HuangShi ? Price{kDiamond, kRoyalChestDiamonds} : RowPrice(box.NeedItem));
    GainContents(ledger, box);
    ledger.Commit(true);
    exchange.Reply(LogicSer::ResOpenGameBox{});
}

void CheckWatchAdTimes(Exchange& exchange, const LogicSer::ReqCheckWatchAdTimes& request) {
    InGame(exchange);
    const auto& counters = Counters(exchange);
    LogicSer::ResCheckWatchAdTimes answer;
    if (const auto* kind = KindOf(request.Tp))
        answer.Succeed = counters.*kind->today < kind->cap;
    else if (request.Tp == AdRewardType::JiPin)
        answer.Succeed = counters.TotalWatchTimes >= kAdvertsPerBonus;
    exchange.Reply(answer);
}

void WatchAd(Exchange& exchange, const LogicSer::ReqWatchAd& request) {
    auto& role = InGame(exchange);
    auto& counters = Counters(exchange);
    Ledger ledger(exchange, role);
    if (const auto* kind = KindOf(request.Tp)) {
        if (counters.*kind->today >= kind->cap) throw Refusal(Fault::NotEnough, "今日广告次数已用完");
        GainContents(ledger, Box(kind->box));
        ++(counters.*kind->today);
        ++counters.TotalWatchTimes;
    } else if (request.Tp == AdRewardType::JiPin) {
        if (counters.TotalWatchTimes < kAdvertsPerBonus) throw Refusal(Fault::NotEnough, "广告观看次数不足");
        GainContents(ledger, Box(kBonusBox));
        counters.TotalWatchTimes -= kAdvertsPerBonus;
    } else {
        throw Refusal(Fault::BadRequest, "没有这种广告");
    }
    ledger.Commit(true);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResWatchAd{});
}

const Feature chests([](HandlerTable& table) {
    table.On<LogicSer::ReqOpenGameBox>(Id::OpenGameBox, OpenGameBox);
    table.On<LogicSer::ReqCheckWatchAdTimes>(Id::CheckWatchAdTimes, CheckWatchAdTimes);
    table.On<LogicSer::ReqWatchAd>(Id::WatchAd, WatchAd);
});

}  // namespace
}  // namespace sandbox
