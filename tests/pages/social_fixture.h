// The settings, mail, chat, reward and ranking pages played against the sandbox: the shop pages' fixture (the shell,
// the client's real sessions, a new role in the game) with ways to reach a page's children by node and to change
// what the server holds of the role.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "items/shops_fixture.h"
#include "world/records.h"

class SocialTest : public ShopsTest {
  protected:
    // The driver's path of a node, and of a child of it.
    static std::string PathOf(const engine::Node& node, std::string_view child = {});
    static engine::Node& ChildOf(const engine::Node& node, std::string_view child);
    void TapOn(const engine::Node& node, std::string_view child = {});
    std::string TextAt(const engine::Node& node, std::string_view child);
    // Whether that child of the node is shown in the tree, and whether the player sees it now.
    bool ActiveAt(const engine::Node& node, std::string_view child);
    ::testing::AssertionResult ShownAt(const engine::Node& node, std::string_view child);
    // The input window on top: whether one shows, and typing into it and confirming; throws when none shows.
    bool InputWindowOpen();
    void TypeAndConfirm(const std::string& text);
    void ChangeServerRecord(const std::function<void(sandbox::RoleRecord&)>& change);
    // Waits until the game connection has answered everything sent so far.
    void Settled();
};
