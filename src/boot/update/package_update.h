// The content update: compares the server's, the shipped and the stored manifest, takes every package from the
// package cache, the shipped files or the update server, registers each, reports progress, offers a retry after
// every failure and stores the manifest it applied under the preference "Version".
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "boot/host/module_interface.h"
#include "boot/host/package_loader.h"
#include "boot/host/update_manifest.h"
#include "boot/update/custom_loading.h"
#include "engine/scene/routine.h"

namespace HotfixHost {

class PackageUpdate {
  public:
    using Progress = std::function<void(const LoadingItem&)>;
    using Completion = std::function<void()>;
    using ErrorCallback = std::function<void(const std::string&)>;
    using Result = std::function<void(PackagePtr)>;

    // updateServer is "host:port/download/4kvnet"; localPath the shipped-files folder.
    PackageUpdate(const std::string& updateServer, const std::string& localPath);
    void SetRemoteAddress(const std::string& updateServer);
    void SetLocalPath(const std::string& localPath);
    // The first folder of the package cache.
    static std::string GetCache();

    std::string RemoteAddress, RemoteAssetAddress, RemotePackage, RemotePackageConfig, UpdateManifestPath;
    std::string LocalPackageFolder;
    // Every failed request waits until this answers yes, when it is set.
    std::function<bool()> TryContinue;
    std::optional<UpdateManifest> cacheManifest;

    engine::Routine Start(Progress progress, Completion complete, ErrorCallback error);
    // The sizes the server announces for each entry, one after another; a failed request is repeated at once.
    engine::Routine PackageSize(std::vector<UpdateItem> entries, std::function<void(std::vector<int64_t>)> done,
                                ErrorCallback error);

  private:
    engine::Routine LoadConfig(std::string address, ErrorCallback error, std::function<void(UpdateManifest)> done);
    engine::Routine LoadLocalPackage(const UpdateManifest& manifest, Progress progress, Completion complete,
                                     ErrorCallback error);
    // `lost` is set, and nothing completes, when a package is not in the cache and the server, whose manifest is
    // `remote`, says it does not have that version.
    engine::Routine LoadCachePackage(const UpdateManifest& manifest, const UpdateManifest& remote, Progress progress,
                                     Completion complete, ErrorCallback error, bool& lost);
    engine::Routine TakeCached(UpdateItem item, std::map<std::string, PackagePtr, std::less<>>& opened,
                               std::string folder, const UpdateManifest* entries, const UpdateManifest& remote,
                               Result result, ErrorCallback error, std::function<void()> lost);
    engine::Routine LoadRemotePackage(const UpdateManifest& manifest, Progress progress, Completion complete,
                                      ErrorCallback error);
    engine::Routine Download(UpdateItem entry, Result result, ErrorCallback error);
    // giveUp, when set, is asked after each failure of the server: true gives the package up in place of asking the
    // player.
    engine::Routine LoadPackage(std::string folder, std::string name, const UpdateManifest* entries, Result result,
                                ErrorCallback error, std::function<bool(const RequestError&)> giveUp = {});
    // The entry's dependencies from the index, then the entry, from the shipped folder.
    engine::Routine LoadDependencies(UpdateItem entry, Result result, const nlohmann::json* index,
                                     const UpdateManifest* entries, ErrorCallback error);
    using Queue = FixedLoading<UpdateItem, PackagePtr>;
    // One item per entry in the manifest's order, weighed by its size.
    static std::unique_ptr<Queue> CreateFixedLoading(const UpdateManifest& manifest, Progress progress,
                                                     Completion complete, OnHandle<UpdateItem, PackagePtr> handler);
    engine::Routine LoadPackageIndex(ErrorCallback error, std::function<void(PackagePtr)> done);
    engine::Routine WaitForRetry();
};

}  // namespace HotfixHost
