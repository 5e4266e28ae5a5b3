/*
 * Keeps the open packages in one static list and answers path lookups from it, passing each add
 * and removal on to ContentAssets as well. A path lookup takes the first segment through
 * GetPackageName, finds the package through ParsePath and then searches that package alone, with
 * OfKind filtering by extension. The entries returned are raw pointers into the package, so they
 * are good only while something still holds it.
 */
#include "boot/assets/hu_resources.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "boot/host/content_assets.h"
#include "platform/log.h"

namespace HotfixHost {

std::string HUResources::PackageFolder;
std::vector<std::pair<std::string, PackagePtr>> HUResources::mPackages;

namespace {

bool OfKind(const platform::PackageEntry& entry, std::span<const std::string_view> extensions) {
    if (extensions.empty()) return true;
    const auto extension = platform::PathExtension(entry.name);
    return std::any_of(extensions.begin(), extensions.end(), [&](std::string_view e) { return e == extension; });
}

}  // namespace

void HUResources::AddPackage(PackagePtr package) {
    if (!package) throw std::invalid_argument("HUResources.AddPackage: no package");
    if (Contains(package->Name())) {
        // The package registered first stays; since names are unique, lookups can stop at the
        // first match.
        platform::log::Error("HUResources: the package {} is registered already", package->Name());
        return;
    }
    platform::log::Info("{}", package->Name());
    // The shared pointer is copied here and moved only on the next line; in the other order an
    // empty pointer would be handed over.
    ContentAssets().Add(package);
    mPackages.emplace_back(package->Name(), std::move(package));
}

void HUResources::AddRangePackage(const PackageList* packages) {
    if (!packages) throw std::invalid_argument("HUResources.AddRangePackage: no list");
    // An empty pointer in the list throws from AddPackage, and the packages before it stay
    // registered.
    for (const auto& package : *packages) AddPackage(package);
}

// Packages are immutable and shared, so closing one never invalidates an asset already taken from it: the flag
// asks for nothing more here. The engine's own reads stop with the registry's.
void HUResources::RemovePackage(std::string_view name, bool) {
    // erase_if returns how many entries went, so ContentAssets is told only of a name that was
    // registered here.
    if (std::erase_if(mPackages, [&](const auto& entry) { return entry.first == name; })) ContentAssets().Remove(name);
}

void HUResources::RemoveAllPackage(bool) {
    for (const auto& [name, package] : mPackages) ContentAssets().Remove(name);
    mPackages.clear();
}

bool HUResources::Contains(std::string_view name) {
    return std::any_of(mPackages.begin(), mPackages.end(), [&](const auto& entry) { return entry.first == name; });
}

PackageList HUResources::Backup() {
    PackageList list;
    for (const auto& [name, package] : mPackages) list.push_back(package);
    return list;
}

std::string HUResources::GetPackageName(std::string_view path) {
    // Without a separator find_first_of gives npos and substr takes the whole path; "Item_P/icon"
    // gives "item_p", and a leading separator gives an empty name.
    std::string first(path.substr(0, path.find_first_of("/\\")));
    std::transform(first.begin(), first.end(), first.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return first;
}

PackagePtr HUResources::ParsePath(std::string_view path) {
    const auto name = GetPackageName(path);
    if (name.empty()) return nullptr;
    // The name is lower-cased by now and the comparison exact, so a package registered with
    // capitals is not found by path.
    for (const auto& [registered, package] : mPackages)
        if (registered == name) return package;
    platform::log::Error("{} Package Not Found({})", name, path);
    return nullptr;
}

const platform::PackageEntry* HUResources::Load(std::string_view path, std::span<const std::string_view> extensions) {
    const auto package = ParsePath(path);
    if (!package) {
        platform::log::Error("Load {} Failed", path);
        return nullptr;
    }
    const auto* entry = package->Find(path, extensions);
    return entry && OfKind(*entry, extensions) ? entry : nullptr;
}

std::vector<const platform::PackageEntry*> HUResources::LoadAll(std::string_view path,
                                                                std::span<const std::string_view> extensions) {
    std::vector<const platform::PackageEntry*> found;
    const auto package = ParsePath(path);
    if (!package) return found;
    for (const auto& entry : package->Entries()) {
        // The stem is matched, so that an asset's extension never decides whether it is found.
        const auto stem = platform::PathWithoutExtension(entry.name);
        // For the path "a_p/run", the stem "a_p/run/01" is taken and "a_p/run" itself is not,
        // being no longer than the path.
        if (stem.size() <= path.size() || stem.find(path) == std::string_view::npos) continue;
        found.push_back(OfKind(entry, extensions) ? &entry : nullptr);
    }
    return found;
}

std::vector<const platform::PackageEntry*> HUResources::LoadAssetWithSubAssets(
    std::string_view path, std::span<const std::string_view> extensions) {
    std::vector<const platform::PackageEntry*> found;
    const auto package = ParsePath(path);
    if (!package) return found;
    // Looked up without the extensions, so that asking for images alone still reaches the atlas
    // that lists them.
    const auto* asset = package->Find(path);
    if (!asset) return found;
    if (OfKind(*asset, extensions)) found.push_back(asset);
    if (platform::PathExtension(asset->name) != "atlas") return found;
    nlohmann::json atlas;
    try {
        // With exceptions off, malformed JSON gives a discarded value, which fails the is_object
        // test below; the catch is for an entry whose text cannot be read.
        atlas = nlohmann::json::parse(asset->Text(), nullptr, false);
    } catch (const platform::PackageError& error) {
        platform::log::Error("{}", error.what());
        return found;
    }
    if (!atlas.is_object() || !atlas.contains("frames") || !atlas["frames"].is_array()) {
        platform::log::Error("the atlas {} cannot be read", asset->name);
        return found;
    }
    for (const auto& frame : atlas["frames"]) {
        if (!frame.is_object() || !frame.contains("entry") || !frame["entry"].is_string()) continue;
        const auto* sprite = package->Find(frame["entry"].get<std::string>());
        if (sprite && OfKind(*sprite, extensions)) found.push_back(sprite);
    }
    return found;
}

std::vector<const platform::PackageEntry*> HUResources::LoadAllAssets(std::string_view name) {
    std::vector<const platform::PackageEntry*> found;
    for (const auto& [registered, package] : mPackages)
        if (registered == name)
            for (const auto& entry : package->Entries()) found.push_back(&entry);
    return found;
}

}  // namespace HotfixHost
