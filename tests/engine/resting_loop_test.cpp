// The frame loop at rest: a still screen rests, and whatever waits for a time of its own or looks at every frame is
// served on time all the same.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/scene/effects.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

constexpr double kFrame = 1.0 / 60;

class RestingLoop : public ::testing::Test {
  protected:
    RestingLoop() {
        Node* paper = Node::Create("paper", &game.Scene().Root());
        paper->sizeDelta = {200, 200};
        paper->AddComponent<Image>()->color = Color::Rgb(0x2b2118);
        game.PlayLoop(1);  // long enough to come to rest
    }
    // The engine's time of the frame that runs now, or ran last: a routine or a clip counts from there.
    double FrameTime() { return game.Engine().GetTime().RealSinceStartup(); }

    driver::GameDriver game;
};

TEST_F(RestingLoop, AStillScreenRestsAQuarterOfASecondAtATime) {
    const int frames = game.PlayLoop(10);
    EXPECT_LE(frames, 10 * 4 + 1);
    EXPECT_GE(frames, 10 * 3);
}

Routine WaitReal(double seconds, std::function<void()> done) {
    co_await WaitRealSeconds{seconds};
    done();
}

Routine WaitScaled(double seconds, std::function<void()> done) {
    co_await WaitSeconds{seconds};
    done();
}

Routine WaitForChild(double seconds, std::function<void()> done) {
    auto child = WaitReal(seconds, [] {});
    co_await child;
    done();
}

Routine WaitForCondition(double seconds, std::function<void()> done) {
    const double end = RoutineRealNow() + seconds;
    WaitUntil passed{[end] { return RoutineRealNow() >= end; }};
    co_await passed;
    done();
}

// A routine that waits 0.6 s on a resting loop goes on within a frame of its due time, whichever way it waits.
TEST_F(RestingLoop, ARoutinesWaitEndsWithinAFrameOfItsTime) {
    struct Case {
        std::string wait;
        std::function<Routine(double, std::function<void()>)> start;
        double timeScale;
        double realSeconds;  // when the wait ends
    };
    const Case cases[] = {
        {"real seconds", WaitReal, 1, 0.6},
        {"real seconds, the game's time slowed", WaitReal, 0.5, 0.6},
        {"scaled seconds", WaitScaled, 1, 0.6},
        {"scaled seconds at twice the pace", WaitScaled, 2, 0.3},
        {"a child routine's seconds", WaitForChild, 1, 0.6},
        {"a condition on the clock", WaitForCondition, 1, 0.6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.wait);
        game.Engine().GetTime().SetTimeScale(c.timeScale);
        game.PlayLoop(1);
        double ended = -1;
        Node* owner = Node::Create("waiter", &game.Scene().Root());
        const double started = FrameTime();
        owner->StartRoutine(c.start(0.6, [&] { ended = FrameTime(); }));
        game.PlayLoop(2);
        EXPECT_GE(ended - started, c.realSeconds - 1e-9);
        EXPECT_LE(ended - started, c.realSeconds + kFrame + 1e-6);
        owner->Destroy();
        game.Engine().GetTime().SetTimeScale(1);
    }
}

Routine CountFrames(int& frames) {
    for (;;) {
        ++frames;
        co_await NextFrame{};
    }
}

// A routine that asks for the next frame gets it at the frame rate, though nothing is drawn.
TEST_F(RestingLoop, ARoutineThatWaitsForTheNextFrameKeepsTheLoopAwake) {
    int frames = 0;
    Node* owner = Node::Create("counter", &game.Scene().Root());
    owner->StartRoutine(CountFrames(frames));
    game.PlayLoop(1);
    EXPECT_GE(frames, 59);
    owner->Destroy();
    game.PlayLoop(1);
    EXPECT_LE(game.PlayLoop(1), 5);  // and once it has gone, the loop rests again
}

// Components that count time in their updates see every frame while they do, and a clip's event is raised on time.
TEST_F(RestingLoop, ComponentsThatCountTimeAreServedOnTime) {
    Node* node = Node::Create("effects", &game.Scene().Root());
    auto* particles = node->AddComponent<ParticleEffect>();
    particles->Play();
    game.Step();
    const double played = particles->Time();
    EXPECT_GE(game.PlayLoop(1), 59);
    EXPECT_NEAR(particles->Time() - played, 1, kFrame + 1e-9);
    particles->Stop();
    game.PlayLoop(1);

    auto* body = node->AddComponent<Body2D>();
    body->velocity = {0.001f, 0};  // too slow to show: it moves all the same
    game.Step();
    EXPECT_GE(game.PlayLoop(1), 59);
    body->velocity = {};
    game.PlayLoop(1);

    double raised = -1;
    auto* clip = node->AddComponent<ClipPlayer>();
    clip->onEvent = [&](const std::string&) { raised = FrameTime(); };
    game.Step();
    game.PlayLoop(1);
    const double started = FrameTime();
    clip->Play({.length = 2, .loop = false, .events = {{0.6, "strike"}}});
    EXPECT_LE(game.PlayLoop(3), 3 * 4 + 2 * 15 + 4);  // rests between its events and after its end
    EXPECT_GE(raised - started, 0.6);
    EXPECT_LE(raised - started, 0.6 + kFrame + 1e-6);
}

// A key held down keeps the loop awake: what runs while a key is held runs in every frame.
TEST_F(RestingLoop, AHeldKeyKeepsTheLoopAwake) {
    InputEvent down;
    down.kind = InputEvent::Kind::KeyDown;
    down.key = Key::Back;
    game.Surface().Push(down);
    EXPECT_GE(game.PlayLoop(1), 59);
    InputEvent up = down;
    up.kind = InputEvent::Kind::KeyUp;
    game.Surface().Push(up);
    game.PlayLoop(1);
    EXPECT_LE(game.PlayLoop(1), 5);
}

// Notes the engine's time of each frame in which a node was shown or hidden, after the frame's other late updates.
struct ShownWatch final : ComponentOf<ShownWatch> {
    Ref<Node> watched;
    bool shown = false;
    std::vector<double> changes;
    void LateUpdate() override {
        if (!watched || watched->ActiveSelf() == shown) return;
        shown = watched->ActiveSelf();
        changes.push_back(Time::Current()->RealSinceStartup());
    }
};

// A focused field's caret blinks twice a second, on the half second, while the loop rests between blinks.
TEST(RestingLoopCaret, AFocusedFieldsCaretBlinksOnTime) {
    driver::GameDriver game{{std::filesystem::path(DORVAN_TEST_DATA) / "engine" / "data"}};
    game.Show("gallery");
    game.Tap("gallery/panel/role_name");
    auto* field = game.Find("gallery/panel/role_name").GetComponent<InputField>();
    ASSERT_TRUE(field && field->IsFocused() && field->caret.Get());
    auto* watch = Node::Create("watch", &game.Scene().Root())->AddComponent<ShownWatch>();
    watch->watched = field->caret;
    watch->shown = field->caret->ActiveSelf();
    game.PlayLoop(1);
    watch->changes.clear();
    const int frames = game.PlayLoop(3);
    ASSERT_GE(watch->changes.size(), 5u);
    for (double at : watch->changes) {
        SCOPED_TRACE(at);
        EXPECT_LE(at - std::floor(at * 2) / 2, kFrame + 0.002 + 1e-6);
    }
    EXPECT_LE(frames, 3 * 2 * (15 + 2) + 2);  // a quarter of a second of frames after each blink, then a rest
}

}  // namespace
