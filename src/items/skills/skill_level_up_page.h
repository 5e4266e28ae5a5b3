// The skill level-up panel inside the skill page: the skill materials of the bag, one row each, chosen by holding
// the plus and minus buttons, the experience the choice gives, and the skill's level and bar. The server works out
// the new level; the panel then redraws and tells the skill page through Skill_UpLevel.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"

class SkillLevelUpPage final : public engine::ComponentOf<SkillLevelUpPage> {
  public:
    static constexpr const char* kAskPut = "确定投入吗？";
    static constexpr const char* kNothingChosen = "请先投入材料";

    Shared<LogicSer::SkillInfo> curSkill;
    // Item id to the chosen count, in the order of the material rows.
    std::vector<std::pair<int32_t, int32_t>> selectItem;
    LogicSer::LianGongType lastTp = LogicSer::LianGongType::NeiGong;
    bool load_ = false;

    engine::Ref<engine::Node> page;
    engine::Ref<engine::Text> skillTitle;
    engine::Ref<engine::Text> skillLv;
    engine::Ref<engine::Node> expBar;
    engine::Ref<engine::Node> contentLayOut;
    engine::Ref<engine::Text> totalExp;

    void load();
    void loadSkillExpItemList(LogicSer::LianGongType tp);
    void flashChild(const Shared<LogicSer::Item>& item, engine::Node& child);
    void flashExpTotal();
    // animate false draws the bar at once, as a hidden panel does.
    void flashSkillLevel(bool animate = true);
    void SetSkilShow(Shared<LogicSer::SkillInfo> info) { curSkill = std::move(info); }

    // The chosen count of an item id; 0 when it is not chosen.
    int32_t Chosen(int32_t itemId) const;

    void OnEnable() override;
    void OnDisable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Close();
    void SetChosen(int32_t itemId, int32_t count);
    void Submit();
    void OnLevelUp(const LogicSer::ResLevelUpSkill& answer);
};
