// A fight the sandbox computes, replayed by the client's own battle scene: it plays to the end and finishes as its
// record says, with the fallen gone from the field.
#include <gtest/gtest.h>

#include "battle/replay_fixture.h"
#include "platform/clock.h"
#include "world/fight.h"
#include "world/new_role.h"
#include "world/world.h"

namespace {

using replaytest::ReplayTest;

TEST_F(ReplayTest, AComputedFightReplaysToItsRecordsEnd) {
    platform::ManualClock worldClock;
    sandbox::World world({folder / "world", 7, false, &worldClock});
    const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(1);
    auto player = sandbox::NewPlayer(world, *row, replaytest::kMe, "燕南天", "一区");
    player->Level = 3;
    player->RoleAttribute = sandbox::RoleAttributes(*player, *row);
    const auto fight = sandbox::MainLineFight(*player, *extendOfConfig::GetConfigById<PlanTable::GameMap>(1),
                                              sandbox::Opponents::Wave, 2, 0, sandbox::FightSeed(5, 0));
    ASSERT_TRUE(fight.won);

    Replay(fight.record);
    WatchRounds(static_cast<int32_t>(fight.record->Rounds.size()) / 2);
    Shot("computed_fight");
    WatchRounds(static_cast<int32_t>(fight.record->Rounds.size()));
    Watch(1.0);
    ASSERT_EQ(results, std::vector<bool>{true});
    for (const auto& unit : fight.record->Roles) {
        if (unit->Uid != replaytest::kMe) {
            EXPECT_EQ(Unit(unit->Uid), nullptr) << "a fallen monster stays on the field";
        }
    }
}

}  // namespace
