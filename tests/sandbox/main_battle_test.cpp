// The main line against the sandbox over the client's own game session: the next fight and the stage progress, the
// first map's clear, the change of map, the idle and fast rewards, and what the data folder keeps of them. The
// client adds a fight's drops and both rewards itself, so the server must not tell of them a second time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/sandbox_fixture.h"
#include "tables/tables.h"

namespace {

using sandboxtest::SandboxTest;
using Id = LogicSer::MsgId;

class MainLine : public SandboxTest {
  protected:
    Shared<LogicSer::ResOpenMainBattle> NextFight() {
        return Ask<LogicSer::ReqOpenMainBattle, LogicSer::ResOpenMainBattle>(Id::OpenMainBattle);
    }
    Shared<LogicSer::ResChangeMap> ChangeMap(int32_t map) {
        return Ask<LogicSer::ReqChangeMap, LogicSer::ResChangeMap>(Id::ChangeMap, [&](auto& req) { req.MapId = map; });
    }
    Shared<LogicSer::ResOfflineReward> IdleReward() {
        return Ask<LogicSer::ReqOfflineReward, LogicSer::ResOfflineReward>(Id::OfflineReward);
    }
    Shared<LogicSer::ResFastBattleData> FastBattle() {
        return Ask<LogicSer::ReqFastBattleData, LogicSer::ResFastBattleData>(Id::FastBattleData);
    }
    // The role as the server keeps it, after a restart of the servers and a new sign-in.
    Shared<LogicSer::GamePlayer> AfterRestart() {
        const auto uid = ServerData::GetRoleData()->UUID;
        StopServers();
        StartServers();
        EXPECT_TRUE(SignIn("zhang", "s3cret!"));
        const auto choice = Choose("1");
        if (!choice || !GameLogin(*choice)) return {};
        const auto entered = Enter(uid);
        return entered ? entered->PlayerInfo : nullptr;
    }
    static int64_t Count(const Serializer::List<Shared<LogicSer::Item>>& list, int32_t itemId) {
        int64_t total = 0;
        for (const auto& item : list) {
            if (item && item->ItemId == itemId) total += item->Count;
        }
        return total;
    }
    static int64_t Gold(const LogicSer::GamePlayer& player) {
        return player.Package->Items.contains(3000) ? player.Package->Items.at(3000)->Count : 0;
    }
};

TEST_F(MainLine, WonFightsAdvanceTheStageTheirDropsReachTheBagUntoldAndTheBossClearsTheMap) {
    ASSERT_TRUE(NewRoleInGame());
    const auto bagBefore = Proto::Marshal(*ServerData::GetRoleData()->Package);
    int64_t experience = 0;
    int32_t progress = 0;
    Shared<LogicSer::ResOpenMainBattle> cleared;
    for (int fight = 0; fight < 80 && !cleared; ++fight) {
        const auto answer = NextFight();
        ASSERT_TRUE(answer && answer->BattleData) << LastShown();
        EXPECT_EQ(answer->BattleData->Roles.front()->Uid, ServerData::GetRoleData()->UUID);
        if (answer->PassMap) {
            cleared = answer;
        } else {
            EXPECT_EQ(answer->CurProgress, progress + (answer->BattleData->Succeed ? 1 : 0));
            progress = answer->CurProgress;
        }
        for (const auto& round : answer->BattleData->Rounds) {
            for (const auto& action : round->Data) experience += Count(action->DropItem, 9999);
        }
    }
    ASSERT_TRUE(cleared) << "a new role clears the first map within 80 fights";
    EXPECT_EQ(progress, 10);
    EXPECT_EQ(cleared->CurProgress, 10);
    EXPECT_GT(cleared->CostMills, 0);
    EXPECT_GT(experience, 0);
    // Nothing was pushed: the client's bag is as it was until it applies the drops itself.
    EXPECT_EQ(Proto::Marshal(*ServerData::GetRoleData()->Package), bagBefore);

    const auto kept = AfterRestart();
    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->PassMap.contains(1));
    EXPECT_EQ(kept->BossRoundCostTimeMap.at(1), cleared->CostMills);
    EXPECT_GT(kept->Level, 1);
    // After the clear the map starts again from the first stage.
    const auto next = NextFight();
    ASSERT_TRUE(next);
    EXPECT_FALSE(next->PassMap);
    EXPECT_LE(next->CurProgress, 1);
}

TEST_F(MainLine, AMapOpensOnlyAfterTheOneBeforeAndTheChoiceIsKept) {
    ASSERT_TRUE(NewRoleInGame());
    EXPECT_FALSE(ChangeMap(2));
    EXPECT_EQ(LastShown(), "请通关上一关以解锁此关卡");
    EXPECT_FALSE(ChangeMap(61));
    EXPECT_EQ(LastShown(), "地图不存在");
    const auto back = ChangeMap(1);
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->Succeed);

    bool cleared = false;
    for (int fight = 0; fight < 80 && !cleared; ++fight) {
        const auto answer = NextFight();
        ASSERT_TRUE(answer);
        cleared = answer->PassMap;
    }
    ASSERT_TRUE(cleared);
    const auto moved = ChangeMap(2);
    ASSERT_TRUE(moved && moved->Succeed);
    const auto first = NextFight();
    ASSERT_TRUE(first);
    const auto* stage2 = extendOfConfig::GetConfigById<PlanTable::GameMap>(2);
    const auto* monster = ConfigManager::GetInstance().GetMonsterByName(stage2->NormalMon);
    EXPECT_EQ(first->BattleData->Roles[1]->MonId, monster->Id);
    EXPECT_LE(first->CurProgress, 1);
    const auto kept = AfterRestart();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->MapId, 2);
}

TEST_F(MainLine, IdleIncomeIsPaidByTheMinuteOnceAndFastBattlesStopAtTheDaysLimit) {
    ASSERT_TRUE(NewRoleInGame());
    ASSERT_TRUE(NextFight());  // idle income accrues from the first fight on
    const auto goldBefore = Gold(*ServerData::GetRoleData());
    clock.Advance(3600 + 30);
    const auto idle = IdleReward();
    ASSERT_TRUE(idle);
    EXPECT_EQ(idle->Long, 3600);
    const auto* stage1 = extendOfConfig::GetConfigById<PlanTable::GameMap>(1);
    // Experience by the kills, and more from the drop lists' draws.
    EXPECT_GE(Count(idle->List, 9999), 60 * 4 * stage1->NormalMonExp);
    EXPECT_GE(Count(idle->List, 3000), 60 * 4 * stage1->NormalMonExp);
    const auto again = IdleReward();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Long, 0);
    EXPECT_TRUE(again->List.empty());
    // Eight hours at most (within the day, which would start the fast battles' count again).
    clock.Advance(9 * 3600);
    EXPECT_EQ(IdleReward()->Long, 8 * 3600);

    for (int times = 0; times < 3; ++times) {
        const auto fast = FastBattle();
        ASSERT_TRUE(fast) << LastShown();
        EXPECT_EQ(fast->Time, 7200);
        EXPECT_GE(Count(fast->List, 9999), 120 * 4 * stage1->NormalMonExp);
    }
    EXPECT_FALSE(FastBattle());
    EXPECT_EQ(LastShown(), "次数不足");
    // The client was told nothing of either reward; the server kept both.
    EXPECT_EQ(Gold(*ServerData::GetRoleData()), goldBefore);
    const auto kept = AfterRestart();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->FastBattleTimes, 3);
    EXPECT_GE(Gold(*kept), goldBefore + (60 + 8 * 60 + 3 * 120) * 4 * stage1->NormalMonExp);
}

}  // namespace

TEST_F(MainLine, ThePotionInUseLastsItsFightsWonOrLostAndIsThenGone) {
    const auto player = NewRoleInGame();
    ASSERT_TRUE(player);
    WithRole(player->UUID, [](sandbox::RoleRecord& role) {
        role.Player->DanYao = Shared<LogicSer::SimpleItem>::Make();
        role.Player->DanYao->ItemId = 5001;
        role.Player->DanYao->Count = 2;
    });
    std::vector<int64_t> left;
    for (int fight = 0; fight < 3; ++fight) {
        ASSERT_TRUE(NextFight()) << LastShown();
        WithRole(player->UUID, [&](sandbox::RoleRecord& role) {
            left.push_back(role.Player->DanYao->ItemId == 0 ? -1 : role.Player->DanYao->Count);
        });
    }
    EXPECT_THAT(left, testing::ElementsAre(1, -1, -1));  // -1: no potion in use
}
