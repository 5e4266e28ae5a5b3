// The sect: its grounds, the furnace with its recipes, the treasure pavilion's store and library, the hall with its
// welfare and donation dialogs, and a seat challenged in the hall, its fight and its result, walked by the veteran,
// an elder of the first sect.
#include <string>
#include <string_view>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

// The first node of that name that shows, searched depth first: pages live in frames that all share one name.
engine::Node* Showing(engine::Node& from, std::string_view name) {
    if (!from.ActiveInHierarchy()) return nullptr;
    if (from.name == name) return &from;
    for (engine::Node* child : from.Children())
        if (engine::Node* found = Showing(*child, name)) return found;
    return nullptr;
}

engine::Node& Page(tour::Tour& tour, std::string_view name) {
    engine::Node* found = nullptr;
    tour.WaitFor([&] { return (found = Showing(tour.Game().Find("Game/UIManager"), name)) != nullptr; }, 10,
                 std::string(name) + " to show");
    return *found;
}

void Tap(tour::Tour& tour, engine::Node& page, std::string_view child) {
    engine::Node* target = page.Find(child);
    if (!target) throw driver::DriverError(page.name + " has no " + std::string(child));
    tour.Game().CheckReachable(*target);
    tour.Game().TapAt(tour.Game().CentreOf(*target));
    tour.Game().StepSeconds(0.2);  // the press, then the action
}

// The slide of a page and its input mask.
void Settle(tour::Tour& tour) { tour.Game().StepSeconds(2.2); }

// The button of the tip window on top, when it shows.
engine::Node* WindowButton(tour::Tour& tour, std::string_view button) {
    for (engine::Node* child : tour.Game().Find("Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf())
            if (engine::Node* target = child->Find("window/" + std::string(button));
                target && target->ActiveInHierarchy())
                return target;
    return nullptr;
}

// The tip window on top, its button tapped.
bool TapWindowButton(tour::Tour& tour, std::string_view button) {
    engine::Node* target = WindowButton(tour, button);
    if (!target) return false;
    tour.Game().TapAt(tour.Game().CentreOf(*target));
    tour.Game().StepSeconds(0.5);
    return true;
}

engine::Node& Hub(tour::Tour& tour) { return Page(tour, "shimen"); }

}  // namespace

TOUR_STOP(69, "sect-grounds") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Sect");
    Settle(tour);
    Hub(tour);
}

TOUR_STOP(70, "sect-furnace") {
    Tap(tour, Hub(tour), "bg/liandanlu");
    Settle(tour);
    Page(tour, "DrugPage");
}

TOUR_STOP(71, "sect-furnace-recipes") {
    Tap(tour, Page(tour, "DrugPage"), "danBtn");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(72, "sect-store") {
    engine::Node& furnace = Page(tour, "DrugPage");
    Tap(tour, furnace, "liandanList/page/close");
    Tap(tour, furnace, "back");
    Settle(tour);
    Tap(tour, Hub(tour), "bg/zhenbaoge");
    Settle(tour);
    Tap(tour, Page(tour, "ZhenBaoGe"), "zhenbaoge/materialList1/Viewport/Content/item_0/btn");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(73, "sect-library") {
    engine::Node& pavilion = Page(tour, "ZhenBaoGe");
    tour.Game().TapAt({40, 400});  // beside the buy window: its backdrop closes it
    tour.Game().StepSeconds(0.3);
    Tap(tour, pavilion, "btnList/cangjing");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(74, "sect-hall") {
    Tap(tour, Page(tour, "ZhenBaoGe"), "btnList/back");
    Settle(tour);
    Tap(tour, Hub(tour), "bg/shizunju");
    Settle(tour);
    Page(tour, "MasterHome");
}

TOUR_STOP(75, "sect-welfare") {
    Tap(tour, Page(tour, "MasterHome"), "Welfare");
    Settle(tour);
    Page(tour, "GetWelfare");
}

// Donating is not open yet: the hall's button says so.
TOUR_STOP(76, "sect-donate") {
    Tap(tour, Page(tour, "GetWelfare"), "Close");
    Settle(tour);
    Tap(tour, Page(tour, "MasterHome"), "Donate");
    tour.Game().StepSeconds(0.6);
}

TOUR_STOP(77, "sect-seat-battle") {
    engine::Node& hall = Page(tour, "MasterHome");
    Tap(tour, hall, "Background/Protect01");
    if (!TapWindowButton(tour, "yesBtn")) throw driver::DriverError("the challenge asked nothing");
    Page(tour, "battleInstance");
    // The fight opening, and its death too: a veteran wins a seat in a blow or two.
    tour.Game().StepSeconds(0.1);
}

TOUR_STOP(78, "sect-seat-result") {
    tour.WaitFor([&] { return WindowButton(tour, "confirmBtn") != nullptr; }, 120, "the seat battle's end");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(79, "sect-seat-won-or-lost") {
    if (!TapWindowButton(tour, "confirmBtn")) throw driver::DriverError("the seat battle's result does not show");
    Settle(tour);
    Tap(tour, Page(tour, "MasterHome"), "Return");
    Settle(tour);
    Hub(tour);
}
