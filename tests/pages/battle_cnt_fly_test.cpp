// The combat-power popup: shows the old power and the signed difference, counts to the new power, hides after the
// last change's animation, and stays still for a baseline or an unchanged power.
#include <gtest/gtest.h>

#include <limits>

#include "engine/templates/templates.h"
#include "items/rules/battle_power.h"
#include "pages/components.h"
#include "pages/main/battle_cnt_fly.h"
#include "protocol/protocol.h"
#include "support/game_driver.h"
#include "toolkit/components.h"
#include "toolkit/number_format.h"
#include "toolkit/task_helper.h"
#include "ui/components.h"

namespace {

// Builds the popup from a small template of its own and drives it frame by frame on the game
// driver's clock. Expected texts come from the same power rule and number formatting the game code
// uses, so a change of formula needs no new numbers here.
class Popup : public ::testing::Test {
  protected:
    // The components are registered before the template is built, because the template names its
    // script and has to find it by that name.
    Popup() {
        platform::InstallClock(&game.Clock());
        toolkit::RegisterComponents();
        ui::RegisterComponents();
        pages::RegisterComponents();
        engine::Templates::Current().BuildFromText(R"(<node name="battleCnt" size="400 64" script="BattleCntFly">
              <text name="val" size="220 48" text="0"/>
              <text name="add" at="150 0" size="140 48" text="0">
                <image name="up" size="32 32"/><image name="down" size="32 32"/>
              </text>
            </node>)",
                                                   "battleCnt", &game.Scene().Root());
        game.Step();
    }
    // The driver, and the clock with it, is destroyed only after this body, so the global pointer
    // is cleared while the clock still exists.
    ~Popup() override { platform::InstallClock(nullptr); }

    // Hp stays fixed, so two powers differ only through the attack value.
    static LogicSer::Attribute WithAttack(int64_t atk) {
        LogicSer::Attribute attribute;
        attribute.Hp = 900;
        attribute.Atk = atk;
        return attribute;
    }
    static int64_t Power(int64_t atk) { return Extend::GetRoleBattleCnt(WithAttack(atk), false); }
    // A node under a hidden parent counts as hidden too, even if it is active itself.
    bool Shown(std::string_view path) { return game.Find(path).ActiveInHierarchy(); }
    // The popup's time, with the scheduler that runs its delayed hide.
    void Run(double seconds) {
        // Sixty frames to the second, cut down to whole frames: Run(1) makes 60 steps, and a time
        // below a sixtieth of a second makes none.
        for (int i = 0; i < int(seconds * 60); ++i) {
            game.Step();
            TaskHelper::Step(false);
        }
    }

    driver::GameDriver game;
};

TEST_F(Popup, ARiseShowsTheOldPowerAndTheGainThenCountsToTheNewAndHides) {
    BattleCntFly::SetBaseline(WithAttack(60));
    EXPECT_FALSE(Shown("battleCnt"));  // hidden from its creation, and a baseline animates nothing
    // The texts and the arrow are checked with no frame run in between, so Show has to set them
    // itself.
    BattleCntFly::instance->Show(WithAttack(90));
    EXPECT_TRUE(Shown("battleCnt"));
    EXPECT_EQ(game.TextOf("battleCnt/val"), UtilsExtend::NumSplit(Power(60)));
    EXPECT_EQ(game.TextOf("battleCnt/add"), UtilsExtend::NumShowChinese(Power(90) - Power(60)));
    EXPECT_TRUE(Shown("battleCnt/add/up"));
    EXPECT_FALSE(Shown("battleCnt/add/down"));
    EXPECT_EQ(BattleCntFly::oldCnt, Power(90));  // at once, not after the animation

    // The three phases run one after another, and 0.2 seconds are added as a margin. The
    // difference is gone by then and the new power stands; the popup itself hides within the next
    // second.
    Run(BattleCntFly::kPunchSeconds + BattleCntFly::kFoldSeconds + BattleCntFly::kCountSeconds + 0.2);
    EXPECT_FALSE(Shown("battleCnt/add"));
    EXPECT_EQ(game.TextOf("battleCnt/val"), UtilsExtend::NumSplit(Power(90)));
    Run(1);
    EXPECT_FALSE(Shown("battleCnt"));
}

TEST_F(Popup, AFallShowsTheDownArrowAndALaterChangeKeepsThePopupUp) {
    BattleCntFly::SetBaseline(WithAttack(90));
    BattleCntFly::instance->Show(WithAttack(60));
    EXPECT_TRUE(Shown("battleCnt/add/down"));
    EXPECT_FALSE(Shown("battleCnt/add/up"));
    // The difference is new minus old, so a fall is shown as a negative number.
    EXPECT_EQ(game.TextOf("battleCnt/add"), UtilsExtend::NumShowChinese(Power(60) - Power(90)));

    Run(BattleCntFly::kPunchSeconds + BattleCntFly::kFoldSeconds + BattleCntFly::kCountSeconds + 0.5);
    BattleCntFly::instance->Show(WithAttack(70));  // before the first one's hide
    // 1.1 seconds have now passed since the first change's animation, long enough for its delayed
    // hide, but only 0.6 since the second change.
    Run(0.6);
    EXPECT_TRUE(Shown("battleCnt"));               // the first one's hide passed over it
    BattleCntFly::instance->Show(WithAttack(70));  // the same power again: nothing moves
    EXPECT_EQ(BattleCntFly::oldCnt, Power(70));
}

TEST_F(Popup, AChangeDuringTheCountStopsItAndShowsThePowerItStartsFrom) {
    BattleCntFly::SetBaseline(WithAttack(60));
    BattleCntFly::instance->Show(WithAttack(90));
    // Stops halfway through the count, when the label stands between the two powers.
    Run(BattleCntFly::kPunchSeconds + BattleCntFly::kFoldSeconds + BattleCntFly::kCountSeconds / 2);
    // If the count had not begun, the rest of the test would prove nothing about stopping it.
    ASSERT_NE(game.TextOf("battleCnt/val"), UtilsExtend::NumSplit(Power(60))) << "counting";
    BattleCntFly::instance->Show(WithAttack(120));
    // The new change starts from the power the first one was heading for, not from the number the
    // count had reached.
    const std::string from = UtilsExtend::NumSplit(Power(90));
    // Every frame of the punch is checked, since an old count still running would overwrite the
    // label again.
    for (int frame = 0; frame < int(BattleCntFly::kPunchSeconds * 60); ++frame) {
        Run(1.0 / 60);
        ASSERT_EQ(game.TextOf("battleCnt/val"), from) << "frame " << frame;
    }
    Run(BattleCntFly::kFoldSeconds + BattleCntFly::kCountSeconds + 0.2);
    EXPECT_EQ(game.TextOf("battleCnt/val"), UtilsExtend::NumSplit(Power(120)));
}

TEST_F(Popup, APowerAtAnEndOfTheRangeShowsADifferenceThatStopsThere) {
    // Set directly, which leaves the shared old power at an extreme value; each other test here
    // sets its own baseline first.
    BattleCntFly::oldCnt = std::numeric_limits<int64_t>::min();  // from attributes no honest server sends
    BattleCntFly::instance->Show(WithAttack(60));
    EXPECT_TRUE(Shown("battleCnt/add/up"));
    // Subtracting the smallest 64-bit value from a power of zero or more gives at least 2^63, one
    // above the largest value the type holds, so the shown gain stops at that largest value
    // instead of wrapping to a negative.
    EXPECT_EQ(game.TextOf("battleCnt/add"), UtilsExtend::NumShowChinese(std::numeric_limits<int64_t>::max()));
}

}  // namespace
