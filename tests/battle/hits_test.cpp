// What each field of a hit shows, where hit texts start and drift, and what a muted scene leaves out.
#include <map>

#include <gmock/gmock.h>

#include "replay_fixture.h"

namespace replaytest {
namespace {

constexpr int64_t kFoe = 21;
const engine::Color kOrange{0xE5 / 255.f, 0x89 / 255.f, 0x11 / 255.f, 1};
const engine::Color kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kWhite{1, 1, 1, 1}, kGray{0.5f, 0.5f, 0.5f, 1},
    kMagenta{1, 0, 1, 1};

// The tolerance is about two and a half steps of a 255-step channel. Alpha is not compared, so a
// text that has begun to fade still matches.
bool Near(engine::Color a, engine::Color b) {
    return std::abs(a.r - b.r) < 0.01f && std::abs(a.g - b.g) < 0.01f && std::abs(a.b - b.b) < 0.01f;
}

TEST_F(ReplayTest, EachFieldOfAHitShowsItsOwnTextInItsOwnColour) {
    // Each case edits a hit that starts with no damage, then names the text and colour it must
    // show and the texts that must stay away. The lambdas capture nothing, which lets them convert
    // to the plain function pointer.
    const struct Case {
        const char* what;
        int64_t attacker;
        void (*fill)(LogicSer::BattleDamageInfo&);
        std::string shown;
        engine::Color colour;
        std::vector<std::string> absent;
    } cases[] = {
        {"physical", kMe, [](auto& h) { h.TargetDmg = 300; }, " -300", kOrange, {}},
        {"critical", kMe, [](auto& h) { h.TargetDmg = 300, h.Critical = true; }, " -300暴击", kOrange, {}},
        {"magic", kMe, [](auto& h) { h.TargetMagicDmg = 120; }, " -120", kBlue, {"治愈 +0"}},
        {"dodged, true damage left out", kMe, [](auto& h) { h.RealDmg = 50; }, "闪避", kBlue, {"真实伤害 -50"}},
        {"true damage", kMe, [](auto& h) { h.TargetDmg = 1, h.RealDmg = 50; }, "真实伤害 -50", kWhite, {}},
        {"a heal as negative damage", kMe, [](auto& h) { h.TargetDmg = -250; }, "治愈 +250", kGreen, {}},
        {"lifesteal", kMe, [](auto& h) { h.TargetDmg = 90, h.SuckBlood = 30; }, "吸血+30", kGreen, {}},
        {"recovery on a kill", kMe, [](auto& h) { h.TargetDmg = 90, h.KillRecover = 20; }, "恢复+20", kGreen, {}},
        {"reflected onto the player",
         kMe,
         [](auto& h) { h.TargetDmg = 90, h.SelfReturnDmg = 40; },
         "反弹 -40",
         kGray,
         {}},
        {"reflected onto a monster",
         kFoe,
         [](auto& h) { h.TargetDmg = 90, h.SelfReturnDmg = 40; },
         "反弹 -40",
         kMagenta,
         {}},
        {"large numbers in 万", kMe, [](auto& h) { h.TargetDmg = 123456; }, " -12.3万", kOrange, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The target is the side that does not attack, so the attacker also decides who takes a
        // reflected blow: grey on the player, magenta on the monster.
        const int64_t target = c.attacker == kMe ? kFoe : kMe;
        // Whatever the case leaves unset stays zero. That makes the dodge: 50 true damage with
        // neither physical nor magic damage shows only the dodge, while a single point of physical
        // damage beside it brings the true damage out.
        auto hit = Strike(target, 0, 500);
        c.fill(*hit);
        Replay(RecordBuilder()
                   .Unit(kMe, kPerson, 1000, 1000, -200, 0)
                   .Unit(kFoe, kMonster, 1000, 1000, 200, 0)
                   .Add(Attack(c.attacker, {hit}))
                   .Round(10)
                   .Build(true));
        // Texts gathered in the case before would otherwise satisfy this one, or break its list of
        // absent texts.
        seen.clear();
        Watch(0.15);
        // An assertion and not an expectation, because the next line dereferences the result.
        ASSERT_TRUE(ColourOf(c.shown)) << c.shown;
        EXPECT_TRUE(Near(*ColourOf(c.shown), c.colour)) << c.shown;
        for (const auto& text : c.absent) EXPECT_FALSE(Saw(text)) << text;
        // Hit points come from the hit's own figure and are not worked out from the damage: 300
        // off 1000 would leave 700, yet the unit must stand at 500.
        EXPECT_EQ(Unit(target)->curHp, 500);
        scene->StopCurBattle();
        // Gives the texts still in flight time to land before the next case replays into the same
        // scene.
        Watch(1.2);
    }
}

TEST_F(ReplayTest, HitsArrivingTogetherFanOutAndDriftAwayFromTheirSide) {
    // The damages differ so that each text has its own words and can serve as a key below. The hit
    // points run on from one strike to the next: 990, 979, 967.
    auto three = Attack(kFoe, {Strike(kMe, 10, 990), Strike(kMe, 11, 979), Strike(kMe, 12, 967)});
    auto other = Attack(kFoe + 1, {Strike(kFoe, 13, 987)});
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kFoe, kMonster, 1000, 1000, 200, 0)
               .Unit(kFoe + 1, kMonster, 1000, 1000, 200, 200)
               .Add(three)
               .Add(other)
               .Round(20)
               .Build(true));
    game.WaitFor([&] { return ShownHitTexts().size() >= 4; }, 1, "four hit texts");
    // The texts appear at the tick and have flown one frame since; the targets stand still. Each text in flight on
    // one unit starts 2 right and 5 up of the one before.
    std::map<std::string, std::pair<engine::Text*, engine::Vec2>> start;
    // The node is kept beside its starting place, so that the drift is later measured on the very
    // same text.
    for (engine::Text* text : ShownHitTexts()) start[Words(*text)] = {text, text->GetNode().WorldPosition()};
    const engine::Vec2 me = Unit(kMe)->GetNode().WorldPosition();
    EXPECT_NEAR(start[" -10"].second.x, me.x, 2.0f);
    EXPECT_NEAR(start[" -10"].second.y, me.y, 2.0f);
    EXPECT_NEAR(start[" -11"].second.x - me.x, 2, 2.0f);
    EXPECT_NEAR(start[" -11"].second.y - me.y, 5, 2.0f);
    EXPECT_NEAR(start[" -12"].second.x - me.x, 4, 2.0f);
    EXPECT_NEAR(start[" -12"].second.y - me.y, 10, 2.0f);
    Shot("hits_fan_out");
    // Most of the way there: 50 to 99 units aside and 10 to 59 up, the main role's to the left and others' right.
    Watch(0.9);
    for (const auto& [text, flight] : start) {
        const engine::Vec2 moved = flight.first->GetNode().WorldPosition() - flight.second;
        // Turning the sign lets one pair of bounds serve both directions: only " -13" sits on
        // another unit and moves right. After 0.9 s the flight is not over, so 50 to 99 aside is
        // checked as 42.5 to 94.05.
        const float side = text == " -13" ? 1.0f : -1.0f;
        EXPECT_GE(side * moved.x, 50 * 0.85f) << text;
        EXPECT_LE(side * moved.x, 99 * 0.95f) << text;
        EXPECT_GE(moved.y, 10 * 0.85f) << text;
        EXPECT_LE(moved.y, 59 * 0.95f) << text;
    }
    Watch(0.3);
    EXPECT_EQ(Unit(kMe)->hittextCnt, 0) << "every text landed and went back to the pool";
    EXPECT_TRUE(ShownHitTexts().empty());
}

TEST_F(ReplayTest, AUnitFloodedWithTextsShowsNoMoreThanTwoHundredAndOneInFlight) {
    Replay(RecordBuilder().Unit(kMe, kPerson, 1000, 1000, -200, 0).Build(true));
    Role* me = Unit(kMe);
    // No frame runs between the calls, so no text can land and free a place: of 205 requests, 201
    // get a text and four get none.
    for (int i = 0; i < 205; ++i) me->GetHitText({1, 1, 1, 1}, std::to_string(i));
    EXPECT_EQ(me->hittextCnt, 201);
    EXPECT_EQ(ShownHitTexts().size(), 201u);
}

TEST_F(ReplayTest, AMutedSceneShowsNoTextCaptionOrEffectYetChangesHpAndDeaths) {
    auto blow = Attack(kMe, {Strike(kFoe, 1000, 0)}, kIceSword);
    blow->BattleDamageInfoList[0]->TargetDead = true;
    blow->BattleDamageInfoList[0]->Split = true;
    Replay(RecordBuilder()
               .Unit(kMe, kPerson, 1000, 1000, -200, 0)
               .Unit(kFoe, kMonster, 1000, 1000, 200, 0)
               .Add(blow)
               .Round(20)
               .Build(true));
    scene->SetBattleMute(true);
    // Fetched before the blow is watched, because a dead unit may no longer be found: the
    // catching-up test gets nullptr for its killed foe.
    Role* foe = Unit(kFoe);
    Watch(0.6);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(Unit(kMe)->hittextCnt, 0);
    EXPECT_EQ(foe->curHp, 0);
    EXPECT_TRUE(foe->IsRoleDead());
    size_t playing = 0;
    // Counts every active child of the pool, with or without an animator, so captions and texts
    // would be noticed too.
    for (engine::Node* child : scene->getRecyclePool()->Children()) playing += child->ActiveSelf();
    EXPECT_EQ(playing, 0u) << "no effect node is out of the pool";
}

}  // namespace
}  // namespace replaytest

namespace replaytest {
namespace {

TEST_F(ReplayTest, ACaptionComesBackOpaqueInItsNewColour) {
    Replay(TwoOnAField(kFoe));
    Role* me = Unit(kMe);
    me->GetSkillText({1, 0, 1, 1}, "寒冰剑");
    ASSERT_EQ(scene->skillNameQueue.size(), 0u);
    Watch(1.2);
    // The text's parent is the whole caption. The pointer is kept because the same node is parked
    // and used again, and the checks after the second call read it.
    engine::Node* caption = ShownHitTexts().back()->GetNode().Parent();
    EXPECT_LT(caption->GetComponent<engine::Image>()->color.a, 1.0f) << "it fades out";
    Watch(0.4);
    ASSERT_EQ(scene->skillNameQueue.size(), 1u) << "parked far away, waiting";
    EXPECT_GT(caption->WorldPosition().x, 1000.0f);
    me->GetSkillText({0, 1, 0, 1}, "伏虎");
    // The background must return to full white, since it was parked with its alpha faded; only the
    // text takes the colour asked for.
    EXPECT_EQ(caption->GetComponent<engine::Image>()->color, engine::Color(1, 1, 1, 1));
    EXPECT_EQ(caption->Find("Text")->GetComponent<engine::Text>()->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(caption->Find("Text")->GetComponent<engine::Text>()->text, "伏虎");
}

}  // namespace
}  // namespace replaytest
