// The skill page, its level-up panel and the martial-arts panel played against the sandbox: a role in the game
// with learnt skills, two of them placed, and insight to level them with.
#pragma once

#include <string>
#include <vector>

#include "items/skills/gong_fa.h"
#include "items/skills/skill_page.h"
#include "items/skills/skill_slot.h"
#include "shops_fixture.h"

class SkillsTest : public ShopsTest {
  protected:
    // The learnt skills and their levels, and where two of them stand.
    static constexpr int32_t kStolen = 131;  // cannot be levelled
    static constexpr int32_t kPlaced = 120;
    static constexpr int32_t kInsight = 1013;
    static constexpr int64_t kInsightHeld = 7;
    static constexpr int32_t kLesserInsight = 1001;  // the second material row, 3 held

    SkillsTest();

    // Enters the game again, so that the client holds what the server holds now.
    void ReEnter();
    SkillPage& Page();
    GongFa& Panel();
    static std::string PathOf(const engine::Node& node);
    // The grid widget of a skill, and the node of a position.
    engine::Node& GridWidget(int32_t skillId);
    // The shown widgets of the grid, in grid order.
    std::vector<SkillSlot*> GridWidgets();
    engine::Node& Position(int32_t index);
    // Drags a node onto another, through the real hit test, and waits for any answer that follows.
    void DragOnto(engine::Node& from, engine::Node& to);
    // Position to skill, as the client and the server hold them.
    static std::map<int32_t, int32_t> ClientPlacement();
    std::map<int32_t, int32_t> ServerPlacement();
    // Frames until the server has answered every request sent so far, without moving the game clock.
    void Settled();

    SkillPage* page = nullptr;
    GongFa* panel = nullptr;
};
