// The main role's buff bar: a row per buff counting down, and the tip of what a buff does.
#include <gmock/gmock.h>

#include "battle/replay/buff_tip.h"
#include "replay_fixture.h"
#include "tables/config_manager.h"

namespace replaytest {
namespace {

using ::testing::ElementsAre;

// Lists only the active rows, in child order, so a hidden row left in the list does not count as a
// buff.
std::vector<std::string> RowNames(BattleInstance& scene) {
    std::vector<std::string> names;
    for (engine::Node* row : scene.buffContentList->Children())
        if (row->ActiveSelf()) names.push_back(row->Find("name")->GetComponent<engine::Text>()->text);
    return names;
}

// The share of the buff's time already gone: 0 when just applied, 1 at its end. The index counts
// hidden children too, unlike RowNames.
float MaskOf(BattleInstance& scene, size_t row) {
    return scene.buffContentList->Child(row)->Find("mask")->GetComponent<engine::Image>()->fillAmount;
}

TEST_F(ReplayTest, TheBuffBarCountsDownEachBuffOnceAndRestartsOneAppliedAgain) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    const auto& shield = *extendOfConfig::GetConfigById<PlanTable::Buff>(kShield);
    const auto& poison = *extendOfConfig::GetConfigById<PlanTable::Buff>(kPoison);
    scene->MainRoleBuffInfo(kShield, 3000);
    // An id with no row in the buff table.
    scene->MainRoleBuffInfo(99999, 3000);
    game.StepSeconds(1);
    scene->MainRoleBuffInfo(kPoison, 2000);
    EXPECT_THAT(RowNames(*scene), ElementsAre(shield.Name, poison.Name)) << "an unknown buff takes no row";
    EXPECT_NEAR(MaskOf(*scene, 0), 1.0f / 3, 0.02f) << "a 3 s buff drawn 1 s late starts a third gone";
    EXPECT_TRUE(scene->buffContentList->Child(0)->GetComponent<engine::Image>()->sprite) << "its status icon";
    Shot("buff_bar");

    scene->MainRoleBuffInfo(kShield, 3000);
    // Still two names, in the same order: the second shield renews its row instead of adding one.
    EXPECT_THAT(RowNames(*scene), ElementsAre(shield.Name, poison.Name));
    EXPECT_NEAR(MaskOf(*scene, 0), 0, 0.02f) << "applied again, it starts from empty";
    // The poison's 2 s are over after 2.1 s, while the renewed shield has about 0.9 s left; the
    // next second ends that as well.
    game.StepSeconds(2.1);
    EXPECT_THAT(RowNames(*scene), ElementsAre(shield.Name));
    game.StepSeconds(1);
    EXPECT_TRUE(RowNames(*scene).empty());
    // Its own 3000 ms ran out long ago, yet the entry is still held, since no row counted it down.
    EXPECT_EQ(scene->buffInfoMainRoleBattle.size(), 1u) << "the unknown buff waits for the bar to be emptied";
}

TEST_F(ReplayTest, ABuffWithoutAnEndStaysOnTheBarUntilTheMainRoleDies) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    // Zero and a negative time both mean no end. The second pass applies the same buff over the
    // first without clearing the bar, so a size of 1 also shows that it was not added twice.
    for (const int32_t mills : {0, -1}) {
        scene->MainRoleBuffInfo(kShield, mills);
        game.StepSeconds(5);
        EXPECT_EQ(RowNames(*scene).size(), 1u) << mills;
        EXPECT_EQ(MaskOf(*scene, 0), 0.0f) << mills;
    }
    // Death is what empties the bar here, as no time would.
    Unit(kMe)->RoleDead(true);
    EXPECT_TRUE(RowNames(*scene).empty());
}

TEST_F(ReplayTest, TheArenaCountsABuffDownFasterAsItsRoundsAre) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true), 50);
    scene->MainRoleBuffInfo(kShield, 2000);
    // The two steps bracket the expected end: at 1.2 s the row must still be there, at 1.35 s it
    // must be gone. Without the faster count, 2000 ms would leave it standing at both.
    game.StepSeconds(1.2);
    EXPECT_EQ(RowNames(*scene).size(), 1u);
    game.StepSeconds(0.15);
    EXPECT_TRUE(RowNames(*scene).empty()) << "2000 ms of battle time at 50 ms a round is 1266 ms";
}

TEST_F(ReplayTest, PointingAtABuffShowsWhatItDoesAndLeavingItHidesTheTip) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    // Long enough that the buff cannot run out during the test and hide the tip by itself.
    scene->MainRoleBuffInfo(kPoison, 60000);
    game.Step();
    engine::Node* row = scene->buffContentList->Child(0);
    const engine::Vec2 at = game.CentreOf(*row);
    game.Engine().Events().PointerMove(0, at);
    game.Step();
    ASSERT_TRUE(scene->buffTips->ActiveSelf());
    // The expected text comes from BuffTip::Text itself, so this checks that the right buff
    // reaches the tip; the wording is checked in the table test below.
    EXPECT_EQ(game.TextOf("battleInstance/buffTips"),
              BuffTip::Text(*extendOfConfig::GetConfigById<PlanTable::Buff>(kPoison)));
    Shot("buff_tip");
    game.Engine().Events().PointerMove(0, {360, 640});
    game.Step();
    EXPECT_FALSE(scene->buffTips->ActiveSelf());

    game.Engine().Events().PointerMove(0, at);
    game.Step();
    ASSERT_TRUE(scene->buffTips->ActiveSelf());
    // The pointer has not moved off the row, so no leaving move can hide the tip; removing the row
    // has to do it.
    scene->ClearMainRoleBuffList();
    EXPECT_FALSE(scene->buffTips->ActiveSelf()) << "the row going away takes the tip with it";
}

// Units differ by field: Atk 150 reads as +15% and Critical -5 as -0.5%, in tenths of a percent,
// while SecDmgRound 100 reads as +100% and RoundDmgRange is a plain number. Separators are
// compared exactly too, such as the two spaces that follow RoundDmgRange even when nothing comes
// after it.
TEST(BuffTipText, ListsEachEffectInItsOrderWithItsSignAndUnit) {
    const struct {
        void (*fill)(PlanTable::Buff&);
        const char* text;
    } cases[] = {
        {[](auto& b) { b.Atk = 150, b.Def = -50; }, "物理攻击 +15%\n物理防御 -5%"},
        {[](auto& b) { b.StopMove = true, b.SuckBlood = 50; }, "行动禁止伤害吸血 +5%"},
        {[](auto& b) { b.RoundDmgRange = 3; }, "范围伤害距离 +3  "},
        {[](auto& b) { b.RoundDmgRange = 3, b.SecDmgRound = 100; }, "范围伤害距离 +3  范围秒伤 +100%"},
        {[](auto& b) { b.Hp = 15, b.Critical = -5; }, "血量 +1.5%\n暴击概率 -0.5%"},
        {[](auto& b) { b.AtkNumIncr = 2, b.Magic = 100; }, "攻击目标数量 +2法术攻击 +10%"},
        {[](auto& b) { b.PerSecHp = -3, b.SkillDouble = true, b.SkillRangeDmg = 100, b.BuffDamge = 50; },
         "每秒回血-3技能连击Combot技能攻击距离 +100伤害百分比50%"},
        {[](auto&) {}, ""},
    };
    for (const auto& c : cases) {
        // A fresh buff for each case, so fields set by one cannot leak into the next; those left
        // at their defaults must add no text, down to the empty string of the last case.
        PlanTable::Buff buff;
        c.fill(buff);
        EXPECT_EQ(BuffTip::Text(buff), c.text);
    }
}

}  // namespace
}  // namespace replaytest
