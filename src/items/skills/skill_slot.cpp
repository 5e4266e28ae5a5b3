/*
 * Draws one skill widget, and finds or makes it under a holder. SlotIn gives back the widget
 * already there, or clones the template and fits it to the holder. The calls that write to the
 * children bind them through init_ first, so they work before Awake has run, and both SkillName
 * forms set the level before handing the id to DrawRow.
 */
#include "items/skills/skill_slot.h"

#include <string>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "items/widgets/bound_children.h"
#include "tables/tables.h"

void SkillSlot::RemapRefs(const engine::RefRemap& remap) {
    remap(on);
    remap(state);
    remap(skillName);
    remap(skillLv);
}

void SkillSlot::init_() {
    // The selection mark is hidden on the first pass alone; doing it on later ones would undo
    // SetOn(true).
    if (load_) return;
    load_ = true;
    engine::Node& root = GetNode();
    on = root.Find("on");
    state = root.Find("state");
    skillName = items::ChildComponent<engine::Text>(root, "Text");
    skillLv = items::ChildComponent<engine::Text>(root, "Lv");
    items::SetShown(on, false);
}

void SkillSlot::SetOn(bool value) {
    init_();
    items::SetShown(on, value);
}

void SkillSlot::SetWearing(bool value) {
    init_();
    items::SetShown(state, value);
}

void SkillSlot::SkillName(const LogicSer::SkillInfo& info) {
    init_();
    items::SetText(skillLv, "Lv." + std::to_string(info.Level));
    items::SetShown(skillLv, true);
    DrawRow(info.SkillId);
}

void SkillSlot::SkillName(int32_t skillId) {
    init_();
    items::SetText(skillLv, "");
    items::SetShown(skillLv, false);  // nor its band
    DrawRow(skillId);
}

void SkillSlot::DrawRow(int32_t skillId) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Skill>(skillId);
    // Without a row the name and icon stay as they were.
    if (!row) return;
    items::SetText(skillName, row->Name);
    if (auto* icon = GetNode().GetComponent<engine::Image>())
        icon->sprite = HotfixHost::LoadExtend::LoadItemEquipImage(row->ItemID);
}

void SkillSlot::SetSize() {
    if (engine::Node* parent = GetNode().Parent()) GetNode().SetSize(parent->Size());
}

namespace skills {

SkillSlot* SlotIn(engine::Node& holder) {
    // A first child without the component gives none; no second widget is made beside it.
    if (engine::Node* first = holder.Child(0)) return first->GetComponent<SkillSlot>();
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate(SkillSlot::kTemplate, {}, true);
    engine::Node* made = prototype ? prototype->Clone(&holder) : nullptr;
    if (!made) return nullptr;
    made->SetActive(true);
    auto* widget = made->GetComponent<SkillSlot>();
    // The size is taken from the parent, so this has to follow the clone into the holder.
    if (widget) widget->SetSize();
    return widget;
}

}  // namespace skills
