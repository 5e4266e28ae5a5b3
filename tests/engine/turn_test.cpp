// Turned and mirrored nodes: the turn composes down the tree, undoes itself, catches the pointer where the node is
// drawn, and reaches the window as a turned copy.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

void ExpectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3) << "y";
}

TEST(Turn, ChildrenTurnWithTheirParentAndMapBack) {
    driver::GameDriver game;
    Node* arm = Node::Create("arm", &game.Scene().Root());
    arm->localRotation = 90;
    arm->localScale = {2, 2};
    Node* hand = Node::Create("hand", arm);
    hand->anchoredPosition = {50, 0};
    hand->localRotation = 45;
    ExpectNear(hand->WorldPosition(), {360, 740});  // 50 along x, doubled, turned to point up
    EXPECT_FLOAT_EQ(hand->WorldRotation(), 135);
    for (const Vec2 p : {Vec2{13, -7}, Vec2{-40, 22}, Vec2{0, 0}})
        ExpectNear(hand->WorldToLocal(hand->LocalToWorld(p)), p);

    // Under a mirrored parent a turn goes the other way, as the picture it turns is mirrored too.
    arm->localScale = {-1, 1};
    EXPECT_FLOAT_EQ(hand->WorldRotation(), 45);
    ExpectNear(hand->WorldPosition(), {360, 590});

    // Moving to another parent can keep the turn the node has on screen.
    const Vec2 where = hand->WorldPosition();
    hand->SetParent(&game.Scene().Root(), true);
    EXPECT_FLOAT_EQ(hand->WorldRotation(), 45);
    ExpectNear(hand->WorldPosition(), where);
    EXPECT_FLOAT_EQ(hand->Clone(arm, true)->WorldRotation(), 45);
}

TEST(Turn, ATurnedBarCatchesThePointerWhereItIsDrawn) {
    driver::GameDriver game;
    Node* bar = Node::Create("bar", &game.Scene().Root());
    bar->sizeDelta = {200, 20};
    bar->localRotation = 90;
    bar->AddComponent<Image>()->color = Color::Rgb(0xff0000);
    game.Step();

    EXPECT_EQ(game.Engine().Events().Raycast({360, 720}), bar);      // along the turned bar
    EXPECT_EQ(game.Engine().Events().Raycast({440, 640}), nullptr);  // where it lay before the turn

    const auto& commands = game.Engine().GetRenderer().LastFrame().commands;
    ASSERT_EQ(std::count_if(commands.begin(), commands.end(), [](const DrawCommand& c) { return c.angle == -90; }), 1);
    const SDL_Color along = game.Surface().PixelAt(360, 1280 - 720);
    EXPECT_EQ(along.r, 255);
    EXPECT_EQ(along.g, 0);
    const SDL_Color aside = game.Surface().PixelAt(440, 1280 - 640);
    EXPECT_NE(aside.g, 0);
}

TEST(Turn, TheDriverPressesATurnedButtonWhereItShows) {
    driver::GameDriver game;
    Node* lever = Node::Create("lever", &game.Scene().Root());
    lever->pivot = {0, 0.5f};  // turned about its left end, its middle moves
    lever->sizeDelta = {300, 40};
    lever->localRotation = -90;
    lever->AddComponent<Image>();
    int clicks = 0;
    lever->AddComponent<Button>()->onClick.AddListener([&] { ++clicks; });
    game.Tap("lever");
    EXPECT_EQ(clicks, 1);
}

}  // namespace
