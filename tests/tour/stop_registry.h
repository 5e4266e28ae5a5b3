// The stops of the tour, each a screen the player reaches, registered by the file of its feature:
//
//   TOUR_STOP(30, "sign-in") {
//       tour.Game().Type("loginNode/account", "player1");
//       tour.WaitUntilShown("loginNode/serverList");
//   }
//
// A stop plays from where the stop before it left the game, and the tour saves the screen once it returns.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tour {

class Tour;

struct Stop {
    int order = 0;     // the place in the walk, and the number of the picture
    std::string name;  // lower-case letters, digits and dashes: it names the picture
    std::function<void(Tour&)> play;
    std::string file;  // where it was registered, for the messages
};

class StopRegistry {
  public:
    // The registry the TOUR_STOP files fill before the program starts.
    static StopRegistry& Global();

    // Keeps the stop, or the reason it cannot be kept: a second use of an order or a name, or a bad name.
    // Never throws, since it runs while the program's statics are made.
    bool Add(Stop stop);
    // Every stop by order; throws std::invalid_argument listing every refusal when any was refused.
    std::vector<Stop> Ordered() const;

  private:
    std::vector<Stop> stops;
    std::vector<std::string> refusals;
};

}  // namespace tour

#define TOUR_STOP_JOINED_(order, name, line)                                          \
    static void TourStop##line(::tour::Tour& tour);                                   \
    [[maybe_unused]] static const bool tourStopKept##line =                           \
        ::tour::StopRegistry::Global().Add({order, name, &TourStop##line, __FILE__}); \
    static void TourStop##line([[maybe_unused]] ::tour::Tour& tour)
#define TOUR_STOP_AT_(order, name, line) TOUR_STOP_JOINED_(order, name, line)
// Registers the body that follows as the stop of this order and name.
#define TOUR_STOP(order, name) TOUR_STOP_AT_(order, name, __LINE__)
