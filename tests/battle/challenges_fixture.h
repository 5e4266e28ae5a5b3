// The challenge pages played against the sandbox: a role in the game with its instance and arena data, the role's
// strength set on both sides to win or lose, the replay run to its end, and the midnight reset.
#pragma once

#include <string>

#include "../items/shops_fixture.h"
#include "battle/challenges/challenge_scenes.h"
#include "world/world.h"

class ChallengesTest : public ShopsTest {
  protected:
    ChallengesTest();
    ~ChallengesTest() override;

    // The role's attributes, in the client state and on the server: far above anything it meets, or far below.
    void MakeRoleStrong();
    void MakeRoleWeak();
    // Runs the scene's replay to its end on the game clock.
    void ReplayToEnd(BattleInstance& scene, double seconds = 30);
    // Moves the clock past the next local midnight and waits for the server's reset to reach the client.
    void PassMidnight();
    // The navigator's open pages and dialogs, and the type name of the page on top ("" with none).
    size_t OpenPages();
    std::string TopPage();
    // A tip window with this text is open.
    bool WindowSays(const std::string& text);

    BattleInstance& InstanceScene();
    // Pages share their frames' names, so the tests reach a page's nodes through the page itself.
    void TapNode(engine::Node& node);
    static std::string TextIn(engine::Node& parent, std::string_view path);
    // The frame's Return of the page.
    void TapReturn(engine::Node& page);
};
