/*
 * Both sources answer a path with an asset, or with nothing when there is none. The directory
 * source takes paths without a file extension and searches the folder for a file whose stem fits;
 * the memory source looks the path up as it stands.
 */
#include "engine/asset_source.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

std::optional<Asset> DirectoryAssetSource::Read(std::string_view path) {
    // An asset path never climbs out of its folder.
    const std::filesystem::path relative(path);
    for (const auto& part : relative)
        if (part == "..") return std::nullopt;
    const std::filesystem::path wanted = root / relative;
    std::error_code error;
    const auto folder = wanted.parent_path();
    if (!std::filesystem::is_directory(folder, error)) return std::nullopt;
    const std::string stem = wanted.filename().string();
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // For "ui/logo" this accepts ui/logo.png. If several files share the stem, the first one
        // the directory yields that can be opened wins, and that order is unspecified.
        if (!entry.is_regular_file(error) || entry.path().stem().string() != stem) continue;
        std::ifstream file(entry.path(), std::ios::binary);
        if (!file) continue;
        Asset asset;
        asset.bytes.assign(std::istreambuf_iterator<char>(file), {});
        asset.extension = entry.path().extension().string();
        // Drops the dot and lowers the case, so ".PNG" becomes "png".
        if (!asset.extension.empty()) asset.extension.erase(0, 1);
        std::transform(asset.extension.begin(), asset.extension.end(), asset.extension.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        return asset;
    }
    return std::nullopt;
}

std::optional<Asset> MemoryAssetSource::Read(std::string_view path) {
    auto it = assets.find(path);
    if (it == assets.end()) return std::nullopt;
    return it->second;
}

}  // namespace engine
