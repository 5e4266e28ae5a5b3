// The settings page and the second options panel, the mail box and a letter, the world chat on the combat screen,
// the seven login days and the monthly grid, ending on the combat screen with nothing open; then the world boss's
// damage ranking and its reward list by place, opened from the boss's page on the home tab.
#include <functional>
#include <string>

#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

constexpr const char* kHomeTools = "Game/UIManager/Root/uiGroup/Home/";
constexpr const char* kChat = "Game/UIManager/Root/uiGroup/battlePage/ChatList/chatPage/";

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }

// The first node of that name under the shell that shows; none when none does.
engine::Node* Showing(tour::Tour& tour, std::string_view name) {
    engine::Node* found = nullptr;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        for (engine::Node* child : node.Children()) {
            if (found || !child->ActiveSelf()) continue;
            if (child->name == name)
                found = child;
            else
                walk(*child);
        }
    };
    walk(tour.Game().Find("Game/UIManager"));
    return found;
}

// A child of a page that shows. Every frame of a page is named alike, so pages are reached by their node.
engine::Node& PageChild(tour::Tour& tour, std::string_view page, std::string_view child) {
    engine::Node* node = Showing(tour, page);
    if (!node) throw driver::DriverError("the page " + std::string(page) + " does not show");
    engine::Node* found = node->Find(child);
    if (!found) throw driver::DriverError("the page " + std::string(page) + " has no " + std::string(child));
    return *found;
}

void Tap(tour::Tour& tour, engine::Node& node) {
    tour.Game().CheckReachable(node);
    tour.Game().TapAt(tour.Game().CentreOf(node));
    Settle(tour);
}

// The tool bar button of the home tab, found wherever the tab lays it out.
void TapHomeTool(tour::Tour& tour, std::string_view tool) {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Home");
    Settle(tour);
    engine::Node* button = nullptr;
    std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
        for (engine::Node* child : node.Children()) {
            if (button) return;
            if (child->name == tool)
                button = child;
            else
                walk(*child);
        }
    };
    walk(tour.Game().Find(kHomeTools));
    if (!button) throw driver::DriverError("the home tab has no " + std::string(tool));
    Tap(tour, *button);
}

void BackToCombat(tour::Tour& tour) {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Combat");
    Settle(tour);
}

}  // namespace

TOUR_STOP(80, "settings") {
    tour.Game().Tap("Game/UIManager/Root/TopUI/Info02");
    Settle(tour);
    tour.WaitFor([&] { return Showing(tour, "Setting") != nullptr; }, 10, "the settings page");
}

TOUR_STOP(81, "options") {
    Tap(tour, PageChild(tour, "Setting", "Close"));
    // No control opens the second options panel: it is built over the main panels as it would stand.
    engine::Node& group = tour.Game().Find("Game/UIManager/Root/uiGroup");
    tour.Game().Engine().GetTemplates().Build("UI/Home/OptionPage", &group);
    Settle(tour);
}

TOUR_STOP(82, "mail-box") {
    Tap(tour, PageChild(tour, "OptionPage", "close"));
    TapHomeTool(tour, "Tool02");
    tour.WaitFor([&] { return Showing(tour, "MailBoxPage") != nullptr; }, 10, "the mail box");
}

TOUR_STOP(83, "mail-letter") {
    engine::Node& rows = PageChild(tour, "MailBoxPage", "Window/MailBox/Viewport/Content");
    if (rows.Children().empty() || !rows.Children().front()->ActiveSelf())
        throw driver::DriverError("the mail box is empty");
    Tap(tour, *rows.Children().front());
}

TOUR_STOP(84, "chat") {
    Tap(tour, PageChild(tour, "MailPage", "Window/Close"));
    Tap(tour, PageChild(tour, "MailBoxPage", "Window/Close"));
    BackToCombat(tour);
    // The veteran says a word in the world chat, and the line comes back from the chat server.
    tour.Game().Tap(std::string(kChat) + "text");
    Settle(tour);
    engine::Node* window = nullptr;
    for (engine::Node* child : tour.Game().Find("Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf())
            if (engine::Node* input = child->Find("window/input"); input && input->ActiveInHierarchy()) window = child;
    if (!window) throw driver::DriverError("the chat's input window did not open");
    window->Find("window/input")->GetComponent<engine::InputField>()->SetText("各位少侠，光明顶一聚！");
    Tap(tour, *window->Find("window/yesBtn"));
    tour.WaitFor([&] { return tour.Game().TextOf(std::string(kChat) + "view/Viewport/content/row").size() > 0; }, 10,
                 "the chat line");
    tour.Game().StepSeconds(1);
}

TOUR_STOP(85, "sign-in") {
    TapHomeTool(tour, "Tool03");
    tour.WaitFor([&] { return Showing(tour, "SignInPage") != nullptr; }, 10, "the seven login days");
}

TOUR_STOP(86, "sign-in-month") {
    // No control opens the monthly grid: it is shown where it lives, over the seven days.
    PageChild(tour, "SignInPage", "EveryDay").SetActive(true);
    Settle(tour);
}

TOUR_STOP(87, "back-to-combat") {
    Tap(tour, PageChild(tour, "EveryDay", "Close"));
    Tap(tour, PageChild(tour, "SignInPage", "Close"));
    BackToCombat(tour);
}

TOUR_STOP(88, "world-boss-ranking") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Home");
    Settle(tour);
    engine::Node* join = Showing(tour, "Join");
    if (!join) throw driver::DriverError("the home tab shows no way to the world boss");
    Tap(tour, *join);
    tour.WaitFor([&] { return Showing(tour, "WorldBoss") != nullptr; }, 10, "the world boss's page");
    Tap(tour, PageChild(tour, "WorldBoss", "ToolBar/Rank"));
    tour.WaitFor(
        [&] {
            auto* own = PageChild(tour, "RankPage", "MyRank/Title").GetComponent<engine::Text>();
            return own && !own->text.empty();
        },
        10, "the ranking");
    Settle(tour);
}

TOUR_STOP(89, "world-boss-rewards") {
    Tap(tour, PageChild(tour, "RankPage", "Close"));
    Tap(tour, PageChild(tour, "WorldBoss", "ToolBar/RankAward"));
    tour.WaitFor([&] { return Showing(tour, "AwardListPage") != nullptr; }, 10, "the reward list");
    Settle(tour);
}
