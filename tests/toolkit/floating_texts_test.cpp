/*
 * Checks three visual helpers on a running scene: texts that fly up from a shared pool, a node
 * that bobs, and a stick whose knob follows the pointer. The tests step the game and then read
 * positions and colours. The text pool outlasts a single test, so its size is measured relative to
 * the start. The stick tests build on the same fixture and add a stick, a knob and recorded
 * callbacks.
 */
#include "toolkit/floating_texts.h"

#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "support/game_driver.h"
#include "toolkit/move_stick.h"

namespace {

class Effects : public ::testing::Test {
  protected:
    // Without a parent the node goes under the scene root.
    engine::Node* Make(std::string name, engine::Node* parent = nullptr) {
        return engine::Node::Create(std::move(name), parent ? parent : &game.Scene().Root());
    }
    driver::GameDriver game;
};

TEST_F(Effects, FlyingTextsArePooledAndReusedInTheOrderReturned) {
    engine::Node* shape = Make("hit");
    shape->AddComponent<engine::Text>();
    shape->SetActive(false);
    engine::Node* layer = Make("layer");
    auto* fly = Make("unit")->AddComponent<FlyText>();
    fly->textTemplate = shape;
    fly->parent = layer;
    // The pool is shared by the fliers of the whole process, so earlier tests may have left texts
    // in it.
    const size_t pooledBefore = FlyText::Pooled();

    fly->TextFly("-120", engine::Color::Rgb(0xff0000));
    fly->TextFly("-80", engine::Color::Rgb(0xff0000));
    ASSERT_EQ(layer->ChildCount(), 2u);
    engine::Text* first = layer->Child(0)->GetComponent<engine::Text>();
    engine::Text* second = layer->Child(1)->GetComponent<engine::Text>();
    game.StepSeconds(0.5);
    EXPECT_LT(first->color.a, 1);  // fading
    game.StepSeconds(0.4);
    // After 0.9 s in all, both flights are over and their texts are hidden and back in the pool.
    EXPECT_EQ(FlyText::Pooled(), pooledBefore + 2);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_NEAR(first->color.a, 0.001f, 1e-3);

    for (size_t i = 0; i < pooledBefore; ++i) fly->GetHitText();  // older pooled texts of other tests first
    fly->TextFly("+5", engine::Color::Rgb(0x00ff00));
    fly->TextFly("+6", engine::Color::Rgb(0x00ff00));
    EXPECT_EQ(layer->ChildCount(), 2u);  // no new objects
    // The pool hands out the text that was returned first, so the new texts reuse the objects in
    // their old order.
    EXPECT_EQ(first->text, "+5");
    EXPECT_EQ(second->text, "+6");
    // The faded alpha is restored on reuse; otherwise the text would fly almost invisible.
    EXPECT_FLOAT_EQ(first->color.a, 1);

    // This flier has a template but no parent layer, so it makes no text and TextFly must cope
    // with that.
    auto* nowhere = Make("lost")->AddComponent<FlyText>();
    nowhere->textTemplate = shape;
    nowhere->TextFly("x", {});
    EXPECT_EQ(nowhere->GetHitText(), nullptr);
}

TEST_F(Effects, FloatingBobsWithinItsSwingAndRestsWhileDisabled) {
    engine::Node* node = Make("cloud");
    node->anchoredPosition = {0, 100};
    auto* floating = node->AddComponent<Floating>();
    // Only the vertical axis is switched on, so x has to stay at 0 throughout.
    floating->y = true;
    // The starting values lie outside any real position, so the first frame replaces both.
    float low = 1e9, high = -1e9;
    for (int i = 0; i < 60 * 8; ++i) {
        game.Step();
        low = std::min(low, node->anchoredPosition.y);
        high = std::max(high, node->anchoredPosition.y);
        EXPECT_FLOAT_EQ(node->anchoredPosition.x, 0);
    }
    // The swing goes upwards from the starting height: it returns to 100 but does not dip below
    // it, and peaks between 109.5 and 119.01.
    EXPECT_NEAR(low, 100, 0.5);
    EXPECT_GE(high, 109.5);
    EXPECT_LE(high, 119.01);
    node->SetActive(false);
    // Read after the node is switched off; a second of frames must leave it unchanged.
    const float at = node->anchoredPosition.y;
    game.StepSeconds(1);
    EXPECT_FLOAT_EQ(node->anchoredPosition.y, at);
}

class Stick : public Effects {
  protected:
    void SetUp() override {
        stick = Make("stick");
        stick->sizeDelta = {80, 80};
        stick->AddComponent<engine::Image>();
        knob = Make("knob", stick);
        knob->sizeDelta = {20, 20};
        move = stick->AddComponent<MoveStick>();
        move->onDrag = [this](float angle) { angles.push_back(angle); };
        move->onEndDrag = [this] { ++ends; };
        game.Step();
    }
    // Presses the stick's centre, drags to the offset and holds there for a few frames.
    void DragTo(engine::Vec2 offset) {
        const engine::Vec2 c = game.CentreOf(*stick);
        auto& events = game.Engine().Events();
        events.PointerDown(0, c);
        // Five moves, one per frame, make it a drag and not a jump. The pointer stays down so the
        // caller can inspect the knob first.
        for (int i = 1; i <= 5; ++i) {
            events.PointerMove(0, c + offset * (float(i) / 5));
            game.Step();
        }
        game.Step();
    }
    void Release() {
        game.Engine().Events().PointerUp(0, game.CentreOf(*stick));
        game.Step();
    }
    engine::Node* stick = nullptr;
    engine::Node* knob = nullptr;
    MoveStick* move = nullptr;
    std::vector<float> angles;
    int ends = 0;
};

TEST_F(Stick, TheKnobStaysInItsCircleAndReportsTheDirection) {
    // The radius is half of the stick's width of 80.
    EXPECT_FLOAT_EQ(move->GetRadius(), 40);
    const std::tuple<engine::Vec2, engine::Vec2, float> cases[] = {
        {{0, 50}, {0, 40}, 90},
        {{0, -50}, {0, -40}, 270},
        {{-30, 0}, {-30, 0}, 180},
    };
    for (const auto& [drag, placed, angle] : cases) {
        angles.clear();
        DragTo(drag);
        EXPECT_NEAR(knob->LocalPosition().x, placed.x, 0.01) << drag.x << "," << drag.y;
        EXPECT_NEAR(knob->LocalPosition().y, placed.y, 0.01) << drag.x << "," << drag.y;
        // A fatal check, because back() on an empty vector is undefined.
        ASSERT_FALSE(angles.empty());
        EXPECT_NEAR(angles.back(), angle, 0.01);
        Release();
        // Letting go returns the knob to the centre.
        EXPECT_EQ(knob->LocalPosition(), (engine::Vec2{0, 0}));
    }
    EXPECT_EQ(ends, 3);
    move->onCircle = true;
    DragTo({10, 0});
    // With onCircle set, a drag of only 10 also puts the knob on the rim, at 40.
    EXPECT_NEAR(knob->LocalPosition().x, 40, 0.01);
    Release();
}

}  // namespace
