/*
 * Turns a tap on a cell into an advert, a confirmed chest purchase or a claim of the advert bonus,
 * and redraws the cells from the account's counters. OnItemClick finds the cell in one of two
 * tables and passes its kind on. An advert runs in a fixed order: the server is asked whether one
 * may be watched, the video plays, and then the reward is requested. The counters move on that
 * last answer. They live in ServerData and not in the page, so the callbacks update them even when
 * the page is gone, and test their Ref before they redraw.
 */
#include "items/shops/box_loft_page.h"

#include <fmt/format.h>

#include "engine/controls/text.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/log_push.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

using LogicSer::AdRewardType;
using LogicSer::GameBoxType;

// The cells that sell a chest, with their question.
struct ChestCell {
    // Index into kCellPaths and _boxItemList, so reordering the paths means changing these tables
    // too. Cell 3, for example, is "Title02/Item01".
    size_t cell;
    GameBoxType type;
    const char* question;
};
// The prices stand in the question text alone. SendBoxBuy sends just the chest kind, so editing a
// question changes what the player reads and not what is charged.
constexpr ChestCell kChestCells[] = {
    {3, GameBoxType::FanPin, "花费2000铜钱购买凡品宝箱？"}, {4, GameBoxType::JingPin, "花费250珍宝购买精品宝箱？"},
    {5, GameBoxType::JiPin, "花费750珍宝购买极品宝箱？"},   {6, GameBoxType::HuangShi, "花费2480珍宝购买皇室珍品？"},
    {9, GameBoxType::Gold, "花费500珍宝购买5万铜钱？"},
};

// The cells that pay for an advert.
struct AdvertCell {
    size_t cell;
    AdRewardType type;
};
// RefreshBoxState and OnItemClick dereference AdCounter for these kinds without a null test, so a
// kind may be listed here only if AdCounter has a case for it.
constexpr AdvertCell kAdvertCells[] = {
    {0, AdRewardType::FanPinBox},
    {1, AdRewardType::JingPinBox},
    {7, AdRewardType::Gold},
    {8, AdRewardType::Diamond},
};
constexpr size_t kBonusCell = 2;

// Null while there is no service or no connection. The delayed callbacks call this again instead
// of keeping the raw pointer across a wait.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

}  // namespace

// Makes the account record as well when that is missing, so the reference can be read and written
// at once. Callbacks fetch it anew rather than hold it while an answer is pending.
LogicSer::AdTimesInfo& TodayAdTimes() {
    if (!ServerData::userInfo) ServerData::userInfo = Shared<LogicSer::AccountInfo>::Make();
    auto& info = ServerData::userInfo->TodayAdTimesInfo;
    if (!info) info = Shared<LogicSer::AdTimesInfo>::Make();
    return *info;
}

// Returns a pointer so that one lookup serves both reading and counting up. JiPin, the kind sent
// to claim the bonus, has no daily counter and gives null.
int32_t* AdCounter(LogicSer::AdTimesInfo& times, AdRewardType type) {
    switch (type) {
        case AdRewardType::FanPinBox: return &times.TodayFanPinAdTimes;
        case AdRewardType::JingPinBox: return &times.TodayJingPinAdTimes;
        case AdRewardType::Gold: return &times.TodayGoldTimes;
        case AdRewardType::Diamond: return &times.TodayDiamondTimes;
        default: return nullptr;
    }
}

// Must cover the same kinds as AdCounter. A kind left to the default has a cap of 0, and
// OnItemClick would refuse it from the first tap.
int32_t AdCap(AdRewardType type) {
    switch (type) {
        case AdRewardType::FanPinBox: return BoxLoftPage::MaxFanPinTimes;
        case AdRewardType::JingPinBox: return BoxLoftPage::MaxJingPinTimes;
        case AdRewardType::Gold: return BoxLoftPage::MaxGoldTimes;
        case AdRewardType::Diamond: return BoxLoftPage::MaxDiamondTimes;
        default: return 0;
    }
}

const char* AdName(AdRewardType type) {
    switch (type) {
        case AdRewardType::FanPinBox: return "凡品宝箱广告";
        case AdRewardType::JingPinBox: return "精品宝箱广告";
        case AdRewardType::Gold: return "金币广告";
        case AdRewardType::Diamond: return "珍宝广告";
        default: return "";
    }
}

void BoxLoftPage::RemapRefs(const engine::RefRemap& remap) {
    for (auto& cell : _boxItemList) remap(cell);
}

void BoxLoftPage::Awake() {
    engine::Node& self = GetNode();
    engine::Ref<BoxLoftPage> page = this;
    for (size_t index = 0; index < kCells; ++index) {
        _boxItemList[index] = self.Find(kCellPaths[index]);
        if (!_boxItemList[index]) {
            platform::log::Error("{} of the chest page not found", kCellPaths[index]);
            // The other cells still get their buttons. The entry stays empty, which is why SetTime
            // and RefreshBoxState test a cell before using it.
            continue;
        }
        Utils::ButtonEvent(*_boxItemList[index], [page, index] {
            if (page) page->OnItemClick(index);
        });
    }
    if (engine::Node* close = self.Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
}

void BoxLoftPage::SetTime(size_t cell, const std::string& text) {
    if (!_boxItemList[cell]) return;
    if (auto* time = Utils::FindQuietly<engine::Text>(*_boxItemList[cell], "Time")) time->text = text;
}

void BoxLoftPage::RefreshBoxState() {
    auto& times = TodayAdTimes();
    // Shows what is left, not what is used: with a cap of 5 and 2 adverts watched, the cell reads
    // 3/5.
    for (const auto& [cell, type] : kAdvertCells)
        SetTime(cell, fmt::format("{}/{}", AdCap(type) - *AdCounter(times, type), AdCap(type)));
    const bool ready = times.TotalWatchTimes >= kAdvertsPerBonus;
    SetTime(kBonusCell,
            ready ? std::string("可领取") : fmt::format("还需观看{}次", kAdvertsPerBonus - times.TotalWatchTimes));
    if (_boxItemList[kBonusCell])
        if (engine::Node* locked = _boxItemList[kBonusCell]->Find("Box/Locked")) locked->SetActive(ready);
}

// The two tables and kBonusCell together cover cells 0 to 9 once each. A match in a table returns
// at once, so the code after both loops deals with the bonus alone.
void BoxLoftPage::OnItemClick(size_t itemIndex) {
    for (const auto& [cell, type] : kAdvertCells) {
        if (cell != itemIndex) continue;
        if (*AdCounter(TodayAdTimes(), type) < AdCap(type)) return OpenAD(type);
        return ExtentOfTips::Fly("请明日再来领取");
    }
    for (const auto& chest : kChestCells) {
        if (chest.cell != itemIndex) continue;
        engine::Ref<BoxLoftPage> self = this;
        ExtentOfTips::Confirm(chest.question, [self, type = chest.type] {
            if (self) self->SendBoxBuy(type);
        });
        return;
    }
    if (itemIndex != kBonusCell) return;
    if (TodayAdTimes().TotalWatchTimes < kAdvertsPerBonus) return ExtentOfTips::Fly("广告观看次数不足");
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<BoxLoftPage> self = this;
    // The bonus goes out as the same WatchAd message as an ordinary advert; the kind JiPin sets it
    // apart.
    net->SendAndListen<LogicSer::ReqWatchAd, LogicSer::ResWatchAd>(
        LogicSer::MsgId::WatchAd, [](LogicSer::ReqWatchAd& request) { request.Tp = AdRewardType::JiPin; },
        [self](const auto&) {
            // Subtracts instead of resetting, so surplus adverts count towards the next bonus: 7
            // watched leaves 2.
            TodayAdTimes().TotalWatchTimes -= kAdvertsPerBonus;
            if (self) self->RefreshBoxState();
        });
}

void BoxLoftPage::SendBoxBuy(GameBoxType tp) {
    net::SocketTcp* net = Net();
    if (!net) return;
    // What the chest gave arrives as the server's pushes; the answer itself says nothing more.
    net->SendAndListen<LogicSer::ReqOpenGameBox, LogicSer::ResOpenGameBox>(
        LogicSer::MsgId::OpenGameBox, [tp](LogicSer::ReqOpenGameBox& request) { request.Tp = tp; }, [](const auto&) {});
}

void BoxLoftPage::OpenAD(AdRewardType adType) {
    engine::Ref<BoxLoftPage> self = this;
    ExtentOfTips::Confirm("确定观看广告获取奖励", [self, adType] {
        net::SocketTcp* net = Net();
        if (!self || !net) return;
        // The server is asked before the video starts, because the test in OnItemClick saw only
        // the local counters. A refusal ends here with a message and no advert.
        net->SendAndListen<LogicSer::ReqCheckWatchAdTimes, LogicSer::ResCheckWatchAdTimes>(
            LogicSer::MsgId::CheckWatchAdTimes,
            [adType](LogicSer::ReqCheckWatchAdTimes& request) { request.Tp = adType; },
            [self, adType](const Shared<LogicSer::ResCheckWatchAdTimes>& answer) {
                if (!answer->Succeed) return ExtentOfTips::Fly("广告次数不足");
                if (!UIManager::instance) return;
                const std::string name = AdName(adType);
                UIManager::instance->GetAd(
                    [self, adType, name] {
                        // Runs after the video, so the connection is looked up again. Without one
                        // no reward is requested and no counter moves.
                        net::SocketTcp* net = Net();
                        if (!net) return;
                        net->SendAndListen<LogicSer::ReqWatchAd, LogicSer::ResWatchAd>(
                            LogicSer::MsgId::WatchAd, [adType](LogicSer::ReqWatchAd& request) { request.Tp = adType; },
                            [self, adType, name](const auto&) {
                                auto& times = TodayAdTimes();
                                // Counted after the server's answer, so an advert that fails to
                                // load uses up no try. With a cap of 1 the counter goes from 0 to
                                // 1, the cell reads 0/1 and the next tap is refused.
                                ++*AdCounter(times, adType);
                                LogPush::NewLog(LogPush::LogType::AdWatch, [name](LogPush::LogBean& bean) {
                                    bean.SdkName =
                                        ServerData::userInfo ? ServerData::userInfo->AccountName.str() : std::string();
                                    bean.Message = name;
                                });
                                // The total towards the bonus is separate from the daily counter
                                // and grows with adverts of every kind in kAdvertCells.
                                ++times.TotalWatchTimes;
                                if (self) self->RefreshBoxState();
                            });
                    },
                    [](const std::string& error) { ExtentOfTips::Alert(error + "\n广告加载失败，请稍后重试"); }, name);
            });
    });
}
