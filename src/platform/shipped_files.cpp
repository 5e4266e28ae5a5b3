/*
 * Gives the folder that was set or, without one, works it out afresh from the running program's
 * path.
 */
#include "platform/shipped_files.h"

#include <mutex>
#include <system_error>

namespace platform {
namespace {

std::mutex mutex;
std::filesystem::path chosen;

}  // namespace

std::filesystem::path ShippedFolder() {
    {
        std::lock_guard lock(mutex);
        if (!chosen.empty()) return chosen;
    }
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    // A relative path, so it then depends on the current directory.
    if (error) return "shipped";
    // The first parent drops the program's name, the second its folder.
    return program.parent_path().parent_path() / "shipped";
}

void SetShippedFolder(std::filesystem::path folder) {
    std::lock_guard lock(mutex);
    chosen = std::move(folder);
}

}  // namespace platform
