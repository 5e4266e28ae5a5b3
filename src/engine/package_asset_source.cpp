/*
 * Finds assets in a set of open packages kept under their lower-cased names. Each lookup takes the
 * path up to its first slash to pick the package, then asks that package for the entry by the
 * whole path. Read unpacks at once, while ReadAside returns a callable that does the same later;
 * either way a failed unpacking is logged and gives no asset.
 */
#include "engine/package_asset_source.h"

#include <algorithm>

#include "platform/log.h"

namespace engine {
namespace {
std::string Lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

std::optional<Asset> Unpack(const platform::PackageEntry& entry) {
    try {
        return Asset{entry.Bytes(), Lower(platform::PathExtension(entry.name))};
    } catch (const platform::PackageError& error) {
        // Reported as what it is, then handled like any asset that is not there.
        platform::log::Error("{}", error.what());
        return std::nullopt;
    }
}

}  // namespace

void PackageAssetSource::Add(std::shared_ptr<const platform::Package> package) {
    // A second package of the same name, whatever its case, replaces the first; readings already
    // handed out keep the earlier one through their own pointer.
    if (package) packages[Lower(package->Name())] = std::move(package);
}

int PackageAssetSource::AddFolder(const std::filesystem::path& folder) {
    int opened = 0;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop and a result of 0
    // instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().has_extension()) continue;
        try {
            Add(platform::Package::FromFile(entry.path()));
            ++opened;
        } catch (const std::exception& e) {
            platform::log::Error("package {}: {}", entry.path().string(), e.what());
        }
    }
    return opened;
}

std::pair<std::shared_ptr<const platform::Package>, const platform::PackageEntry*> PackageAssetSource::Find(
    std::string_view path) const {
    // Either slash ends the segment; a path without one is taken whole as the package name.
    const std::string_view first = path.substr(0, path.find_first_of("/\\"));
    auto it = packages.find(Lower(first));
    if (it == packages.end()) return {};
    const platform::PackageEntry* entry = it->second->Find(path);
    if (!entry) return {};
    return {it->second, entry};
}

std::optional<Asset> PackageAssetSource::Read(std::string_view path) {
    const auto [package, entry] = Find(path);
    if (!entry) return std::nullopt;
    return Unpack(*entry);
}

std::optional<AssetReading> PackageAssetSource::ReadAside(std::string_view path) {
    auto found = Find(path);
    if (!found.second) return std::nullopt;
    // The package reads one entry at a time, whichever thread asks.
    return [package = std::move(found.first), entry = found.second] { return Unpack(*entry); };
}

}  // namespace engine
