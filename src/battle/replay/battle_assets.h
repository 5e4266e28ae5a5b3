// The pictures a replay draws: frame sets by asset path, the frames of folders and named sprites of an atlas, each
// looked up once, so that an effect the packages lack warns once and then costs nothing. The engine keeps the
// atlases' pictures it found, the asset loader the folders'.
#pragma once

#include <memory>
#include <string>

#include "toolkit/src_animator.h"

namespace BattleAssets {

inline constexpr const char* kHeadAtlas = "headImg_p/headImg";
inline constexpr const char* kStatusAtlas = "common_p/status";

// The frames at the path, in frame order; empty when there are none.
SpriteList Frames(const std::string& path);
// Every frame of a folder that is no atlas (a costume, a lasting aura, the level-up), in the order of their numbers,
// read once through the asset loader; empty, with one warning the first time, when there are none.
SpriteList NumberedFrames(const std::string& folder);
// The sprite of that name in the atlas; null when either is missing.
std::shared_ptr<engine::Sprite> AtlasSprite(const std::string& atlas, const std::string& name);

}  // namespace BattleAssets
