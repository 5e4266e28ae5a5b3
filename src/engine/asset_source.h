// Where the engine's assets come from: bytes by asset path, such as "ui_p/button", looked up without extension.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Asset {
    std::vector<uint8_t> bytes;
    std::string extension;  // without the dot, lower case: "png", "xml", "ttf", ...
};

// A reading of one asset, found on the game's thread and safe to run on any other, once.
using AssetReading = std::function<std::optional<Asset>()>;

class AssetSource {
  public:
    virtual ~AssetSource() = default;
    // The asset at the path, or nothing when there is none.
    virtual std::optional<Asset> Read(std::string_view path) = 0;
    // A reading of the asset at the path for another thread to run, or nothing when there is none. By default the
    // asset is read here and the reading hands it over; a source whose reads cost more overrides it.
    virtual std::optional<AssetReading> ReadAside(std::string_view path) {
        auto asset = Read(path);
        if (!asset) return std::nullopt;
        return
            [held = std::make_shared<Asset>(std::move(*asset))]() -> std::optional<Asset> { return std::move(*held); };
    }
};

// Files of a folder, named by their asset path plus an extension: "ui_p/button" is "ui_p/button.png".
class DirectoryAssetSource final : public AssetSource {
  public:
    explicit DirectoryAssetSource(std::filesystem::path root) : root(std::move(root)) {}
    std::optional<Asset> Read(std::string_view path) override;

  private:
    std::filesystem::path root;
};

// Assets held in memory, for tests and tools.
class MemoryAssetSource final : public AssetSource {
  public:
    void Put(std::string path, Asset asset) { assets[std::move(path)] = std::move(asset); }
    void Put(std::string path, std::string_view text, std::string extension) {
        Put(std::move(path), Asset{{text.begin(), text.end()}, std::move(extension)});
    }
    std::optional<Asset> Read(std::string_view path) override;

  private:
    std::map<std::string, Asset, std::less<>> assets;
};

// Several sources, asked in order.
class LayeredAssetSource final : public AssetSource {
  public:
    void Add(AssetSource& source) { sources.push_back(&source); }
    std::optional<Asset> Read(std::string_view path) override {
        for (auto* s : sources)
            if (auto asset = s->Read(path)) return asset;
        return std::nullopt;
    }
    std::optional<AssetReading> ReadAside(std::string_view path) override {
        for (auto* s : sources)
            if (auto reading = s->ReadAside(path)) return reading;
        return std::nullopt;
    }

  private:
    std::vector<AssetSource*> sources;
};

}  // namespace engine
