/*
 * Checks how SrcAnimator plays a list of sprites on a node: the time per frame, holding or
 * repeating the clip, and the actions tied to a frame or to the end of a cycle. The fixture makes
 * eight copies of one sprite that differ only in name, so a test can read from the node's image
 * which frame is showing. Time moves on only when a test steps the GameDriver or plays its loop,
 * and what is shown is then compared with the frame count that the time allows.
 */
#include "toolkit/src_animator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/controls/image.h"
#include "engine/engine.h"
#include "platform/resource_store.h"
#include "support/game_driver.h"
#include "toolkit/log_capture.h"

namespace {

class Animator : public ::testing::Test {
  protected:
    void SetUp() override {
        auto base = game.Engine().GetAssets().LoadSprite("ui_p/handle");
        ASSERT_NE(base, nullptr);
        for (int i = 0; i < 8; ++i) {
            // Each frame needs its own copy, since renaming one shared sprite would give all the
            // frames the same name.
            auto frame = std::make_shared<engine::Sprite>(*base);
            frame->name = "frame" + std::to_string(i);
            frames.push_back(frame);
        }
        node = engine::Node::Create("effect", &game.Scene().Root());
        anim = node->AddComponent<SrcAnimator>();
        // The component has to initialise before the tests give it clips.
        game.Step();
    }
    // The frame shown now, by its name's number.
    int Shown() { return node->GetComponent<engine::Image>()->sprite->name.back() - '0'; }
    // Takes the first n frames; n must not be above the eight that SetUp makes.
    SpriteList First(int n) { return SpriteList(frames.begin(), frames.begin() + n); }

    driver::GameDriver game;
    SpriteList frames;
    engine::Node* node = nullptr;
    SrcAnimator* anim = nullptr;
};

TEST_F(Animator, APathPlaysTheBuiltInFramesStoredUnderItTwiceASecond) {
    platform::InstallResources(nullptr);  // the store shipped with the program
    engine::Node* holder = engine::Node::Create("holder", &game.Scene().Root());
    // Under an inactive parent the component does not initialise yet, so the path can be set
    // first.
    holder->SetActive(false);
    auto* waiting = engine::Node::Create("waiting", holder)->AddComponent<SrcAnimator>();
    waiting->SetPath("loading");
    holder->SetActive(true);  // the path takes effect as the component initialises
    game.Step();
    ASSERT_EQ(waiting->FrameCount(), 8);
    EXPECT_FLOAT_EQ(waiting->speedTime, 1.f / 16);
    const auto* shown = waiting->GetNode().GetComponent<engine::Image>();
    ASSERT_TRUE(shown && shown->sprite);
    const auto first = shown->sprite;
    // 0.2 seconds is about three frames at 1/16 second each, well short of the full cycle of half
    // a second that would bring the first frame back.
    game.StepSeconds(0.2);
    EXPECT_NE(shown->sprite, first);
}

TEST_F(Animator, ASpeedOfZeroPlaysOneCycleASecond) {
    anim->SetClips(frames);
    EXPECT_EQ(Shown(), 0);  // at once
    EXPECT_FLOAT_EQ(anim->speedTime, 1.f / 8);
    int changes = 0, last = Shown();
    // Eight frames a second over two seconds of steps make about 16 changes; the margin allows for
    // where the steps fall.
    for (int i = 0; i < 120; ++i) {
        game.Step();
        if (Shown() != last) ++changes, last = Shown();
    }
    EXPECT_NEAR(changes, 16, 2);
    // A speed above zero counts frames per second, whatever the length of the clip.
    anim->SetClips(frames, 12);
    EXPECT_FLOAT_EQ(anim->speedTime, 1.f / 12);
}

TEST_F(Animator, AHeldClipRepeatsItsLastFrameAndCompletesOnce) {
    std::vector<int> seen;
    int completions = 0;
    // The false makes the clip hold its last frame. Sixty steps last longer than two runs of its
    // four frames, so a repeated completion would show in the count.
    anim->SetClips(First(4), 10, false).OnComplete([&] {
        ++completions;
        seen.push_back(100 + Shown());  // runs once frame 3 is shown
    });
    int last = -2;
    for (int i = 0; i < 60; ++i) {
        game.Step();
        if (anim->CurrentFrame() != last || Shown() == 3) {
            if (seen.empty() || seen.back() != Shown()) seen.push_back(Shown());
            last = anim->CurrentFrame();
        }
    }
    // 103 is the completion's mark, 100 plus frame 3. It stands before the plain 3 because the
    // action runs inside the step, before the loop looks at the image.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 103, 3}));
    EXPECT_EQ(anim->CurrentFrame(), 3);
    EXPECT_EQ(completions, 1);
}

TEST_F(Animator, AKeptCompletionRunsEveryCycle) {
    int completions = 0;
    // The false keeps the action after it has run; by default it is dropped after one run.
    anim->SetClips(First(4), 8, true).OnComplete([&] { ++completions; }, false);
    game.StepSeconds(2.05);  // four cycles of half a second
    EXPECT_NEAR(completions, 4, 1);
}

TEST_F(Animator, ASecondActionOnAFrameRunsTheFirstNow) {
    std::vector<std::string> calls;
    anim->SetClips(First(4), 8);
    anim->OnEvent(2, [&] { calls.push_back("first"); });
    // A frame holds one action, so the first is not lost but runs at once, before any step; the
    // second waits for frame 2.
    anim->OnEvent(2, [&] { calls.push_back("second"); });
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    game.StepSeconds(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(Animator, WithoutFramesActionsRunAtOnceAfterAWarning) {
    LogCapture log;
    anim->SetClips({});
    int runs = 0;
    // With no frames the end of a cycle would never come, so the action runs inside this call and
    // must not run again later.
    anim->OnComplete([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(log.At(platform::log::Level::Warning),
              (std::vector<std::string>{"frame img length is 0,so this event is happened now"}));
    game.StepSeconds(0.5);
    EXPECT_EQ(runs, 1);
}

TEST_F(Animator, ADecorationWandersAfterEveryCycle) {
    auto* decoration = engine::Node::Create("leaf", &game.Scene().Root())->AddComponent<FadeShow>();
    game.Step();
    decoration->SetClips(First(3));
    const engine::Vec2 start = decoration->GetNode().LocalPosition();
    game.StepSeconds(3);
    EXPECT_NE(decoration->GetNode().LocalPosition(), start);
    const float speed = decoration->GetNode().GetComponent<SrcAnimator>()->speedTime;
    // The wandering picks a new speed between 3 and 19 frames a second; the small margin covers
    // float rounding.
    EXPECT_GE(speed, 1.f / 19 - 1e-6f);
    EXPECT_LE(speed, 1.f / 3 + 1e-6f);
}

// Frames a second apart are shown on time by a loop that rests between them, and a clip that holds its last frame
// lets the loop rest.
TEST_F(Animator, ASlowClipShowsItsFramesOnTimeWhileTheLoopRests) {
    anim->SetClips(First(3), 1, false);
    std::vector<double> shown;
    for (int frame = 0; frame < 3; ++frame) anim->OnEvent(frame, [&] { shown.push_back(game.Clock().RealSeconds()); });
    game.PlayLoop(4);
    // An assertion that stops the test, because the loop below reads these times by index.
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 1; i < shown.size(); ++i) {
        SCOPED_TRACE(i);
        // A frame may come early or late by one step of a sixtieth of a second, but no more.
        EXPECT_GE(shown[i] - shown[i - 1], 1 - 1.0 / 60);
        EXPECT_LE(shown[i] - shown[i - 1], 1 + 1.0 / 60 + 1e-6);
    }
    EXPECT_EQ(Shown(), 2);
    // The clip now holds its last frame, so two seconds of loop may count at most 9, where a loop
    // running at sixty a second would reach about 120.
    EXPECT_LE(game.PlayLoop(2), 2 * 4 + 1);
}

}  // namespace
