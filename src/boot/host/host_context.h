// What the host tells the game logic about this run: the settings, where the shipped files lie and the platform
// name the update server files its content under.
#pragma once

#include <filesystem>
#include <string>

#include "platform/settings.h"

namespace HotfixHost {

struct HostContext {
    platform::Settings settings;
    std::filesystem::path shippedFolder;
    std::filesystem::path dataFolder;
    std::string platformName = "Linux";
};

HostContext& CurrentHost();

}  // namespace HotfixHost
