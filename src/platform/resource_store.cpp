/*
 * Finds entries in a package and keeps one store for the whole process behind a mutex. The entry
 * pointers handed out own nothing, so a caller should hold the store's shared pointer while using
 * them, since InstallResources may drop the process's own reference at any time.
 */
#include "platform/resource_store.h"

#include <mutex>

#include "platform/log.h"
#include "platform/shipped_files.h"

namespace platform {
namespace {

std::mutex mutex;
std::shared_ptr<const ResourceStore> installed;

}  // namespace

const PackageEntry* ResourceStore::Load(std::string_view path) const {
    if (!package || path.empty()) return nullptr;
    return package->Find(path);
}

std::vector<const PackageEntry*> ResourceStore::LoadAll(std::string_view folder) const {
    std::vector<const PackageEntry*> found;
    if (!package) return found;
    while (!folder.empty() && folder.back() == '/') folder.remove_suffix(1);
    for (const auto& entry : package->Entries()) {
        const std::string_view name = entry.name;
        // The length test comes first and keeps the index in bounds: under "loading" a name needs
        // at least nine characters, the slash and one more. An empty folder matches every entry.
        if (folder.empty() ||
            (name.size() > folder.size() + 1 && name.starts_with(folder) && name[folder.size()] == '/'))
            found.push_back(&entry);
    }
    return found;
}

std::shared_ptr<const ResourceStore> BuiltInResources() {
    std::lock_guard lock(mutex);
    // Opened under the lock, so that threads arriving together at first use share one store.
    if (!installed) {
        const auto file = ShippedFolder() / ResourceStore::kFileName;
        try {
            installed = std::make_shared<ResourceStore>(Package::FromFile(file));
        } catch (const PackageError& error) {
            log::Error("the built-in resources cannot be read: {}", error.what());
            // The empty store is kept like a good one, so later calls do not try the file again
            // until a null store is installed.
            installed = std::make_shared<ResourceStore>();
        }
    }
    return installed;
}

void InstallResources(std::shared_ptr<const ResourceStore> store) {
    std::lock_guard lock(mutex);
    installed = std::move(store);
}

}  // namespace platform
