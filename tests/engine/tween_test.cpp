// Tweens as the game leans on them: timing in scaled time, loops, kills and callbacks that start and kill tweens.
#include <gtest/gtest.h>

#include "engine/tween/tween.h"

namespace {

using namespace engine;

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
    tweens.Step(0.75, 0.5);  // the game runs at half speed... scaled: 0.25 past the delay
    EXPECT_NEAR(scaled, 0.25f, 1e-4);
    EXPECT_NEAR(real, 0.5f, 1e-4);  // in-out expo at the middle
}

TEST(Tweens, YoyoLoopsEndWhereTheirCountSays) {
    struct Case {
        int loops;
        float end;
    };
    for (Case c : {Case{1, 1}, Case{2, 0}, Case{3, 1}}) {
        Tweens tweens;
        float value = -1;
        int completions = 0;
        tweens.Create(1, [&](float t) { value = t; }).SetLoops(c.loops, LoopType::Yoyo).OnComplete([&] {
            ++completions;
        });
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
    EXPECT_EQ(tweens.KillTarget(target.get(), true), 1);
    EXPECT_TRUE(completed);
    Tween d = tweens.Create(
        1, [&](float) { ++applied; }, nullptr, target.get());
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
    Tween second = tweens.Create(1, [&](float t) { x = 100 * t; });
    second.OnComplete([&] {
        ++done;
        tweens.Create(0.5, [&](float t) { x = -t; });  // started from its own callback
    });
    tweens.Step(0.5, 0.5);
    EXPECT_FLOAT_EQ(x, 50);
    tweens.Step(0.5, 0.5);
    EXPECT_EQ(done, 2);  // both complete
    EXPECT_FLOAT_EQ(x, 100);
    Tween self;
    self = tweens.Create(1, [&](float) { self.Kill(); });
    tweens.Step(0.1, 0.1);
    EXPECT_FALSE(self.IsActive());
    tweens.Step(1, 1);
    EXPECT_FLOAT_EQ(x, -1);
}

TEST(Tweens, PauseHoldsAndPlayResumes) {
    Tweens tweens;
    float value = 0;
    Tween t = tweens.Create(1, [&](float v) { value = v; });
    tweens.Step(0.25, 0.25);
    t.Pause();
    tweens.Step(1, 1);
    EXPECT_FLOAT_EQ(value, 0.25f);
    t.Play();
    tweens.Step(0.25, 0.25);
    EXPECT_FLOAT_EQ(value, 0.5f);
}

}  // namespace
