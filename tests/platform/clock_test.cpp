/*
 * Checks that a manual clock moves only as told and that an installed clock is used until removed.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, ManualClockMovesOnlyWhenAdvancedAndNeverBack) {
    platform::ManualClock clock(1000.0);
    EXPECT_EQ(clock.RealSeconds(), 0.0);
    clock.Advance(3600.5);
    // The negative step is ignored, which leaves the wall at 1000 + 3600.5 = 4600.5.
    clock.Advance(-10);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 3600.5);
    EXPECT_DOUBLE_EQ(clock.WallSeconds(), 4600.5);
    clock.SetWall(50);
    EXPECT_DOUBLE_EQ(clock.RealSeconds(), 3600.5);
    EXPECT_DOUBLE_EQ(clock.WallSeconds(), 50);
}

TEST(Clock, InstalledClockReplacesTheSystemClockUntilRemoved) {
    platform::ManualClock clock(42.0);
    platform::InstallClock(&clock);
    EXPECT_EQ(platform::CurrentClock().WallSeconds(), 42.0);
    platform::InstallClock(nullptr);
    EXPECT_GT(platform::CurrentClock().WallSeconds(), 1.7e9);
}

}  // namespace
