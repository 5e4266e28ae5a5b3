// Tweens as the game leans on them: timing in scaled time, loops, kills and callbacks that start and kill tweens.
#include <gtest/gtest.h>

#include <limits>

#include "engine/controls/image.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

// Create applies nothing and completes nothing, even for a duration of zero. The first Step does
// both, and a step of no time is enough: the value lands on 1 and the callback runs. Code that
// makes a tween can therefore still attach OnComplete to the handle it gets back.
TEST(Tweens, NeverCompleteInTheCallThatMadeThem) {
    Tweens tweens;
    bool done = false;
    float value = 0;
    tweens.Create(0, [&](float t) { value = t; }).OnComplete([&] { done = true; });
    EXPECT_FALSE(done);
    tweens.Step(0, 0);
    EXPECT_TRUE(done);
    EXPECT_EQ(value, 1);
}

TEST(Tweens, DelayEaseAndRealTime) {
    Tweens tweens;
    float scaled = 0, real = 0;
    tweens.Create(1, [&](float t) { scaled = t; }).SetDelay(0.5);
    tweens.Create(1, [&](float t) { real = t; }).SetUpdate(true).SetEase(Ease::InOutExpo);
    tweens.Step(0.0, 0.0);
    // Step takes the scaled time first and the real time second. The first tween has spent 0.5 of
    // its 0.75 seconds on the delay and so stands at 0.25. The tween with SetUpdate(true) ignores
    // the scaled time and stands at 0.5, where the symmetric ease also gives 0.5.
    tweens.Step(0.75, 0.5);  // the game runs at half speed... scaled: 0.25 past the delay
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(real, 0.5f, 1e-4);  // in-out expo at the middle
}

// A yoyo turns round after each loop, so an odd count ends at 1 and an even count back at 0.
TEST(Tweens, YoyoLoopsEndWhereTheirCountSays) {
    struct Case {
        int loops;
        float end;
    };
    for (Case c : {Case{1, 1}, Case{2, 0}, Case{3, 1}}) {
        Tweens tweens;
        // Starts outside the range of the tween, so the end value 0 of two loops cannot be
        // mistaken for a setter that was not called.
        float value = -1;
        int completions = 0;
        tweens.Create(1, [&](float t) { value = t; }).SetLoops(c.loops, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
        // Steps of 0.3 do not divide the one-second loop, so a turn falls inside a step and the
        // overshoot has to be cut off at the end. One loop gets 6 steps, 1.8 seconds in total. The
        // surplus steps also show that completion is reported once.
        for (int i = 0; i < c.loops * 4 + 2; ++i) tweens.Step(0.3, 0.3);
        EXPECT_EQ(value, c.end) << c.loops << " loops";
        EXPECT_EQ(completions, 1);
    }
}

TEST(Tweens, KilledByHandleOrTargetAndDyingWithTheTarget) {
    Tweens tweens;
    auto target = std::make_unique<Object>();
    int applied = 0;
    bool completed = false;
    Tween a = tweens.Create(
        1, [&](float) { ++applied; }, nullptr, target.get());
    tweens
        .Create(
            1, [&](float) { ++applied; }, nullptr, target.get())
        .OnComplete([&] { completed = true; });
    Tween c = tweens.Create(1, [](float) {});
    a.Kill();
    EXPECT_FALSE(a.IsActive());
    tweens.Step(0.1, 0.1);
    EXPECT_EQ(applied, 1);
    // Completing a kill runs OnComplete. The count is 1 because the first tween on this target is
    // already dead and the third has no target.
    EXPECT_EQ(tweens.KillTarget(target.get(), true), 1);
    EXPECT_TRUE(completed);
    Tween d = tweens.Create(
        1, [&](float) { ++applied; }, nullptr, target.get());
    // The target dies while its tween is running. The next step has to notice this and drop the
    // tween, while the tween without a target goes on.
    target.reset();
    tweens.Step(0.1, 0.1);
    EXPECT_FALSE(d.IsActive());
    EXPECT_TRUE(c.IsActive());
}

TEST(Tweens, CallbacksMayStartAndKillTweensAndTheLaterMoveWins) {
    Tweens tweens;
    float x = 0;
    int done = 0;
    Tween first = tweens.Create(1, [&](float t) { x = 10 * t; });
    first.OnComplete([&] { ++done; });
    // Both tweens write x and are applied in the order of their creation: at half a second x is
    // first 5, then 50.
    Tween second = tweens.Create(1, [&](float t) { x = 100 * t; });
    second.OnComplete([&] {
        ++done;
        // Adds a tween while Step is still going through them. It does not write x within that
        // same step, so x still reads 100 afterwards.
        tweens.Create(0.5, [&](float t) { x = -t; });  // started from its own callback
    });
    tweens.Step(0.5, 0.5);
    EXPECT_FLOAT_EQ(x, 50);
    tweens.Step(0.5, 0.5);
    EXPECT_EQ(done, 2);  // both complete
    EXPECT_FLOAT_EQ(x, 100);
    // Declared before it is assigned because the setter captures the handle by reference and kills
    // its own tween from inside the step.
    Tween self;
    self = tweens.Create(1, [&](float) { self.Kill(); });
    tweens.Step(0.1, 0.1);
    EXPECT_FALSE(self.IsActive());
    // The tween started by the callback has had 0.1 of its 0.5 seconds. This step carries it past
    // its end, so it lands on exactly -1.
    tweens.Step(1, 1);
    EXPECT_FLOAT_EQ(x, -1);
}

TEST(Tweens, PauseHoldsAndPlayResumes) {
    Tweens tweens;
    float value = 0;
    Tween t = tweens.Create(1, [&](float v) { value = v; });
    tweens.Step(0.25, 0.25);
    t.Pause();
    // A whole second passes while paused and is not caught up later: after Play another 0.25
    // brings the value to 0.5, not to the end.
    tweens.Step(1, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    tweens.Step(0.25, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

// The game has to be declared before the node, since members are initialised in that order and the
// node is created under the scene's root.
class NodeTweens : public ::testing::Test {
  protected:
    driver::GameDriver game;
    Node& node = *Node::Create("unit", &game.Scene().Root());
};

TEST_F(NodeTweens, MovesRunOnHiddenNodesAndReadTheirStartWhenTheyBegin) {
    node.anchoredPosition = {0, 0};
    node.SetActive(false);
    bool done = false;
    TweenAnchoredPosition(node, {100, 50}, 0.5).SetDelay(0.5).OnComplete([&] { done = true; });
    node.anchoredPosition = {20, 0};  // moved before the delay ran out: the move starts from here
    game.StepSeconds(0.75);
    // A quarter of a second of the half-second move is done, so x is halfway from 20 to 100. A
    // start read when the tween was made would give 50, outside the tolerance.
    EXPECT_NEAR(node.anchoredPosition.x, 60, 3);
    game.StepSeconds(0.3);
    EXPECT_TRUE(done);
    EXPECT_EQ(node.anchoredPosition, (Vec2{100, 50}));
}

TEST_F(NodeTweens, PunchesAndShakesComeBackToRest) {
    node.localScale = {1, 1};
    node.anchoredPosition = {5, 5};
    PunchScale(node, {0.1f, 0.1f}, 0.05, 10, 1);
    ShakePosition(node, 0.4, {12, 12}, 20);
    game.Step();
    EXPECT_NE(node.anchoredPosition, (Vec2{5, 5}));
    // Outlasts both effects, the longer of which takes 0.4 seconds. The comparisons below are
    // exact, so the rest values must be restored and not merely approached.
    game.StepSeconds(0.5);
    EXPECT_EQ(node.localScale, (Vec2{1, 1}));
    EXPECT_EQ(node.anchoredPosition, (Vec2{5, 5}));
}

TEST_F(NodeTweens, CountUpsAreExactAtTheEndsAndPathsPassTheirPoints) {
    int64_t shown = 0;
    // At this size neighbouring doubles are 256 apart, so a count that ended on a rounded double
    // would lose the final 7.
    const int64_t big = (int64_t{1} << 60) + 7;
    TweenInt64(
        big - 1000, big, 1, [&](int64_t v) { shown = v; }, &node);
    node.anchoredPosition = {0, 0};
    node.anchorMin = node.anchorMax = node.pivot = {0, 0};
    // The path is 200 units long and takes two seconds, so after one second the node is at the
    // corner.
    TweenPath(node, {{100, 0}, {100, 100}}, 2);
    // A count across the whole range stays between its ends all the way.
    int64_t across = 0;
    // The distance between these ends does not fit a signed 64-bit integer. Subtracting them in
    // that type would overflow and could send the count the wrong way.
    TweenInt64(
        172957, std::numeric_limits<int64_t>::min(), 1, [&](int64_t v) { across = v; }, &node);
    game.StepSeconds(0.5);
    EXPECT_LT(across, 0);
    EXPECT_GT(across, std::numeric_limits<int64_t>::min());
    game.StepSeconds(0.5);
    EXPECT_EQ(shown, big);
    EXPECT_EQ(across, std::numeric_limits<int64_t>::min());
    EXPECT_NEAR(node.LocalPosition().x, 100, 3);
    EXPECT_NEAR(node.LocalPosition().y, 0, 3);
    game.StepSeconds(1.1);
    EXPECT_EQ(node.LocalPosition(), (Vec2{100, 100}));
}

TEST_F(NodeTweens, KillingByTargetWithCompletionLandsAtTheEnd) {
    auto* image = node.AddComponent<Image>();
    image->fillAmount = 0;
    TweenFill(*image, 0.8f, 10);
    TweenAlpha(*image, 0.25f, 10).SetDelay(5);
    game.Step();
    // The alpha tween is still waiting out its delay of five seconds, yet a completing kill counts
    // it and puts it at its end value too.
    EXPECT_EQ(KillTweens(*image, true), 2);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.8f);
    EXPECT_FLOAT_EQ(image->color.a, 0.25f);
    node.Destroy();
    TweenScale(node, {2, 2}, 1);
    game.StepSeconds(2);  // the node is gone; its tween went with it, quietly
    EXPECT_EQ(game.Engine().GetTweens().ActiveCount(), 0u);
}

}  // namespace
