// The arena played against the sandbox: the box grid and the ranking, a box taken, the match pushed a few seconds
// after joining, won and lost, its counters and result, leaving the queue, the wait ended by a re-entry after a lost
// connection, and a match pushed while a world-boss fight replays on the same scene, which waits its turn and leaves
// the boss's result and pages alone, and a fight that ends beneath a match.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/challenges/arena_page.h"
#include "battle/challenges/world_boss_page.h"
#include "challenges_fixture.h"
#include "net/logic_service.h"
#include "net/server_data.h"

namespace {

using ::testing::Contains;

class ArenaTest : public ChallengesTest {
  protected:
    // The arena standing as the server holds it.
    struct ChallengeRecordView {
        int32_t point = 0, left = 0;
        bool queued = false;
    };

    // Opens the arena and its one-against-one panel.
    SingleBattle& OpenSingle() {
        arena = &Open(PageType::YanWuChange);
        Settle();
        TapNode(*arena->Find("list/Viewport/Content/single"));
        game.StepSeconds(0.5);
        panel = arena->Find("singleArena")->GetComponent<SingleBattle>();
        game.WaitForServer([&] { return RankRows() > 0; }, 10, "the ranking");
        return *panel;
    }
    engine::Node& At(std::string_view child) { return *panel->GetNode().Find(child); }
    int RankRows() {
        int rows = 0;
        for (const auto& row : panel->rankView->PoolRows()) rows += row && row->ActiveSelf();
        return rows;
    }
    engine::Node& BoxRow(int32_t row) {
        for (const auto& node : panel->rewardView->PoolRows())
            if (node && node->ActiveSelf() && node->name == "item_" + std::to_string(row)) return *node;
        throw driver::DriverError("box row " + std::to_string(row) + " is not drawn");
    }
    void ScrollBoxes(float position) {
        panel->rewardView->scrollRect->SetNormalizedPosition({0, position});
        game.Step(2);
    }
    ChallengeRecordView Server() {
        ChallengeRecordView view;
        servers->Inspect([&](sandbox::World& world) {
            const auto& standing = *world.Role(roleUid)->Challenges;
            view.point = standing.ArenaPoint;
            view.left = standing.ArenaLeft;
            view.queued = standing.QueuedAt > 0;
        });
        return view;
    }
    // Joins, lets the match's seconds pass and waits for the pushed fight.
    BattleInstance& Matched() {
        const int32_t left = ArenaStanding().LeftTimes;
        TapNode(At("startBtn"));
        game.WaitForServer([&] { return At("wait").ActiveSelf(); }, 10, "the queue");
        game.Clock().Advance(3.5);
        Pump([&] { return ArenaStanding().LeftTimes == left - 1; }, "the match");
        game.Step();
        return InstanceScene();
    }

    engine::Node* arena = nullptr;
    SingleBattle* panel = nullptr;
};

TEST_F(ArenaTest, ThirtyBoxesFillEightRowsOfFourAndTheRankingMarksItsFirstFour) {
    ArenaStanding().TakeList = {2};
    OpenSingle();
    EXPECT_EQ(panel->rewardView->totalNumberItem, 8);
    EXPECT_EQ(TextIn(panel->GetNode(), "point"), "本周积分:1000");
    EXPECT_EQ(TextIn(panel->GetNode(), "times"), "今日次数10/10");
    engine::Node& first = BoxRow(0);
    EXPECT_TRUE(first.Child(1)->Find("taked")->ActiveSelf());
    EXPECT_FALSE(first.Child(0)->Find("taked")->ActiveSelf());
    EXPECT_EQ(first.Child(0)->Find("Text")->GetComponent<engine::Text>()->text, "<color=green>积分100点领取</color>");
    Shot("arena");
    ScrollBoxes(0);
    engine::Node& last = BoxRow(7);
    EXPECT_TRUE(last.Child(0)->ActiveSelf());
    EXPECT_TRUE(last.Child(1)->ActiveSelf());
    EXPECT_FALSE(last.Child(2)->ActiveSelf());
    EXPECT_FALSE(last.Child(3)->ActiveSelf());
    EXPECT_THAT(last.Child(0)->Find("Text")->GetComponent<engine::Text>()->text, ::testing::HasSubstr("red"));

    // The ranking: the rivals and the player, best first, the first four on their own seals.
    const auto& rows = panel->rankView->PoolRows();
    for (const auto& row : rows) {
        if (!row || !row->ActiveSelf()) continue;
        const int place = std::stoi(row->Find("rank/val")->GetComponent<engine::Text>()->text);
        const auto& sprite = row->Find("rank")->GetComponent<engine::Image>()->sprite;
        ASSERT_TRUE(sprite) << place;
        EXPECT_EQ(sprite->name.find(place <= 4 ? std::to_string(place) : "0") != std::string::npos, true) << place;
    }

    // The panel's close leaves the menu, and the menu's own back button closes the page.
    const size_t open = OpenPages();
    TapNode(*panel->GetNode().Find("close"));
    game.StepSeconds(0.5);
    TapNode(*arena->Find("list/Viewport/Content/back"));
    Settle();
    EXPECT_EQ(OpenPages(), open - 1);
}

TEST_F(ArenaTest, ABoxIsTakenOnceWithEnoughPointsAndItsContentsComeAsThePush) {
    OpenSingle();
    const int64_t held = ServerHeld(3000);
    TapNode(*BoxRow(0).Child(1));  // 200 points: a purse of gold
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "确定领取该宝箱吗？");
    TapWindow("yesBtn");
    game.WaitForServer([] { return ArenaStanding().TakeList.size() == 1; });
    game.StepSeconds(0.5);
    EXPECT_TRUE(BoxRow(0).Child(1)->Find("taked")->ActiveSelf());
    EXPECT_GT(ServerHeld(3000), held);
    TapWindow("confirmBtn");  // the server's reward window
    EXPECT_EQ(ServerData::goldCnt, ServerHeld(3000));

    // Taken, it does nothing; too few points, it says so.
    TapNode(*BoxRow(0).Child(1));
    game.StepSeconds(0.5);
    EXPECT_FALSE(WindowSays("确定领取该宝箱吗？"));
    ScrollBoxes(0);
    TapNode(*BoxRow(7).Child(0));
    game.StepSeconds(0.3);
    EXPECT_THAT(Toasts(), Contains("积分不足，无法领取"));
}

TEST_F(ArenaTest, AMatchChangesTheCountersAtOnceAndItsResultNamesTheOutcomeForThePlayer) {
    OpenSingle();
    struct Case {
        bool strong;
        const char* result;
        int32_t points;
    } cases[] = {{true, "挑战成功", 1020}, {false, "挑战失败", 1010}};
    int32_t left = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        c.strong ? MakeRoleStrong() : MakeRoleWeak();
        auto& scene = Matched();
        --left;
        EXPECT_TRUE(scene.InBattle());
        EXPECT_EQ(TextIn(panel->GetNode(), "times"), "今日次数" + std::to_string(left) + "/10");
        EXPECT_EQ(TextIn(panel->GetNode(), "point"), "本周积分:" + std::to_string(c.points));
        EXPECT_EQ(TopPage(), "InstanceBattle");
        if (c.strong) {
            game.StepSeconds(0.4);  // past the page's slide
            Shot("arena-battle");
        }
        ReplayToEnd(scene);
        EXPECT_EQ(TopWindowText(), c.result);
        EXPECT_THAT(Toasts(), Contains("取消匹配"));
        EXPECT_FALSE(At("wait").ActiveSelf());
        TapWindow("confirmBtn");
        Settle();
        EXPECT_EQ(TopPage(), "YanWuChange");
        EXPECT_EQ(Server().point, c.points);
        EXPECT_EQ(Server().left, left);
    }
}

TEST_F(ArenaTest, LeavingTheQueueOrHavingNoFightsLeftSendsNoMatchUntilMidnight) {
    OpenSingle();
    TapNode(At("startBtn"));
    game.WaitForServer([&] { return At("wait").ActiveSelf(); });
    TapNode(At("wait/btn"));
    game.WaitForServer([&] { return !At("wait").ActiveSelf(); });
    EXPECT_THAT(Toasts(), Contains("取消匹配"));
    EXPECT_FALSE(Server().queued);
    game.Clock().Advance(5);
    game.StepSeconds(0.5);
    EXPECT_EQ(ArenaStanding().LeftTimes, 10);

    servers->Inspect([&](sandbox::World& world) { world.Role(roleUid)->Challenges->ArenaLeft = 0; });
    ArenaStanding().LeftTimes = 0;
    panel->ReloadUI();
    TapNode(At("startBtn"));
    game.StepSeconds(0.3);
    EXPECT_THAT(Toasts(), Contains("次数不足，无法匹配"));
    EXPECT_FALSE(Server().queued);

    PassMidnight();
    game.WaitForServer([&] { return ArenaStanding().LeftTimes == 10; }, 10, "the new day's standing");
    EXPECT_EQ(TextIn(panel->GetNode(), "times"), "今日次数10/10");
    EXPECT_EQ(Server().left, 10);
}

// The battle page has no Return: a match without its fight must not open it, nor keep the scene's turn.
TEST_F(ArenaTest, AMatchPushedWithoutItsFightCountsButOpensNoBattlePage) {
    OpenSingle();
    TapNode(At("startBtn"));
    game.WaitForServer([&] { return At("wait").ActiveSelf(); }, 10, "the queue");
    const size_t open = OpenPages();
    // Over the wire, as the game server would push it.
    LogicSer::PkBattleNotify push;
    push.SinglePoint = 1234;
    servers->PushToRoles(static_cast<int32_t>(LogicSer::MsgId::PkBattleNotify), Proto::Marshal(push));
    game.WaitForServer([&] { return TextIn(panel->GetNode(), "point") == "本周积分:1234"; }, 10, "the push");
    Settle();
    EXPECT_EQ(TextIn(panel->GetNode(), "point"), "本周积分:1234");
    EXPECT_EQ(TextIn(panel->GetNode(), "times"), "今日次数9/10");
    EXPECT_FALSE(At("wait").ActiveSelf());
    EXPECT_EQ(OpenPages(), open);
    EXPECT_EQ(TopPage(), "YanWuChange");
    EXPECT_FALSE(ChallengeScenes::InstanceTurns().Busy());
}

// Entering the game again after a lost connection leaves the queue on the server: the wait, which covers the panel's
// close, must not stay for a match that will never come, and a fight settled meanwhile shows in the counters.
TEST_F(ArenaTest, AReEntryAfterALostConnectionEndsTheWaitAndBringsTheStanding) {
    OpenSingle();
    TapNode(At("startBtn"));
    game.WaitForServer([&] { return At("wait").ActiveSelf(); }, 10, "the queue");
    ASSERT_TRUE(Server().queued);
    // As if a fight had been settled while the connection was down, its push lost with it.
    servers->Inspect([&](sandbox::World& world) {
        world.Role(roleUid)->Challenges->ArenaPoint = 1300;
        world.Role(roleUid)->Challenges->ArenaLeft = 7;
    });
    servers->Faults().Drop(sandbox::ServerKind::Game);
    AwaitWindow("链接断开，是否重新链接");
    TapWindow("yesBtn");
    Pump([&] { return ArenaStanding().LeftTimes == 7; }, "the standing after the re-entry");
    Settle();
    EXPECT_FALSE(At("wait").ActiveSelf());
    EXPECT_FALSE(Server().queued);
    EXPECT_EQ(TextIn(panel->GetNode(), "times"), "今日次数7/10");
    EXPECT_EQ(TextIn(panel->GetNode(), "point"), "本周积分:1300");
    // No match comes, and the panel closes as before.
    game.Clock().Advance(5);
    game.StepSeconds(0.5);
    EXPECT_EQ(ArenaStanding().LeftTimes, 7);
    const size_t open = OpenPages();
    TapNode(At("close"));
    game.StepSeconds(0.5);
    TapNode(*arena->Find("list/Viewport/Content/back"));
    Settle();
    EXPECT_EQ(OpenPages(), open - 1);
}

TEST_F(ArenaTest, AMatchPushedDuringAWorldBossReplayWaitsItsTurnAndTheBossKeepsItsResult) {
    MakeRoleStrong();
    OpenSingle();  // the panel, once built, hears the matches
    UIManager::CloseSecondaryPage();
    Settle();

    WorldBossPage::_bossIndex = 0;
    auto& boss = *Open(PageType::WorldBoss).GetComponent<WorldBossPage>();
    Settle();
    TapNode(*boss.GetNode().Find("StartBattle"));
    game.WaitForServer([] {
        auto* scene = ChallengeScenes::Find(ChallengeScenes::BattleType::InstanceBattle);
        return scene && scene->InBattle();
    });
    auto& scene = InstanceScene();
    // The player joined the queue before he left the arena: its answer changes nothing here.
    bool queued = false;
    LogicService::instance->net->SendAndListen<LogicSer::ReqSingleJoinBattle, LogicSer::ResSingleJoinBattle>(
        LogicSer::MsgId::SingleJoinBattle, [&](const auto&) { queued = true; });
    Pump([&] { return queued; }, "the queue");
    const int64_t bossReplay = scene.GetCurBattleUid();
    game.Clock().Advance(3.5);
    Pump([] { return ArenaStanding().LeftTimes == 9; }, "the match");
    game.Step();
    // Counted at once; the boss's replay goes on.
    EXPECT_EQ(ArenaStanding().Point, 1020);
    EXPECT_EQ(scene.GetCurBattleUid(), bossReplay);
    EXPECT_EQ(ChallengeScenes::InstanceTurns().Waiting(), 1u);
    const size_t open = OpenPages();

    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "世界BOSS挑战完成");
    EXPECT_EQ(ServerData::instanceData->WorldBossLeftTime, 2);
    TapWindow("confirmBtn");
    game.Step();
    // Now the match replays, on a battle page opened once.
    EXPECT_TRUE(scene.InBattle());
    EXPECT_NE(scene.GetCurBattleUid(), bossReplay);
    Settle();
    EXPECT_EQ(TopPage(), "InstanceBattle");
    EXPECT_EQ(OpenPages(), open);
    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "挑战成功");
    TapWindow("confirmBtn");
    Settle();
    // Only the battle page closed: the boss page is on top again.
    EXPECT_EQ(TopPage(), "WorldBoss");
    EXPECT_EQ(OpenPages(), open - 1);
}

// A match pushed during another fight opens its page over that fight's; the fight beneath ends first and closes
// its own page there, so that no fight page without a Return is left once the match is over.
TEST_F(ArenaTest, AFightThatEndsBeneathAMatchClosesItsOwnPage) {
    MakeRoleStrong();
    OpenSingle();
    TapNode(At("startBtn"));
    game.WaitForServer([&] { return At("wait").ActiveSelf(); }, 10, "the queue");
    ChallengeScenes::OpenBattlePage(PageType::TowerBattle, ButtonPlace::None);
    Settle();
    game.Clock().Advance(3.5);
    Pump([] { return ArenaStanding().LeftTimes == 9; }, "the match");
    game.Step();
    EXPECT_EQ(TopPage(), "InstanceBattle");
    const size_t open = OpenPages();

    ChallengeScenes::CloseBattlePage(PageType::TowerBattle);  // as the tower's result window does
    game.Step();
    EXPECT_EQ(OpenPages(), open - 1);
    EXPECT_EQ(TopPage(), "InstanceBattle");
    ReplayToEnd(InstanceScene());
    TapWindow("confirmBtn");
    Settle();
    EXPECT_EQ(TopPage(), "YanWuChange");
    EXPECT_EQ(OpenPages(), open - 2);
}

TEST(ArenaOutcome, ThePlayerWinsWhenHisSideDoes) {
    struct Case {
        LogicSer::CampType camp;
        bool succeed, won;
    } cases[] = {{LogicSer::CampType::Friend, true, true},
                 {LogicSer::CampType::Friend, false, false},
                 {LogicSer::CampType::Enemy, true, false},
                 {LogicSer::CampType::Enemy, false, true}};
    for (const auto& c : cases) {
        LogicSer::CleanBattleData record;
        auto role = Shared<LogicSer::BattleRole>::Make();
        role->Uid = 42;
        role->CampType = c.camp;
        record.Roles.push_back(Shared<LogicSer::BattleRole>::Make());
        record.Roles.push_back(role);
        record.Succeed = c.succeed;
        EXPECT_EQ(PlayerWon(record, 42), c.won);
    }
}

}  // namespace
