// The sect's pages played against the sandbox: the workshop's way in (a new role, stocked on the server before it
// enters), with every system open, the sect's components, and the hub built as the main screen builds it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "workshop_fixture.h"

class SectTest : public WorkshopTest {
  protected:
    static constexpr int32_t kDiamond = 3001;

    SectTest();
    ~SectTest() override;

    // Enters with every system open, in the sect (0 for none) at the rank; more stocks the role further.
    void EnterInSect(int32_t sectId, LogicSer::MenPaiPersonType rank = LogicSer::MenPaiPersonType::GuilderMenTu,
                     const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& more = {});
    // The hub, built under the shell's panels and shown; its path and a child's.
    engine::Node& Hub();
    std::string HubPath(const std::string& child = {});
    // Shows the hub again, as its tab does after another tab: it is hidden and shown.
    void ShowHubAgain();
    // Opens a secondary page or dialog as its door does and steps past the slide; its path.
    std::string OpenPage(PageType type, bool dialog = false);

    // Waits for the server's refusal with this text, which shows in red.
    void WaitForRefusal(const std::string& text);
    // The text of the tip window on top.
    std::string TopWindowText();
    // Every text shown under the node at the path, in the order of the tree, those without a character left out.
    std::vector<std::string> ShownTexts(const std::string& path);
    // The role as the server holds it now.
    Shared<LogicSer::GamePlayer> ServerRole();
    void ChangeServerRole(const std::function<void(LogicSer::GamePlayer&)>& change);
    engine::Node* hub = nullptr;
};
