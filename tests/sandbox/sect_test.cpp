// The sects against the sandbox over the client's own game session: a sect's keepers on its seats beside the roles
// that joined it, the welfare once a day even across leaving and joining again, a seat challenge the ranks do not
// allow, a furnace upgrade that ends on the server's own clock, and the day's sect counters at midnight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sandbox/sandbox_fixture.h"
#include "tables/tables.h"

namespace {

using sandboxtest::BusCounts;
using sandboxtest::SandboxTest;
using Id = LogicSer::MsgId;
using Rank = LogicSer::MenPaiPersonType;

class Sects : public SandboxTest {
  protected:
    Shared<LogicSer::GamePlayer> JoinedRole(int32_t sect) {
        const auto role = NewRoleInGame();
        if (!role) return {};
        Ask<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
            Id::MenPaiRequest, [&](LogicSer::ReqMenPaiRequest& req) { req.MenPaiId = sect; });
        return role;
    }
    Shared<LogicSer::ResSelfMenPaiData> Members() {
        return Ask<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(Id::SelfMenPaiData);
    }
    int64_t Gold(int64_t uid) {
        int64_t gold = 0;
        WithRole(uid, [&](sandbox::RoleRecord& role) { gold = role.Player->Package->Items.at(3000)->Count; });
        return gold;
    }
    void NextMidnight() {
        std::time_t now = static_cast<std::time_t>(clock.WallSeconds());
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_mday += 1;
        local.tm_hour = 0;
        local.tm_min = 0;
        local.tm_sec = 5;
        const int turns = BusCounts::zeroTime;
        clock.SetWall(static_cast<double>(std::mktime(&local)));
        ASSERT_TRUE(PumpUntil([&] { return BusCounts::zeroTime > turns; }));
    }
};

TEST_F(Sects, ASectsKeepersHoldItsSeatsBesideTheRolesThatJoinedIt) {
    const auto role = JoinedRole(5);
    ASSERT_TRUE(role);
    const auto members = Members();
    ASSERT_TRUE(members);
    EXPECT_EQ(members->MenPaiId, 5);
    int counts[5] = {};
    for (const auto& [uid, person] : members->PersonList) {
        ++counts[static_cast<int32_t>(person->TypeOfPerson)];
        if (person->Kind != LogicSer::ObjectKind::Npc) continue;
        // A keeper's low half names the monster it fights as.
        EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Monster>(static_cast<int32_t>(uid))) << uid;
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(3, 3, 2, 2, 1));  // the joined role is a disciple
    ASSERT_TRUE(members->PersonList.contains(role->UUID));
    EXPECT_EQ(members->PersonList.at(role->UUID)->Kind, LogicSer::ObjectKind::Player);
    EXPECT_EQ(members->OwnerUserId, members->PersonList.begin()->first);

    // A second join is refused while in a sect; leaving ends the membership.
    EXPECT_FALSE((Ask<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
        Id::MenPaiRequest, [](LogicSer::ReqMenPaiRequest& req) { req.MenPaiId = 2; })));
    EXPECT_THAT(presenter.toasts.back(), ::testing::HasSubstr("少侠已有门派"));
    Ask<LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai>(Id::MenPaiLeaveMenPai);
    WithRole(role->UUID, [](sandbox::RoleRecord& kept) { EXPECT_EQ(kept.Player->RoleMenPaiData->MenPai, 0); });
    EXPECT_EQ(Members()->MenPaiId, 0);
    EXPECT_FALSE(Members()->PersonList.contains(role->UUID));
}

// Leaving and joining again, in the same sect or another, is no second day: the welfare stays claimed until
// midnight. A role that left before its standing was kept has none in the saved world, and claims as before.
TEST_F(Sects, TheDaysWelfareStaysClaimedAcrossLeavingAndJoiningAgain) {
    const auto role = JoinedRole(1);
    ASSERT_TRUE(role);
    const int64_t gold = Gold(role->UUID);
    const int64_t welfare = ConfigManager::GetGlobalData().MenPaiReward;
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    for (const int32_t sect : {1, 3}) {
        SCOPED_TRACE(sect);
        ASSERT_TRUE((Ask<LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai>(Id::MenPaiLeaveMenPai)));
        ASSERT_TRUE((Ask<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
            Id::MenPaiRequest, [&](LogicSer::ReqMenPaiRequest& req) { req.MenPaiId = sect; })));
        EXPECT_FALSE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
        EXPECT_THAT(presenter.toasts.back(), ::testing::HasSubstr("今日福利已领取"));
        EXPECT_EQ(Gold(role->UUID), gold + welfare);
    }
    // Out of a sect there is nothing to claim.
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai>(Id::MenPaiLeaveMenPai)));
    EXPECT_FALSE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_THAT(presenter.toasts.back(), ::testing::HasSubstr("尚未加入门派"));
    NextMidnight();
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
        Id::MenPaiRequest, [](LogicSer::ReqMenPaiRequest& req) { req.MenPaiId = 2; })));
    EXPECT_TRUE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_EQ(Gold(role->UUID), gold + 2 * welfare);

    // The world as an older server saved it after this role had left: no standing at all.
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai>(Id::MenPaiLeaveMenPai)));
    NextMidnight();
    WithRole(role->UUID, [](sandbox::RoleRecord& kept) { kept.Player->RoleMenPaiData = {}; });
    StopServers();
    StartServers();
    ASSERT_TRUE(SignIn("zhang", "s3cret!"));
    const auto choice = Choose("1");
    ASSERT_TRUE(choice && GameLogin(*choice));
    const auto entered = Enter(role->UUID);
    ASSERT_TRUE(entered && entered->PlayerInfo);
    EXPECT_FALSE(entered->PlayerInfo->RoleMenPaiData);
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest>(
        Id::MenPaiRequest, [](LogicSer::ReqMenPaiRequest& req) { req.MenPaiId = 4; })));
    EXPECT_TRUE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_FALSE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_EQ(Gold(role->UUID), gold + 3 * welfare);
}

TEST_F(Sects, TheWelfarePaysOnceADayAndTheDaysChallengesComeBackAtMidnight) {
    const auto role = JoinedRole(1);
    ASSERT_TRUE(role);
    const int64_t gold = Gold(role->UUID);
    ASSERT_TRUE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_EQ(Gold(role->UUID), gold + ConfigManager::GetGlobalData().MenPaiReward);
    EXPECT_FALSE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
    EXPECT_THAT(presenter.toasts.back(), ::testing::HasSubstr("今日福利已领取"));

    // A disciple may challenge only an elder: the leader's seat is refused and costs nothing.
    const auto members = Members();
    const int64_t leader = members->OwnerUserId;
    EXPECT_FALSE((Ask<LogicSer::ReqMenPaiReplaceOfficer, LogicSer::ResMenPaiReplaceOfficer>(
        Id::MenPaiReplaceOfficer, [&](LogicSer::ReqMenPaiReplaceOfficer& req) { req.PersonUid = leader; })));
    int64_t elder = 0;
    for (const auto& [uid, person] : members->PersonList)
        if (person->TypeOfPerson == Rank::GuilderZhangLao) elder = uid;
    const auto fight = Ask<LogicSer::ReqMenPaiReplaceOfficer, LogicSer::ResMenPaiReplaceOfficer>(
        Id::MenPaiReplaceOfficer, [&](LogicSer::ReqMenPaiReplaceOfficer& req) { req.PersonUid = elder; });
    ASSERT_TRUE(fight && fight->BattleData);
    EXPECT_FALSE(fight->BattleData->Rounds.empty());
    WithRole(role->UUID,
             [](sandbox::RoleRecord& kept) { EXPECT_EQ(kept.Player->RoleMenPaiData->LeftReplaceBattleTimes, 2); });

    NextMidnight();
    WithRole(role->UUID, [](sandbox::RoleRecord& kept) {
        EXPECT_EQ(kept.Player->RoleMenPaiData->LeftReplaceBattleTimes, 3);
        EXPECT_EQ(kept.Player->RoleMenPaiData->LeftBuildTime, 3);
    });
    EXPECT_TRUE((Ask<LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward>(Id::MenPaiReward)));
}

TEST_F(Sects, AFurnaceUpgradeRaisesTheLevelOnlyOnceItsTimeHasPassed) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    WithRole(role->UUID, [](sandbox::RoleRecord& kept) { kept.Player->Package->Items.at(3000)->Count = 5000; });
    ASSERT_TRUE((Ask<LogicSer::ReqLevelUpDanLu, LogicSer::ResLevelUpDanLu>(Id::LevelUpDanLu)));
    EXPECT_FALSE((Ask<LogicSer::ReqLevelUpDanLu, LogicSer::ResLevelUpDanLu>(Id::LevelUpDanLu)));
    EXPECT_THAT(presenter.toasts.back(), ::testing::HasSubstr("丹炉升级中"));
    WithRole(role->UUID, [](sandbox::RoleRecord& kept) { EXPECT_EQ(kept.Player->DanLuLevel, 0); });
    clock.Advance(11);
    // Re-entering the game looks at the furnace's clock.
    const auto entered = Enter(role->UUID);
    ASSERT_TRUE(entered);
    EXPECT_EQ(entered->PlayerInfo->DanLuLevel, 1);
}

}  // namespace
