#include "tour.h"

#include <fmt/format.h>

#include <stdexcept>

#include "boot/host/content_assets.h"
#include "boot/host/game_boot.h"
#include "boot/host/package_loader.h"
#include "engine/scene/node.h"
#include "fight_check.h"
#include "picture_check.h"
#include "platform/background_work.h"
#include "platform/clock.h"
#include "platform/package.h"
#include "platform/settings.h"
#include "platform/shipped_files.h"

namespace tour {

namespace fs = std::filesystem;

Tour::Tour(const fs::path& data) {
    const auto shipped = platform::ShippedFolder();
    // The role the tour creates starts far along, so that every page it visits has something to show; the seed
    // makes every run draw the same fights and offers.
    servers = std::make_unique<sandbox::Sandbox>(
        sandbox::SandboxOptions{.dataFolder = data / "servers", .contentFolder = shipped, .seed = 7, .veteran = true});

    // From here on as the game's program starts: its settings file, its data folder, the shipped font beneath the
    // packages the game logic opens.
    const auto loaded = platform::LoadSettings(servers->SettingsFile());
    if (!loaded.settings) throw std::runtime_error(loaded.error);
    const auto client = data / "client";
    fs::create_directories(client);
    preferences = std::make_unique<platform::Preferences>(client / "preferences.json");
    if (auto problem = HotfixHost::PrepareBoot({*loaded.settings, shipped, client}, *preferences); !problem.empty())
        throw std::runtime_error(problem);
    builtIn.Add(platform::Package::FromFile(shipped / "AssetBundles" / "font_p"));
    assets.Add(HotfixHost::ContentAssets());
    assets.Add(builtIn);

    game = std::make_unique<driver::GameDriver>(assets);
    // The game's timers (the scheduler, the battle's rounds) keep the driver's time, as the engine does; on the
    // computer's clock a fight would replay only as fast as the tour's frames took in earnest.
    // Its calendar starts at the servers' now, so that end times the servers set (a letter's, a cooldown's) read
    // as they would to a player.
    game->Clock().SetWall(platform::CurrentClock().WallSeconds());
    platform::InstallClock(&game->Clock());
    HotfixHost::RegisterScenes(game->Scene());
    game->Scene().LoadScene(0);
}

Tour::~Tour() {
    platform::InstallClock(nullptr);
    game.reset();
    servers.reset();
}

void Tour::WaitFor(const std::function<bool()>& condition, double timeoutSeconds, std::string_view what) {
    game->WaitForServer(
        [&] {
            // Downloads finish on the HTTP client's thread, and packages are checked and kept on threads of their
            // own: while one runs, wait for its news rather than for frames, which would spend the game time
            // allowed before the server could answer.
            auto& http = HotfixHost::PackageLoader::Http();
            if (http.Pending() > 0) http.WaitForEvents(0.05);
            platform::BackgroundWork::WaitForAny(0.05);
            return condition();
        },
        timeoutSeconds, what);
}

bool Tour::Shows(std::string_view path) {
    for (engine::Node* root : {&game->Scene().Root(), &game->Scene().PersistentRoot()})
        if (engine::Node* node = root->Find(path)) return node->ActiveInHierarchy();
    return false;
}

void Tour::WaitUntilShown(std::string_view path, double timeoutSeconds) {
    WaitFor([&] { return Shows(path); }, timeoutSeconds, fmt::format("\"{}\" to show", path));
}

namespace {

// The game's log errors since the last stop, as one reason; empty when there were none.
std::string LoggedErrors(driver::GameDriver& game) {
    std::string reason;
    for (const auto& problem : game.TakeUnexpected()) reason += (reason.empty() ? "" : "; ") + problem;
    return reason.empty() ? reason : "the log said: " + reason;
}

}  // namespace

bool Walk(Tour& tour, const std::vector<Stop>& stops, const fs::path& pictures, std::ostream& report) {
    fs::create_directories(pictures);
    for (const auto& stop : stops) {
        const auto stem = fmt::format("{:02}-{}", stop.order, stop.name);
        std::string reason;
        try {
            stop.play(tour);
            reason = LoggedErrors(tour.Game());
            if (reason.empty()) {
                // The picture is the first frame the fight check looks at: a death lasts no longer than the check.
                const auto picture = pictures / (stem + ".png");
                tour.Game().SaveScreenshot(picture);
                reason = CheckFights(tour.Game());
                if (reason.empty()) reason = CheckPicture(picture);
                if (!reason.empty()) fs::remove(picture);
            }
        } catch (const std::exception& e) {
            reason = e.what();
            if (auto logged = LoggedErrors(tour.Game()); !logged.empty()) reason += "; " + logged;
        }
        if (reason.empty()) {
            report << "  " << stem << ".png\n";
            continue;
        }
        report << "stop " << stop.order << " \"" << stop.name << "\" failed: " << reason << "\n";
        try {
            tour.Game().SaveScreenshot(pictures / (stem + "-failed.png"));
            report << "  the screen as it was: " << (pictures / (stem + "-failed.png")).string() << "\n";
        } catch (const std::exception&) {
        }
        return false;
    }
    return true;
}

}  // namespace tour
