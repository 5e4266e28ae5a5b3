/*
 * Keeps one walk through the game alive between benchmarks and measures it step by step. Get
 * creates the walk and plays it to the main screen; later stops and tab taps go through Timed,
 * which appends the longest frame logic and the resident memory to the timings and throws if the
 * log reported something unexpected. Count reads the scene trees and the engine's and toolkit's
 * own counters, while Role reads the servers' world. End tears the walk down.
 */
#include "playthrough.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/controls/button.h"
#include "engine/controls/toggle.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"
#include "platform/log.h"
#include "resident.h"
#include "toolkit/event_manager.h"
#include "toolkit/task_helper.h"
#include "world/world.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

// The last stop of the way in: the role stands on the main screen.
constexpr int kMainScreenStop = 37;
// Looked up from the scene's root by Count; a list that is not found there adds nothing to the
// held counts.
constexpr const char* kHeldLists[] = {"Game/UIManager/Root/uiGroup/battlePage/dropList",
                                      "Game/UIManager/Root/uiGroup/battlePage/battleField/battleInstance/buffList"};

// Returns the pointer by reference so that Get can fill it and End can empty it. Being a plain
// pointer, it destroys nothing at process exit: the teardown happens in End.
Playthrough*& Current() {
    static Playthrough* current = nullptr;
    return current;
}

// A held list's share of the counts: its nodes, their components, and the listeners of its controls.
void CountHeld(const engine::Node& node, Counts& counts) {
    ++counts.heldNodes;
    // One for the node itself plus its components, so a node with three components adds 4, in step
    // with the objects count this is subtracted from.
    counts.heldObjects += 1 + node.Components().size();
    for (const auto& component : node.Components()) {
        if (const auto* button = dynamic_cast<const engine::Button*>(component.get()))
            counts.heldListeners += button->onClick.ListenerCount();
        if (const auto* toggle = dynamic_cast<const engine::Toggle*>(component.get()))
            counts.heldListeners += toggle->onValueChanged.ListenerCount();
        if (const auto* trigger = dynamic_cast<const engine::EventTrigger*>(component.get()))
            for (const auto& entry : trigger->entries) counts.heldListeners += entry.callback->ListenerCount();
    }
    for (const engine::Node* child : node.Children()) CountHeld(*child, counts);
}

size_t NodesUnder(const engine::Node& node) {
    size_t count = 1;
    for (const engine::Node* child : node.Children()) count += NodesUnder(*child);
    return count;
}

}  // namespace

Playthrough& Playthrough::Get() {
    if (!Current()) {
        // Stored before the stops are played, so a stop that throws leaves the walk reachable for
        // later calls and for End.
        Current() = new Playthrough();
        Current()->PlayStopsUpTo(kMainScreenStop);
    }
    return *Current();
}

void Playthrough::End() {
    // Emptying the pointer first makes a second End return at once, and a later Get start a new
    // walk.
    Playthrough* walk = std::exchange(Current(), nullptr);
    if (!walk) return;
    walk->tour->Game().TakeUnexpected();  // the benchmarks reported them
    // The game and servers go before the folder they ran on. The error code overload keeps a
    // failed removal from throwing.
    walk->tour.reset();
    std::error_code error;
    fs::remove_all(walk->folder, error);
    delete walk;
}

Playthrough::Playthrough() {
    platform::log::SetConsoleLevel(platform::log::Level::Warning);
    stops = tour::StopRegistry::Global().Ordered();
    // mkdtemp overwrites the six X's in place, so the string holds the real folder name
    // afterwards.
    folder = (fs::temp_directory_path() / "dorvan-bench-walk-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder for the walk");
    residentAtStart = ResidentMegabytes();
    tour = std::make_unique<tour::Tour>(folder);
}

void Playthrough::Timed(const std::string& name, const std::function<void()>& play) {
    auto& engine = tour->Game().Engine();
    // This reading is dropped so that the one taken after the step covers the step alone.
    engine.TakeLongestLogicSeconds();
    play();
    // Recorded before the log is checked, so a step with log problems still has its timing; a step
    // that throws while playing has none.
    timings.push_back({name, engine.TakeLongestLogicSeconds() * 1000, ResidentMegabytes()});
    if (auto problems = tour->Game().TakeUnexpected(); !problems.empty())
        throw std::runtime_error(name + ": the log said: " + problems.front());
}

// The position is kept between calls, and the loop ends at the first stop above the given order,
// so it relies on the stops being sorted. Asking again for an order already reached plays nothing.
void Playthrough::PlayStopsUpTo(int order) {
    // A stop that fails is not played again: the next one starts from where it left the game.
    while (next < stops.size() && stops[next].order <= order) {
        const auto& stop = stops[next++];
        Timed(stop.name, [&] { stop.play(*tour); });
    }
}

void Playthrough::OpenTab(const std::string& tab) {
    Timed("tab " + tab, [&] {
        tour->Game().Tap("Game/UIManager/Root/MainButtonBar/" + tab);
        tour->Game().StepSeconds(0.8);
    });
}

Counts Playthrough::Count() {
    auto& scene = tour->Game().Scene();
    Counts counts;
    counts.nodes = NodesUnder(scene.Root()) + NodesUnder(scene.PersistentRoot()) + NodesUnder(scene.Limbo());
    for (const char* list : kHeldLists)
        if (const engine::Node* held = scene.Root().Find(list)) CountHeld(*held, counts);
    counts.objects = engine::Object::LiveCount();
    counts.tweens = tour->Game().Engine().GetTweens().ActiveCount();
    counts.timers = TaskHelper::PendingTimers();
    counts.busListeners = EventManager::Singleton().ListenerCount();
    counts.eventListeners = engine::LiveEventListeners();
    counts.residentMb = ResidentMegabytes();
    return counts;
}

RoleState Playthrough::Role() {
    RoleState state;
    // Reads the first role in the world. What is absent leaves its figures at zero: a role without
    // a Player still reports its fights, but map 0 and an empty bag.
    tour->Servers().Inspect([&](sandbox::World& world) {
        if (world.Roles().empty()) return;
        const auto& role = *world.Roles().front();
        if (role.MainLine) state.fights = role.MainLine->Fights;
        if (!role.Player) return;
        state.mapId = role.Player->MapId;
        if (role.Player->Package) {
            state.bagPieces = role.Player->Package->EquipList.size();
            state.bagGoods = role.Player->Package->Items.size();
        }
    });
    return state;
}

}  // namespace bench
