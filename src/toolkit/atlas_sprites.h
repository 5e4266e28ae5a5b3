// The sprites of a sprite atlas, all of them or those of one name.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/sprite.h"

namespace UtilsExtend {

// One slot per sprite of the atlas. Without a name every slot holds its sprite; with one, the sprites of that name
// fill the slots from the start and the rest stay empty.
std::vector<std::shared_ptr<engine::Sprite>> AllSprite(const engine::SpriteAtlas& atlas, std::string_view name = {});

}  // namespace UtilsExtend
