// The program's entry: reads the command line and the settings, prepares the data folder, then starts the game.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "boot/host/content_assets.h"
#include "boot/host/game_boot.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/window_surface.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/folders.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "platform/shipped_files.h"

namespace {

// One line on standard error and a failing exit, for anything the player must fix before the game can start.
int Refuse(const std::string& line) {
    // Standard error carries the reason, so it is seen even when no window could be opened.
    std::fprintf(stderr, "dorvan: %s\n", line.c_str());
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    const auto folders = platform::DefaultUserFolders();
    // Both paths get their defaults before the options are bound to them: the help text captures
    // the values at that moment, and an option left out leaves its path unchanged.
    std::filesystem::path settingsFile = folders.config / "settings.json";
    std::filesystem::path dataFolder = folders.data;

    CLI::App app("Dorvan: an idle martial-arts role-playing game.", "dorvan");
    app.add_option("--settings", settingsFile, "Settings file (JSON)")->type_name("FILE")->capture_default_str();
    app.add_option("--data-dir", dataFolder, "Folder of the game's own data")->type_name("DIR")->capture_default_str();
    app.set_version_flag("--version", "dorvan " DORVAN_VERSION);
    // The macro itself returns from main for --help, --version or a bad option, so none of these
    // reaches the settings or the folder creation below.
    CLI11_PARSE(app, argc, argv);

    const auto loaded = platform::LoadSettings(settingsFile);
    if (!loaded.settings) return Refuse(loaded.error);
    const auto& settings = *loaded.settings;

    // With an error code the call reports failure instead of throwing, and a folder that already
    // exists is no error. The second test covers a path that exists as something else while the
    // code is clear, which is why that case brings its own text.
    std::error_code error;
    std::filesystem::create_directories(dataFolder, error);
    if (error || !std::filesystem::is_directory(dataFolder)) {
        return Refuse("data folder " + dataFolder.string() + ": " +
                      (error ? error.message() : std::string("is not a folder")));
    }

    platform::log::Info("data folder {}, device {} ({})", dataFolder.string(), platform::DeviceUniqueId(dataFolder),
                        platform::DeviceName());
    platform::log::Info(
        "login server {}, content updates from http://{}/download/4kvnet, usage logs to http://{}/log/push",
        platform::HostAndPort(settings.loginHost, settings.loginPort),
        platform::HostAndPort(settings.updateHost, settings.updatePort),
        platform::HostAndPort(settings.logHost, settings.logPort));

    // The preferences file lies in the data folder, so this comes after the folder has been made.
    platform::Preferences preferences(dataFolder / "preferences.json");
    const auto shipped = platform::ShippedFolder();
    // An empty answer means the boot is prepared; any other text is the reason to refuse.
    if (auto problem = HotfixHost::PrepareBoot({settings, shipped, dataFolder}, preferences); !problem.empty())
        return Refuse(problem);

    // The font is drawn from before any package is registered; every other asset comes from the packages the
    // game logic registers.
    engine::PackageAssetSource builtIn;
    try {
        builtIn.Add(platform::Package::FromFile(shipped / "AssetBundles" / "font_p"));
    } catch (const std::exception& e) {
        return Refuse(std::string("the shipped font cannot be read: ") + e.what());
    }
    engine::LayeredAssetSource assets;
    assets.Add(HotfixHost::ContentAssets());
    assets.Add(builtIn);

    // Declared outside the try block so that the window outlives it, while a failed construction
    // still ends in a refusal.
    std::unique_ptr<engine::WindowSurface> surface;
    try {
        surface = std::make_unique<engine::WindowSurface>("Dorvan");
    } catch (const std::exception& e) {
        return Refuse(std::string("no window: ") + e.what());
    }
    platform::SystemClock clock;
    // The surface, the assets and the clock are declared before the engine, so they are destroyed
    // after it.
    engine::Engine game(*surface, assets, clock);
    // Scene 0 is loaded by its index, so the scenes are registered first.
    HotfixHost::RegisterScenes(game.GetScene());
    game.GetScene().LoadScene(0);
    game.Run();
    return 0;
}
