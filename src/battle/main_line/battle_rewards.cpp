// The combat screen's rewards: the idle reward, the fast battle, their reward window, the drop list of the current
// map and the potion in use.
#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "battle/main_line/battle_manager.h"
#include "boot/assets/resources_loader.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "net/logic_service.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "toolkit/log_push.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kShowDrops = "显示掉落";
constexpr const char* kHideDrops = "关闭掉落";
constexpr float kRewardSlotSize = 85;
constexpr float kDropSlotSize = 100;

// The item widget under a row cell: the cell's own, or a copy of the widget's template put there once.
ItemSlot* SlotIn(engine::Node& cell) {
    // Reusing a slot already under the cell keeps a recycled row at one copy, however often it is
    // filled. The result is null when the template is missing or the copy carries no ItemSlot, and
    // DrawSlot then draws nothing.
    std::vector<ItemSlot*> held;
    cell.GetComponentsInChildren(held, true);
    if (!held.empty()) return held.front();
    engine::Node* prototype = HotfixHost::ResourcesLoader::getItemSlotTemplate();
    if (!prototype) return nullptr;
    // At the top of the cell, its name beneath it.
    engine::Node* node = prototype->Clone(&cell);
    node->anchorMin = node->anchorMax = {0.5f, 1};
    node->pivot = {0.5f, 1};
    node->anchoredPosition = {0, 0};
    return node->GetComponent<ItemSlot>();
}

void DrawSlot(engine::Node& cell, const Shared<LogicSer::Item>& item, float size) {
    ItemSlot* slot = SlotIn(cell);
    if (!slot) return;
    slot->GetNode().SetActive(true);
    slot->Show(item).SetSize(static_cast<int32_t>(size), static_cast<int32_t>(size));
    // The handler holds its own handle to the item, so a tap still opens the item of this fill
    // after FlashDropList has rebuilt dropRows.
    Utils::Btn(slot->GetNode(), [item] { extend_equipShow::OpenEquipDialog(item); });
}

}  // namespace

std::string BattleManager::RewardWindowTime(int64_t seconds) {
    return "挂机 " + UtilsExtend::GetDay(seconds) + "  收益";
}

// Finds and hides the reward window, then binds the two buttons whose answers fill it. The
// handlers hold a Ref and test it, so a tap after this component is gone does nothing.
void BattleManager::idleReward() {
    engine::Node& self = GetNode();
    rewardWindow = self.Find("tips");
    if (rewardWindow) rewardWindow->SetActive(false);
    engine::Ref<BattleManager> me = this;
    if (engine::Node* offline = self.Find("offlineReward"))
        Utils::Btn(*offline, [me] {
            if (me) me->OnOfflineRewardTap();
        });
    if (engine::Node* fast = self.Find("fastBattle")) {
        // The returned gate is kept and asked again on each tap, so the unlock state counts at
        // that moment and not at binding.
        fastBattleGate = UIManager::CheckUnlockSystem(*fast, SystemType::FastBattle);
        Utils::Btn(*fast, [me] {
            if (me) me->OnFastBattleTap();
        });
    }
}

void BattleManager::OnOfflineRewardTap() {
    if (idleCooldown) return ExtentOfTips::Fly("间隔太短");
    // This check stands before the cooldown is set, so a tap without a connection does not cost
    // the player the wait.
    if (!LogicService::instance || !net::HasConnection(LogicService::instance->net, "the idle reward")) return;
    // The cooldown counts from the tap, whatever the answer.
    idleCooldown = true;
    engine::Ref<BattleManager> me = this;
    // The flag is lowered after 60000 ms, one minute; until then OnOfflineRewardTap answers with
    // the notice alone and sends no request.
    idleCooldownTask = UIManager::NewTask(kIdleRewardCooldownMills, [me] {
        if (me) me->idleCooldown = false;
    });
    LogicService::instance->net->SendAndListen<LogicSer::ReqOfflineReward, LogicSer::ResOfflineReward>(
        LogicSer::MsgId::OfflineReward,
        [me](const Shared<LogicSer::ResOfflineReward>& answer) {
            if (me) me->showRewardList({answer->List.begin(), answer->List.end()}, answer->Long);
        },
        true);
}

void BattleManager::OnFastBattleTap() {
    if (fastBattleGate && !fastBattleGate()) return;
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    // One second left on the card is enough for the higher limit. With 3 battles used, a player
    // without the card is refused (3 >= 3), while one with it has a limit of 5 and goes on.
    const int32_t limit = role->MonthCardSecLeft >= 1 ? kFastBattleLimitWithCard : kFastBattleLimit;
    if (role->FastBattleTimes >= limit) return ExtentOfTips::Fly("次数不足");
    engine::Ref<BattleManager> me = this;
    // This runs later, as the callback given to GetAd, so it checks the component, the service and
    // the connection afresh instead of relying on the state at the tap.
    const auto send = [me] {
        if (!me || !LogicService::instance || !net::HasConnection(LogicService::instance->net, "the fast battle"))
            return;
        LogicService::instance->net->SendAndListen<LogicSer::ReqFastBattleData, LogicSer::ResFastBattleData>(
            LogicSer::MsgId::FastBattleData,
            [me](const Shared<LogicSer::ResFastBattleData>& answer) {
                if (!me) return;
                me->showRewardList({answer->List.begin(), answer->List.end()}, answer->Time);
                // The client's own count goes up only once the answer is here, so a failed request
                // uses no try. The role is fetched again because the one read at the tap may have
                // been replaced; the next tap checks this count against the limit.
                if (const auto& player = ServerData::GetRoleData()) ++player->FastBattleTimes;
                LogPush::NewLog(LogPush::LogType::AdWatch, [](LogPush::LogBean& bean) {
                    bean.SdkName = ServerData::AccountName();
                    bean.Message = "快速战斗";
                });
            },
            true);
    };
    ExtentOfTips::Confirm(
        fmt::format("快速作战两小时，获取通关地图挂机收益,当前已快速作战{}次\n观看一次广告即可获得奖励哦",
                    role->FastBattleTimes),
        [send] {
            if (UIManager::instance) UIManager::instance->GetAd(send, {}, "快速战斗");
        });
}

void BattleManager::showRewardList(std::span<const Shared<LogicSer::Item>> items, int32_t seconds) {
    if (!rewardWindow) return;
    // An answer that comes while the window still stands joins what it lists: the server has granted both, and the
    // player claims them together, so neither is lost from the client's copy.
    if (!rewardWindow->ActiveSelf()) {
        // Closing empties rewardShown but leaves rewardSeconds, so the time is reset here. If 3600
        // s with 4 items is followed by 7200 s with 5 while the window stands, it shows 10800 s
        // and 9 items; after a close, the second answer would show 7200 s and 5.
        rewardShown.clear();
        rewardSeconds = 0;
    }
    rewardSeconds += seconds;
    // Null and removed records are left out here, which is why the fill below can show each entry
    // of rewardShown without a null test.
    for (const auto& item : items)
        if (item && item->ChangeType != LogicSer::ChangeType::Del) rewardShown.push_back(item);

    engine::Node& window = *rewardWindow;
    window.SetActive(true);
    window.SetAsLastSibling();
    if (auto* time = Utils::FindQuietly<engine::Text>(window, "page/timeInfo"))
        time->text = RewardWindowTime(rewardSeconds);
    engine::Ref<BattleManager> me = this;
    const auto close = [me] {
        if (me) me->CloseRewardWindow();
    };
    if (engine::Node* bg = window.Find("bg")) Utils::Btn(*bg, close);
    if (engine::Node* btn = window.Find("page/btn")) Utils::Btn(*btn, close);

    auto* list = Utils::FindQuietly<InfinityScrollView>(window, "page/itemlist/Viewport/Content");
    if (!list) return;
    // The fill reads rewardShown through the component each time it runs, not a copy taken here,
    // so rows drawn later include items that joined meanwhile.
    list->OnFill = [me](engine::Node* row, int32_t index) {
        if (!me || !row) return;
        const auto& shown = me->rewardShown;
        engine::Node* prototype = HotfixHost::ResourcesLoader::getItemSlotTemplate();
        for (int i = 0; i < kRewardRowLength; ++i) {
            // Row and column give the flat index: row 1, column 2 is item 1 * 6 + 2 = 8. With 8
            // items in the list that is past the end, so row 1 draws items 6 and 7 and stops.
            const size_t at = static_cast<size_t>(index) * kRewardRowLength + static_cast<size_t>(i);
            if (at >= shown.size()) break;
            UtilsExtend::ReloadViewListWithOldChild(row, i, prototype, [&](engine::Node* cell) {
                if (auto* slot = cell->GetComponent<ItemSlot>()) {
                    slot->Show(shown[at]).SetSize(static_cast<int32_t>(kRewardSlotSize),
                                                  static_cast<int32_t>(kRewardSlotSize));
                    const auto item = shown[at];
                    Utils::Btn(*cell, [item] { extend_equipShow::OpenEquipDialog(item); });
                }
            });
        }
    };
    // Rounds up so that a part-filled last row counts: 12 items give 17 / 6 = 2 rows, 13 give 18 /
    // 6 = 3, and an empty list gives 5 / 6 = 0.
    const auto rows = static_cast<int32_t>((rewardShown.size() + kRewardRowLength - 1) / kRewardRowLength);
    list->Setup(rows);
    list->InternalReload();
}

void BattleManager::CloseRewardWindow() {
    if (rewardWindow) rewardWindow->SetActive(false);
    // Rewards reach the client state only when their window closes.
    const auto items = std::exchange(rewardShown, {});
    ServerData::ReadItemChange(items);
}

// Finds the list, its content node and the toggle with its label. Each may be absent from the
// scene, and the methods that use them test for that.
void BattleManager::BindDropList() {
    engine::Node& self = GetNode();
    placementRewardContent = Utils::FindQuietly<InfinityScrollView>(self, "dropList/list/view/Viewport/Content");
    dropContent = self.Find("dropList/list");
    if (engine::Node* toggle = self.Find("dropList/Text")) {
        dropToggleLabel = Utils::FindQuietly<engine::Text>(*toggle, "Text");
        engine::Ref<BattleManager> me = this;
        Utils::Btn(*toggle, [me] {
            if (me) me->ToggleDropList();
        });
    }
    // The first label follows whatever state the scene gives the content node, so the words and
    // the list agree before the first tap.
    if (dropToggleLabel && dropContent) dropToggleLabel->text = dropContent->ActiveSelf() ? kHideDrops : kShowDrops;
    if (placementRewardContent) {
        engine::Ref<BattleManager> me = this;
        placementRewardContent->OnFill = [me](engine::Node* row, int32_t index) {
            // The index is checked against dropRows as it is at the time of the fill, since the
            // list can have shrunk after ClearPlacementRewardList.
            if (!me || !row || index < 0 || static_cast<size_t>(index) >= me->dropRows.size()) return;
            DrawSlot(*row, me->dropRows[static_cast<size_t>(index)], kDropSlotSize);
        };
    }
}

void BattleManager::ToggleDropList() {
    if (!dropContent) return;
    const bool show = !dropContent->ActiveSelf();
    dropContent->SetActive(show);
    if (dropToggleLabel) dropToggleLabel->text = show ? kHideDrops : kShowDrops;
    // Opening the list rebuilds its rows from rewardItemList, so it shows the merged counts of
    // that moment; closing it needs no redraw.
    if (show) FlashDropList();
}

void BattleManager::PutInPlacementRewardList(std::span<const ServerData::ItemPtr> items) {
    for (const auto& item : items) {
        if (!item) continue;
        // The lookup makes a null entry for an id not seen before, and the branch below fills it
        // at once, so no null stays in the map. Two drops of one id with counts 2 and 3 end as a
        // single row of 5.
        auto& held = rewardItemList[item->ItemId];
        if (held) {
            held->Count += item->Count;
        } else {
            // A copy: the bag holds the dropped record, and adding to it here would count the drop twice there.
            held = Shared<LogicSer::Item>::Make(*item);
        }
    }
    FlashDropList();
}

void BattleManager::ClearPlacementRewardList() {
    rewardItemList.clear();
    FlashDropList();
}

// Rows come out in ascending item id, the order of the map, and share its records, so a later
// merge changes the count they hold. dropRows is rebuilt even without a list to draw on.
void BattleManager::FlashDropList() {
    dropRows.clear();
    for (const auto& [key, item] : rewardItemList) dropRows.push_back(item);
    if (!placementRewardContent) return;
    placementRewardContent->Setup(static_cast<int32_t>(dropRows.size()));
    placementRewardContent->InternalReload();
}

void BattleManager::setDanYao(Shared<LogicSer::SimpleItem> potion) {
    danYao_ = std::move(potion);
    FlashDanYao();
}

void BattleManager::FlashDanYao() {
    if (!danYaoText) return;
    // The label goes blank both with no potion in use and with an item id the table lacks;
    // otherwise it names the potion and its Count of battles left.
    const auto* row = danYao_ ? extendOfConfig::GetConfigById<PlanTable::Stuff>(danYao_->ItemId) : nullptr;
    danYaoText->text = row ? fmt::format("{}剩余{}轮", row->Name, danYao_->Count) : std::string();
}

void BattleManager::ConsumeDanYaoRound() {
    if (!danYao_) return;
    // The record is changed in place: a potion taken from the role's record counts down there too.
    --danYao_->Count;
    // A Count of 2 becomes 1 and the potion stays; a Count of 1 becomes 0 and the handle is
    // dropped. The redraw comes last so that it sees the null and blanks the label.
    if (danYao_->Count <= 0) danYao_ = nullptr;
    FlashDanYao();
}
