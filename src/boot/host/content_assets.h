// The packages the engine draws from: whatever the game logic registers is also readable by the engine's
// templates, sprites and sounds, under the same paths, and what it lets go of is no longer read.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/package_asset_source.h"

namespace HotfixHost {

class ContentPackages final : public engine::AssetSource {
  public:
    void Add(std::shared_ptr<const platform::Package> package);
    // Assets already taken from a package stay as they are.
    void Remove(std::string_view name);
    void Clear();
    std::optional<engine::Asset> Read(std::string_view path) override { return readable.Read(path); }
    std::optional<engine::AssetReading> ReadAside(std::string_view path) override { return readable.ReadAside(path); }

  private:
    std::map<std::string, std::shared_ptr<const platform::Package>, std::less<>> held;  // by lower-cased name
    engine::PackageAssetSource readable;
};

ContentPackages& ContentAssets();

}  // namespace HotfixHost
