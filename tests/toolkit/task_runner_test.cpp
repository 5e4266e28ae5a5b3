#include "toolkit/task_runner.h"

#include <gtest/gtest.h>

#include "support/game_driver.h"
#include "toolkit/task_helper.h"

namespace {

class Runner : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::InstallClock(&game.Clock());
        runner = engine::Node::Create("UIManager", &game.Scene().Root())->AddComponent<TaskHelper::Runner>();
        game.Step();
    }
    void TearDown() override {
        TaskHelper::escapeAction = nullptr;
        platform::InstallClock(nullptr);
    }
    void Back(engine::InputEvent::Kind kind) {
        engine::InputEvent e;
        e.kind = kind;
        e.key = engine::Key::Back;
        game.Surface().Push(e);
    }
    driver::GameDriver game;
    TaskHelper::Runner* runner = nullptr;
};

TEST_F(Runner, TheFrameRunsTimersAndTheBackKeyWhileItIsHeld) {
    int presses = 0, timers = 0;
    TaskHelper::escapeAction = [&] { ++presses; };
    TaskHelper::NewTask(200, [&] { ++timers; });
    Back(engine::InputEvent::Kind::KeyDown);
    game.Step(30);
    Back(engine::InputEvent::Kind::KeyUp);
    game.Step(5);
    EXPECT_EQ(presses, 30);
    EXPECT_EQ(timers, 1);  // 35 frames are more than 200 ms
}

TEST_F(Runner, IdleSourcesAreHandedOutAgainSetNotToLoop) {
    engine::AudioSource* first = runner->GetAudioSource();
    first->loop = true;
    first->playOnAwake = true;
    EXPECT_EQ(TaskHelper::GetAudioSource(), first);  // it is not playing: the same one, reset
    EXPECT_FALSE(first->loop);
    EXPECT_FALSE(first->playOnAwake);
    std::vector<engine::AudioSource*> sources;
    runner->GetNode().GetComponentsInChildren(sources);
    EXPECT_EQ(sources.size(), 1u);
}

// On a loop that rests while nothing moves, a timer runs within a frame of its time, and the back key's action runs
// in every frame while the key is held.
TEST_F(Runner, ARestingLoopRunsTimersOnTimeAndTheBackKeyEveryFrame) {
    game.PlayLoop(1);
    double ran = -1;
    const double made = game.Clock().RealSeconds();
    TaskHelper::NewTask(600, [&] { ran = game.Clock().RealSeconds(); });
    game.PlayLoop(2);
    EXPECT_GE(ran - made, 0.6 - 1e-9);
    EXPECT_LE(ran - made, 0.6 + 1.0 / 60 + 1e-6);

    int presses = 0;
    TaskHelper::escapeAction = [&] { ++presses; };
    Back(engine::InputEvent::Kind::KeyDown);
    game.PlayLoop(1);
    Back(engine::InputEvent::Kind::KeyUp);
    game.PlayLoop(1);
    EXPECT_GE(presses, 59);
}

}  // namespace
