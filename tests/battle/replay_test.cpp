// The replay as the player watches it: units step and strike, numbers float, bars follow the record, the battle ends
// with the record's result, and what was late from one battle never reaches the next.
#include <gmock/gmock.h>

#include "net/server_data.h"
#include "replay_fixture.h"
#include "tables/config_manager.h"

namespace replaytest {
namespace {

using ::testing::ElementsAre;

constexpr int64_t kWolfA = 11, kWolfB = 12, kBossUid = 13;

// A fight with a bit of everything: a walk, a plain blow on two targets, a skill, a second blow, a dodge, damage over
// time, a death and a drop, and the boss falling last.
Record Skirmish() {
    auto twoTargets = Attack(kMe, {Strike(kWolfA, 300, 700), Strike(kWolfB, 250, 550)});
    // Magic damage beside the plain damage gives this one hit two texts, 250 and 100, each with
    // the critical mark.
    twoTargets->BattleDamageInfoList[1]->TargetMagicDmg = 100;
    twoTargets->BattleDamageInfoList[1]->Critical = true;
    auto skill = Attack(kMe, {Strike(kBossUid, 900, 4100)}, kIceSword);
    // The second blow of the same attack lands some time after the first. The boss goes from 5000
    // to 4100 and then to 3500.
    skill->DoubleDamage.push_back(Strike(kBossUid, 600, 3500));
    // A hit of zero damage is what the replay shows as a dodge.
    auto dodged = Attack(kWolfA, {Strike(kMe, 0, 1000)});
    auto kill = Attack(kMe, {Strike(kWolfA, 700, 0)});
    kill->BattleDamageInfoList[0]->TargetDead = true;
    auto drop = Shared<LogicSer::Item>::Make();
    drop->ItemUUID = 901;
    drop->ItemId = kStone;
    drop->Count = 25;
    kill->DropItem.push_back(drop);
    auto finish = Attack(kMe, {Strike(kBossUid, 3500, 0), Strike(kWolfB, 550, 0)});
    finish->BattleDamageInfoList[0]->TargetDead = true;
    finish->BattleDamageInfoList[1]->TargetDead = true;
    // Each entry falls in the last round opened before it: the walk in round 1, the double strike
    // and the poison in 3, the skill and the dodge in 6, the kill in 12 and the finish in 16,
    // which is also the last round. The waits in the tests that play this record depend on these
    // numbers.
    return RecordBuilder()
        .Unit(kMe, kPerson, 1000, 1000, -220, -160)
        .Unit(kWolfA, kMonster, 1000, 1000, 160, 120)
        .Unit(kWolfB, kElite, 800, 800, 220, -60)
        .Unit(kBossUid, kBoss, 5000, 5000, 60, 260)
        .Round()
        .Add(Move(kMe, -120, -80, 300))
        .Round(2)
        .Add(twoTargets)
        .Add(PerSecond(kWolfB, 500, 0, {{kPoison, 50}}))
        .Round(3)
        .Add(skill)
        .Add(dodged)
        .Round(6)
        .Add(kill)
        .Round(4)
        .Add(finish)
        .Build(true);
}

TEST_F(ReplayTest, AFightShowsItsBlowsAndEndsWithTheRecordsHpDeathsDropsAndResult) {
    Replay(Skirmish());
    EXPECT_TRUE(scene->InBattle());
    EXPECT_EQ(scene->roleMap.size(), 4u);
    EXPECT_TRUE(scene->bossHp->GetNode().ActiveSelf());
    EXPECT_EQ(scene->bossHp->Label(), "100");
    // The kind sets the size of a unit: 0.75 for a monster, 1 for an elite and 1.25 for a boss.
    EXPECT_EQ(Unit(kWolfB)->GetNode().localScale.x, 1.0f);
    EXPECT_EQ(Unit(kWolfA)->GetNode().localScale.x, 0.75f);
    EXPECT_EQ(Unit(kBossUid)->GetNode().localScale.x, 1.25f);
    EXPECT_TRUE(Unit(kBossUid)->bossEffect->ActiveSelf());

    // Round 6 holds the skill, so its first blow has landed by now while the second is still on
    // its way. That one is checked after the next wait.
    WatchRounds(6);
    Shot("fight_blows");
    EXPECT_EQ(Unit(kMe)->initPosition, engine::Vec2(-120, -80));
    EXPECT_EQ(Unit(kWolfA)->curHp, 700);
    EXPECT_TRUE(Saw(" -300"));
    EXPECT_TRUE(Saw(" -250暴击"));
    EXPECT_TRUE(Saw(" -100暴击"));
    EXPECT_TRUE(Saw("毒 -50"));
    EXPECT_TRUE(Saw(extendOfConfig::GetConfigById<PlanTable::Skill>(kIceSword)->Name)) << "the skill's caption";
    EXPECT_TRUE(Saw("闪避"));
    Watch(0.6);
    Shot("fight_second_blow");
    EXPECT_TRUE(Saw("Combo"));
    EXPECT_TRUE(Saw(" -600"));
    EXPECT_EQ(Unit(kBossUid)->curHp, 3500);
    // The second blow left 3500 of 5000 hp, which is 70 percent.
    EXPECT_EQ(scene->bossHp->Label(), "70.0");

    // The kill is in round 12, six gaps of 79 ms or 474 ms after round 6, so the 0.6 s watched
    // above have covered it.
    EXPECT_EQ(Unit(kWolfA), nullptr) << "a unit leaves the field when it dies";
    ASSERT_TRUE(ServerData::FindItemInPackageByItemId(kStone));
    EXPECT_EQ(ServerData::FindItemInPackageByItemId(kStone)->Count, 25);
    WatchRounds(16);
    // Handling the last round does not end the battle; the end comes with the tick after it. The
    // 0.1 s that follow are longer than one gap of 79 ms.
    EXPECT_TRUE(results.empty());
    Watch(0.1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_FALSE(scene->InBattle());
    EXPECT_FALSE(scene->bossHp->GetNode().ActiveSelf());
    EXPECT_EQ(scene->roleMap.size(), 1u) << "the main role stays on the field after a won battle";
    EXPECT_EQ(scene->GetMainRole(), Unit(kMe));
    Watch(0.3);
    Shot("fight_won");
}

TEST_F(ReplayTest, ALostBattleTellsOfTheDeathHidesTheBarAndKillsTheMainRoleBeforeTheResult) {
    std::vector<std::string> calls;
    // The text is chosen inside the callback, so it keeps whether the main role was still on the
    // field at that very moment.
    scene->ListenMainRoleDead([&] { calls.push_back(scene->GetMainRole() ? "dead, role on the field" : "dead"); });
    Replay(
        RecordBuilder().Unit(kMe, kPerson, 100, 1000, -200, 0).Unit(kWolfA, kMonster, 500, 500, 200, 0).Build(false));
    // These checks sit in the callback to prove the order: the role is gone and its bar hidden
    // before the result is told, not merely some time later.
    scene->ListenBattleEnd([&](bool succeed) {
        calls.push_back(succeed ? "won" : "lost");
        EXPECT_EQ(Unit(kMe), nullptr);
        EXPECT_FALSE(scene->mainRoleHp->GetNode().ActiveSelf());
    });
    // A record without rounds ends at the first tick, one gap after the start.
    game.Step(4);
    // Four frames take 67 ms, short of the 79 ms gap. Two more make it 100 ms, and the tick has
    // come.
    EXPECT_TRUE(calls.empty());
    game.Step(2);
    EXPECT_THAT(calls, ElementsAre("dead, role on the field", "lost"));
    EXPECT_TRUE(scene->roleMap.empty());
}

TEST_F(ReplayTest, TheMainRoleThatWonIsRefreshedByTheNextRecordAndOthersAreBuiltAnew) {
    // The buff lasts a minute, so it cannot run out during the test. If it is gone later, the next
    // record has removed it.
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).UnitBuff(kShield, 60000).Build(true));
    game.Step(6);
    Role* me = Unit(kMe);
    ASSERT_TRUE(me);
    ASSERT_EQ(me->buffList.size(), 1u);
    ASSERT_EQ(scene->buffInfoMainRoleBattle.size(), 1u);

    Replay(
        RecordBuilder().Unit(kMe, kPerson, 300, 1200, -100, 40).Unit(kWolfA, kMonster, 500, 500, 200, 0).Build(true));
    // The same object must still serve the main role, since a winner stays on the field and takes
    // its new hp, maximum and place from the record.
    EXPECT_EQ(Unit(kMe), me);
    EXPECT_EQ(me->curHp, 300);
    EXPECT_EQ(me->hpMax, 1200);
    EXPECT_EQ(me->initPosition, engine::Vec2(-100, 40));
    EXPECT_TRUE(me->buffList.empty()) << "the last battle's auras end";
    EXPECT_TRUE(scene->buffInfoMainRoleBattle.empty());
    // The bar follows the new record too: 300 of 1200 is 25 percent.
    EXPECT_EQ(scene->mainRoleHp->Label(), "25.0");
}

TEST_F(ReplayTest, TheRoundGapSetsTheBuffClockAndMinusOneMeansTheBattleClock) {
    const struct {
        int32_t roundMills;
        float speedRate;
    } cases[] = {{-1, 1}, {0, 1}, {79, 1}, {50, 50.0f / 79}, {10, 10.0f / 79}};
    // The rate is the gap divided by 79, so a gap of 50 ms gives about 0.63. Both -1 and 0 fall
    // back to the battle clock and give 1.
    for (const auto& c : cases) {
        Replay(RecordBuilder().Unit(kMe, kPerson, 10, 10, 0, 0).Build(true), c.roundMills);
        EXPECT_FLOAT_EQ(scene->speedRate, c.speedRate) << c.roundMills;
        // Ends the case here, so that the next record does not start over a running battle.
        scene->StopCurBattle();
    }
}

TEST_F(ReplayTest, ARecordStartedOverARunningOneReplacesItsRoundTimer) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Round(100).Build(true));
    WatchRounds(3);
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Round(100).Build(true));
    game.StepSeconds(79 * 20 / 1000.0);
    // The time stepped is twenty gaps, and the count starts again with the second record. Two
    // timers would bring it to nearly 40. The lower bound leaves room for ticks that have to wait
    // for a whole frame.
    EXPECT_LE(scene->RoundIndex(), 20) << "one timer steps the rounds, not two";
    EXPECT_GE(scene->RoundIndex(), 15);
}

TEST_F(ReplayTest, ABattleEndingInSlowMotionSlowsTheGameForTwoSecondsOfRealTime) {
    scene->SetSpeedDown(true);
    Replay(
        RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Unit(kWolfA, kMonster, 500, 500, 200, 0).Build(true));
    game.WaitFor([&] { return !results.empty(); }, 1, "the end");
    EXPECT_DOUBLE_EQ(game.Engine().GetTime().TimeScale(), 0.1);
    // The monster was never struck, yet it leaves the field when the battle is won.
    EXPECT_EQ(scene->roleMap.size(), 1u);
    // WaitFor returned on the frame of the end, so the two seconds count from there: 1.9 s is
    // still inside them and 2.1 s is past them. These steps are real time and are not stretched by
    // the time scale.
    game.StepSeconds(1.9);
    EXPECT_DOUBLE_EQ(game.Engine().GetTime().TimeScale(), 0.1);
    game.StepSeconds(0.2);
    EXPECT_DOUBLE_EQ(game.Engine().GetTime().TimeScale(), 1);
}

TEST_F(ReplayTest, StoppingMidFightMakesNoEndCallAndTheNextRecordBuildsEveryUnitAnew) {
    Replay(Skirmish());
    Watch(0.3);
    // Taken before the stop, because afterwards roleMap is empty and Unit would give null. The
    // pointer stays usable since units are pooled, not destroyed.
    Role* me = Unit(kMe);
    scene->StopCurBattle();
    EXPECT_FALSE(scene->InBattle());
    EXPECT_TRUE(scene->roleMap.empty());
    // The whole record would need about 1.3 s, so an end call that survived the stop would have
    // come by now.
    Watch(3.5);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(me->GetNode().ActiveSelf()) << "the stopped units faded and went back to the pool";

    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    // The unit may come out of the pool after its fade, so it has to be visible and alive again.
    ASSERT_TRUE(Unit(kMe));
    EXPECT_TRUE(game.OnScreen(Unit(kMe)->GetNode()));
    EXPECT_FALSE(Unit(kMe)->IsRoleDead());
}

TEST_F(ReplayTest, AHiddenSceneReplaysSilentlyAndStillEndsOnTime) {
    Replay(Skirmish());
    scene->GetNode().SetActive(false);
    EXPECT_TRUE(scene->mute);
    // Sixteen rounds and the closing tick take about 1.35 s. Being hidden takes away the texts,
    // but the drop still reaches the bag and the result is still told.
    Watch(2.2);
    EXPECT_TRUE(seen.empty());
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(ServerData::FindItemInPackageByItemId(kStone));
    scene->GetNode().SetActive(true);
    EXPECT_FALSE(scene->mute);
}

TEST_F(ReplayTest, AnEntryOfAUnitThatDiedEarlierInTheRoundIsSkippedDropsIncluded) {
    // With no Round call all three entries share the first round and are handled in the order they
    // were added, so the wolf is already dead when its own entry comes up.
    auto kill = Attack(kMe, {Strike(kWolfA, 900, 0)});
    kill->BattleDamageInfoList[0]->TargetDead = true;
    auto late = Attack(kWolfA, {Strike(kMe, 80, 920)});
    late->DropItem.push_back(Shared<LogicSer::Item>::Make());
    late->DropItem[0]->ItemId = kStone;
    late->DropItem[0]->Count = 5;
    // Its first target died in the same round: the whole attack is left out, although the second target lives.
    auto orphan = Attack(kWolfB, {Strike(kWolfA, 10, 0), Strike(kMe, 40, 960)});
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kWolfA, kMonster, 900, 900, 200, 0)
               .Unit(kWolfB, kMonster, 900, 900, 200, 200)
               .Add(kill)
               .Add(late)
               .Add(orphan)
               .Build(true));
    Watch(0.2);
    // Either skipped entry would have changed this number, to 920 or to 960.
    EXPECT_EQ(Unit(kMe)->curHp, 1000);
    EXPECT_FALSE(Saw(" -80"));
    EXPECT_FALSE(Saw(" -40"));
    EXPECT_FALSE(ServerData::FindItemInPackageByItemId(kStone));
}

// Faults mended: a second blow, a death's hide and its return to the pool act only on the unit and the replay they
// were made for.
TEST_F(ReplayTest, ASecondBlowDueAfterItsBattleEndedLeavesTheNextBattlesUnitOfTheSameUidAlone) {
    // The first blow leaves 400 hp and the second would kill. The record has a single round, so
    // the battle is over before the second blow is due.
    auto blow = Attack(kMe, {Strike(kWolfA, 100, 400)});
    blow->DoubleDamage.push_back(Strike(kWolfA, 400, 0));
    blow->DoubleDamage[0]->TargetDead = true;
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kWolfA, kMonster, 500, 500, 200, 0)
               .Add(blow)
               .Build(true));
    game.WaitFor([&] { return !results.empty(); }, 1, "the end of the first battle");
    // The next battle comes at once, with a new unit under the same uid, while the first one's blow is in the air.
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kWolfA, kMonster, 500, 500, 200, 0)
               .Round(30)
               .Build(true));
    // Long enough for the old blow to have fallen due. The thirty rounds of the new battle last
    // about 2.4 s, so it is still running and its wolf has not been cleared away by an ending.
    Watch(1.2);
    ASSERT_TRUE(Unit(kWolfA));
    EXPECT_EQ(Unit(kWolfA)->curHp, 500);
    EXPECT_FALSE(Unit(kWolfA)->IsRoleDead());
    EXPECT_FALSE(Saw(" -400"));
}

TEST_F(ReplayTest, ADeathsLateReturnToThePoolLeavesAUnitAlreadyTakenAgain) {
    auto fall = Attack(kWolfA, {Strike(kMe, 1000, 0)});
    fall->BattleDamageInfoList[0]->TargetDead = true;
    // The main role falls in the last round and dies again by the lost ending: two deaths, two pool timers.
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kWolfA, kMonster, 500, 500, 200, 0)
               .Add(fall)
               .Build(false));
    // Must be read before the battle runs, as the dead role leaves the field and could not be
    // found afterwards.
    Role* fallen = scene->GetMainRole();
    // Stops as soon as the first timer has put the unit into the pool. The second timer is still
    // pending, and the next record takes the unit out again before it fires.
    game.WaitFor([&] { return !Role::roleInstanceQueue.empty(); }, 5, "the first death's return to the pool");
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    EXPECT_EQ(Unit(kMe), fallen) << "the pooled unit is taken again";
    Role* me = Unit(kMe);
    ASSERT_TRUE(me);
    // Gives the second timer time to fire. The record has no rounds and is won in the meantime,
    // which leaves the main role on the field.
    Watch(0.5);
    EXPECT_EQ(Unit(kMe), me);
    EXPECT_TRUE(game.OnScreen(me->GetNode()));
    EXPECT_EQ(std::count(Role::roleInstanceQueue.begin(), Role::roleInstanceQueue.end(), engine::Ref<Role>(me)), 0)
        << "a unit on the field is never also in the pool";
}

TEST_F(ReplayTest, TheDamageMeterCountsThePlayersHitsInSixtyFourBitsAndRatesThemByBattleTime) {
    scene->OpenDmgRecord(true);
    EXPECT_TRUE(scene->dmgRecord->GetNode().Parent()->ActiveSelf());
    // The second number is battle time in milliseconds: 12345 over 2.37 s is 5208.9, shown without
    // its fraction. Amounts are shown in units of ten thousand, so 12345 reads 1.2.
    scene->MakeDmgRecord(12345, 2370);
    EXPECT_EQ(scene->dmgRecord->text, "伤害总量:1.2万\r\n每秒输出:5208/s\r\n最大输出:1.2万");

    // Plain, magic and real damage of one hit are added up. Three times INT32_MAX is 6442450941,
    // which a 32-bit sum could not hold, and as there is one hit the total and the maximum are
    // equal.
    auto huge = Attack(kMe, {Strike(kWolfA, INT32_MAX, 1)});
    huge->BattleDamageInfoList[0]->TargetMagicDmg = INT32_MAX;
    huge->BattleDamageInfoList[0]->RealDmg = INT32_MAX;
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 10, 10, -200, 0)
               .Unit(kWolfA, kBoss, INT64_MAX, INT64_MAX, 200, 0)
               .Add(huge)
               .Build(true));
    Watch(0.1);
    EXPECT_EQ(scene->totalDmgValue, 3 * int64_t(INT32_MAX));
    EXPECT_EQ(scene->maxDmgValue, 3 * int64_t(INT32_MAX));
}

TEST_F(ReplayTest, HpBarsShowThePercentageWithOneDecimal) {
    const struct {
        int64_t hp, max;
        const char* label;
        float fill;
    } cases[] = {{1, 3, "33.3", 0.3333f}, {5, 3, "100.0", 1}, {1, 0, "0", 0},
                 {0, 9, "0", 0},          {-5, 9, "0", 0},    {INT64_MAX / 2, INT64_MAX, "50.0", 0.5f}};
    // Hp above the maximum is held at 100.0, while zero hp, negative hp and a zero maximum all
    // read 0 without a decimal. The last case would overflow 64 bits if the hp were multiplied by
    // 100 before the division.
    for (const auto& c : cases) {
        scene->SetBattleHpBarState(c.hp, c.max, true);
        EXPECT_EQ(scene->mainRoleHp->Label(), c.label) << c.hp << "/" << c.max;
        EXPECT_NEAR(scene->mainRoleHp->Fill(), c.fill, 1e-4) << c.hp << "/" << c.max;
    }
}

TEST_F(ReplayTest, NothingReadsBadDataFromTheServer) {
    // Names a skill that the tables lack, while attacker and target are both real, so the blow
    // itself must still land.
    auto strike = Attack(kWolfA, {Strike(kMe, 10, 990)}, 99999);
    strike->BuffList.push_back(Buff(99999, 1000));
    // No unit has the uid 777, and the next entry strikes at 778, which is not on the field
    // either.
    auto ghost = Attack(777, {Strike(kMe, 10, 990)});
    auto stray = Attack(kMe, {Strike(778, 10, 0)});
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 0, -200, 0)
               .UnitBuff(99999, 1000)
               .Unit(kWolfA, kBoss, 0, 0, 200, 0, 999999)
               .Add(strike)
               .Add(ghost)
               .Add(stray)
               .Add(PerSecond(kMe, 980, 0, {{99999, 10}}))
               .Round(20)
               .Build(true));
    // Announced before the call that reports it. The battle started above must go on as if the
    // empty record had not come.
    game.ExpectError("data is null");
    scene->readBattleData(Record(), 0, -1);
    EXPECT_TRUE(scene->InBattle()) << "a missing record changes nothing";
    // Add opened one round and Round(20) added the rest, about 1.7 s in all. After 0.6 s the
    // entries have been handled and the units are still on the field to be looked at.
    Watch(0.6);
    Role* stranger = Unit(kWolfA);
    ASSERT_TRUE(stranger);
    EXPECT_EQ(stranger->roleName->text, "") << "a monster the tables lack has no name";
    EXPECT_FALSE(stranger->img->Enabled()) << "and no picture";
    EXPECT_EQ(stranger->hpBar->fillAmount, 0.0f) << "a zero maximum draws an empty bar";
    EXPECT_EQ(scene->bossHp->Label(), "100") << "the boss bar starts full whatever the boss's own numbers";
    EXPECT_FALSE(Saw("99999"));
    EXPECT_TRUE(Saw(" -10")) << "an unknown skill strikes as a plain blow";
    EXPECT_TRUE(scene->buffInfoMainRoleBattle.empty());
}

}  // namespace
}  // namespace replaytest
