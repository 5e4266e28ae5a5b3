// The bar of the combat screens: its label, its fill over time and its end action.
#include "battle/progress_bar_invoker.h"
#include "replay_fixture.h"

namespace replaytest {
namespace {

TEST_F(ReplayTest, ABarRunsItsFillAndItsEndActionAfterTheWholeTime) {
    ProgressBarInvoker& bar = *scene->mainRoleHp;
    int ended = 0;
    bar.Show("复活中", 1, 1.5f, [&] { ++ended; });
    EXPECT_EQ(bar.Label(), "复活中");
    game.StepSeconds(1.0);
    EXPECT_EQ(ended, 0);
    const float reached = bar.Fill();
    EXPECT_GT(reached, 0.5f);
    // A second Show stops the running fill where it is; the first end action still comes on time.
    bar.Show("半", 0, 2, {});
    game.Step();
    EXPECT_LE(bar.Fill(), reached);
    game.StepSeconds(0.5);
    EXPECT_EQ(ended, 1);

    bar.Show("满", 0.25f, 0, [&] { ++ended; });
    EXPECT_EQ(ended, 2) << "with no time the end action runs at once";
    EXPECT_EQ(bar.Fill(), 0.25f);
}

}  // namespace
}  // namespace replaytest
