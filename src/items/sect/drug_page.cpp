/*
 * Runs the furnace page: a grid of held materials, a recipe list, and the brewing and upgrade
 * countdowns. Awake finds the nodes, binds the buttons and resumes countdowns still running in the
 * player record; OnEnable refills the grid. startMake, Collect and Upgrade send requests whose
 * answers go into the shared player record and, if the page still exists, onto the page. The
 * scroll views call back for their rows, so materials and recipes must be filled before Setup.
 * Both countdowns write to the same bar text.
 */
#include "items/sect/drug_page.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "items/rules/item_order.h"
#include "items/rules/item_reference.h"
#include "items/sect/sect_rules.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/endless_looks.h"
#include "toolkit/motion_helpers.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"
#include "ui/extent_of_tips.h"
#include "ui/tips_manager.h"
#include "ui/ui_manager.h"
#include "ui/utils.h"

namespace {

constexpr int32_t kMaterialType = 7;

// Null while there is no service, so a caller tests it before sending.
net::SocketTcp* Net() { return LogicService::instance ? LogicService::instance->net.get() : nullptr; }
LogicSer::GamePlayer* Player() { return ServerData::GetRoleData().get(); }

// The time left of a countdown that began at start and lasts seconds.
int64_t Remaining(int64_t start, int64_t seconds) { return start + seconds - UtilsExtend::CurTimeOfSeconds(); }

void ShowIn(engine::Node& holder, const std::string& reference) {
    if (ItemSlot* widget = items::SlotIn(holder)) {
        widget->GetNode().SetActive(true);
        widget->Show(reference);
    }
}

}  // namespace

// Captures only the level and looks the player up again when it fires, so it doesn't depend on the
// page. The comparison lets the level only rise, so two tasks for the same level, one from Upgrade
// and one from a later Awake, raise it once.
void ScheduleFurnaceLevel(int32_t level, int64_t seconds) {
    UIManager::NewTask(static_cast<double>(seconds) * 1000, [level] {
        if (auto* player = Player(); player && player->DanLuLevel < level) player->DanLuLevel = level;
    });
}

void DrugPage::RemapRefs(const engine::RefRemap& remap) {
    remap(bar);
    remap(startBtn);
    remap(danFangPage);
    remap(effect);
    remap(drugMaterialView);
    remap(drugCombineView);
}

void DrugPage::Awake() {
    engine::Node& self = GetNode();
    bar = Utils::FindQuietly<engine::Text>(self, "drugPow/timeBar");
    startBtn = self.Find("drugPow/startBtn");
    effect = self.Find("drugPow/effect");
    danFangPage = self.Find("liandanList");
    drugMaterialView = Utils::FindQuietly<InfinityScrollView>(self, "drugList/list/Viewport/Content");
    drugCombineView = Utils::FindQuietly<InfinityScrollView>(self, "liandanList/page/list/Viewport/Content");
    // The handlers hold this reference instead of the raw pointer and test it, since one may run
    // after the page is gone.
    engine::Ref<DrugPage> page = this;
    auto bind = [&](const char* path, std::function<void()> action) {
        if (engine::Node* node = self.Find(path)) Utils::Btn(*node, std::move(action));
    };
    bind("back", [] { UIManager::CloseSecondaryPage(); });
    bind("danBtn", [page] {
        if (page) page->loadDanFangPage();
    });
    auto hideRecipes = [page] {
        if (page) UtilsExtend::TryActive(page->danFangPage.Get(), false);
    };
    bind("liandanList/page/close", hideRecipes);
    bind("liandanList/mask", hideRecipes);
    bind("drugPow/upgrade", [page] {
        if (page) page->Upgrade();
    });
    if (startBtn)
        Utils::Btn(*startBtn, [page] {
            if (page) page->Collect();
        });
    if (drugMaterialView)
        drugMaterialView->OnFill = [page](engine::Node* row, int32_t index) {
            if (page && row) page->FillMaterialRow(*row, index);
        };
    if (drugCombineView)
        drugCombineView->OnFill = [page](engine::Node* row, int32_t index) {
            if (page && row && index >= 0 && index < static_cast<int32_t>(page->recipes.size()))
                page->FillRecipe(*row, *page->recipes[static_cast<size_t>(index)]);
        };
    // The page starts at rest; this must come before the checks below, which may switch the
    // furnace on again.
    UtilsExtend::TryActive(danFangPage.Get(), false);
    animationState(false, 0);
    auto* player = Player();
    if (!player) return;
    // A running upgrade goes on from where it is, its level rising when it ends.
    const int64_t upgradeLeft = player->LianDanUpgradeTimeSec - UtilsExtend::CurTimeOfSeconds();
    if (upgradeLeft > 0) {
        UpgradeCountdown(upgradeLeft);
        ScheduleFurnaceLevel(player->DanLuLevel + 1, upgradeLeft);
    }
    const int64_t brewLeft = player->LianDanEndRewardTimeSec - UtilsExtend::CurTimeOfSeconds();
    // With an upgrade also running, this call kills the upgrade's countdown on the bar and shows
    // the brewing time; the level still rises, as that task is separate.
    if (brewLeft > 0) animationState(true, brewLeft);
}

void DrugPage::OnEnable() { loadDrugList(); }

void DrugPage::loadDrugList() {
    auto* player = Player();
    if (!player || !player->Package || !drugMaterialView) return;
    std::vector<Shared<LogicSer::Item>> goods;
    for (const auto& [uid, item] : player->Package->Items)
        if (item) goods.push_back(item);
    materials.clear();
    // The whole package is sorted first, and filtering keeps that order, highest key first.
    for (const auto& item : Extend::SortItem(goods, true)) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(item->ItemId);
        // The table row's type decides, not the item's own ItemType, and an item without a Stuff
        // row is left out.
        if (row && row->ItemType == kMaterialType) materials.push_back(item);
    }
    // Sized by capacity rather than by the number of materials, so free cells are shown too.
    drugMaterialView->Setup(sect::GridRows(player->Package->MaxSizeMaterial));
}

// A cell has three states: beyond the capacity it is hidden, within it but without a material it
// stays visible with its slot hidden and its button cleared, and otherwise it shows the item.
void DrugPage::FillMaterialRow(engine::Node& row, int32_t rowIndex) {
    auto* player = Player();
    const int32_t capacity = player && player->Package ? player->Package->MaxSizeMaterial : 0;
    for (int32_t column = 0; column < sect::kGridColumns; ++column) {
        engine::Node* cell = row.Child(column);
        if (!cell) break;
        // With five columns, for example, row 2 and column 3 give index 13.
        const int32_t index = rowIndex * sect::kGridColumns + column;
        cell->SetActive(index < capacity);
        if (index >= capacity) continue;
        const bool held = index < static_cast<int32_t>(materials.size());
        ItemSlot* widget = items::SlotIn(*cell);
        if (!held) {
            if (widget) widget->GetNode().SetActive(false);
            // The cell may have held an item earlier, and its old click handler would still open
            // that item.
            Utils::ButtonUnset(*cell);
            continue;
        }
        const auto item = materials[static_cast<size_t>(index)];
        if (widget) {
            widget->GetNode().SetActive(true);
            widget->Show(item);
        }
        // The handler keeps its own copy of the handle, so reloading materials doesn't change what
        // it opens.
        Utils::Btn(*cell, [item] { extend_equipShow::OpenEquipDialog(item); });
    }
}

void DrugPage::loadDanFangPage() {
    auto* player = Player();
    if (!danFangPage || !player) return;
    danFangPage->SetActive(true);
    danFangPage->SetAsLastSibling();
    // Read again at each opening, so a furnace level gained meanwhile counts.
    recipes = sect::RecipesFor(player->DanLuLevel);
    if (drugCombineView) drugCombineView->Setup(static_cast<int32_t>(recipes.size()));
}

void DrugPage::FillRecipe(engine::Node& row, const PlanTable::Synthesis& recipe) {
    if (engine::Node* needs = row.Find("needList/Viewport/Content")) {
        const std::string* inputs[] = {&recipe.need1, &recipe.need2, &recipe.need3};
        for (int32_t k = 0; k < 3; ++k)
            if (engine::Node* holder = needs->Child(k)) ShowIn(*holder, *inputs[k]);
    }
    if (engine::Node* slot = row.Find("slot")) ShowIn(*slot, recipe.Item);
    if (auto* time = Utils::FindQuietly<engine::Text>(row, "to/Text")) time->text = UtilsExtend::GetDay(recipe.Times);
    engine::Ref<DrugPage> self = this;
    if (engine::Node* button = row.Find("btn"))
        Utils::Btn(*button, [self, id = recipe.Id] {
            // Looked up again by id at the click, so the handler keeps no pointer into the table.
            const auto* cnf = extendOfConfig::GetConfigById<PlanTable::Synthesis>(id);
            if (self && cnf) self->startMake(*cnf, 1);
        });
}

void DrugPage::startMake(const PlanTable::Synthesis& cnf, int32_t cnt) {
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<DrugPage> self = this;
    net->SendAndListen<LogicSer::ReqMakingPotion, LogicSer::ResMakingPotion>(
        LogicSer::MsgId::MakingPotion,
        [id = cnf.Id, cnt](LogicSer::ReqMakingPotion& request) {
            request.CnfId = id;
            request.Times = cnt;
        },
        [self, pill = cnf.Item](const Shared<LogicSer::ResMakingPotion>& answer) {
            // Saved even if the page has gone, since Collect and a later Awake read these fields.
            if (auto* player = Player()) {
                player->LianDanReward = Text(pill);
                player->LianDanEndRewardTimeSec = answer->EndSec;
            }
            if (!self) return;
            self->animationState(true, answer->EndSec - UtilsExtend::CurTimeOfSeconds());
            self->loadDrugList();
            UtilsExtend::TryActive(self->danFangPage.Get(), false);
        });
}

void DrugPage::Collect() {
    auto* player = Player();
    if (!player) return;
    // An empty reward text means nothing is brewing; startMake fills it and a successful
    // collection clears it.
    if (player->LianDanReward.str().empty()) return ExtentOfTips::Fly("没有进行中的炼丹");
    if (player->LianDanEndRewardTimeSec - UtilsExtend::CurTimeOfSeconds() > 0) return ExtentOfTips::Fly("炼丹未结束");
    net::SocketTcp* net = Net();
    if (!net) return;
    engine::Ref<DrugPage> self = this;
    net->SendAndListen<LogicSer::ReqTakePotionReward, LogicSer::ResTakePotionReward>(
        LogicSer::MsgId::TakePotionReward,
        [self](const Shared<LogicSer::ResTakePotionReward>& answer) {
            // The server's furnace may still be brewing: its remainder is the one to count down.
            if (answer->LeftSec > 0) {
                if (self) self->animationState(true, answer->LeftSec);
                return;
            }
            if (auto* player = Player()) player->LianDanReward = Text();
        },
        true);
}

void DrugPage::Upgrade() {
    auto* player = Player();
    if (!player) return;
    // The stored end time blocks a second upgrade until it is reached; a time equal to now lets it
    // through.
    if (UtilsExtend::CurTimeOfSeconds() < player->LianDanUpgradeTimeSec) return ExtentOfTips::Fly("丹炉升级中");
    const auto* next = extendOfConfig::GetConfigById<PlanTable::SynthesisLevel>(player->DanLuLevel + 1);
    if (!next) return ExtentOfTips::Fly("丹炉等级上限");
    std::vector<std::string> needs(next->ItemNeed.begin(), next->ItemNeed.end());
    const auto cost = Extend::ItemList(needs);
    engine::Ref<DrugPage> self = this;
    // Nothing is sent until the window calls this handler; level and times are copied, so it
    // doesn't need the table row then.
    TipsManager::GetInstance().ItemShowWindows(
        cost, "升级需求\n升级耗时：" + UtilsExtend::GetDay(next->Times), [self, level = next->Id, times = next->Times] {
            net::SocketTcp* net = Net();
            if (!net) return;
            net->SendAndListen<LogicSer::ReqLevelUpDanLu, LogicSer::ResLevelUpDanLu>(
                LogicSer::MsgId::LevelUpDanLu,
                [self, level, times](const auto&) {
                    if (auto* player = Player())
                        player->LianDanUpgradeTimeSec = UtilsExtend::CurTimeOfSeconds() + times;
                    if (self) self->UpgradeCountdown(times);
                    // Outside the page test, so the level rises even when the page has gone.
                    ScheduleFurnaceLevel(level, times);
                },
                true);
        });
}

void DrugPage::UpgradeCountdown(int64_t seconds) {
    if (!bar) return;
    engine::Node& barNode = bar->GetNode();
    barNode.SetActive(true);
    // A fixed end moment is compared with the clock on each update, so slow or skipped frames
    // cause no drift.
    const auto end = UtilsExtend::CurTimeOfSeconds() + seconds;
    engine::Ref<engine::Text> text = bar;
    UtilsExtend::WaitForSeconds(barNode, static_cast<float>(seconds))
        .OnUpdate([text, end] {
            if (text) text->text = "丹炉升级  " + UtilsExtend::GetDay(end - UtilsExtend::CurTimeOfSeconds());
        })
        .OnComplete([text] {
            if (text) text->GetNode().SetActive(false);
        });
}

// Disables the component rather than removing it, because animationState enables it again, and
// turns the button back to angle zero.
void DrugPage::StopRolling() {
    if (!startBtn) return;
    if (auto* rolling = startBtn->GetComponent<Rolling>()) rolling->SetEnabled(false);
    startBtn->localRotation = 0;
}

// Switches the furnace between rest and brewing. With start true and sec zero or less, the effect
// and the rolling go on but no countdown begins.
void DrugPage::animationState(bool start, int64_t sec) {
    if (!start) {
        UtilsExtend::TryActive(effect.Get(), false);
        StopRolling();
        return;
    }
    UtilsExtend::TryActive(effect.Get(), true);
    if (startBtn)
        if (auto* rolling = startBtn->GetComponent<Rolling>()) rolling->SetEnabled(true);
    if (sec <= 0 || !bar) return;
    engine::Node& barNode = bar->GetNode();
    // An earlier countdown on this bar would keep writing its own time and hide the bar when it
    // ended.
    engine::KillTweens(barNode);
    barNode.SetActive(true);
    const int64_t begun = UtilsExtend::CurTimeOfSeconds();
    engine::Ref<engine::Text> text = bar;
    engine::Ref<DrugPage> self = this;
    UtilsExtend::WaitForSeconds(barNode, static_cast<float>(sec))
        .OnUpdate([text, begun, sec] {
            if (text) text->text = UtilsExtend::GetDay(Remaining(begun, sec));
        })
        .OnComplete([text, self] {
            if (text) text->GetNode().SetActive(false);
            if (self) self->StopRolling();
        });
}
