// The skill page: the learnt skills as a grid, the six positions, and the full text of the selected skill. Skills
// are dragged from the grid onto a position, between positions and off them onto the delete area; each drop asks
// the server once, and the page redraws from the whole placement the answer carries.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"
#include "tables/records/combat.h"
#include "toolkit/infinity_scroll_view.h"

class SkillSlot;

class SkillPage final : public engine::ComponentOf<SkillPage> {
  public:
    static constexpr const char* kTemplate = "gongfa/skillPage/skillPage";
    static constexpr const char* kHelp =
        "伤害类功法显示的数值为基础值橙色为外功，蓝色为内功，（绿字）括号内的绿字是通过升级获取的数值，相加后为最终伤害"
        "数值。";

    // The position under the pointer, 0 to 5, or -1.
    int32_t curPosIndex = -1;
    Shared<LogicSer::SkillInfo> selectSkill;
    engine::Ref<SkillSlot> lastOn;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillInfo;
    engine::Ref<engine::Node> maskOfDel;
    engine::Ref<engine::Node> skillLevelUpPage;
    engine::Ref<InfinityScrollView> skillScroll;

    void setSkillSelect(const PlanTable::Skill& cnf, const Shared<LogicSer::SkillInfo>& roleSkill);
    void loadSkillList();
    void loadOnPosSkill();
    void SkillChanged();

    // The drag image while a skill is carried, else none.
    engine::Node* DragImage() const { return dragImage.Get(); }
    // The node of position index, or none.
    engine::Node* Position(int32_t index) const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void FillRow(engine::Node* row, int32_t index);
    void BindGridSkill(SkillSlot& widget, const Shared<LogicSer::SkillInfo>& skill, const PlanTable::Skill& row);
    void BindPosition(int32_t index, engine::Node& position, SkillSlot& widget,
                      const Shared<LogicSer::SkillInfo>& skill, const PlanTable::Skill& row);
    void MoveDragImage(const SkillSlot& from);
    void DropDragImage();
    void SendPlacement(std::vector<std::pair<int32_t, int32_t>> positionsAndSkills);
    void OpenLevelUp();
    void OnPlacement(const LogicSer::ResSetSkillPos& answer);

    std::vector<Shared<LogicSer::SkillInfo>> ordered;
    engine::Ref<engine::Node> dragImage;
    bool dragging = false;
    bool overDelete = false;
};
