// The settings page and the second options panel, the mail box and a letter, the world chat on the combat screen,
// the seven login days and the monthly grid, ending on the combat screen with nothing open.
#include <functional>
#include <string>

#include "engine/controls/toggle.h"
#include "engine/scene/node.h"
#include "engine/templates/templates.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

constexpr const char* kHomeTools = "Game/UIManager/Root/uiGroup/Home/";

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }

std::string PathOf(const engine::Node& node) {
    std::string path;
    for (const engine::Node* at = &node; at && at->Parent(); at = at->Parent())
        path = at->name + (path.empty() ? "" : "/") + path;
    return path;
}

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

std::string PageChild(tour::Tour& tour, std::string_view page, std::string_view child) {
    engine::Node* node = Showing(tour, page);
    if (!node) throw driver::DriverError("the page " + std::string(page) + " does not show");
    return PathOf(*node) + "/" + std::string(child);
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
    tour.Game().Tap(PathOf(*button));
    Settle(tour);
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
    tour.Game().Tap(PageChild(tour, "Setting", "Close"));
    Settle(tour);
    // No control opens the second options panel: it is built over the main panels as it would stand.
    engine::Node& group = tour.Game().Find("Game/UIManager/Root/uiGroup");
    tour.Game().Engine().GetTemplates().Build("UI/Home/OptionPage", &group);
    Settle(tour);
}

TOUR_STOP(82, "mail-box") {
    tour.Game().Tap(PageChild(tour, "OptionPage", "close"));
    Settle(tour);
    TapHomeTool(tour, "Tool02");
    tour.WaitFor([&] { return Showing(tour, "MailBoxPage") != nullptr; }, 10, "the mail box");
}

TOUR_STOP(83, "mail-letter") {
    engine::Node& rows = tour.Game().Find(PageChild(tour, "MailBoxPage", "Window/MailBox/Viewport/Content"));
    if (rows.Children().empty()) throw driver::DriverError("the mail box is empty");
    tour.Game().Tap(PathOf(*rows.Children().front()));
    Settle(tour);
}

TOUR_STOP(84, "chat") {
    tour.Game().Tap(PageChild(tour, "MailPage", "Window/Close"));
    Settle(tour);
    tour.Game().Tap(PageChild(tour, "MailBoxPage", "Window/Close"));
    Settle(tour);
    BackToCombat(tour);
    tour.Game().StepSeconds(2);
}

TOUR_STOP(85, "sign-in") {
    TapHomeTool(tour, "Tool03");
    tour.WaitFor([&] { return Showing(tour, "SignInPage") != nullptr; }, 10, "the seven login days");
}

TOUR_STOP(86, "sign-in-month") {
    // No control opens the monthly grid: it is shown where it lives, over the seven days.
    tour.Game().Find(PageChild(tour, "SignInPage", "EveryDay")).SetActive(true);
    Settle(tour);
}

TOUR_STOP(87, "back-to-combat") {
    tour.Game().Tap(PageChild(tour, "EveryDay", "Close"));
    Settle(tour);
    tour.Game().Tap(PageChild(tour, "SignInPage", "Close"));
    Settle(tour);
    BackToCombat(tour);
}
