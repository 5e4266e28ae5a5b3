// The small world types the helpers use: camera views, ray casts, cells, clip events and bodies.
#include <gtest/gtest.h>

#include "engine/scene/colliders.h"
#include "engine/scene/effects.h"
#include "engine/scene/tilemap.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

TEST(Camera, SeesTheCanvasAndNothingBehindIt) {
    Camera camera;
    EXPECT_TRUE(camera.InView({360, 640, 0}));
    EXPECT_FALSE(camera.InView({360, 640, -20}));  // behind the camera
    EXPECT_FALSE(camera.InView({-10, 640, 0}));
    const Vec3 screen = camera.WorldToScreen({100, 200, 0});
    // The round trip is compared exactly, depth included.
    EXPECT_EQ(camera.ScreenToWorld(screen), (Vec3{100, 200, 0}));
}

TEST(World, RaysHitTheNearestTaggedBoxAndCellsHaveCentres) {
    driver::GameDriver game;
    Node* ground = Node::Create("ground", &game.Scene().Root());
    ground->anchorMin = ground->anchorMax = ground->pivot = {0, 0};
    auto* floor = ground->AddComponent<BoxCollider>();
    floor->size = {1000, 1000, 2};
    // The box is 2 deep around z = 5, so it spans 4 to 6. A ray rising from z = -10 enters it at
    // 4, and one going the other way misses.
    floor->center = {0, 0, 5};
    floor->tag = "Ground";
    const auto hit = Raycast({10, 10, -10}, {0, 0, 1});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->tag, "Ground");
    EXPECT_FLOAT_EQ(hit->point.z, 4);
    EXPECT_FALSE(Raycast({10, 10, -10}, {0, 0, -1}));
    auto* map = ground->AddComponent<Tilemap>();
    // Cells are 64 wide and measured to their middle: 1.5 × 64 = 96 and 2.5 × 64 = 160.
    EXPECT_EQ(map->CellCenterWorld(1, 2, 0), (Vec3{96, 160, 0}));
}

TEST(World, ClipsRaiseTheirEventsOnceAndBodiesFollowForces) {
    driver::GameDriver game;
    Node* unit = Node::Create("unit", &game.Scene().Root());
    auto* player = unit->AddComponent<ClipPlayer>();
    std::vector<std::string> events;
    player->onEvent = [&](const std::string& e) { events.push_back(e); };
    // A clip of half a second that does not loop. The test runs for twice that long, so a repeated
    // event would show in the list.
    player->Play({0.5, false, {{0.1, "hit"}, {0.4, "end"}}});
    auto* body = unit->AddComponent<Body2D>();
    // The force acts for a single frame and is then cleared: 60 × 1/60 gives a velocity of 1. Were
    // it kept for the whole second, the velocity would approach 60.
    body->AddForce({60, 0});
    game.StepSeconds(1);
    EXPECT_EQ(events, (std::vector<std::string>{"hit", "end"}));
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NEAR(body->velocity.x, 1, 1e-3);  // one frame of 60 units of force on a mass of 1
}

}  // namespace
