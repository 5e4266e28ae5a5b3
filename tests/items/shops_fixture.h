// The shop and chest pages played against the sandbox: the shell over the shipped packages, the client's real
// login and game sessions, a new role in the game, and the role's state as the game server holds it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "item_views_fixture.h"
#include "sandbox.h"

class ShopsTest : public ItemViewsTest {
  protected:
    ShopsTest();
    ~ShopsTest() override;

    // Opens the page of that type through the navigator; Settle steps past its slide.
    engine::Node& Open(PageType type);
    // The role as the server holds it now, and the account's advert counters there.
    Shared<LogicSer::GamePlayer> ServerRole();
    LogicSer::AdTimesInfo ServerAds();
    void ChangeServerRole(const std::function<void(LogicSer::GamePlayer&)>& change);
    void ChangeServerAds(const std::function<void(LogicSer::AdTimesInfo&)>& change);
    // Held in the client state and on the server: gold, diamonds, and the count of a goods id.
    static int64_t Held(int32_t itemId);
    int64_t ServerHeld(int32_t itemId);

    // The tip window on top, its text and a button of it ("yes", "no", "ok").
    std::string TopWindowText();
    void TapWindow(std::string_view button);
    // Runs frames until the tip window on top shows the text.
    void AwaitWindow(std::string_view text);
    // The texts of the toasts on screen now.
    std::vector<std::string> Toasts();
    // Runs frames without moving the clock until the condition holds: the servers answer in real time, and the
    // game's timers must not run while they do. Throws after ten seconds of real time.
    void Pump(const std::function<bool()>& condition, std::string_view what);

    std::optional<sandbox::Sandbox> servers;
    engine::Node* sessions = nullptr;
    int64_t roleUid = 0;
};
