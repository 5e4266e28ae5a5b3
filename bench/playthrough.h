// The game as the tour plays it, shared by the long-run benchmarks: the program's own boot and game logic against an
// in-process sandbox on a fresh folder, on a veteran role, walked through the tour's stops in their order. The game
// logic runs in its module, so what the benchmarks count they read from the engine and the toolkit, which the module
// shares, and from the servers' world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tour/stop_registry.h"
#include "tour/tour.h"

namespace bench {

// What a long run must not pile up.
struct Counts {
    size_t nodes = 0;  // under the scene's roots, its limbo included
    // Of those, the lists that grow with what they hold: the combat screen's drop list (a row for each kind of thing
    // dropped on the map) and the role's buff bar (a row for each buff shown at once), each row kept for reuse.
    size_t heldNodes = 0;
    size_t heldObjects = 0;     // their nodes and components
    size_t heldListeners = 0;   // on their buttons, toggles and pointer triggers
    size_t objects = 0;         // nodes, components and every other scene object
    size_t tweens = 0;          // running and just made
    size_t timers = 0;          // the scheduler's
    size_t busListeners = 0;    // on the client state's event bus
    size_t eventListeners = 0;  // on the engine's events: buttons, toggles, scene changes
    double residentMb = 0;
};

// The longest frame logic of one step of the walk, and the resident memory after it.
struct StepTiming {
    std::string name;
    double longestMs = 0;
    double residentMb = 0;
};

// What the servers hold of the role.
struct RoleState {
    int64_t fights = 0;  // main-line fights fought
    int32_t mapId = 0;
    size_t bagPieces = 0;  // equipment
    size_t bagGoods = 0;   // goods and materials
};

class Playthrough {
  public:
    // The walk, started at the first call: the boot, then every stop up to the main screen.
    static Playthrough& Get();
    // Ends the walk, if one was started: the game, then the servers.
    static void End();

    tour::Tour& Tour() { return *tour; }
    // Megabytes resident just before the game and the servers started.
    double ResidentAtStart() const { return residentAtStart; }

    // Plays the stops not yet played whose order is at most the given one; throws what a stop could not do.
    void PlayStopsUpTo(int order);
    // Taps a tab of the main screen's button bar and lets it settle.
    void OpenTab(const std::string& tab);
    // Every step played so far, with the longest frame logic in it.
    const std::vector<StepTiming>& Timings() const { return timings; }

    Counts Count();
    RoleState Role();

  private:
    Playthrough();
    void Timed(const std::string& name, const std::function<void()>& play);

    double residentAtStart = 0;
    std::string folder;
    std::unique_ptr<tour::Tour> tour;
    std::vector<tour::Stop> stops;
    size_t next = 0;
    std::vector<StepTiming> timings;
};

}  // namespace bench
