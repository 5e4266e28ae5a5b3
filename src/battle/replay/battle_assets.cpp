#include "battle/replay/battle_assets.h"

#include <set>

#include "boot/assets/resources_loader.h"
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

SpriteList NumberedFrames(const std::string& folder) {
    if (folder.empty()) return {};
    return HotfixHost::ResourcesLoader::LoadFrameList(folder);
}

std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& atlas, const std::string& name) {
    if (atlas.empty() || Missing().contains(atlas)) return nullptr;
    // Only the sprite asked for is decoded: the heads' atlas holds hundreds.
    const auto sprite = engine::Assets::Current().LoadAtlasSprite(atlas, name);
    if (!sprite) Missing().insert(atlas);
    return sprite.value_or(nullptr);
}

}  // namespace BattleAssets
