// The effect family, the sounds, the sprite numbers and the paths the pages call: each plays, follows what it should
// and goes back to its pool.
#include <gmock/gmock.h>

#include "battle/replay/float_text.h"
#include "engine/render/assets.h"
#include "replay_fixture.h"
#include "tables/config_manager.h"

namespace replaytest {
namespace {

constexpr int64_t kFoe = 41;

// Counts the pool's own active children that carry an animator; each true adds one. An effect held
// by a unit is a child of that unit, so it is not counted until it returns to the pool.
size_t EffectsPlaying(BattleInstance& scene) {
    size_t playing = 0;
    for (engine::Node* child : scene.getRecyclePool()->Children())
        playing += child->ActiveSelf() && child->GetComponent<SrcAnimator>() != nullptr;
    return playing;
}

TEST_F(ReplayTest, ACasterConjuresWhereItStandsWhileItsBlowsShowAtOnce) {
    // The strike's last number is the hit points left, not a second damage: 900 less 300 is 600.
    auto cast = Attack(kMe, {Strike(kFoe, 300, 600)}, kIceSword);
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kFoe, kMonster, 900, 900, 200, 0)
               .Add(cast)
               .Round(60)
               .Build(true));
    WatchRounds(1);
    // Taken once the first round has run, and compared twice: in the middle of the conjuring and
    // after all effects have ended. A step forward and back would pass the second check but not
    // the first.
    const engine::Vec2 home = Unit(kMe)->GetNode().LocalPosition();
    EXPECT_TRUE(Saw(" -300")) << "the damage shows at the tick, not at the blow";
    EXPECT_GE(EffectsPlaying(*scene), 2u) << "the conjuring and the projectile";
    Watch(0.15);
    Shot("effects_conjure");
    EXPECT_EQ(Unit(kMe)->GetNode().LocalPosition(), home) << "a caster does not step";
    Watch(1.5);
    EXPECT_EQ(EffectsPlaying(*scene), 0u) << "every effect went back to the pool";
    EXPECT_EQ(Unit(kMe)->GetNode().LocalPosition(), home);
}

TEST_F(ReplayTest, APushFinishesAWalkFirstAndThenMovesTheUnitInATenthOfASecond) {
    auto push = Attack(kMe, {Strike(kFoe, 10, 890)});
    // The push is keyed by the unit it moves and gives the place to end at, not a distance: the
    // foe ends at (0, 300) wherever its walk had brought it.
    push->AttrackInfo[kFoe] = Shared<LogicSer::Vector2>::Make();
    push->AttrackInfo[kFoe]->X = 0;
    push->AttrackInfo[kFoe]->Y = 300;
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kFoe, kMonster, 900, 900, 200, 0)
               .Add(Move(kFoe, 260, 100, 2000))
               .Round()
               .Add(push)
               .Round(60)
               .Build(true));
    WatchRounds(2);
    // The logical position changes at the tick while the node still travels. The 0.15 s that
    // follow cover the tenth of a second, and the exact comparison after them asks that the move
    // end on its target and not merely near it.
    EXPECT_EQ(Unit(kFoe)->initPosition, engine::Vec2(0, 300));
    Watch(0.15);
    EXPECT_EQ(Unit(kFoe)->GetNode().LocalPosition(), engine::Vec2(0, 300));
}

TEST_F(ReplayTest, CatchingUpAppliesTheEarlierRoundsAtOnce) {
    auto kill = Attack(kMe, {Strike(kFoe, 900, 0)});
    kill->BattleDamageInfoList[0]->TargetDead = true;
    auto record = RecordBuilder()
                      .Unit(kMe, kPerson, 1000, 1000, -200, 0)
                      .Unit(kFoe, kMonster, 900, 900, 200, 0)
                      .Add(Move(kMe, -50, 20, 500))
                      .Round()
                      .Add(kill)
                      .Round(3)
                      .Build(true);
    // Starting at round 2 leaves no time for the 500 ms walk or the death to play, so their
    // results must stand as soon as the call returns, before any frame is watched.
    scene->readBattleData(record, 2, -1);
    EXPECT_EQ(Unit(kMe)->GetNode().LocalPosition(), engine::Vec2(-50, 20));
    EXPECT_EQ(Unit(kFoe), nullptr);
    EXPECT_EQ(scene->RoundIndex(), 2);
    Watch(0.1);
    EXPECT_TRUE(Saw(" -900")) << "their hits show as plain blows";

    // The same record goes into the same scene again, so the index falling from 2 to 0 shows that
    // the second reading starts afresh.
    scene->readBattleData(record, -3, -1);
    EXPECT_EQ(scene->RoundIndex(), 0) << "a negative start is the first round";
    game.WaitFor([&] { return !scene->InBattle(); }, 2, "the end of all five rounds");
    EXPECT_EQ(scene->RoundIndex(), 6);
}

TEST_F(ReplayTest, TheLevelUpAndALastingBuffAnimationPlayAndGoBackToThePool) {
    Replay(TwoOnAField(kFoe));
    const engine::Vec2 at = Unit(kMe)->GetNode().WorldPosition();
    scene->LevelUpEffect(at);
    EXPECT_EQ(EffectsPlaying(*scene), 1u);
    Watch(0.6);
    EXPECT_EQ(EffectsPlaying(*scene), 0u) << "the level-up plays one cycle";

    Role* foe = Unit(kFoe);
    // The time is in milliseconds: at 0.5 s the effect still hangs on the unit as its eighth
    // child, at 1.0 s the 800 are over and the unit is back to its own seven.
    scene->BattleBuffDelayEffect("回元", *foe, 800);
    ASSERT_EQ(foe->GetNode().ChildCount(), 8u) << "held by the unit, so it follows it";
    Watch(0.5);
    Shot("effects_lasting");
    EXPECT_EQ(foe->GetNode().ChildCount(), 8u);
    Watch(0.5);
    EXPECT_EQ(foe->GetNode().ChildCount(), 7u) << "its time is up";
    EXPECT_EQ(EffectsPlaying(*scene), 0u);

    Role* me = Unit(kMe);
    // Counted before the effect is attached, so that equality later means the effect has left the
    // unit.
    const size_t children = me->GetNode().ChildCount();
    scene->BattleBuffDelayEffect("回元", *me, 60000);
    Replay(TwoOnAField(kFoe));
    // The new replay must reuse the same Role object; otherwise the child count below would be
    // read from a unit that is no longer in the scene.
    ASSERT_EQ(Unit(kMe), me);
    Watch(0.4);
    EXPECT_EQ(me->GetNode().ChildCount(), children) << "the unit was refreshed: it goes back at the end of its cycle";
    const size_t pooled = scene->flyBatleImgList.size();
    // Carries the clock past the 60000 ms the effect was given. Were it queued a second time then,
    // the list would hold one node twice and could hand it to two effects at once.
    Watch(60);
    EXPECT_EQ(scene->flyBatleImgList.size(), pooled) << "returned once, not again when its time is up";
}

TEST_F(ReplayTest, TheBackgroundAndTheTreesShowAsTheStageAsks) {
    auto sprite = engine::Assets::Current().LoadSprite("ui_p/backdrop_mountains");
    scene->SetBattleMapBg(sprite, true);
    EXPECT_TRUE(scene->mapBg->Enabled());
    EXPECT_TRUE(scene->tileMapBg->GetNode().ActiveSelf());
    scene->SetMapName("第一章 江湖初入");
    EXPECT_EQ(game.TextOf("battleInstance/mapName"), "第一章 江湖初入");
    Shot("stage");
    scene->SetBattleMapBg(nullptr, false);
    EXPECT_FALSE(scene->mapBg->Enabled());
    EXPECT_FALSE(scene->tileMapBg->GetNode().ActiveSelf());
    // The places are random, so one draw could pass by luck. Half the group's size is kept free at
    // each edge: on a field 600 wide, a group 100 wide has its centre within 250 of the middle.
    for (int i = 0; i < 50; ++i) {
        const engine::Vec2 p = scene->GetRandomPositionInGroup({100, 60});
        const engine::Vec2 field = scene->getBattleField()->Size();
        EXPECT_LE(std::abs(p.x), field.x / 2 - 50);
        EXPECT_LE(std::abs(p.y), field.y / 2 - 30);
    }
}

TEST_F(ReplayTest, EachSoundTakesItsClipAndTheBattleVolume) {
    // The strength is static and the loop below overwrites it, so the default has to be checked
    // first.
    EXPECT_EQ(Role::soundStrength, 1) << "no stored volume is the full volume";
    Replay(TwoOnAField(kFoe));
    Role* me = Unit(kMe);
    const auto* sword = extendOfConfig::GetConfigById<PlanTable::Skill>(kIceSword);
    const struct {
        float strength;
        std::function<void()> play;
        std::string clip;
        float volume;
    } cases[] = {
        {1, [&] { me->UseSkill(nullptr); }, "voice_P/被打", 0.2f},
        {1, [&] { me->SkillUseSounds(nullptr); }, "voice_P/拳打", 0.2f},
        {0.5f, [&] { me->SkillUseSounds(sword); }, "voice_P/" + sword->sound, 0.5f},
        {1, [&] { me->PlayDeadSound(); }, "voice_P/受伤超额", 1},
        {0, [&] { me->PlayDeadSound(); }, "voice_P/受伤超额", 0},
    };
    for (const auto& c : cases) {
        Role::soundStrength = c.strength;
        c.play();
        engine::AudioSource* source = UIManager::GetAudioSource();
        EXPECT_EQ(source->clip, c.clip);
        EXPECT_FLOAT_EQ(source->volume, c.volume) << c.clip;
        // Two cases share a clip, so a leftover would let the second pass without playing
        // anything. The muted check after the loop needs the empty clip as well.
        source->clip.clear();
    }
    // Mute differs from a strength of 0: the last case above still sets its clip, at volume 0,
    // while a muted scene sets none.
    scene->SetBattleMute(true);
    me->PlayDeadSound();
    EXPECT_EQ(UIManager::GetAudioSource()->clip, "") << "a muted scene plays nothing";
}

TEST_F(ReplayTest, SpriteNumbersRiseAndVanish) {
    FloatText& numbers = *game.Show(FloatText::kTemplate).GetComponent<FloatText>();
    game.Step();
    EXPECT_EQ(FloatText::GetInstance(), &numbers);
    // The template has children of its own, so the new rows begin at this index, in the order of
    // the calls.
    const size_t models = numbers.GetNode().ChildCount();
    numbers.NewCureFloat(305, {200, 600});
    numbers.NewDmgFloat(48, true, {400, 600});
    numbers.NewDmgFloat(0, false, {400, 400});
    numbers.SetStateText(FloatText::kParalysed, {300, 300});
    numbers.SetStateText(7, {300, 200});
    ASSERT_EQ(numbers.GetNode().ChildCount(), models + 5);
    const auto row = [&](size_t i) { return numbers.GetNode().Child(models + i); };
    EXPECT_EQ(row(0)->ChildCount(), 4u) << "a sign and three digits";
    // Child 0 is the sign, so child 1 shows the 4 of 48, taken from the critical digits.
    EXPECT_EQ(row(1)->Child(1)->GetComponent<engine::Image>()->sprite, numbers.criticalImg[4]);
    EXPECT_EQ(row(2)->Child(0)->GetComponent<engine::Image>()->sprite, numbers.miss);
    EXPECT_EQ(row(3)->Child(0)->GetComponent<engine::Image>()->sprite, numbers.mabi);
    EXPECT_EQ(row(4)->ChildCount(), 0u) << "an unknown state shows an empty row";
    EXPECT_TRUE(numbers.increaseImg[9] && numbers.desc && numbers.incr);
    game.StepSeconds(0.5);
    Shot("sprite_numbers");
    // At 1.7 s the three numbers have gone and the two state rows remain; those are gone by 2.2 s.
    game.StepSeconds(1.2);
    EXPECT_EQ(numbers.GetNode().ChildCount(), models + 2) << "the numbers are gone, the states rise on";
    game.StepSeconds(0.5);
    EXPECT_EQ(numbers.GetNode().ChildCount(), models);
    for (const auto& [c, value] : std::vector<std::pair<char, int>>{{'0', 0}, {'7', 7}, {'9', 9}, {'-', -1}, {'a', -1}})
        EXPECT_EQ(FloatText::GetIndex(c), value) << c;
}

}  // namespace
}  // namespace replaytest
