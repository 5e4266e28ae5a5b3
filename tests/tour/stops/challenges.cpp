// The challenge modes from the home tab: the endless tower and a floor fought, the world boss and a try at it, each
// page and its replay from the opening through the first blows (and on the tower a death before the last) to the
// result, back on the main screen; then the arena through the sect's grounds, joined, with the match the server
// pushes replayed from its opening through a blow returned to its result, whose one death ends it, and the main screen
// again at the end.
#include <functional>
#include <string>

#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tour/fight_check.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

constexpr const char* kRoot = "Game/UIManager/Root";

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(2.2); }

// The first shown node below the root that is named so and passes the test, depth first.
engine::Node* FindShown(engine::Node& under, std::string_view name, const std::function<bool(engine::Node&)>& test) {
    for (engine::Node* child : under.Children()) {
        if (!child->ActiveInHierarchy()) continue;
        if (child->name == name && (!test || test(*child))) return child;
        if (engine::Node* found = FindShown(*child, name, test)) return found;
    }
    return nullptr;
}

engine::Node& Shown(tour::Tour& tour, std::string_view name, const std::function<bool(engine::Node&)>& test = {}) {
    engine::Node* found = FindShown(tour.Game().Find(kRoot), name, test);
    if (!found) throw driver::DriverError("nothing named " + std::string(name) + " shows");
    return *found;
}

bool HasShown(tour::Tour& tour, std::string_view name) { return FindShown(tour.Game().Find(kRoot), name, {}); }

void TapNode(tour::Tour& tour, engine::Node& node) {
    tour.Game().CheckReachable(node);
    tour.Game().TapAt(tour.Game().CentreOf(node));
}

// A child of a shown page, tapped.
void TapChild(tour::Tour& tour, std::string_view page, std::string_view path) {
    engine::Node* child = Shown(tour, page).Find(path);
    if (!child) throw driver::DriverError(std::string(page) + " has no " + std::string(path));
    TapNode(tour, *child);
}

// The button of the tip window on top.
engine::Node* WindowButton(tour::Tour& tour, std::string_view button) {
    for (engine::Node* child : tour.Game().Find("Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf() && child->Find("window"))
            if (engine::Node* target = child->Find("window/" + std::string(button));
                target && target->ActiveInHierarchy())
                return target;
    return nullptr;
}

void TapWindowButton(tour::Tour& tour, std::string_view button) {
    engine::Node* target = WindowButton(tour, button);
    if (!target) throw driver::DriverError("no tip window shows " + std::string(button));
    tour.Game().TapAt(tour.Game().CentreOf(*target));
    tour.Game().StepSeconds(0.5);
}

// The Return of the page's frame.
void TapReturn(tour::Tour& tour, std::string_view page) {
    engine::Node& node = Shown(tour, page);
    engine::Node* back = node.Parent() ? node.Parent()->Find("Return") : nullptr;
    if (!back) throw driver::DriverError(std::string(page) + " has no Return");
    TapNode(tour, *back);
    Settle(tour);
}

// The first blows of a fight, their texts on their way up.
void FirstStrikes(tour::Tour& tour, std::string_view what) {
    tour.WaitFor([&] { return tour::HitTextsFly(tour.Game()); }, 30, what);
    tour.Game().StepSeconds(0.2);
}

}  // namespace

TOUR_STOP(90, "tower") {
    // The world boss's reward list is left open over its page, with the home tab below.
    if (HasShown(tour, "AwardListPage")) {
        TapChild(tour, "AwardListPage", "Close");
        Settle(tour);
        TapReturn(tour, "WorldBoss");
    }
    TapNode(tour, tour.Game().Find(std::string(kRoot) + "/MainButtonBar/Home"));
    Settle(tour);
    TapNode(tour, *Shown(tour, "Home").Find("ToolBar/Tool01"));
    Settle(tour);
}

TOUR_STOP(91, "tower-battle") {
    // The role's own floor: neither passed nor locked.
    engine::Node* floor = FindShown(Shown(tour, "Tower"), "TouchLayer", [](engine::Node& touch) {
        engine::Node* cell = touch.Parent();
        engine::Node* lock = cell ? cell->Find("Lock") : nullptr;
        engine::Node* pass = cell ? cell->Find("Pass") : nullptr;
        return lock && pass && !lock->ActiveSelf() && !pass->ActiveSelf();
    });
    if (!floor) throw driver::DriverError("the role's floor does not show");
    TapNode(tour, *floor);
    tour.Game().StepSeconds(0.5);
    TapWindowButton(tour, "yesBtn");
    tour.WaitFor([&] { return HasShown(tour, "TowerBattle"); }, 30, "the tower's battle");
    tour.Game().StepSeconds(0.3);
}

TOUR_STOP(92, "tower-strikes") { FirstStrikes(tour, "the tower's first blow"); }

TOUR_STOP(93, "tower-death") {
    tour.WaitFor([&] { return tour::UnitDying(tour.Game()); }, 60, "a death on the tower's floor");
    tour.Game().Step(4);
}

TOUR_STOP(94, "tower-result") {
    tour.WaitFor([&] { return WindowButton(tour, "confirmBtn") != nullptr; }, 120, "the tower's result");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(95, "world-boss") {
    TapWindowButton(tour, "confirmBtn");
    Settle(tour);
    TapReturn(tour, "Tower");
    TapNode(tour, Shown(tour, "Join"));
    Settle(tour);
}

TOUR_STOP(96, "world-boss-battle") {
    TapNode(tour, *Shown(tour, "WorldBoss").Find("StartBattle"));
    tour.WaitFor([&] { return HasShown(tour, "InstanceBattle"); }, 30, "the world boss's battle");
    tour.Game().StepSeconds(0.3);
}

TOUR_STOP(97, "world-boss-strikes") { FirstStrikes(tour, "the world boss's first blow"); }

TOUR_STOP(98, "world-boss-result") {
    tour.WaitFor([&] { return WindowButton(tour, "confirmBtn") != nullptr; }, 120, "the world boss's result");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(99, "challenges-done") {
    TapWindowButton(tour, "confirmBtn");
    Settle(tour);
    TapReturn(tour, "WorldBoss");
    TapNode(tour, tour.Game().Find(std::string(kRoot) + "/MainButtonBar/Combat"));
    Settle(tour);
}

TOUR_STOP(100, "arena") {
    TapNode(tour, tour.Game().Find(std::string(kRoot) + "/MainButtonBar/Sect"));
    Settle(tour);
    TapChild(tour, "shimen", "bg/yanwuchang");
    Settle(tour);
    TapChild(tour, "YanWuChange", "list/Viewport/Content/single");
    tour.Game().StepSeconds(0.5);
    engine::Node& single = Shown(tour, "singleArena");
    TapChild(tour, "singleArena", "startBtn");
    tour.WaitFor([&] { return single.Find("wait")->ActiveSelf(); }, 10, "the arena's queue");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(101, "arena-battle") {
    // The server matches the player a few seconds after joining and pushes the fight.
    tour.WaitFor([&] { return HasShown(tour, "InstanceBattle"); }, 30, "the arena's match");
    tour.Game().StepSeconds(0.3);
}

TOUR_STOP(102, "arena-strikes") {
    // Both fighters wear gear that returns a share of the blows they take: the picture shows one coming back.
    tour.WaitFor([&] { return tour::HitTextFlies(tour.Game(), "反弹"); }, 30, "a blow returned in the arena");
    tour.Game().StepSeconds(0.2);
}

TOUR_STOP(103, "arena-result") {
    tour.WaitFor([&] { return WindowButton(tour, "confirmBtn") != nullptr; }, 120, "the arena's result");
    // The toast that the match ended the queue flies off the result's line first.
    tour.Game().StepSeconds(3);
}

TOUR_STOP(104, "arena-done") {
    TapWindowButton(tour, "confirmBtn");
    Settle(tour);
    TapChild(tour, "singleArena", "close");
    tour.Game().StepSeconds(0.5);
    TapChild(tour, "YanWuChange", "list/Viewport/Content/back");
    Settle(tour);
    TapNode(tour, tour.Game().Find(std::string(kRoot) + "/MainButtonBar/Combat"));
    Settle(tour);
}
