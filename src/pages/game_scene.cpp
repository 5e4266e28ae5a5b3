/*
 * Registers the component types first and then builds the scene under the given root, in a fixed
 * order: the logic and chat sessions, the full-size interface shell, and the login session after
 * the shell stands.
 */
#include "pages/game_scene.h"

#include "battle/components.h"
#include "items/bag/bag_components.h"
#include "items/sect/sect_components.h"
#include "items/skills/skill_components.h"
#include "items/widgets/item_views.h"
#include "items/workshop/workshop_components.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "pages/components.h"
#include "toolkit/components.h"
#include "ui/components.h"
#include "ui/ui_manager.h"

namespace pages {

namespace {

// Anchors at opposite corners with a zero size difference make the node exactly as large as its
// parent, and it follows when the parent is resized.
engine::Node& FullScreen(std::string name, engine::Node& parent) {
    auto* node = engine::Node::Create(std::move(name), &parent);
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {0, 0};
    return *node;
}

}  // namespace

void RegisterGameComponents() {
    toolkit::RegisterComponents();
    ui::RegisterComponents();
    items::RegisterComponents();
    workshop::RegisterComponents();
    skills::RegisterComponents();
    sect::RegisterComponents();
    bag::RegisterComponents();
    battle::RegisterComponents();
    pages::RegisterComponents();
}

engine::Node& OpenGameScene(engine::Node& root) {
    // Comes before the shell is built, since templates refer to components by these names.
    RegisterGameComponents();
    engine::Node& sessions = *engine::Node::Create("Sessions", &root);
    sessions.AddComponent<LogicService>();
    sessions.AddComponent<ChatService>();
    engine::Node& shell = FullScreen("UIManager", root);
    shell.AddComponent<UIManager>();
    // Opened last: the sign-in page, now built, hears when the connection is up.
    sessions.AddComponent<LoginService>();
    return shell;
}

}  // namespace pages
