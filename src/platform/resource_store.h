// The built-in resource store: assets shipped with the program itself rather than in updatable packages, read by
// path without extension ("item/1001" is the image item/1001.png), such as the frames of sprite-frame players and
// the item icons that the table registry checks.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/package.h"

namespace platform {

class ResourceStore {
  public:
    // An empty store: every lookup finds nothing.
    ResourceStore() = default;
    explicit ResourceStore(std::shared_ptr<const Package> package) : package(std::move(package)) {}

    // The file of the store among the shipped files.
    static constexpr std::string_view kFileName = "Resources";

    // The resource at a path, with or without its extension; null when absent.
    const PackageEntry* Load(std::string_view path) const;
    // Every resource stored under a folder path ("loading" or "loading/"), in the store's order; an entry named
    // like the folder with more letters ("loading2/0.png") is not under it.
    std::vector<const PackageEntry*> LoadAll(std::string_view folder) const;

  private:
    std::shared_ptr<const Package> package;
};

// The process's store, opened from the shipped files at first use. A missing or damaged file gives an error line
// once and an empty store.
std::shared_ptr<const ResourceStore> BuiltInResources();
// Replaces the process's store, as a test does; null reopens the shipped one at the next use.
void InstallResources(std::shared_ptr<const ResourceStore> store);

}  // namespace platform
