/*
 * Checks the movement and tween helpers, first as plain calculations and then on live nodes. The
 * calculation tests compare points, angles and clip events with worked values. The tween tests
 * start an animation on a text, scrollbar or node, step the game driver past or partway through
 * its duration, and read the result from the same object. Stepping a little beyond the duration,
 * such as 0.6 s for a 0.5 s tween, makes sure the last frame has been applied.
 */
#include "toolkit/motion_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "engine/controls/image.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/tween/tweens.h"
#include "support/game_driver.h"

namespace {

using engine::Vec2;

void ExpectNear(Vec2 a, Vec2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-3);
    EXPECT_NEAR(a.y, b.y, 1e-3);
}

TEST(Motion, ArcsAndCurvesMeetTheirEnds) {
    ExpectNear(UtilsExtend::Parabola({0, 0}, {100, 50}, 40, 0), {0, 0});
    ExpectNear(UtilsExtend::Parabola({0, 0}, {100, 50}, 40, 1), {100, 50});
    // The values fit an arc of 4 * 40 * t * (1 - t) added to the straight line's height: 25 + 40 =
    // 65 at t = 0.5, and 0 - 120 at t = 1.5 below.
    ExpectNear(UtilsExtend::Parabola({0, 0}, {100, 50}, 40, 0.5f), {50, 65});
    ExpectNear(UtilsExtend::Parabola({0, 0}, {100, 0}, 40, 1.5f), {100, -120});  // x clamped, the arc not
    // The middle argument is the control point: at t = 0.5 the weights are 0.25, 0.5 and 0.25,
    // giving x = 5 + 5 and y = 10.
    ExpectNear(UtilsExtend::CalculateCubicBezierPoint(0.5f, {0, 0}, {10, 20}, {20, 0}), {10, 10});

    EXPECT_TRUE(UtilsExtend::DrawCurve({0, 0}, {10, 10}, 0).empty());
    // A single point is the end of the curve, not its start, so a path always finishes on its
    // target.
    const auto one = UtilsExtend::DrawCurve({3, 4}, {300, 400}, 1);
    ASSERT_EQ(one.size(), 1u);
    ExpectNear(one[0], {300, 400});
    const auto flight = UtilsExtend::DrawCurve({0, 100}, {200, 300}, 150);
    ASSERT_EQ(flight.size(), 150u);
    ExpectNear(flight.back(), {200, 300});
    // The bend's height lies between 0.1 and 0.5 of the summed heights: the middle point shows which.
    const float middleY = flight[74].y;
    EXPECT_GT(middleY, 0.25f * 100 + 0.5f * 0.1f * 400 + 0.25f * 300 - 1);
    EXPECT_LT(middleY, 0.25f * 100 + 0.5f * 0.5f * 400 + 0.25f * 300 + 1);
}

TEST(Motion, NeighboursAndAngles) {
    using P = UtilsExtend::GridPoint;
    // The vector comparison fixes the order of the neighbours as well as the set, so reordering
    // them fails here.
    EXPECT_EQ(UtilsExtend::EightRound(P{0, 0}, 1),
              (std::vector<P>{{0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}, {-1, 1}, {-1, -1}, {-1, 0}}));
    const auto floats = UtilsExtend::EightRound(Vec2{0.5f, 0}, 2);
    // The fifth neighbour is the (1, 1) offset scaled by the distance 2: (0.5 + 2, 0 + 2).
    ExpectNear(floats[4], {2.5f, 2});
    EXPECT_NEAR(UtilsExtend::AngleByVector({0, 0}, {0, 1}), 90, 1e-4);
    EXPECT_NEAR(UtilsExtend::AngleByVector({0, 0}, {-1, 0}), 180, 1e-4);
    // The angle is in degrees from the x axis and is signed: the direction (1, -1) gives -45, not
    // 315.
    EXPECT_NEAR(UtilsExtend::AngleByVector({1, 1}, {2, 0}), -45, 1e-4);
}

class Tweened : public ::testing::Test {
  protected:
    engine::Node* Make(std::string name) { return engine::Node::Create(std::move(name), &game.Scene().Root()); }
    driver::GameDriver game;
};

TEST_F(Tweened, NumbersCountUpGroupedFromWhatTheTextShows) {
    auto* text = Make("power")->AddComponent<engine::Text>();
    text->text = "1,200";
    UtilsExtend::NumTo(*text, int64_t{1500}, 1);
    game.StepSeconds(0.5);
    // Every value from 1,200 to 1,500 has its comma at index 1. It is cut out because stoll would
    // stop there and return 1.
    const int64_t halfway = std::stoll(text->text.substr(0, 1) + text->text.substr(2));
    EXPECT_GT(halfway, 1200);
    EXPECT_LT(halfway, 1500);
    game.StepSeconds(0.6);
    EXPECT_EQ(text->text, "1,500");

    text->text = "满级";
    UtilsExtend::NumTo(*text, int64_t{2000}, 0.2f);
    game.Step();
    EXPECT_LT(std::stoll(text->text.empty() ? "0" : text->text), 2000);  // counts from 0
    game.StepSeconds(0.3);
    EXPECT_EQ(text->text, "2,000");

    text->text = "2.5";
    UtilsExtend::NumTo(*text, 4.25, 0.2f);
    game.StepSeconds(0.3);
    EXPECT_EQ(text->text, "4.25");
    text->text = "x";
    // Text that is no number is an error for a floating-point target, while the integer count
    // above starts from 0.
    EXPECT_THROW(UtilsExtend::NumTo(*text, 1.0, 1), std::invalid_argument);

    // A float counts in its own precision: no digit past the seventh, on the way or at the end.
    text->text = "1";
    UtilsExtend::NumTo(*text, 2.3f, 1);
    std::string longest;
    for (int frame = 0; frame < 70; ++frame) {
        game.Step();
        if (text->text.size() > longest.size()) longest = text->text;
    }
    EXPECT_LE(std::count_if(longest.begin(), longest.end(), ::isdigit), 7) << longest;
    EXPECT_EQ(text->text, "2.3");
    text->text = "1";
    // Widening the float 2.3 keeps its rounding error, and the double count shows fifteen
    // significant digits, enough to make it visible.
    UtilsExtend::NumTo(*text, double(2.3f), 0.2f);
    game.StepSeconds(0.3);
    EXPECT_EQ(text->text, "2.29999995231628");

    UtilsExtend::NumTo(*text, int64_t{12345}, 0);  // no time: the end at the next frame
    game.Step();
    EXPECT_EQ(text->text, "12,345");
}

TEST_F(Tweened, BarsRunTheirSizeOrTheirHandlesFill) {
    engine::Node* node = Make("hp");
    auto* bar = node->AddComponent<engine::Scrollbar>();
    engine::Node* handle = engine::Node::Create("Handle", node);
    auto* image = handle->AddComponent<engine::Image>();
    bar->handleRect = handle;
    bar->SetSize(0.2f);
    UtilsExtend::SizeTo(*bar, 0.8f, 0.5f);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->Size(), 0.8f);

    image->type = engine::Image::Type::Filled;
    image->fillAmount = 1;
    // With a filled handle image the tween runs fillAmount, and the bar's own size goes to 1 at
    // once and stays there.
    UtilsExtend::SizeTo(*bar, 0.3f, 0.5f);
    EXPECT_FLOAT_EQ(bar->Size(), 1);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount, 0.3f);
    EXPECT_FLOAT_EQ(bar->Size(), 1);

    // Stopping the bar's tweens stops either kind.
    UtilsExtend::SizeTo(*bar, 0.9f, 0.5f);
    game.StepSeconds(0.1);
    const float stopped = image->fillAmount;
    EXPECT_GT(stopped, 0.3f);
    // The count of 1 shows that the tween belongs to the bar even though it changes the image.
    EXPECT_EQ(engine::KillTweens(*bar), 1);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(image->fillAmount, stopped);
    image->type = engine::Image::Type::Simple;
    // With the image no longer filled the tween targets the size again. It is killed before any
    // frame runs, so the size stays at 1.
    UtilsExtend::SizeTo(*bar, 0.5f, 0.5f);
    EXPECT_EQ(engine::KillTweens(*bar), 1);
    game.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(bar->Size(), 1);
}

TEST_F(Tweened, AWaitEndsAfterItsTimeOrNotAtAllWhenKilled) {
    engine::Node* furnace = Make("furnace");
    int done = 0;
    UtilsExtend::WaitForSeconds(*furnace, 1).OnComplete([&] { ++done; });
    game.StepSeconds(0.9);
    EXPECT_EQ(done, 0);
    game.StepSeconds(0.2);
    EXPECT_EQ(done, 1);
    UtilsExtend::WaitForSeconds(*furnace, 1).OnComplete([&] { ++done; });
    // Killing the wait drops its completion callback too: done stays at 1 even after 2 s.
    engine::KillTweens(*furnace);
    game.StepSeconds(2);
    EXPECT_EQ(done, 1);
}

TEST_F(Tweened, AParabolaFlightLandsExactly) {
    engine::Node* coin = Make("coin");
    coin->sizeDelta = {10, 10};
    const Vec2 start = coin->WorldPosition();
    const Vec2 end = start + Vec2{200, 0};
    float highest = start.y;
    UtilsExtend::DoParabola(*coin, end, 1).OnUpdate([&] { highest = std::max(highest, coin->WorldPosition().y); });
    game.StepSeconds(1.1);
    ExpectNear(coin->WorldPosition(), end);
    // The flight is 200 wide and peaks 100 above the start. The height is sampled at updates,
    // which may just miss the peak, hence the tolerance.
    EXPECT_NEAR(highest, start.y + 100, 2);
}

}  // namespace

namespace {

TEST(Motion, ClipEventsAreAddedOrReplaceOneAtTheSameTime) {
    engine::AnimationClip clip{2, false, {{1, "hit"}}};
    EXPECT_FALSE(UtilsExtend::AddClipsEvent(clip, "", 0.5f));
    // The position is a fraction of the clip's length: 0.25 of 2 s is 0.5 s. The later 0.5 falls
    // at 1 s, where "hit" already sits, and replaces it.
    const auto added = UtilsExtend::AddClipsEvent(clip, "shake", 0.25f);
    ASSERT_TRUE(added);
    EXPECT_EQ(added->time, 0.5);
    const auto replaced = UtilsExtend::AddClipsEvent(clip, "land", 0.5f);
    ASSERT_TRUE(replaced);
    ASSERT_EQ(clip.events.size(), 2u);
    EXPECT_EQ(clip.events[0].name, "land");  // the event at 1 s of a 2 s clip
    // New events are appended, not sorted by time: "shake" at 0.5 s comes after "land" at 1 s.
    EXPECT_EQ(clip.events[1].name, "shake");
    engine::AnimationClip bare{2, false, {}};
    // A clip that has no events yet is refused and left unchanged.
    EXPECT_FALSE(UtilsExtend::AddClipsEvent(bare, "shake", 0.5f));
    EXPECT_TRUE(bare.events.empty());
}

TEST(Motion, TheFirstEffectThatHasPlayedGivesThePlayTime) {
    driver::GameDriver game;
    engine::Node* burst = engine::Node::Create("burst", &game.Scene().Root());
    // 1000 ms is the fallback, returned here with no effect under the node and again below once
    // the only played effect is stopped.
    EXPECT_EQ(UtilsExtend::GetParticleSystemPlayLongMills(*burst), 1000);
    auto* idle = engine::Node::Create("idle", burst)->AddComponent<engine::ParticleEffect>();
    auto* sparks = engine::Node::Create("sparks", burst)->AddComponent<engine::ParticleEffect>();
    sparks->Play();
    game.StepSeconds(0.5);
    EXPECT_EQ(idle->Time(), 0);
    // The first child has a time of 0 and is passed over, so the half second played by the second
    // one is reported.
    EXPECT_NEAR(double(UtilsExtend::GetParticleSystemPlayLongMills(*burst)), 500, 20);
    sparks->Stop();
    EXPECT_EQ(UtilsExtend::GetParticleSystemPlayLongMills(*burst), 1000);
}

}  // namespace
