/*
 * Runs two reward pages from the role data held on the client. The seven-day page works out which
 * days are claimed and reached, hands that to its cells and lets them draw themselves; the monthly
 * grid spreads the sign records over scroll rows of four. A tap sends a request, and the answer's
 * callback first updates the shared role data and then redraws if the page still exists. Because
 * the role data changes even without the page, the next Refresh shows the claim.
 */
#include "pages/rewards/sign_in_page.h"

#include <fmt/format.h>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "tables/tables.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/scene_tree.h"
#include "toolkit/src_animator.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr const char* kDayNames[] = {"第一天", "第二天", "第三天", "第四天", "第五天", "第六天", "第七天"};
constexpr const char* kRingAtlas = "common_p/item/ring";
constexpr float kRingFramesPerSecond = 20;

// Null while there is no service or no connection; the claim methods then return without sending
// anything.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }

}  // namespace

void DayItem::InitUI() {
    if (prepared) return;
    // Set before the lookups, so a cell without the effect node is not searched again at each
    // Refresh.
    prepared = true;
    engine::Node* effect = GetNode().Find("Box/Effect");
    if (!effect) return;
    auto* animator = effect->GetComponent<SrcAnimator>();
    if (!animator) animator = effect->AddComponent<SrcAnimator>();
    if (auto frames = HotfixHost::ResourcesLoader::LoadAtlas(kRingAtlas))
        animator->SetClips(*frames, kRingFramesPerSecond, true);
}

void DayItem::UpdateUI() {
    engine::Node& cell = GetNode();
    const auto* row = extendOfConfig::GetConfigById<PlanTable::SevenDays>(Day);
    int32_t itemId = 0;
    int64_t count = 0;
    if (row) {
        // A reward is written as an item id, a hash sign and a count: "3000#500" gives item 3000
        // and count 500. Without the hash sign the whole text is the id and the count stays 0.
        const auto hash = row->Rewards.find('#');
        try {
            itemId = std::stoi(row->Rewards.substr(0, hash));
            count = hash == std::string::npos ? 0 : std::stoll(row->Rewards.substr(hash + 1));
        } catch (const std::exception&) {
            // stoi and stoll throw on text that is no number or does not fit. If only the count
            // fails, the id already read is kept with a count of 0, and the cell is drawn all the
            // same.
            platform::log::Error("the reward of login day {} cannot be read: {}", Day, row->Rewards);
        }
    }
    if (Day >= 1 && Day <= SignInPage::kDays) Utils::SetText(cell, "Day", kDayNames[Day - 1]);
    // For ids from 1000000 up the name text is left as it stands.
    if (itemId < 1000000)
        if (auto name = HotfixHost::LoadExtend::GetCnfigNameByItemId(itemId)) Utils::SetText(cell, "Name", *name);
    if (engine::Node* holder = cell.Find("Box/itemSlot"))
        if (ItemSlot* widget = items::SlotIn(*holder)) {
            widget->GetNode().SetActive(true);
            widget->Show(itemId, count);
            // The cell writes the reward's name itself, beneath its marks.
            if (widget->itemName) widget->itemName->GetNode().SetActive(false);
        }
    // The marks are cleared first because the cell is redrawn in place after a claim. A claimed
    // day then shows the tip alone, an open one the active mark with its ring effect, and a day
    // still to come the lock.
    for (const char* mark : {"Box/Locked", "Box/Actived", "Box/Tip", "Box/Effect"})
        UtilsExtend::TryActive(cell.Find(mark), false);
    if (Got) return UtilsExtend::TryActive(cell.Find("Box/Tip"), true);
    UtilsExtend::TryActive(cell.Find("Box/Locked"), !CanGet);
    UtilsExtend::TryActive(cell.Find("Box/Actived"), CanGet);
    UtilsExtend::TryActive(cell.Find("Box/Effect"), CanGet);
}

std::array<bool, SignInPage::kDays> SignInPage::ClaimedDays(std::span<const int32_t> taken) {
    std::array<bool, kDays> claimed{};
    // Day 1 lands in slot 0. A repeated day just sets its flag again, so {2, 2, 9} marks day 2 and
    // nothing else.
    for (const int32_t day : taken)
        if (day >= 1 && day <= kDays) claimed[static_cast<size_t>(day - 1)] = true;
    return claimed;
}

void SignInPage::Awake() {
    if (engine::Node* close = GetNode().Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
}

DayItem* SignInPage::Cell(int32_t day) {
    engine::Node* days = GetNode().Find("Days");
    // Days count from 1 and children from 0. The result is null if the cell or its component has
    // not been made yet.
    engine::Node* cell = days ? days->Child(static_cast<size_t>(day - 1)) : nullptr;
    return cell ? cell->GetComponent<DayItem>() : nullptr;
}

void SignInPage::Refresh() {
    const auto& role = ServerData::GetRoleData();
    engine::Node* days = GetNode().Find("Days");
    if (!role || !days) return;
    dayCount = role->NowCreateDay;
    const auto claimed = ClaimedDays(role->TakedSevenDayReward);
    engine::Ref<SignInPage> self = this;
    for (int32_t day = 1; day <= kDays; ++day) {
        UtilsExtend::ReloadViewListWithOldChild(days, day - 1, [&](engine::Node* cell) {
            auto* item = cell->GetComponent<DayItem>();
            if (!item) item = cell->AddComponent<DayItem>();
            item->Got = claimed[static_cast<size_t>(day - 1)];
            item->Day = day;
            item->InitUI();
            // With a day count of 3, days 1 to 3 get a click handler and days 4 to 7 lose theirs.
            // The unset matters because cells are reused and may hold a handler from an earlier
            // Refresh.
            if (dayCount < day) {
                item->CanGet = false;
                Utils::ButtonUnset(*cell);
            } else {
                item->CanGet = true;
                Utils::Btn(*cell, [self, day] {
                    if (self) self->OnDayClick(day);
                });
            }
            item->UpdateUI();
        });
    }
    Utils::SetText(GetNode(), "DayCount", fmt::format("已登录天数：{} 天", dayCount));
}

void SignInPage::OnDayClick(int32_t day) {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<SignInPage> self = this;
    net->SendAndListen<LogicSer::ReqSevenDayReward, LogicSer::ResSevenDayReward>(
        LogicSer::MsgId::SevenDayReward, [day](LogicSer::ReqSevenDayReward& request) { request.Day = day; },
        [self, day](const auto&) {
            // Recorded before the page is tested, so the claim is kept even if the page closed
            // during the wait.
            if (const auto& role = ServerData::GetRoleData()) role->TakedSevenDayReward.push_back(day);
            if (!self) return;
            if (DayItem* cell = self->Cell(day)) {
                cell->Got = true;
                cell->UpdateUI();
            }
        },
        true);
}

void EveryDay::Awake() {
    auto* list = Utils::Find<InfinityScrollView>(GetNode(), "View/Viewport/Content");
    engine::Ref<EveryDay> self = this;
    if (list)
        list->OnFill = [self](engine::Node* row, int32_t index) {
            if (!self || !row) return;
            const size_t records = ConfigManager::GetConfigList<PlanTable::Sign>().size();
            for (size_t column = 0; column < kColumns; ++column) {
                // Row 7 covers records 28 to 31; with 31 records the last is 30, so the fourth
                // cell of that row is hidden.
                const size_t record = static_cast<size_t>(index) * kColumns + column;
                engine::Node* cell = row->Child(column);
                if (record >= records) {
                    UtilsExtend::TryActive(cell, false);
                    continue;
                }
                // A row short of cells grows by cloning its first one; without a first cell there
                // is nothing to copy and the column is skipped.
                if (!cell) cell = row->Child(0) ? row->Child(0)->Clone(row) : nullptr;
                if (!cell) continue;
                cell->SetActive(true);
                self->DrawCell(*cell, record);
            }
        };
    if (engine::Node* close = GetNode().Find("Close"))
        Utils::Btn(*close, [self] {
            if (self) self->GetNode().SetActive(false);
        });
}

void EveryDay::Refresh() {
    auto* list = Utils::Find<InfinityScrollView>(GetNode(), "View/Viewport/Content");
    if (!list) return;
    const auto records = static_cast<int32_t>(ConfigManager::GetConfigList<PlanTable::Sign>().size());
    list->itemGap = kRowGap;
    // Rounds up so that a partly filled last row still counts: 31 records give 34 / 4 = 8 rows.
    list->Setup((records + kColumns - 1) / kColumns);
    list->InternalReload();
}

void EveryDay::DrawCell(engine::Node& cell, size_t record) {
    const auto signs = ConfigManager::GetConfigList<PlanTable::Sign>();
    const auto& sign = *signs[record];
    Utils::SetText(cell, "Day", fmt::format("第{}天", record + 1));
    if (engine::Node* holder = cell.Find("Box/itemSlot"))
        if (ItemSlot* widget = items::SlotIn(*holder)) {
            widget->GetNode().SetActive(true);
            widget->Show(std::string_view(sign.Reward));
        }
    const auto& role = ServerData::GetRoleData();
    // The day text comes from the record's position, but the signed mark compares the role's count
    // with the record's id.
    UtilsExtend::TryActive(cell.Find("Box/Tip"), role && role->SignDay >= sign.Id);
    engine::Ref<EveryDay> self = this;
    // The handler passes no day: a tap on any cell signs in for the current day.
    Utils::Btn(cell, [self] {
        if (self) self->SignToday();
    });
}

void EveryDay::SignToday() {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<EveryDay> self = this;
    net->SendAndListen<LogicSer::ReqMonthSignDay, LogicSer::ResMonthSignDay>(
        LogicSer::MsgId::MonthSignDay, [](LogicSer::ReqMonthSignDay&) {},
        [self](const auto&) {
            // The count is raised locally once the answer is in, and Refresh then redraws the
            // marks from it.
            if (const auto& role = ServerData::GetRoleData()) ++role->SignDay;
            if (self) self->Refresh();
        },
        true);
}
