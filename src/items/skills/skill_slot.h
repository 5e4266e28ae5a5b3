// The skill widget of the skill grid, the six positions and the scripture list: the icon of the skill's book, its
// name and level, the selection mark and the mark of a placed skill.
#pragma once

#include <cstdint>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"

class SkillSlot final : public engine::ComponentOf<SkillSlot> {
  public:
    static constexpr const char* kTemplate = "gongfa/skillPage/skillSlot";

    engine::Ref<engine::Node> on;
    engine::Ref<engine::Node> state;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillLv;
    bool load_ = false;

    // Looks the children up once and hides the selection mark; every other call makes sure of it first.
    void init_();
    void SetOn(bool value);
    void SetWearing(bool value);
    // A learnt skill: its level, and with a design row its name and its book's icon.
    void SkillName(const LogicSer::SkillInfo& info);
    // A skill the role need not own: no level.
    void SkillName(int32_t skillId);
    // To the parent's rectangle; nothing without a parent.
    void SetSize();

    void Awake() override { init_(); }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void DrawRow(int32_t skillId);
};

namespace skills {

// The widget under a holder: its first child, made from the skill widget's template when it has none.
SkillSlot* SlotIn(engine::Node& holder);

}  // namespace skills
