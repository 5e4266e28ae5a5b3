/*
 * Exercises the small helpers that pages are built with: button actions, child lookup, red dot and
 * lock markers, slides, and the change from grid cells to scene coordinates. The node tests build
 * a one-button bench from template text inside the running shell and drive it with taps and
 * stepped time. The slide ends and the grid conversion are plain calculations and are tested
 * without a shell.
 */
#include <gtest/gtest.h>

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "shell_fixture.h"
#include "ui/grid_position.h"
#include "ui/markers.h"
#include "ui/utils.h"

namespace {

class Helpers : public ShellTest {
  protected:
    // The bench hangs under the shell's uiGroup, which is why the taps below address it as
    // UIManager/Root/uiGroup/bench.
    engine::Node& Build(std::string_view xml) {
        return *game.Engine().GetTemplates().BuildFromText(xml, "helpers.xml", &*shell->uiGroup);
    }
    static constexpr const char* kButton =
        R"(<node name="bench"><button name="go" style="button" label="出发"/></node>)";
};

TEST_F(Helpers, AButtonKeepsOnlyItsLastActionAndRunsItOncePerPress) {
    engine::Node& go = *Build(kButton).Find("go");
    std::vector<std::string> ran;
    Utils::Btn(go, [&] { ran.push_back("first"); });
    Utils::Btn(go, [&] { ran.push_back("second"); });
    game.Step();
    game.Tap("UIManager/Root/uiGroup/bench/go");
    EXPECT_TRUE(ran.empty());                     // it runs when the press feedback ends
    game.Tap("UIManager/Root/uiGroup/bench/go");  // within that time: not delivered
    game.StepSeconds(0.1);
    EXPECT_EQ(ran, (std::vector<std::string>{"second"}));
    EXPECT_EQ(go.localScale.x, 1);

    // An empty action switches the button off, so the tap that follows leaves the one recorded run
    // as it was.
    Utils::Btn(go, {});
    EXPECT_FALSE(go.GetComponent<engine::Button>()->Enabled());
    game.Tap("UIManager/Root/uiGroup/bench/go");
    game.StepSeconds(0.1);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(Helpers, FindingAMissingChildBelowANodeIsLogged) {
    engine::Node& bench = Build(kButton);
    EXPECT_EQ(Utils::Find(bench, "go"), bench.Find("go"));
    EXPECT_NE(Utils::Find<engine::Button>(bench, "go"), nullptr);
    EXPECT_EQ(Utils::FindQuietly<engine::Button>(bench, "gone"), nullptr);
    // Both lookups give null for the missing child, but only the Find below is expected to log it;
    // FindQuietly stands before the announcement.
    game.ExpectError("gone of parent bench not found in root,please check for child Path");
    EXPECT_EQ(Utils::Find<engine::Button>(bench, "gone"), nullptr);
}

TEST_F(Helpers, ARedDotIsMadeOnceAtTheTopRightAndOnlyOnAnActiveButton) {
    engine::Node& go = *Build(kButton).Find("go");
    go.SetActive(false);
    // On an inactive button the call makes no dot at all, so there is none to appear when the
    // button is activated later.
    Extend::SetOnRedDot(go);
    EXPECT_EQ(go.Find(Extend::kRedDotName), nullptr);
    go.SetActive(true);
    Extend::SetOnRedDot(go);
    Extend::SetRedDotOff(go);
    // Off only hides the dot, and on shows the same one again; a second child of that name would
    // make the count below 2.
    Extend::SetOnRedDot(go);
    int dots = 0;
    for (engine::Node* child : go.Children()) dots += child->name == Extend::kRedDotName;
    EXPECT_EQ(dots, 1);
    engine::Node& dot = *go.Find(Extend::kRedDotName);
    EXPECT_TRUE(dot.ActiveSelf());
    // The dot sits inside the top right corner by two thirds of 25, about 16.67: x is 110 - 16.67
    // = 93.33 and y is 40 - 16.67 = 23.33.
    EXPECT_NEAR(dot.LocalPosition().x, 110 - 25.f * 2 / 3, 1e-3);
    EXPECT_NEAR(dot.LocalPosition().y, 40 - 25.f * 2 / 3, 1e-3);
    EXPECT_NE(dot.GetComponent<engine::Image>()->sprite, nullptr);

    Extend::SetOnLock(go);
    Extend::SetLockOff(go);
    EXPECT_FALSE(go.Find(Extend::kLockName)->ActiveSelf());
    Extend::SetOnLock(go);
    EXPECT_TRUE(go.Find(Extend::kLockName)->ActiveSelf());
    Shot("markers");
}

TEST_F(Helpers, ASlideReturnsToTheHomeRecordedAtTheFirstSlide) {
    engine::Node& bench = Build(kButton);
    bench.SetLocalPosition({10, 20});
    std::vector<float> homes;
    Utils::UIAnimation(bench, 0.3, false, [&] { homes.push_back(bench.LocalPosition().x); });
    EXPECT_EQ(bench.LocalPosition().x, 730);
    game.StepSeconds(0.4);
    // Moves the node away from its home, so that the second slide shows which of the two places it
    // goes back to.
    bench.SetLocalPosition({300, 20});
    Utils::UIAnimation(bench, 0.3, true, [&] { homes.push_back(bench.LocalPosition().x); });
    game.StepSeconds(0.15);
    EXPECT_LT(bench.LocalPosition().x, 300);
    game.StepSeconds(0.3);
    // Both actions see x at 10. The slide out has therefore put the node back at its first home
    // before its action runs, and has not taken 300 as a new one.
    EXPECT_EQ(homes, (std::vector<float>{10, 10}));
    EXPECT_EQ(TipsManager::GetInstance().IdleWindows(), 1u);  // each slide's mask closed with it
}

TEST(SlideEnds, ComeAndGoByOneScreenWidth) {
    // Coming in ignores where the node stands (99, 99): it starts one width right of home, 10 +
    // 720 = 730, and ends at home.
    const auto in = Utils::SlideBetween({10, 20}, {99, 99}, 720, false);
    EXPECT_EQ(in.from.x, 730);
    EXPECT_EQ(in.to.x, 10);
    // Going out starts where the node stands, 50, but the end is measured from home: 10 - 720 =
    // -710. The height stays 20.
    const auto out = Utils::SlideBetween({10, 20}, {50, 20}, 720, true);
    EXPECT_EQ(out.from.x, 50);
    EXPECT_EQ(out.to.x, -710);
    EXPECT_EQ(out.to.y, 20);
}

}  // namespace

namespace {

TEST(GridPositions, BecomeSceneCoordinates) {
    LogicSer::Vector2 cell;
    cell.X = -3;
    cell.Y = 7;
    EXPECT_EQ(Extend::Convert(cell), (engine::Vec2{-3, 7}));
}

}  // namespace
