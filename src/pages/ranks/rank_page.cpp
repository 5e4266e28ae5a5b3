/*
 * Draws the boss's damage ranking and the lists of its rewards. Enabling the ranking asks the
 * server for the list; the page keeps the answer and draws it through a scroll view whose fill
 * callback turns an index into a row. The reward list takes its ids from the design table chosen
 * by the static list type, which has to be set before the page is enabled, and a row looks its
 * record up again by id. A row may come back with its component already attached, so a fill writes
 * its data afresh.
 */
#include "pages/ranks/rank_page.h"

#include <fmt/format.h>

#include "battle/challenges/world_boss_page.h"
#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "items/widgets/item_slot.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "tables/tables.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

engine::Color RankItem::NumberColor(int32_t rank) {
    switch (rank) {
        case 1: return {0.81f, 0.32f, 0.32f, 1};
        case 2: return {0.85f, 0.52f, 0.26f, 1};
        case 3: return {0.67f, 0.57f, 0.33f, 1};
        default: return {0.42f, 0.42f, 0.42f, 1};
    }
}

void RankItem::InitUI() { bound = true; }

void RankItem::UpdateUI() {
    if (!bound) InitUI();
    engine::Node& row = GetNode();
    if (auto* number = Utils::Find<engine::Text>(row, "Number")) {
        // Padded to at least two digits: rank 3 reads 03, rank 12 reads 12 and rank 100 keeps its
        // three.
        number->text = fmt::format("{:02}", Rank);
        number->color = NumberColor(Rank);
    }
    if (auto* head = Utils::Find<engine::Image>(row, "Head")) {
        head->sprite = HotfixHost::LoadExtend::LoadHeadImg(Head);
        // A row without a known head shows its ring empty rather than a blank square.
        head->GetNode().SetActive(head->sprite != nullptr);
    }
    if (auto* name = Utils::Find<engine::Text>(row, "Name")) name->text = Name;
    Utils::SetText(row, "Harm", UtilsExtend::NumShowChinese(Harm));
}

// The place is counted here as the 1-based position of the first entry with the player's id, so a
// match at index 4 reads 05. The damage comes from the separate own row, so a player who is not
// among the entries can still have a damage to show beside the text for no place.
std::string RankPage::MyRankText(const LogicSer::ResCommonRankList& answer, int64_t selfUid) {
    std::optional<size_t> place;
    for (size_t k = 0; k < answer.List.size(); ++k) {
        if (answer.List[k] && answer.List[k]->RoleId == selfUid) {
            place = k + 1;
            break;
        }
    }
    // A player the server left without an own row has done no damage.
    const int64_t damage = answer.Self ? answer.Self->Val : 0;
    return "我的伤害：" + UtilsExtend::NumShowChinese(damage) + "    排名：" +
           (place ? fmt::format("{:02}", *place) : std::string("未上榜"));
}

void RankPage::Awake() {
    if (engine::Node* close = GetNode().Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
}

void RankPage::OnEnable() {
    net::SocketTcp* net = LogicService::instance ? LogicService::instance->net.get() : nullptr;
    if (!net) return;
    // The answer may arrive after the page is gone, so the callback holds a Ref it can test
    // instead of a bare pointer.
    engine::Ref<RankPage> self = this;
    net->SendAndListen<LogicSer::ReqCommonRankList, LogicSer::ResCommonRankList>(
        LogicSer::MsgId::CommonRankList,
        [](LogicSer::ReqCommonRankList& request) { request.RankType = LogicSer::RankType::WorldBoss; },
        [self](const Shared<LogicSer::ResCommonRankList>& answer) {
            if (self) self->ShowRanking(answer);
        });
}

void RankPage::ShowRanking(const Shared<LogicSer::ResCommonRankList>& answer) {
    if (!answer) return;
    // Stored before the list is set up, because the fill callback reads this member and not the
    // argument. A newer answer thus also serves the callback for rows filled later.
    shown = answer;
    engine::Node& page = GetNode();
    if (auto* list = Utils::Find<InfinityScrollView>(page, "RankBox/Viewport/Content")) {
        engine::Ref<RankPage> self = this;
        list->OnFill = [self](engine::Node* row, int32_t index) {
            if (!self || !row || !self->shown) return;
            const auto& entries = self->shown->List;
            // An index outside the present answer, or a null entry, leaves the row as it is.
            if (index < 0 || static_cast<size_t>(index) >= entries.size() || !entries[static_cast<size_t>(index)])
                return;
            const auto& entry = *entries[static_cast<size_t>(index)];
            auto* item = row->GetComponent<RankItem>();
            if (!item) item = row->AddComponent<RankItem>();
            item->Head = entry.HeadImg.str();
            item->Rank = index + 1;
            item->Name = entry.Name.str();
            item->Harm = entry.Val;
            item->UpdateUI();
        };
        list->Setup(static_cast<int32_t>(answer->List.size()));
        list->InternalReload();
    }
    Utils::SetText(page, "MyRank/Title", MyRankText(*answer, ServerData::UUID()));
}

void AwardItem::InitUI() {
    if (!goods) goods = GetNode().Find("GoodsBox/Viewport/Content");
}

void AwardItem::UpdateUI(const std::string& listType) {
    engine::Node& row = GetNode();
    const std::vector<std::string>* rewards = nullptr;
    const int32_t boss = WorldBossPage::_bossIndex;
    if (listType == "Rank") {
        // An id of -1 words the condition as merely being on the list; its reward is still looked
        // up in the table under that same id.
        Utils::SetText(row, "Condition/Text",
                       AwardID == -1 ? std::string("上榜即可领取") : fmt::format("伤害排名达到\n第{}名", AwardID));
        if (const auto* award = extendOfConfig::GetConfigById<PlanTable::WorldBossDamgeRank>(AwardID))
            rewards = AwardListPage::DropList(*award, boss);
    } else if (listType == "Harm") {
        if (const auto* award = extendOfConfig::GetConfigById<PlanTable::WorldBossDamge>(AwardID)) {
            Utils::SetText(row, "Condition/Text", "伤害值达到\n" + UtilsExtend::NumShowChinese(award->Damge));
            rewards = AwardListPage::DropList(*award, boss);
        }
    }
    if (!goods) return;
    // Done before the check for rewards, so that a reused row without any does not keep the slots
    // of the award it showed before.
    UtilsExtend::CloseAllChild(&*goods, false);
    if (!rewards) return;
    engine::Node* widget = HotfixHost::ResourcesLoader::getItemSlotTemplate();
    int index = 0;
    for (const auto& reward : *rewards) {
        // The call returns the index to use for the next reward, which is why the result is
        // carried through the loop.
        index = UtilsExtend::ReloadViewListWithOldChild(&*goods, index, widget, [&](engine::Node* slot) {
            if (auto* view = slot->GetComponent<ItemSlot>()) view->Show(std::string_view(reward));
        });
    }
}

void AwardListPage::Awake() {
    if (engine::Node* close = GetNode().Find("Close")) Utils::Btn(*close, [] { UIManager::CloseSecondaryPage(); });
}

void AwardListPage::OnEnable() {
    // Rebuilt at each enabling, since the list type may have changed in between. A type other than
    // the two known ones leaves the ids empty, and the list is then set up with no rows.
    ids.clear();
    engine::Node& page = GetNode();
    if (_listType == "Rank") {
        for (const auto* row : ConfigManager::GetConfigList<PlanTable::WorldBossDamgeRank>()) ids.push_back(row->Id);
        Utils::SetText(page, "Title/Text", "伤害排名奖励");
    } else if (_listType == "Harm") {
        for (const auto* row : ConfigManager::GetConfigList<PlanTable::WorldBossDamge>()) ids.push_back(row->Id);
        Utils::SetText(page, "Title/Text", "伤害值奖励");
    }
    auto* list = Utils::Find<InfinityScrollView>(page, "AwardLevel/Viewport/Content");
    if (!list) return;
    engine::Ref<AwardListPage> self = this;
    list->OnFill = [self](engine::Node* row, int32_t index) {
        if (!self || !row || index < 0 || static_cast<size_t>(index) >= self->ids.size()) return;
        auto* item = row->GetComponent<AwardItem>();
        if (!item) item = row->AddComponent<AwardItem>();
        // InitUI has to run before UpdateUI, which draws no rewards while the goods node is unset.
        // The id is written at each fill because a reused row still carries its former one.
        item->InitUI();
        item->AwardID = self->ids[static_cast<size_t>(index)];
        item->UpdateUI(_listType);
    };
    list->Setup(static_cast<int32_t>(ids.size()));
    list->InternalReload();
}
