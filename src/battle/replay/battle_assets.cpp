#include "battle/replay/battle_assets.h"

#include <set>

#include "engine/render/assets.h"

namespace BattleAssets {

namespace {

// The paths found missing, so that each warns once. Only names are kept: the engine keeps the pictures.
std::set<std::string, std::less<>>& Missing() {
    static std::set<std::string, std::less<>> missing;
    return missing;
}

}  // namespace

SpriteList Frames(const std::string& path) {
    if (path.empty() || Missing().contains(path)) return {};
    SpriteList frames = engine::Assets::Current().LoadAtlas(path);
    if (frames.empty()) Missing().insert(path);
    return frames;
}

std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& atlas, const std::string& name) {
    for (const auto& sprite : Frames(atlas))
        if (sprite && sprite->name == name) return sprite;
    return nullptr;
}

}  // namespace BattleAssets
