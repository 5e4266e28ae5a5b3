// The registry of open content packages, keyed by package name: the one place through which assets are read out
// of packages by path. Static state of the game-logic module, so each load of the module starts with an empty one.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "boot/host/module_interface.h"

namespace HotfixHost {

class HUResources {
  public:
    // The folder of the shipped packages.
    static std::string PackageFolder;

    // A missing package or list is an argument error; a name already registered is refused with an error.
    static void AddPackage(PackagePtr package);
    static void AddRangePackage(const PackageList* packages);
    static void RemovePackage(std::string_view name, bool isUnload);
    static void RemoveAllPackage(bool isUnload);
    static bool Contains(std::string_view name);
    static PackageList Backup();

    // The first segment of a path ("\" separates too), lower-cased.
    static std::string GetPackageName(std::string_view path);
    // The registered package a path names; none, with an error line when it is not registered.
    static PackagePtr ParsePath(std::string_view path);
    // The asset named by the whole path, as the caller wrote it; with extensions, only of those kinds.
    static const platform::PackageEntry* Load(std::string_view path, std::span<const std::string_view> extensions = {});
    // Every asset whose name is longer than the path and holds it anywhere, case-sensitively, in listing order;
    // an asset not of the kinds asked for leaves a null in its place. Empty when the package is not registered.
    static std::vector<const platform::PackageEntry*> LoadAll(std::string_view path,
                                                              std::span<const std::string_view> extensions = {});
    // The asset named by the path and, for an atlas, the sprites cut from it in its frame order: those of the kinds
    // asked for. The package is found as by ParsePath; empty when there is no such asset.
    static std::vector<const platform::PackageEntry*> LoadAssetWithSubAssets(
        std::string_view path, std::span<const std::string_view> extensions = {});
    // Every asset of a package, its name taken as written; empty, unlogged, when it is not registered.
    static std::vector<const platform::PackageEntry*> LoadAllAssets(std::string_view name);

  private:
    static std::vector<std::pair<std::string, PackagePtr>> mPackages;  // in registration order
};

}  // namespace HotfixHost
