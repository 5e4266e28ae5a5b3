// Sets the host up for a run of the game and registers its two scenes: the boot scene "Update" and the game scene.
#pragma once

#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace engine {
class Scene;
}
namespace platform {
class Preferences;
}

namespace HotfixHost {

struct BootSetup {
    platform::Settings settings;
    std::filesystem::path shippedFolder;  // UpdateManifest.txt, AssetBundles/, the module's public key
    std::filesystem::path dataFolder;     // the package cache and the preferences
};

// Points the package cache, the preferences, the module key and the settings at this run, and has large blocks
// given back to the system when freed. Empty on success, else why the game cannot start (the preferences object
// must outlive the run).
std::string PrepareBoot(const BootSetup& setup, platform::Preferences& preferences);
// Scene 0 "Update" holds the boot component; scene 1 "Game" carries the game logic's entry.
void RegisterScenes(engine::Scene& scene);

}  // namespace HotfixHost
