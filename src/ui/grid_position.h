// Battle grid positions from the server as scene coordinates.
#pragma once

#include "engine/geometry.h"
#include "protocol/catalogue/battle_records.h"

namespace Extend {

inline engine::Vec2 Convert(const LogicSer::Vector2& position) {
    return {static_cast<float>(position.X), static_cast<float>(position.Y)};
}

}  // namespace Extend
