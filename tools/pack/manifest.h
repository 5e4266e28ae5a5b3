// The shipped files around the packages: the update manifest and the index package of dependencies.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/package.h"

namespace pack {

// The name of the index package and of its one asset.
inline constexpr std::string_view kIndexPackage = "AssetBundles";
inline constexpr std::string_view kIndexAsset = "AssetBundleManifest";

struct ManifestItem {
    std::string name;
    std::string hash;
    std::uint32_t crc = 0;
    std::int64_t size = 0;
};

// For each package, every package it depends on, directly or not, in name order. A package depends on another
// when one of its templates (.xml entries) names an asset of it in an attribute, such as image="ui_p/button".
std::map<std::string, std::vector<std::string>> Dependencies(
    const std::vector<std::shared_ptr<const platform::Package>>& packages);

// The load order: every package after its dependencies, otherwise by name.
std::vector<std::string> LoadOrder(const std::map<std::string, std::vector<std::string>>& dependencies);

// The version of a build. It stays that of the previous manifest while every package is the same; when one changed
// it becomes the minutes since 2025-01-01 UTC, and at least one above the previous version, so that it rises over
// every build made before on this machine and a cache filled from an older build is never taken for current.
std::int32_t NextVersion(const std::optional<std::string>& previousManifest, const std::vector<ManifestItem>& items,
                         double wallSeconds);

// The manifest text: "Version", then "Items" in load order, each with "Name", "Hash", "CRC" and "Size".
std::string ManifestText(std::int32_t version, const std::vector<ManifestItem>& items);

// The index package: its asset "AssetBundleManifest" is a JSON object from each package name to the packages it
// depends on, in load order.
std::vector<std::uint8_t> IndexPackage(const std::map<std::string, std::vector<std::string>>& dependencies,
                                       const std::vector<std::string>& order);

// Writes UpdateManifest.txt and AssetBundles/AssetBundles into the shipped folder for the packages in its
// AssetBundles folder, each file replaced whole. Throws std::runtime_error naming a damaged package.
void WriteShippedFiles(const std::filesystem::path& shippedFolder, const std::vector<std::filesystem::path>& packages,
                       double wallSeconds);

}  // namespace pack
