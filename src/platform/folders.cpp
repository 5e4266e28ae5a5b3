/*
 * Picks each folder from its environment variable or a default under the home folder; it creates
 * none of them.
 */
#include "platform/folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace platform {
namespace {

std::filesystem::path Home() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    return std::filesystem::current_path();
}

std::filesystem::path Base(const char* variable, const char* fallback) {
    // With HOME=/home/u, XDG_CACHE_HOME=tmp or an empty value gives /home/u/.cache.
    if (const char* value = std::getenv(variable); value && *value == '/') return value;
    // The fallback must be relative, since appending an absolute path would discard the home
    // folder.
    return Home() / fallback;
}

}  // namespace

UserFolders DefaultUserFolders() {
    return {Base("XDG_CONFIG_HOME", ".config") / "dorvan", Base("XDG_DATA_HOME", ".local/share") / "dorvan",
            Base("XDG_CACHE_HOME", ".cache") / "dorvan"};
}

}  // namespace platform
