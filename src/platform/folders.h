// The user's folders for the game's settings, data and cache, by the XDG base-directory rules.
#pragma once

#include <filesystem>

namespace platform {

struct UserFolders {
    std::filesystem::path config;  // $XDG_CONFIG_HOME/dorvan, else ~/.config/dorvan
    std::filesystem::path data;    // $XDG_DATA_HOME/dorvan, else ~/.local/share/dorvan
    std::filesystem::path cache;   // $XDG_CACHE_HOME/dorvan, else ~/.cache/dorvan
};

// Read from the environment at each call; a relative XDG value is ignored, as the rules require.
UserFolders DefaultUserFolders();

}  // namespace platform
