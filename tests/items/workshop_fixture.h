// The equipment workshop played against the sandbox: the shell with the item views over the shipped packages, the
// client's real login and game sessions signed in with a new role, whose bag the test stocks on the server before
// the role enters, and the workshop page opened as the sect hub opens it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "items/workshop/zhu_jian_tai.h"
#include "sandbox.h"
#include "ui/shell_fixture.h"
#include "world/records.h"

class WorkshopTest : public ShellTest {
  protected:
    // The shipped design ids the tests use: the affix stone, a strengthening stone, the quality stone.
    static constexpr int32_t kAffixStone = 9993;
    static constexpr int32_t kStrengthStone = 9998;
    static constexpr int32_t kQualityStone = 9995;
    static constexpr int32_t kGold = 3000;

    WorkshopTest();
    ~WorkshopTest() override;

    // A new account and role; stock edits the role on the server before it enters, and the client then holds it.
    void EnterWith(const std::function<void(sandbox::World&, sandbox::RoleRecord&)>& stock);
    // Adds a piece of a design row of that slot to the role's bag on the server; its uid.
    static int64_t AddPiece(sandbox::World& world, sandbox::RoleRecord& role, int32_t rank, int32_t lv = 10,
                            std::vector<int32_t> kinds = {}, int32_t strength = 0);
    static void AddGoods(sandbox::World& world, sandbox::RoleRecord& role, int32_t itemId, int64_t count);
    // Wears the bag piece at once, on the server.
    static void Wear(sandbox::RoleRecord& role, int64_t uid);

    // The workshop page, opened, and a tab slid in by its door.
    void OpenWorkshop();
    void OpenTab(const std::string& door);
    std::string Page() const;
    std::string Tab(const std::string& tab, const std::string& child = {}) const;
    // Taps the tab's piece slot and picks the listed piece of that uid.
    void Pick(const std::string& tab, int64_t uid);

    // Taps and lets the button's press feedback run out, after which its action runs.
    void Press(const std::string& path);
    // Steps frames until the condition holds, bounded by real time, since the answers come over sockets.
    void Until(const std::function<bool()>& done, const std::string& what);
    void WaitForToast(const std::string& text);
    // The button of the confirmation on top.
    std::string ConfirmButton(const std::string& button);

    // What the server holds: a count by design id, and a piece by uid (worn or in the bag).
    int64_t ServerHeld(int32_t itemId);
    std::optional<LogicSer::Item> ServerPiece(int64_t uid);
    // What the client holds of a design id.
    static int64_t ClientHeld(int32_t itemId);
    // The visible attribute rows of a list of a tab.
    std::vector<std::string> Rows(const std::string& list);

    void Shot(const std::string& name);

    std::optional<sandbox::Sandbox> servers;
    engine::Node* sessions = nullptr;
};
