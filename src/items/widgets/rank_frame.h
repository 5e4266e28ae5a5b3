// The quality frame an item is drawn in, as a sprite of the frame atlas.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/render/sprite.h"

namespace Extend {

// The frame of the rank ("2 (0)" for rank 0 and every unknown rank); none when the atlas lacks it.
std::shared_ptr<engine::Sprite> getRankImg(int32_t rank);

}  // namespace Extend
