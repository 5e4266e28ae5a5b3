// The fixed-rate step: its rate in scaled time, its place in the frame, and its bound after a stall.
#include <gtest/gtest.h>

#include <string>

#include "support/game_driver.h"

namespace {

using namespace engine;

struct Steps final : ComponentOf<Steps> {
    int fixed = 0;
    std::string order;
    void FixedUpdate() override {
        ++fixed;
        order += 'f';
    }
    void Update() override { order += 'u'; }
    void LateUpdate() override { order += 'l'; }
};

TEST(FixedStep, KeepsItsRateInScaledTime) {
    driver::GameDriver game;
    auto* steps = Node::Create("steps", &game.Scene().Root())->AddComponent<Steps>();
    game.Step();
    steps->fixed = 0;
    game.StepSeconds(2);
    EXPECT_NEAR(steps->fixed, 100, 1);  // 50 a second, whatever the frame rate

    steps->fixed = 0;
    game.Engine().GetTime().SetTimeScale(0.5);
    game.StepSeconds(2);
    EXPECT_NEAR(steps->fixed, 50, 1);

    steps->fixed = 0;
    game.Engine().GetTime().SetTimeScale(0);
    game.StepSeconds(1);
    EXPECT_EQ(steps->fixed, 0);
}

TEST(FixedStep, RunsBeforeTheUpdatesAndCatchesUpBoundedly) {
    driver::GameDriver game;
    auto* steps = Node::Create("steps", &game.Scene().Root())->AddComponent<Steps>();
    game.Step();
    steps->order.clear();
    steps->fixed = 0;
    // What is left of a step carries over: 0.06 s in two frames is three steps, however it was split.
    game.Clock().Advance(0.05);
    game.Engine().Frame();
    EXPECT_EQ(steps->order, std::string(size_t(steps->fixed), 'f') + "ul");
    game.Clock().Advance(0.01);
    game.Engine().Frame();
    EXPECT_EQ(steps->fixed, 3);

    steps->fixed = 0;
    game.Clock().Advance(60);  // a suspended laptop wakes up
    game.Engine().Frame();
    EXPECT_GE(steps->fixed, int(Time::kMaximumDelta / Time::kFixedDelta));
    EXPECT_LE(steps->fixed, int(Time::kMaximumDelta / Time::kFixedDelta) + 1);
}

}  // namespace
