/*
 * Drives a built button with simulated pointer input and counts how often its callbacks run. The
 * fixture hooks three counters to the component, and the tests then advance game time, so the
 * counts rest on the installed clock and the 100 ms gap.
 */
#include "toolkit/btn_press.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "toolkit/components.h"

namespace {

class Hold : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::InstallClock(&game.Clock());  // the repeats are timed on the device clock
        toolkit::RegisterComponents();
        engine::Node* node = game.Engine().GetTemplates().BuildFromText(
            R"(<node name="add" anchor="center" size="120 80" color="#ffffff"><component type="BtnPress" gapMills="100"/></node>)",
            "press.xml", &game.Scene().Root());
        game.Step();
        press = node->GetComponent<BtnPress>();
        press->OnPressStart([this] { ++repeats; }, 100);
        press->OnPressCancel([this] { ++releases; });
        press->OnPreeDown([this] { ++downs; });
    }
    // The installed clock belongs to the game member, so it is taken out before that member is
    // destroyed.
    void TearDown() override { platform::InstallClock(nullptr); }
    driver::GameDriver game;
    BtnPress* press = nullptr;
    int repeats = 0, releases = 0, downs = 0;
};

TEST_F(Hold, AHoldRepeatsEveryGapAndTheReleaseRunsOnce) {
    game.Hold("add", 1.0);
    // One second holds ten gaps of 100 ms; the range leaves room for one repeat lost at a frame
    // edge.
    EXPECT_GE(repeats, 9);
    EXPECT_LE(repeats, 10);
    EXPECT_EQ(downs, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_FALSE(press->Held());
    const int afterRelease = repeats;
    game.StepSeconds(0.5);
    EXPECT_EQ(repeats, afterRelease);
    EXPECT_FLOAT_EQ(game.Find("add").localScale.x, 1);  // every punch ends at the resting scale
}

TEST_F(Hold, PressOffAndResetStopTheRepeatsWithoutRunningTheRelease) {
    game.Engine().Events().PointerDown(0, game.CentreOf(game.Find("add")));
    game.StepSeconds(0.35);
    const int held = repeats;
    // 0.35 s spans three full gaps.
    EXPECT_GE(held, 3);
    press->PressOff();
    game.StepSeconds(0.3);
    EXPECT_EQ(repeats, held);
    EXPECT_EQ(releases, 0);
    press->ResetEvent();
    game.Engine().Events().PointerUp(0, game.CentreOf(game.Find("add")));
    game.Step();
    // Neither PressOff nor ResetEvent unhooks the release callback: the later pointer up still
    // runs it once.
    EXPECT_EQ(releases, 1);
}

}  // namespace
