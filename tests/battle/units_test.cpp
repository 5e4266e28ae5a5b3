// The units: how each kind is drawn, how buffs take and leave them, and how they die.
#include <cmath>
#include <functional>

#include <gmock/gmock.h>

#include "platform/log.h"
#include "platform/package.h"
#include "replay_fixture.h"
#include "tables/config_manager.h"
#include "tables/records/growth.h"

namespace replaytest {
namespace {

// Plays built battle records and inspects the units on the field: a test describes the units and
// blows with RecordBuilder, hands the record to Replay, lets time pass with Watch and looks the
// units up by id. Others call a unit's methods directly and pass scene->battleRoundUid, because a
// buff stamped with another replay's id is ignored. Times given to buffs are in milliseconds,
// those given to Watch in seconds. Nodes that may vanish are held by engine::Ref, which turns
// false once its node is gone; a plain Role pointer gives no such sign.
constexpr int64_t kFoe = 31, kClone = 32;

TEST_F(ReplayTest, EachKindOfCombatantHasItsSizeNameHeadAndMark) {
    // The clone is taken from a throwaway record of its own, flagged, and then added to the real
    // one. Both must happen before Replay, which draws the units from the record.
    auto clone = RecordBuilder().Unit(kClone, kPerson, 500, 500, -100, 100).Build(true)->Roles[0];
    clone->IsClone = true;
    auto record = RecordBuilder()
                      .Unit(kMe, kPerson, 1000, 1000, -200, 0)
                      .Unit(kFoe, kElite, 900, 900, 200, 0, kWolf)
                      .Round(60)
                      .Build(true);
    record->Roles.push_back(clone);
    Replay(record);
    const auto* wolf = extendOfConfig::GetConfigById<PlanTable::Monster>(kWolf);
    EXPECT_EQ(Unit(kFoe)->roleName->text, wolf->Name);
    EXPECT_TRUE(Unit(kFoe)->img->Enabled());
    EXPECT_TRUE(Unit(kFoe)->img->sprite) << "its head medallion";
    EXPECT_FALSE(Unit(kFoe)->bossEffect->ActiveSelf());
    EXPECT_EQ(Unit(kClone)->roleName->text, "李寻欢<color=green>(分身)</color>");
    // The clone is drawn at half size, the role at full size.
    EXPECT_EQ(Unit(kClone)->GetNode().localScale.x, 0.5f);
    EXPECT_EQ(Unit(kMe)->GetNode().localScale.x, 1.0f);
    EXPECT_TRUE(Unit(kMe)->img->sprite) << "the role's own head";
    EXPECT_EQ(Unit(kMe)->GetNode().LocalPosition(), engine::Vec2(-200, 0));
    Shot("units");
}

TEST_F(ReplayTest, ABuffShowsItsTextItsAuraAndLeavesWhenItsTimeIsUp) {
    auto strike = Attack(kFoe, {Strike(kMe, 10, 990)});
    // Where a buff hangs in the record decides who gets it: one on the damage entry goes to the
    // unit struck, here the role, and one on the attack itself goes to the attacker.
    strike->BattleDamageInfoList[0]->BuffList.push_back(Buff(kPoison, 1000));
    strike->BuffList.push_back(Buff(kAttackUp, 1000));
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kFoe, kMonster, 900, 900, 200, 0)
               .Add(strike)
               .Round(60)
               .Build(true));
    Watch(0.3);
    const auto* poison = extendOfConfig::GetConfigById<PlanTable::Buff>(kPoison);
    const auto* attackUp = extendOfConfig::GetConfigById<PlanTable::Buff>(kAttackUp);
    EXPECT_TRUE(Saw(poison->AddFloatingText));
    EXPECT_TRUE(Saw(attackUp->AddFloatingText));
    ASSERT_EQ(Unit(kMe)->buffList.count(kPoison), 1u) << "a lasting aura";
    EXPECT_TRUE(Unit(kFoe)->buffList.empty()) << "a one-off effect leaves no aura";
    Shot("buff_aura");
    // 1.3 seconds have now passed, beyond the poison's 1000 milliseconds.
    Watch(1);
    EXPECT_TRUE(Unit(kMe)->buffList.empty());
}

// Fault mended: the first application's timer forgot the second one's aura, which then outlived the unit's death.
TEST_F(ReplayTest, AReappliedBuffKeepsItsNewAuraUntilItsOwnTimeAndItDiesWithTheUnit) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Round(60).Build(true));
    Role* me = Unit(kMe);
    me->BuffEffect(kShield, 1000, scene->battleRoundUid);
    // The two applications overlap: the first runs from 0 to 1.0 seconds, the second from 0.5 to
    // 1.5. The check at 1.2 falls after the first timer and before the second, the only stretch
    // where a timer removing the wrong aura shows.
    Watch(0.5);
    me->BuffEffect(kShield, 1000, scene->battleRoundUid);
    const engine::Ref<engine::Node> second = me->buffList.at(kShield);
    Watch(0.7);
    ASSERT_EQ(me->buffList.count(kShield), 1u) << "the first timer removes only its own aura";
    EXPECT_EQ(me->buffList.at(kShield), second);
    EXPECT_TRUE(second);

    // A minute's aura cannot run out during the test, so only the death can end it.
    me->BuffEffect(kShield, 60000, scene->battleRoundUid);
    const engine::Ref<engine::Node> lasting = me->buffList.at(kShield);
    me->RoleDead(false);
    // The aura's node is looked at after a frame has passed, not within the call that ends it.
    game.Step();
    EXPECT_FALSE(lasting) << "death ends every aura";
}

// Fault mended: an aura's and a costume's frames were read out of their package again at every use, and a costume
// without frames warned at every change.
TEST_F(ReplayTest, AurasAndCostumesReadTheirFramesOnceAndASetThatIsMissingWarnsOnce) {
    constexpr int32_t kCostume = 101, kNoSuchCostume = 999;
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Round(60).Build(true));
    Role* me = Unit(kMe);
    const std::pair<const char*, std::function<void()>> uses[] = {
        {"aura", [&] { me->BuffEffect(kShield, 60000, scene->battleRoundUid); }},
        {"costume", [&] { me->ChangeFashion(kCostume); }},
    };
    for (const auto& [name, use] : uses) {
        SCOPED_TRACE(name);
        // The counter only runs on, so differences are compared: with 100 before and 112 after the
        // first use, the second must leave it at 112.
        const uint64_t before = platform::Package::EntriesRead();
        use();
        const uint64_t first = platform::Package::EntriesRead() - before;
        // Guards the check below, which would prove nothing if the frames had been read before the
        // test began. Neither set may therefore be loaded earlier in this test.
        EXPECT_GT(first, 0u);
        use();
        EXPECT_EQ(platform::Package::EntriesRead() - before, first) << "the second use reads nothing";
    }
    // Frames read once must still be drawn, after the second use as well.
    game.Step();
    EXPECT_TRUE(game.OnScreen(*me->buffList.at(kShield)));
    EXPECT_TRUE(game.OnScreen(me->fashion->GetNode()));

    const std::string missing = "fashion/" + std::to_string(kNoSuchCostume);
    int warnings = 0;
    const int observer = platform::log::AddObserver([&](platform::log::Level level, std::string_view text) {
        // Only warnings naming the missing set are counted, so others cannot upset the result. The
        // observer refers to locals of this test and has to be removed before they go.
        warnings += level == platform::log::Level::Warning && text.find(missing) != std::string_view::npos;
    });
    me->ChangeFashion(kNoSuchCostume);
    me->ChangeFashion(kNoSuchCostume);
    platform::log::RemoveObserver(observer);
    EXPECT_EQ(warnings, 1);
    // The costume put on above must not stay visible when its successor has no frames.
    EXPECT_FALSE(me->fashion->GetNode().ActiveSelf());
}

TEST_F(ReplayTest, AnAuraWithNoTimeLeftGoesAtTheNextFrame) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Round(60).Build(true));
    Role* me = Unit(kMe);
    // Zero and a negative time behave alike: the aura is put on at once and taken off by a later
    // frame, not refused.
    for (const int32_t mills : {0, -500}) {
        SCOPED_TRACE(mills);
        me->BuffEffect(kShield, mills, scene->battleRoundUid);
        ASSERT_EQ(me->buffList.count(kShield), 1u);
        const engine::Ref<engine::Node> aura = me->buffList.at(kShield);
        Watch(0.1);
        EXPECT_TRUE(me->buffList.empty());
        EXPECT_FALSE(aura);
    }
}

TEST_F(ReplayTest, BuffsOfAnotherReplayOrOnADeadUnitAreIgnored) {
    Replay(TwoOnAField(kFoe));
    Role* foe = Unit(kFoe);
    // Any id but the running replay's will do; this stands for a call left over from another
    // replay.
    foe->BuffEffect(kShield, 5000, scene->battleRoundUid + 1);
    EXPECT_TRUE(foe->buffList.empty());
    foe->RoleDead(true);
    // The id is the right one this time, so the death alone can be the reason for the refusal.
    foe->BuffEffect(kShield, 5000, scene->battleRoundUid);
    EXPECT_TRUE(foe->buffList.empty());
}

TEST_F(ReplayTest, AUnitThatDiesAgainWhileTurningRedStartsItsTintAfresh) {
    Replay(TwoOnAField(kFoe));
    Role* foe = Unit(kFoe);
    foe->RoleDead(true);
    Watch(0.1);
    // Green falls below 1 as the white picture turns red, so it serves as the sign that the tint
    // is running.
    EXPECT_LT(foe->roleImg->color.g, 1.0f);
    foe->RoleDead(true);
    EXPECT_EQ(foe->roleImg->color, engine::Color(1, 1, 1, 1)) << "the running tint completed, which sets it white";
    Watch(0.1);
    EXPECT_LT(foe->roleImg->color.g, 1.0f);
    // 0.3 seconds after the second death the unit is hidden; it is looked for in the pool only
    // after a further 2.6.
    Watch(0.2);
    EXPECT_FALSE(foe->GetNode().ActiveSelf());
    Watch(2.6);
    // The queue is shared by all units, so this one is counted rather than the queue's size. Kept
    // twice, the same unit could be handed out for two combatants.
    EXPECT_EQ(std::count(Role::roleInstanceQueue.begin(), Role::roleInstanceQueue.end(), engine::Ref<Role>(foe)), 1)
        << "the pool keeps it once";
}

// Fault mended: a unit struck down while it lunged went on to its target and could lie on the target's place until
// it was hidden.
TEST_F(ReplayTest, AUnitStruckDownMidLungeFallsOnItsOwnPlaceAndItsSecondBlowStillLands) {
    struct Case {
        const char* name;
        bool killedByTheRole;  // else the record has it die of its own second blow
    };
    for (const Case c : {Case{"killed as it lunges", true}, Case{"dead at its second blow", false}}) {
        SCOPED_TRACE(c.name);
        // The texts seen in the first case would otherwise satisfy the second case's search for "
        // -70".
        seen.clear();
        // The role's health runs 1000 - 50 = 950 at the first blow and 950 - 70 = 880 at the
        // second, the value checked at the end.
        auto lunge = Attack(kFoe, {Strike(kMe, 50, 950)});
        lunge->DoubleDamage.push_back(Strike(kMe, 70, 880));
        lunge->SelfDead = !c.killedByTheRole;
        auto kill = Attack(kMe, {Strike(kFoe, 900, 0)});
        kill->BattleDamageInfoList[0]->TargetDead = true;
        RecordBuilder record;
        record.Unit(kMe, kPerson, 1000, 1000, -200, 0).Unit(kFoe, kMonster, 900, 900, 200, 0).Round().Add(lunge);
        // The killing blow follows the lunge in the same round, so it meets the foe still on its
        // way.
        if (c.killedByTheRole) record.Add(kill);
        Replay(record.Round(60).Build(true));
        // The unit can go while the loop runs, so it is held by reference and tested in every
        // frame.
        const engine::Ref<Role> fallen = Unit(kFoe);
        WatchRounds(1);
        double nearest = 1e9;
        bool died = false;
        for (int frame = 0; frame < 60; ++frame) {
            Watch(1.0 / 60);
            if (!fallen || !fallen->GetNode().ActiveSelf()) break;
            // Living frames are skipped, since the lunge may rightly come close to the role.
            if (!fallen->IsRoleDead()) continue;
            died = true;
            const engine::Vec2 at = fallen->GetNode().LocalPosition();
            // Distance to the role's place at (-200, 0). A foe lying at its own (200, 0) is 400
            // away, so the limit of 390 allows a drift of 10.
            nearest = std::min(nearest, std::hypot(double(at.x) + 200, double(at.y)));
        }
        Watch(0.4);
        // If no dead frame was seen, nearest is still 1e9 and the next check would pass by itself.
        EXPECT_TRUE(died);
        EXPECT_GE(nearest, 390) << "it fades where it stood, at 200, not on the role at -200";
        EXPECT_TRUE(Saw(" -70")) << "its second blow still shows";
        EXPECT_EQ(Unit(kMe)->curHp, 880);
        scene->StopCurBattle();
    }
}

TEST_F(ReplayTest, RaysFlyToATargetAndBurstInACircle) {
    Replay(TwoOnAField(kFoe));
    Unit(kMe)->makeBallDmg(*Unit(kFoe));
    Unit(kFoe)->makeRayRound();
    Watch(0.2);
    Shot("rays");
    Watch(1.8);
    EXPECT_EQ(Role::rayChildQueue.size(), 3u) << "the three balls arrived and wait for the next use";
    // The 7 are children the unit has without the burst: 37 in all leave 30 rays. A child added to
    // the unit changes this number.
    EXPECT_EQ(Unit(kFoe)->GetNode().ChildCount() - 7, 30u) << "the burst's rays fly on under the unit";
}

}  // namespace
}  // namespace replaytest
