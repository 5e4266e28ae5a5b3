/*
 * Tests the sprite clip player on a scene node: clips are registered under a key, played at a set
 * speed, and observed through the shown sprite, the node positions and the callbacks. The fixture
 * loads one sprite, places a parent at (10, 20) with the animated node under it, and builds clips
 * by copying that sprite under new names. Tests move time on through the driver's steps.
 */
#include "toolkit/mir_animation.h"

#include <gtest/gtest.h>

#include "engine/engine.h"
#include "support/game_driver.h"

namespace {

class Mir : public ::testing::Test {
  protected:
    void SetUp() override {
        base = game.Engine().GetAssets().LoadSprite("ui_p/handle");
        ASSERT_NE(base, nullptr);
        parent = engine::Node::Create("role", &game.Scene().Root());
        parent->anchoredPosition = {10, 20};
        node = engine::Node::Create("body", parent);
        mir = node->AddComponent<MirAnimation>();
        game.Step();
    }
    SpriteList Clip(const std::string& prefix, int n) {
        SpriteList clip;
        for (int i = 0; i < n; ++i) {
            auto s = std::make_shared<engine::Sprite>(*base);
            // Placement keys are plain names such as "run0", so the suffix proves that the lookup
            // strips it.
            s->name = prefix + std::to_string(i) + "(Clone)";
            clip.push_back(s);
        }
        return clip;
    }
    std::string Shown() { return node->GetComponent<engine::Image>()->sprite->name; }

    driver::GameDriver game;
    std::shared_ptr<engine::Sprite> base;
    engine::Node* parent = nullptr;
    engine::Node* node = nullptr;
    MirAnimation* mir = nullptr;
};

TEST_F(Mir, ClipsArePlacedBySpriteNameWithoutClone) {
    mir->SetFrames("run", Clip("run", 3));
    // The text holds x and y on separate lines and y is negated: 12 and 30 place the node at (12,
    // -30).
    mir->SetPlacement(MirAnimation::ReadPlacement({{"run0", "12\r\n30\r\n"}, {"run1", "5"}}));
    mir->SetPlaySpeed(0.1f, "run");
    EXPECT_EQ(Shown(), "run0");
    EXPECT_EQ(node->anchoredPosition, (engine::Vec2{12, -30}));
    EXPECT_EQ(node->pivot, (engine::Vec2{0, 1}));
    game.StepSeconds(0.25);
    EXPECT_EQ(node->anchoredPosition, (engine::Vec2{0, 0}));  // run1 has no entry: one line only
}

TEST_F(Mir, CompletionsRunOnceOrEveryCycle) {
    mir->SetFrames("attack", Clip("attack", 2)).SetFrames("idle", Clip("idle", 2));
    int once = 0, every = 0;
    mir->OnComplete([&] { ++once; }, "attack");
    mir->SetPlaySpeed(0.1f, "attack");
    // About ten frames of 0.1 s pass, some five cycles of a two-frame clip, yet OnComplete fires
    // once. OnStepComplete below fires on each cycle, hence its expected count near 5.
    game.StepSeconds(1.05);
    EXPECT_EQ(once, 1);
    mir->OnStepComplete([&] { ++every; }, "idle");
    mir->SetPlaySpeed(0.1f, "idle");
    game.StepSeconds(1.05);
    EXPECT_NEAR(every, 5, 1);
    std::vector<int> reported;
    mir->OnFrame([&](int32_t frame) { reported.push_back(frame); });
    game.StepSeconds(0.35);
    ASSERT_GE(reported.size(), 2u);
    EXPECT_NE(reported[0], reported[1]);
}

TEST_F(Mir, AForcedClipHoldsUntilCleared) {
    mir->SetFrames("hit", Clip("hit", 2)).SetFrames("idle", Clip("idle", 2));
    mir->SetPlaySpeed(0.1f, "hit", true);
    // The true above forces "hit", so this unforced request does not replace it.
    mir->SetPlaySpeed(0.1f, "idle");
    EXPECT_EQ(mir->PlayingKey(), "hit");
    mir->SetHorizontalFlipPic(true);
    EXPECT_EQ(parent->localScale, (engine::Vec2{-1, 1}));
    // The flip acts on the parent, not on the animated node: its x scale is negated and its x
    // moves by 50, from 10 to 60. Clear undoes both.
    EXPECT_EQ(parent->anchoredPosition, (engine::Vec2{60, 20}));
    mir->Clear();
    EXPECT_EQ(parent->localScale, (engine::Vec2{1, 1}));
    EXPECT_EQ(parent->anchoredPosition, (engine::Vec2{10, 20}));
    EXPECT_FALSE(mir->HaveKey("hit"));
    // Clear dropped the registered clips as well as the forced hold, so "idle" needs its frames
    // again before it can play.
    mir->SetFrames("idle", Clip("idle", 2)).SetPlaySpeed(0.1f, "idle");
    EXPECT_EQ(mir->PlayingKey(), "idle");
    mir->SetPlaySpeed(0.1f, "missing");
    game.StepSeconds(0.3);  // no clip plays
}

TEST_F(Mir, PlayFrameClampsIntoTheClip) {
    mir->SetFrames("die", Clip("die", 4));
    mir->SetMode(MirAnimation::PlayMode::Set);
    // A clip of four has frames 0 to 3, so -1 shows the first and 4 shows the last.
    mir->PlayFrame("die", -1);
    EXPECT_EQ(Shown(), "die0");
    mir->PlayFrame("die", 4);
    EXPECT_EQ(Shown(), "die3");
    mir->PlayFrame("die", 2);
    EXPECT_EQ(Shown(), "die2");
    // An unknown key leaves the sprite that was showing.
    mir->PlayFrame("unknown", 1);
    EXPECT_EQ(Shown(), "die2");
}

TEST(AnimationValues, VectorsIgnoreTheirFifthValue) {
    EXPECT_EQ((Vector{1, 2, 3, 4, 5}), (Vector{1, 2, 3, 4, 9}));
    EXPECT_NE((Vector{1, 2, 3, 4, 5}), (Vector{1, 2, 3, 5, 5}));
    EXPECT_EQ((VectorDot{0.5f, 0, 0, 0, 1}), (VectorDot{0.5f, 0, 0, 0, 2}));
    // The default matches whatever its own fifth value is, since that value takes no part in
    // equality.
    EXPECT_EQ(Vector::defaultVal, (Vector{0, 0, 0, 0, 7}));
}

}  // namespace
