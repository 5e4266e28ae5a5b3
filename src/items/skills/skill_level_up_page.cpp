/*
 * Lets the player spend materials on one skill and shows what the choice would give. Enabling the
 * panel builds its controls once, then draws the skill and one row for each material; the row
 * buttons write counts into selectItem, from which both the total and the request are made. The
 * answer is written into the role's skill record before the panel redraws, and that redraw also
 * drops the old choice. curSkill has to be set before the node is activated, because enabling
 * without it closes the panel again.
 */
#include "items/skills/skill_level_up_page.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/controls/toggle.h"
#include "engine/tween/tweens.h"
#include "items/skills/skill_rules.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/btn_press.h"
#include "toolkit/event_manager.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

using LogicSer::LianGongType;

namespace {

// Pairs the node name of a tab under btnList with its kind. The names are not all those of the
// enum: "naili" stands for DuanTi.
constexpr std::pair<const char*, LianGongType> kTabs[] = {
    {"neigong", LianGongType::NeiGong},   {"jianfa", LianGongType::JianFa}, {"xiapan", LianGongType::XiaPan},
    {"shangpan", LianGongType::ShangPan}, {"naili", LianGongType::DuanTi},
};

}  // namespace

// Holds every Ref field of the class, and a new one has to be added here too. curSkill and
// selectItem are plain data and stay out.
void SkillLevelUpPage::RemapRefs(const engine::RefRemap& remap) {
    remap(page);
    remap(skillTitle);
    remap(skillLv);
    remap(expBar);
    remap(contentLayOut);
    remap(totalExp);
}

void SkillLevelUpPage::load() {
    // OnEnable calls this on each opening, but the toggle listeners below are added, not replaced,
    // so a second pass would make every tab reload several times. The flag is set before the page
    // is looked up, so a template without one is not searched again.
    if (load_) return;
    load_ = true;
    engine::Node& root = GetNode();
    page = root.Find("page");
    if (!page) return;
    skillTitle = Utils::FindQuietly<engine::Text>(*page, "title");
    skillLv = Utils::FindQuietly<engine::Text>(*page, "skillLv");
    expBar = page->Find("levelBar");
    contentLayOut = page->Find("learnList/list/Viewport/Content");
    totalExp = Utils::FindQuietly<engine::Text>(*page, "learnList/total");
    // The callbacks can run after the component is gone, so they hold a Ref and test it instead of
    // using this directly.
    engine::Ref<SkillLevelUpPage> self = this;
    const auto close = [self](engine::PointerEventData&) {
        if (self) self->Close();
    };
    if (engine::Node* bg = root.Find("bg")) UtilsExtend::OnEvent(bg, engine::PointerKind::Click, close);
    if (engine::Node* button = page->Find("close"))
        Utils::Btn(*button, [self] {
            if (self) self->Close();
        });
    loadSkillExpItemList(LianGongType::NeiGong);
    for (const auto& [name, kind] : kTabs) {
        auto* tab = Utils::FindQuietly<engine::Toggle>(*page, std::string("btnList/") + name);
        if (!tab) continue;
        // A toggle reports being switched off as well, so only the tab that comes on reloads the
        // list.
        tab->onValueChanged.AddListener([self, kind = kind](bool on) {
            if (on && self) self->loadSkillExpItemList(kind);
        });
    }
    if (engine::Node* put = page->Find("learnList/putBtn"))
        Utils::Btn(*put, [self] {
            // Nothing is sent from the button itself. The question stays open for a while, so the
            // inner callback tests self once more when the player agrees.
            if (!self) return;
            ExtentOfTips::Confirm(kAskPut, [self] {
                if (self) self->Submit();
            });
        });
}

void SkillLevelUpPage::Close() {
    if (!page) return;
    engine::Ref<SkillLevelUpPage> self = this;
    // The node is switched off in the callback of the animation, so the panel stays active while
    // it plays and OnDisable follows only then.
    Utils::UIAnimation(*page, 0.5, true, [self] {
        if (self) self->GetNode().SetActive(false);
    });
}

void SkillLevelUpPage::OnEnable() {
    load();
    // load has already run here, so Close has a page to animate.
    if (!curSkill) return Close();
    flashSkillLevel();
    loadSkillExpItemList(lastTp);
}

// A closed panel keeps no choice: the counts go even when no skill is set, and the total is then
// drawn from the empty list, so nothing stale shows on the next opening.
void SkillLevelUpPage::OnDisable() {
    selectItem.clear();
    if (!curSkill) return;
    flashSkillLevel(false);
    flashExpTotal();
}

// SetChosen keeps one entry for an id, so the first match is the whole count.
int32_t SkillLevelUpPage::Chosen(int32_t itemId) const {
    for (const auto& [id, count] : selectItem)
        if (id == itemId) return count;
    return 0;
}

// Changes an entry in place so that the row order holds. A count of 0 stays in the list as an
// entry, which is why Submit has to look at the counts.
void SkillLevelUpPage::SetChosen(int32_t itemId, int32_t count) {
    for (auto& [id, chosen] : selectItem)
        if (id == itemId) {
            chosen = count;
            return;
        }
    selectItem.emplace_back(itemId, count);
}

// Rebuilds the rows from the bag as it is now and starts the choice afresh; flashChild enters each
// id again at 0. tp is remembered for later reloads and does not affect which materials are
// listed.
void SkillLevelUpPage::loadSkillExpItemList(LianGongType tp) {
    lastTp = tp;
    selectItem.clear();
    if (!contentLayOut) return;
    std::vector<Shared<LogicSer::Item>> materials;
    const auto& role = ServerData::GetRoleData();
    if (role && role->Package)
        for (const auto& [uid, item] : role->Package->Items)
            if (item && item->ItemType == LogicSer::EquipType::ItemTypeSkillMaterial) materials.push_back(item);
    // The first child is the pattern handed over for the rows. The index goes into each call and
    // comes back for the next one, so it must not be advanced here.
    engine::Node* rowTemplate = contentLayOut->Child(0);
    UtilsExtend::CloseAllChild(&*contentLayOut, false);
    int index = 0;
    for (const auto& item : materials)
        index = UtilsExtend::ReloadViewListWithOldChild(&*contentLayOut, index, rowTemplate,
                                                        [&](engine::Node* row) { flashChild(item, *row); });
    // Needed although flashChild does the same, because with no material in the bag the loop never
    // runs and the old total would stay.
    flashExpTotal();
}

void SkillLevelUpPage::flashChild(const Shared<LogicSer::Item>& item, engine::Node& child) {
    if (engine::Node* holder = child.Find("img")) {
        if (ItemSlot* widget = items::SlotIn(*holder)) {
            widget->GetNode().SetActive(true);
            widget->Show(item);
            // The handler keeps its own handle to the item, so it opens the one this row was drawn
            // for.
            Utils::Btn(widget->GetNode(), [item] { extend_equipShow::OpenEquipDialog(item); });
        }
    }
    auto* owned = Utils::FindQuietly<engine::Text>(child, "val");
    auto* sum = Utils::FindQuietly<engine::Text>(child, "sum");
    if (owned) owned->text = "拥有" + std::to_string(item->Count) + "个";
    if (sum) sum->text = "0";
    const int32_t itemId = item->ItemId;
    // Enters the id at 0 as the row is drawn, which gives selectItem the order of the rows.
    SetChosen(itemId, 0);
    flashExpTotal();
    // Holding a button changes the count by 1, 2, 3, ... a step; letting go starts again at 1.
    auto step = std::make_shared<int32_t>(1);
    engine::Ref<SkillLevelUpPage> self = this;
    engine::Ref<engine::Text> sumText = sum;
    // Both buttons go through here, so the stored count, the row's number and the total change
    // together. The text is tested on its own because the row can go before the panel does.
    const auto apply = [self, sumText, itemId](int32_t count) {
        if (!self) return;
        self->SetChosen(itemId, count);
        if (sumText) sumText->text = std::to_string(count);
        self->flashExpTotal();
    };
    // Held within INT32_MAX so that the cast to int32_t in the add handler cannot lose anything.
    const int64_t cap = std::min<int64_t>(item->Count, INT32_MAX);
    if (engine::Node* add = child.Find("add")) {
        Utils::OnPress(*add, [self, step, apply, itemId, cap] {
            if (!self) return;
            // With 5 owned, a held button goes 0 + 1 = 1, 1 + 2 = 3, then 3 + 3 = 6, which the cap
            // brings to 5. The sum is made in 64 bits, so a large count plus the step does not
            // overflow before it is capped.
            const int64_t count = std::min<int64_t>(int64_t{self->Chosen(itemId)} + *step, cap);
            ++*step;
            apply(static_cast<int32_t>(count));
        }).OnPressCancel([step] { *step = 1; });
    }
    if (engine::Node* desc = child.Find("desc")) {
        Utils::OnPress(*desc, [self, step, apply, itemId] {
            if (!self) return;
            // The mirror of the add button, stopped at 0: from 5 it goes to 4, then 2, and 2 - 3 =
            // -1 becomes 0. Both buttons use the same step counter, and letting go of either
            // resets it.
            const int32_t count = std::max(0, self->Chosen(itemId) - *step);
            ++*step;
            apply(count);
        }).OnPressCancel([step] { *step = 1; });
    }
}

// Works the sum out from the whole choice each time, so it is right after any change to selectItem
// and has no running total to maintain.
void SkillLevelUpPage::flashExpTotal() {
    if (totalExp) totalExp->text = "共增加 " + std::to_string(skills::ChoiceExperience(selectItem)) + " 点熟练度";
}

void SkillLevelUpPage::flashSkillLevel(bool animate) {
    if (!curSkill) return;
    const int32_t level = curSkill->Level;
    const auto* cost = extendOfConfig::GetConfigById<PlanTable::SkillUpNeed>(level);
    // The cost row is found by the level itself. The text below reads cost with only fill tested,
    // so it relies on BarFill giving no value for a need of 0, which is what a missing row passes
    // in.
    const auto fill = skills::BarFill(curSkill->Exp, cost ? cost->UpNeed : 0);
    if (expBar) {
        // A level without a cost row has no bar to fill.
        expBar->SetActive(fill.has_value());
        if (fill) {
            if (auto* bar = Utils::FindQuietly<engine::Image>(*expBar, "bar")) {
                // Keeps the drawn bar within its ends, so a fill of 1.2 is drawn as 1, while the
                // text beside it shows the numbers as they are.
                const float to = std::clamp(*fill, 0.0f, 1.0f);
                if (animate)
                    engine::TweenFill(*bar, to, 0.1);
                else
                    bar->fillAmount = to;
            }
            if (auto* val = Utils::FindQuietly<engine::Text>(*expBar, "val"))
                val->text = std::to_string(curSkill->Exp) + "/" + std::to_string(cost->UpNeed);
        }
    }
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Skill>(curSkill->SkillId);
    // A skill without a table row blanks the title, so the name of the skill shown before does not
    // remain.
    if (skillTitle) skillTitle->text = row ? row->Name : "";
    if (skillLv) skillLv->text = "Lv." + std::to_string(level);
}

void SkillLevelUpPage::Submit() {
    if (!curSkill) return;
    // Every listed material has an entry, mostly at 0, so an empty list is no test for an empty
    // choice; some count has to differ from 0.
    const bool any = std::any_of(selectItem.begin(), selectItem.end(), [](const auto& e) { return e.second != 0; });
    if (!any) return ExtentOfTips::Fly(kNothingChosen);
    if (!LogicService::instance || !LogicService::instance->net) return;
    auto& net = *LogicService::instance->net;
    net.SendDataToServer<LogicSer::ReqLevelUpSkill>(
        LogicSer::MsgId::LevelUpSkill,
        [this](LogicSer::ReqLevelUpSkill& request) {
            request.SkillId = curSkill->SkillId;
            for (const auto& [itemId, count] : selectItem) {
                if (count == 0) continue;
                auto entry = Shared<LogicSer::Item>::Make();
                // The server reads the material by its design id here, not by a held entry's uid.
                entry->ItemUUID = itemId;
                entry->Count = count;
                request.List.push_back(entry);
            }
        },
        true);
    engine::Ref<SkillLevelUpPage> self = this;
    // An answer that arrives after the panel is gone finds self empty and is dropped.
    net.RegistFunc<LogicSer::ResLevelUpSkill>(LogicSer::MsgId::LevelUpSkill,
                                              [self](const Shared<LogicSer::ResLevelUpSkill>& answer) {
                                                  if (self) self->OnLevelUp(*answer);
                                              });
}

// Finds the record by the id in the answer, not through curSkill, since another skill may be open
// by the time it arrives. The redraw shows the new level when curSkill is that same shared record.
void SkillLevelUpPage::OnLevelUp(const LogicSer::ResLevelUpSkill& answer) {
    if (const auto& role = ServerData::GetRoleData()) {
        for (const auto& skill : role->SkillList) {
            if (!skill || skill->SkillId != answer.SkillId) continue;
            skill->Level = answer.CurLv;
            skill->Exp = answer.ExpCur;
            break;
        }
    }
    flashSkillLevel();
    // Clears the choice too, so the same materials are not sent again by a second press.
    loadSkillExpItemList(lastTp);
    // Comes last because listeners such as SkillPage::SkillChanged redraw from the role's record,
    // which must hold the new level by then.
    EventManager::Invoke(EventManager::EType::Skill_UpLevel);
}
