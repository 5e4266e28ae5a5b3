// The world boss played against the sandbox: the carousel's arrows, three tries a day won or lost and their reset,
// the reward through the server's push, a start tapped during a replay, which opens the battle page only once, and
// the damage ranking and the two reward lists that the page opens.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>

#include <fmt/format.h>

#include "battle/challenges/world_boss_page.h"
#include "challenges_fixture.h"
#include "game/rivals.h"
#include "net/server_data.h"
#include "pages/ranks/rank_page.h"
#include "tables/records/world.h"
#include "toolkit/infinity_scroll_view.h"
#include "toolkit/number_format.h"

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

    // The first shown node under the shell that holds the component.
    template <class T>
    T* Showing() {
        std::function<T*(engine::Node&)> walk = [&](engine::Node& node) -> T* {
            for (engine::Node* child : node.Children()) {
                if (!child->ActiveInHierarchy()) continue;
                if (auto* found = child->GetComponent<T>()) return found;
                if (auto* found = walk(*child)) return found;
            }
            return nullptr;
        };
        return walk(shell->GetNode());
    }
    // The rows of a list that show, by the text at that path of each.
    static std::map<std::string, engine::Node*> RowsBy(engine::Node& list, std::string_view path) {
        std::map<std::string, engine::Node*> rows;
        for (const auto& row : list.GetComponent<InfinityScrollView>()->PoolRows())
            if (row && row->ActiveSelf()) rows[TextIn(*row, path)] = row.Get();
        return rows;
    }
    // Taps a button of the tool bar and waits for the page that holds T.
    template <class T>
    T& OpenFromToolBar(std::string_view button) {
        TapNode(At("ToolBar/" + std::string(button)));
        game.StepSeconds(0.3);
        Pump([&] { return Showing<T>() != nullptr; }, button);
        Settle();
        return *Showing<T>();
    }

    WorldBossPage* page = nullptr;
};

TEST_F(WorldBoss, TheRankingOpenedFromTheBossPageListsTheServersRivalsAndThePlayersOwnLine) {
    OpenBoss();
    auto& ranking = OpenFromToolBar<RankPage>("Rank");
    engine::Node& list = *ranking.GetNode().Find("RankBox/Viewport/Content");
    Pump([&] { return list.GetComponent<InfinityScrollView>()->totalNumberItem > 0; }, "the ranking");
    game.StepSeconds(0.3);
    // The rivals, best first; a role that never fought the boss stands below them all.
    auto rivals = sandbox::Rivals();
    std::stable_sort(rivals.begin(), rivals.end(), [](auto& a, auto& b) { return a.bossDamage > b.bossDamage; });
    auto rows = RowsBy(list, "Number");
    ASSERT_TRUE(rows.contains("01") && rows.contains("04"));
    for (const char* place : {"01", "02", "03", "04"}) {
        const auto& rival = rivals[size_t(std::stoi(place) - 1)];
        EXPECT_EQ(TextIn(*rows[place], "Name"), rival.name) << place;
        EXPECT_EQ(TextIn(*rows[place], "Harm"), UtilsExtend::NumShowChinese(rival.bossDamage)) << place;
    }
    EXPECT_EQ(rows["01"]->Find("Number")->GetComponent<engine::Text>()->color, RankItem::NumberColor(1));
    EXPECT_EQ(rows["04"]->Find("Number")->GetComponent<engine::Text>()->color, RankItem::NumberColor(4));
    EXPECT_EQ(TextIn(ranking.GetNode(), "MyRank/Title"), fmt::format("我的伤害：0    排名：{:02}", rivals.size() + 1));
    Shot("world-boss-ranking");
    TapNode(*ranking.GetNode().Find("Close"));
    Settle();
    EXPECT_EQ(Showing<RankPage>(), nullptr);

    // Damage above every rival's puts the player first, and the ranking is asked for again as it opens.
    const int64_t damage = rivals.front().bossDamage + 1;
    servers->Inspect([&](sandbox::World& world) {
        auto& standing = world.Role(roleUid)->Challenges;
        ASSERT_TRUE(standing);
        standing->BossDamage[page->_bossList.front()->Id] = damage;
    });
    auto& again = OpenFromToolBar<RankPage>("Rank");
    Pump([&] { return TextIn(again.GetNode(), "MyRank/Title").ends_with("01"); }, "the new ranking");
    game.StepSeconds(0.3);
    EXPECT_EQ(TextIn(again.GetNode(), "MyRank/Title"),
              "我的伤害：" + UtilsExtend::NumShowChinese(damage) + "    排名：01");
    EXPECT_EQ(TextIn(*RowsBy(*again.GetNode().Find("RankBox/Viewport/Content"), "Number")["01"], "Name"),
              ServerData::GetRoleData()->Name.str());
}

TEST_F(WorldBoss, TheRewardListsOpenedFromTheBossPageShowTheDropsOfTheBossShown) {
    WorldBossPage::_bossIndex = 0;
    OpenBoss();
    for (int k = 0; k < 2; ++k) {
        TapNode(At("NextBoss"));
        game.StepSeconds(0.3);
    }
    ASSERT_EQ(WorldBossPage::_bossIndex, 2);
    auto goods = [](engine::Node& row) {
        size_t shown = 0;
        for (engine::Node* slot : row.Find("GoodsBox/Viewport/Content")->Children()) shown += slot->ActiveSelf();
        return shown;
    };

    auto& damageList = OpenFromToolBar<AwardListPage>("HarmAward");
    EXPECT_EQ(TextIn(damageList.GetNode(), "Title/Text"), "伤害值奖励");
    const auto& first = *ConfigManager::GetConfigList<PlanTable::WorldBossDamge>().front();
    auto rows = RowsBy(*damageList.GetNode().Find("AwardLevel/Viewport/Content"), "Condition/Text");
    const std::string condition = "伤害值达到\n" + UtilsExtend::NumShowChinese(first.Damge);
    ASSERT_TRUE(rows.contains(condition));
    EXPECT_EQ(goods(*rows[condition]), first.DropList3.size());
    Shot("world-boss-damage-rewards");
    TapNode(*damageList.GetNode().Find("Close"));
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");

    // The place rewards of the boss before it.
    TapNode(At("PrevBoss"));
    game.StepSeconds(0.3);
    auto& rankList = OpenFromToolBar<AwardListPage>("RankAward");
    EXPECT_EQ(TextIn(rankList.GetNode(), "Title/Text"), "伤害排名奖励");
    const auto& top = *ConfigManager::GetConfigList<PlanTable::WorldBossDamgeRank>().front();
    rows = RowsBy(*rankList.GetNode().Find("AwardLevel/Viewport/Content"), "Condition/Text");
    ASSERT_TRUE(rows.contains("伤害排名达到\n第1名"));
    EXPECT_EQ(goods(*rows["伤害排名达到\n第1名"]), top.DropList2.size());
    TapNode(*rankList.GetNode().Find("Close"));
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    WorldBossPage::_bossIndex = 0;
}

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

// Fault mended: the reward window took the battle page out from beneath a page opened over it, so that the page's
// Return no longer led back to the finished fight.
TEST_F(WorldBoss, TheRewardWindowLeavesTheBattlePageBeneathAPageOpenedOverIt) {
    MakeRoleStrong();
    OpenBoss();
    auto& scene = Start();
    Settle();
    engine::Node& over = Open(PageType::Setting);
    const size_t open = OpenPages();
    ReplayToEnd(scene);
    EXPECT_EQ(TopWindowText(), "世界BOSS挑战完成");
    TapWindow("confirmBtn");
    Settle();
    EXPECT_EQ(TopPage(), "Setting");
    EXPECT_TRUE(game.OnScreen(over));
    EXPECT_EQ(OpenPages(), open);
    UIManager::CloseSecondaryPage();
    Settle();
    EXPECT_EQ(TopPage(), "InstanceBattle");
    EXPECT_TRUE(game.OnScreen(scene.GetNode()));
    TapReturn(scene.GetNode());
    Settle();
    EXPECT_EQ(TopPage(), "WorldBoss");
    EXPECT_EQ(StartText(), "开始挑战 2/3");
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
