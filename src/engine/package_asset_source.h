// Assets read out of content packages: the path's first segment names the package ("ui_p/button" is in "ui_p"),
// and the entry carries the whole path with its extension.
#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/asset_source.h"
#include "platform/package.h"

namespace engine {

class PackageAssetSource final : public AssetSource {
  public:
    void Add(std::shared_ptr<const platform::Package> package);
    // Opens every package of a folder; a damaged one is logged as an error and left out. The number opened.
    int AddFolder(const std::filesystem::path& folder);
    std::optional<Asset> Read(std::string_view path) override;
    // The entry is found here and unpacked by the reading, which holds its package open.
    std::optional<AssetReading> ReadAside(std::string_view path) override;

  private:
    std::pair<std::shared_ptr<const platform::Package>, const platform::PackageEntry*> Find(
        std::string_view path) const;
    std::map<std::string, std::shared_ptr<const platform::Package>, std::less<>> packages;
};

}  // namespace engine
