// The combat screen and the home tab: the map list, a change of map at the end of a fight, a strip of the fight on
// the new map (units stepping, skills, floating numbers, a death, the last blow, drops flying to the list), the drop
// list, and the reward window of a fast battle, ending on the combat screen with nothing open.
#include <functional>
#include <string>

#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "tour/fight_check.h"
#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace {

constexpr const char* kHome = "Game/UIManager/Root/uiGroup/Home/";
constexpr const char* kBattle = "Game/UIManager/Root/uiGroup/battlePage/";
constexpr const char* kMaps = "Game/UIManager/Root/uiGroup/Home/ScrollView01/Viewport/Content/";

void Settle(tour::Tour& tour) { tour.Game().StepSeconds(0.8); }

std::string At(const char* base, std::string_view child) { return base + std::string(child); }

// The button of the tip window on top.
void TapWindowButton(tour::Tour& tour, std::string_view button) {
    for (engine::Node* child : tour.Game().Find("Game/UIManager").Children())
        if (child->name.rfind("tipPage", 0) == 0 && child->ActiveSelf() && child->Find("window"))
            if (engine::Node* target = child->Find("window/" + std::string(button));
                target && target->ActiveInHierarchy())
                return tour.Game().TapAt(tour.Game().CentreOf(*target));
    throw driver::DriverError("no tip window shows " + std::string(button));
}

// The first open map cell on screen other than the current one.
std::string OtherOpenMap(tour::Tour& tour) {
    engine::Node& content = tour.Game().Find(kMaps);
    for (engine::Node* row : content.Children()) {
        if (!row->ActiveSelf()) continue;
        engine::Node* lock = row->Find("Lock");
        engine::Node* head = row->Find("Head");
        engine::Node* fighting = row->Find("State02");
        if ((lock && lock->ActiveSelf()) || (head && head->ActiveSelf()) || (fighting && fighting->ActiveSelf()))
            continue;
        // A cell is tapped in its middle, which must lie inside the list's window.
        const auto rect = row->WorldRect();
        const float middle = rect.x + rect.w / 2;
        if (middle > 60 && middle < 660) return At(kMaps, row->name);
    }
    throw driver::DriverError("no other open map shows");
}

// Plays on in frames of 1/60 s until the condition holds: a fight replays a round a frame at most, so waiting in
// long frames would stretch it.
void PlayUntil(tour::Tour& tour, const std::function<bool()>& condition, double seconds, std::string_view what) {
    for (double played = 0; !condition(); played += 0.5) {
        if (played > seconds)
            throw driver::DriverError("waited " + std::to_string(seconds) + " s for " + std::string(what));
        tour.Game().StepSeconds(0.5);
    }
}

std::string MapName(tour::Tour& tour) { return tour.Game().TextOf(At(kBattle, "battleField/battleInstance/mapName")); }

}  // namespace

TOUR_STOP(38, "home-maps") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Home");
    Settle(tour);
    tour.WaitUntilShown(At(kHome, "ScrollView01"));
}

TOUR_STOP(39, "map-change-asked") {
    tour.Game().Tap(OtherOpenMap(tour) + "/TouchLayer");
    Settle(tour);
}

TOUR_STOP(40, "map-changed") {
    const std::string before = MapName(tour);
    TapWindowButton(tour, "yesBtn");
    // The change is sent at the end of the fight running, and shown when the server agrees.
    PlayUntil(
        tour, [&] { return MapName(tour) != before; }, 120, "the map change");
    tour.Game().StepSeconds(0.3);
}

TOUR_STOP(41, "combat-steps") {
    tour.Game().Tap("Game/UIManager/Root/MainButtonBar/Combat");
    tour.Game().StepSeconds(1.2);
}

TOUR_STOP(42, "combat-strikes") { tour.Game().StepSeconds(1.5); }

TOUR_STOP(43, "combat-later") { tour.Game().StepSeconds(4.0); }

TOUR_STOP(44, "combat-death") {
    tour.WaitFor([&] { return tour::UnitDying(tour.Game()); }, 60, "a death in the fight");
    tour.Game().Step(4);
}

// The last foe falls, the role alone on its feet.
TOUR_STOP(45, "combat-end") {
    tour.WaitFor([&] { return tour::UnitDying(tour.Game()) && tour::UnitsStanding(tour.Game()) <= 1; }, 90,
                 "the fight's last blow");
    tour.Game().Step(4);
}

TOUR_STOP(46, "drop-list") {
    PlayUntil(
        tour,
        [&] {
            engine::Node& content = tour.Game().Find(At(kBattle, "dropList/list/view/Viewport/Content"));
            for (engine::Node* row : content.Children())
                if (row->ActiveSelf() && row->name.rfind("item_", 0) == 0) return true;
            return false;
        },
        180, "a drop in the list");
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(47, "fast-battle-asked") {
    tour.Game().Tap(At(kBattle, "fastBattle"));
    Settle(tour);
}

// Two hours of the idle reward for a video: the reward window that the idle reward opens too.
TOUR_STOP(48, "fast-battle-reward") {
    TapWindowButton(tour, "yesBtn");
    tour.WaitUntilShown(At(kBattle, "tips/page"), 60);
    tour.Game().StepSeconds(0.5);
}

TOUR_STOP(49, "fast-battle-taken") {
    tour.Game().Tap(At(kBattle, "tips/page/btn"));
    // Past the scatter, on their way to the bar.
    tour.Game().StepSeconds(1.5);
}
