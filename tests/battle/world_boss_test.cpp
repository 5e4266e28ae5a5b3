// The world boss played against the sandbox: the carousel's arrows, three tries a day won or lost and their reset,
// the reward through the server's push, and a start tapped during a replay, which opens the battle page only once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/challenges/world_boss_page.h"
#include "challenges_fixture.h"
#include "net/server_data.h"

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

class WorldBoss : public ChallengesTest {
  protected:
    WorldBossPage& OpenBoss() {
        page = Open(PageType::WorldBoss).GetComponent<WorldBossPage>();
        Settle();
        return *page;
    }
    engine::Node& At(std::string_view child) { return *page->GetNode().Find(child); }
    std::string StartText() { return TextIn(page->GetNode(), "StartBattle/Text"); }
    int32_t ServerTries() {
        int32_t tries = 0;
        servers->Inspect([&](sandbox::World& world) {
            const auto& standing = world.Role(roleUid)->Challenges;
            tries = standing ? standing->BossTriesLeft : -1;
        });
        return tries;
    }
    // Taps the start and waits for the replay to begin.
    BattleInstance& Start() {
        TapNode(At("StartBattle"));
        game.WaitForServer([] {
            auto* scene = ChallengeScenes::Find(ChallengeScenes::BattleType::InstanceBattle);
            return scene && scene->InBattle();
        });
        return InstanceScene();
    }

    WorldBossPage* page = nullptr;
};

TEST_F(WorldBoss, TheArrowsStopAtEitherEndAndTheBossChosenStaysForTheNextOpening) {
    WorldBossPage::_bossIndex = 0;
    OpenBoss();
    EXPECT_FALSE(At("PrevBoss").ActiveSelf());
    EXPECT_EQ(TextIn(page->GetNode(), "Info"), "掉落一些基础装备");
    for (int k = 0; k < 3; ++k) {
        TapNode(At("NextBoss"));
        game.StepSeconds(0.3);
    }
    EXPECT_FALSE(At("NextBoss").ActiveSelf());
    EXPECT_TRUE(At("PrevBoss").ActiveSelf());
    EXPECT_EQ(TextIn(page->GetNode(), "Info"), "掉落炼丹材料及金币。");
    Shot("world-boss");
    UIManager::CloseSecondaryPage();
    Settle();
    OpenBoss();
    EXPECT_EQ(WorldBossPage::_bossIndex, 3);
    EXPECT_EQ(TextIn(page->GetNode(), "Info"), "掉落炼丹材料及金币。");
    WorldBossPage::_bossIndex = 0;
}

TEST_F(WorldBoss, EachTryCountsWhetherWonOrLostUntilNoneAreLeftAndMidnightGivesThreeAgain) {
    WorldBossPage::_bossIndex = 0;
    OpenBoss();
    EXPECT_EQ(StartText(), "开始挑战 3/3");
    for (int k = 0; k < 2; ++k) {
        k == 0 ? MakeRoleStrong() : MakeRoleWeak();
        auto& scene = Start();
        EXPECT_EQ(StartText(), "挑战中");
        ReplayToEnd(scene);
        EXPECT_EQ(TopWindowText(), "世界BOSS挑战完成");
        TapWindow("confirmBtn");
        Settle();
        EXPECT_EQ(TopPage(), "WorldBoss");
    }
    EXPECT_EQ(StartText(), "开始挑战 1/3");
    EXPECT_EQ(ServerTries(), 1);
    // The reward came as the server's push: the client's gold is the server's.
    EXPECT_EQ(ServerData::goldCnt, ServerHeld(3000));

    page->_challengeTime = 0;
    TapNode(At("StartBattle"));
    game.StepSeconds(0.3);
    EXPECT_THAT(Toasts(), Contains("请明日来战"));
    EXPECT_EQ(TopPage(), "WorldBoss");

    PassMidnight();
    EXPECT_EQ(ServerData::instanceData->WorldBossLeftTime, 3);
    EXPECT_EQ(ServerTries(), 3);
    UIManager::CloseSecondaryPage();
    Settle();
    OpenBoss();
    EXPECT_EQ(StartText(), "开始挑战 3/3");
}

TEST_F(WorldBoss, AStartDuringTheReplayOnlyBringsThePageBackAndEveryReturnAfterwardsClosesOnePage) {
    MakeRoleStrong();  // the boss stands the whole fight, which replays for seconds
    OpenBoss();
    auto& scene = Start();
    Settle();
    Shot("world-boss-battle");
    TapReturn(scene.GetNode());
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    const size_t open = OpenPages();
    TapNode(At("StartBattle"));
    Settle();
    EXPECT_EQ(TopPage(), "InstanceBattle");
    EXPECT_EQ(OpenPages(), open + 1);
    EXPECT_EQ(ServerTries(), 2);  // no second request
    // Return closes the battle page, and the boss page's own Return then closes it too.
    TapReturn(scene.GetNode());
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    UIManager::CloseSecondaryPage();
    Settle();
    EXPECT_EQ(OpenPages(), open - 1);

    // The reward window of a replay whose page the player left closes no page.
    OpenBoss();
    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "世界BOSS挑战完成");
    TapWindow("confirmBtn");
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    EXPECT_EQ(OpenPages(), open);
}

}  // namespace

namespace {

TEST_F(WorldBoss, ATryTheServerRefusesCountsNothingAndStartsNoReplay) {
    servers->Inspect([&](sandbox::World& world) { world.Role(roleUid)->Challenges->BossTriesLeft = 0; });
    OpenBoss();
    TapNode(At("StartBattle"));
    game.StepSeconds(0.3);
    Pump([&] { return !Toasts().empty(); }, "the refusal");
    EXPECT_THAT(Toasts(), Contains(HasSubstr("请明日来战")));
    game.StepSeconds(1);
    EXPECT_FALSE(InstanceScene().InBattle());
    EXPECT_FALSE(ChallengeScenes::InstanceTurns().Busy());
    EXPECT_EQ(ServerData::instanceData->WorldBossLeftTime, 3);
    Settle();
    TapReturn(InstanceScene().GetNode());
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    EXPECT_EQ(StartText(), "开始挑战 3/3");
}

}  // namespace
