// The endless tower played against the sandbox: the floor marks for the role's floor, reused cells drawn afresh, a
// floor won and one lost, the reward reaching the bag as its window closes, the day's failure limit and its reset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/challenges/tower_page.h"
#include "challenges_fixture.h"
#include "engine/controls/text.h"
#include "engine/templates/templates.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "ui/secondary_page.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// Drives the tower page through its own controls: a test sets the role's floor and failures, opens
// the page, scrolls until the wanted cell is drawn, taps it, and compares what the page, the
// client's data and the server's record then say. SetFloor comes before OpenTower, which copies
// the client's numbers into the page once; later changes must be handed to the page by the test.
// The page pointer is null until OpenTower or the home tab test sets it, and Cell, ScrollTo and
// TimeText use it unchecked. Floors are drawn by pooled cells, so a cell reference is looked up
// again after each scroll.
class Tower : public ChallengesTest {
  protected:
    // Opens the page as the home tab does: the failures first, then the floor.
    TowerPage& OpenTower() {
        engine::Node& node = Open(PageType::Tower);
        page = node.GetComponent<TowerPage>();
        const auto& role = *ServerData::GetRoleData();
        page->FailedTime(role.EndlessFailedTime);
        page->PassedFloorCount(role.EndlessTower);
        Settle();
        return *page;
    }
    // Writes both copies, the server's record and the client's role data, so that the two agree
    // when a challenge is sent. An open page does not hear of it from here: a test that changes
    // the floor later calls PassedFloorCount on the page as well.
    void SetFloor(int32_t floor, int32_t failed = 0) {
        ChangeServerRole([&](LogicSer::GamePlayer& role) {
            role.EndlessTower = floor;
            role.EndlessFailedTime = failed;
        });
        ServerData::GetRoleData()->EndlessTower = floor;
        ServerData::GetRoleData()->EndlessFailedTime = failed;
    }
    // The cell showing the floor, which the list must have drawn.
    FloorItem& Cell(int32_t floor) {
        // The pool may hold empty slots and hidden rows, so a match counts only on an active row;
        // a hidden one could still carry the number of a floor it showed before.
        for (const auto& row : page->floorContent->PoolRows()) {
            auto* cell = row ? row->GetComponent<FloorItem>() : nullptr;
            if (cell && row->ActiveSelf() && cell->FloorID == floor) return *cell;
        }
        // The error lists the drawn floors and the list's offset, which tells a wrong scroll
        // position from a list that drew nothing.
        std::string drawn;
        for (const auto& row : page->floorContent->PoolRows())
            if (row && row->ActiveSelf()) drawn += " " + std::to_string(row->GetComponent<FloorItem>()->FloorID);
        throw driver::DriverError("floor " + std::to_string(floor) + " is not drawn, only" + drawn + " at " +
                                  std::to_string(page->floorContent->GetNode().anchoredPosition.y));
    }
    bool Shown(FloorItem& cell, const char* child) { return cell.GetNode().Find(child)->ActiveSelf(); }
    void ScrollTo(float position) {
        // 0 is the top, where the highest floors stand, and 1 the foot, as the page scrolls.
        page->floorContent->scrollRect->SetNormalizedPosition({0, 1 - position});
        // The new position is stepped in before the reload, so that the rows are chosen for where
        // the list now stands. Callers look for their cells straight afterwards.
        game.Step(2);
        page->floorContent->InternalReload();
        game.Step();
    }
    // The floor must already be drawn, or Cell throws. The half second gives the confirm window or
    // the toast time to appear before the caller checks for it.
    void TapFloor(int32_t floor) {
        TapNode(*Cell(floor).GetNode().Find("TouchLayer"));
        game.StepSeconds(0.5);
    }
    // Taps an open floor, says yes, and waits for the tower's battle.
    BattleInstance& Challenge(int32_t floor) {
        TapFloor(floor);
        EXPECT_EQ(TopWindowText(), "确定进入试炼塔战斗吗？");
        TapWindow("yesBtn");
        // The scene is there only once the server has answered, so the wait on a non-null Find is
        // what makes the dereference below it valid.
        game.WaitForServer([] { return ChallengeScenes::Find(ChallengeScenes::BattleType::EndlessBattle); });
        auto& scene = *ChallengeScenes::Find(ChallengeScenes::BattleType::EndlessBattle);
        EXPECT_EQ(TopPage(), "TowerBattle");
        return scene;
    }
    std::string TimeText() { return TextIn(page->GetNode(), "Time"); }

    TowerPage* page = nullptr;
};

TEST_F(Tower, TheHomeTabsTowerButtonOpensThePageWithTheDaysFailuresAndTheRolesFloor) {
    SetFloor(7, 2);
    // Only the client's copy is opened up; the server's record keeps its own maps.
    for (const auto* map : ConfigManager::GetConfigList<PlanTable::GameMap>())
        ServerData::GetRoleData()->PassMap[map->Id] = true;  // every system open
    engine::Node* home = engine::Templates::Current().Build("UI/Home/Home", &shell->GetNode());
    ASSERT_TRUE(home);
    game.StepSeconds(0.5);
    TapNode(*home->Find("ToolBar/Tool01"));
    Settle();
    ASSERT_EQ(TopPage(), "Tower");
    // The page is taken from the shell and not from OpenTower, so the 2 and the 7 checked below
    // were put there by the button's own path, not by the fixture.
    page = shell->secondaryPage->Top()->childPage->GetComponent<TowerPage>();
    EXPECT_EQ(page->FailedTime(), 2);
    EXPECT_EQ(page->PassedFloorCount(), 7);
    // The list ends ten floors above the role's: 7 + 10 = 17. The day allows five failures, so two
    // used leave three.
    EXPECT_EQ(page->realFloorCount, 17);
    EXPECT_EQ(TimeText(), "失败剩余次数：3");
}

TEST_F(Tower, FloorsBelowThePlayersArePassedHisHeadStandsOnHisAndThoseAboveAreLocked) {
    SetFloor(5);
    OpenTower();
    EXPECT_EQ(page->realFloorCount, 15);
    struct Case {
        int32_t floor;
        bool pass, head, lock;
    };
    // The cases sit on the edges: 4 is the last floor passed, 5 the role's own, 6 the first locked
    // one and 15 the last in the list.
    for (const Case& c : {Case{1, true, false, false}, Case{4, true, false, false}, Case{5, false, true, false},
                          Case{6, false, false, true}, Case{15, false, false, true}}) {
        // The cells do not cover the whole list at once, so each case scrolls to its part: floors
        // 1 to 5 at the foot, 6 in the middle, 15 at the top.
        ScrollTo(c.floor <= 5 ? 1.0f : c.floor >= 10 ? 0.0f : 0.5f);
        FloorItem& cell = Cell(c.floor);
        SCOPED_TRACE(c.floor);
        EXPECT_EQ(TextIn(cell.GetNode(), "Title"), "第" + std::to_string(c.floor) + "层");
        EXPECT_EQ(Shown(cell, "Pass"), c.pass);
        EXPECT_EQ(Shown(cell, "roleHead"), c.head);
        EXPECT_EQ(Shown(cell, "Lock"), c.lock);
        EXPECT_TRUE(Shown(cell, "Monster"));
    }
    // The last case left the list at the top; floor 6 has to be drawn again before it can be
    // tapped.
    ScrollTo(0.6f);
    Shot("tower");
    TapFloor(6);
    EXPECT_THAT(Toasts(), Contains("请先通过第5层"));
}

TEST_F(Tower, ACellReusedForAnotherFloorDropsTheMarksOfTheFloorItShowedBefore) {
    SetFloor(5);
    OpenTower();
    ScrollTo(1);
    // The role's floor is now the first: the same cells show floors 1 to 11 again.
    SetFloor(0);
    page->PassedFloorCount(0);
    game.StepSeconds(1.2);
    ScrollTo(1);
    // These are the floors that wore marks a moment ago, 1 to 4 the pass and 5 the head. At floor
    // 0 no head is shown, not even on floor 1, which is merely open.
    for (int32_t floor = 1; floor <= 5; ++floor) {
        FloorItem& cell = Cell(floor);
        SCOPED_TRACE(floor);
        EXPECT_FALSE(Shown(cell, "Pass"));
        EXPECT_FALSE(Shown(cell, "roleHead"));
        EXPECT_EQ(Shown(cell, "Lock"), floor != 1);
    }
    TapFloor(2);
    EXPECT_THAT(Toasts(), Contains("请先通过第1层"));
}

// The formation is spread for the combat screen's field; the tower's page has the whole screen for it.
TEST_F(Tower, TheFloorsFightIsDrawnLargerOnThePageBelowItsBars) {
    MakeRoleStrong();
    OpenTower();
    ScrollTo(1);
    auto& scene = Challenge(1);
    game.StepSeconds(0.2);
    const engine::Rect screen{0, 0, engine::kCanvasSize.x, engine::kCanvasSize.y};
    const engine::Rect bars = scene.GetNode().Find("barGroup")->WorldRect();
    int units = 0;
    for (engine::Node* unit : scene.getBattleField()->Children()) {
        engine::Node* head = unit->Find("img");
        // Children that are hidden or have no head picture are not counted as units.
        if (!unit->ActiveSelf() || !head) continue;
        ++units;
        const engine::Rect drawn = head->WorldRect();
        SCOPED_TRACE(unit->Find("name")->GetComponent<engine::Text>()->text);
        // The drawn width is held against the head's width at the unit's own scale, so the surplus
        // must come from another scale. A head 100 wide on a unit at 0.5 would measure 50 without
        // it and has to exceed 55.
        EXPECT_GT(drawn.w, head->LocalRect().w * unit->localScale.x * 1.1f);
        EXPECT_GE(drawn.x, screen.x);
        EXPECT_LE(drawn.x + drawn.w, screen.x + screen.w);
        EXPECT_GE(drawn.y, screen.y);
        EXPECT_LE(drawn.y + drawn.h, bars.y);
    }
    // Without this count the loop would pass on an empty field.
    EXPECT_GE(units, 2);
}

TEST_F(Tower, AWonFloorRaisesTheListAndItsRewardReachesTheBagWhenTheWindowCloses) {
    MakeRoleStrong();
    OpenTower();
    ScrollTo(1);
    const int64_t diamonds = ServerData::diamondCnt;
    auto& scene = Challenge(1);
    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "挑战成功");
    Shot("tower-won");
    EXPECT_EQ(ServerData::diamondCnt, diamonds);  // not before the window closes
    TapWindow("confirmBtn");
    game.StepSeconds(0.5);
    EXPECT_EQ(ServerData::diamondCnt, ServerHeld(3001));
    // Matching the server is not enough, since that would also hold if neither side had gained
    // anything.
    EXPECT_GT(ServerData::diamondCnt, diamonds);
    EXPECT_EQ(ServerRole()->EndlessTower, 1);
    EXPECT_EQ(ServerData::GetRoleData()->EndlessTower, 1);
    EXPECT_EQ(page->realFloorCount, 11);
    EXPECT_EQ(TopPage(), "Tower");
}

TEST_F(Tower, LostFloorsCountAgainstTheDayUntilTheLimitRefusesWithoutAskingAndMidnightStartsAgain) {
    MakeRoleWeak();
    // Four failures leave exactly one, so the single lost fight below reaches the limit.
    SetFloor(3, 4);
    OpenTower();
    EXPECT_EQ(TimeText(), "失败剩余次数：1");
    ScrollTo(1);
    auto& scene = Challenge(3);
    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "挑战失败");
    TapWindow("confirmBtn");
    EXPECT_EQ(TimeText(), "失败剩余次数：0");
    EXPECT_EQ(page->realFloorCount, 13);  // the list stays
    EXPECT_EQ(ServerRole()->EndlessFailedTime, 5);
    EXPECT_EQ(ServerRole()->EndlessTower, 3);

    // Floor 2 is already passed and still asks for a yes; the limit speaks only after it.
    TapFloor(2);
    TapWindow("yesBtn");
    EXPECT_THAT(Toasts(), Contains("无尽塔今日失败次数已达上限"));
    EXPECT_EQ(TopPage(), "Tower");

    PassMidnight();
    EXPECT_EQ(ServerData::GetRoleData()->EndlessFailedTime, 0);
    EXPECT_EQ(ServerRole()->EndlessFailedTime, 0);
    // The page is given the reset count by hand, as OpenTower does at opening; the label is then 5
    // - 0 = 5.
    page->FailedTime(ServerData::GetRoleData()->EndlessFailedTime);
    EXPECT_EQ(TimeText(), "失败剩余次数：5");
}

TEST_F(Tower, AFloorTheServerRefusesOpensNoBattle) {
    // The client counts one failure fewer than the server, which holds the day's limit.
    ChangeServerRole([](LogicSer::GamePlayer& role) { role.EndlessFailedTime = 5; });
    OpenTower();
    ScrollTo(1);
    TapFloor(1);
    TapWindow("yesBtn");
    // This refusal has to travel from the server, so it is waited for, unlike the client's own
    // toast in the test above.
    Pump([&] { return !Toasts().empty(); }, "the refusal");
    EXPECT_THAT(Toasts(), Contains(HasSubstr("无尽塔今日失败次数已达上限")));
    // One more second, so that a battle page opening late would be caught.
    game.StepSeconds(1);
    EXPECT_EQ(TopPage(), "Tower");
    EXPECT_EQ(ChallengeScenes::Find(ChallengeScenes::BattleType::EndlessBattle), nullptr);
}

}  // namespace
