// The tour: the game's own boot and game logic, as the program runs them, against a fresh sandbox, played through
// the test driver from stop to stop, with a picture of the screen at each.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string_view>
#include <vector>

#include "engine/package_asset_source.h"
#include "platform/preferences.h"
#include "sandbox.h"
#include "stop_registry.h"
#include "support/game_driver.h"

namespace tour {

class Tour {
  public:
    // Starts the servers on the empty folder data/servers and the game on data/client, and begins the boot.
    // Throws what keeps either from starting.
    explicit Tour(const std::filesystem::path& data);
    ~Tour();

    // Steps the game until the condition holds, letting downloads and server answers arrive; throws
    // driver::DriverError, naming what it waited for, after timeoutSeconds of game time.
    void WaitFor(const std::function<bool()>& condition, double timeoutSeconds, std::string_view what);
    // Whether the node at the path exists and shows.
    bool Shows(std::string_view path);
    void WaitUntilShown(std::string_view path, double timeoutSeconds = 30);

    driver::GameDriver& Game() { return *game; }
    sandbox::Sandbox& Servers() { return *servers; }

  private:
    std::unique_ptr<sandbox::Sandbox> servers;
    std::unique_ptr<platform::Preferences> preferences;
    engine::PackageAssetSource builtIn;
    engine::LayeredAssetSource assets;
    std::unique_ptr<driver::GameDriver> game;
};

// Plays the stops in order on one tour, saving <pictures>/NN-name.png after each and checking that it shows
// something. Stops at the first stop that fails, after writing the step and the reason to the report and the
// screen as it was to NN-name-failed.png. True when every stop was played.
bool Walk(Tour& tour, const std::vector<Stop>& stops, const std::filesystem::path& pictures, std::ostream& report);

}  // namespace tour
