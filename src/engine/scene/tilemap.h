// A grid of cells laid over the world, for the helper that finds a cell's centre.
#pragma once

#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class Tilemap final : public ComponentOf<Tilemap> {
  public:
    Vec2 cellSize{64, 64};
    Vec3 CellCenterWorld(int x, int y, int z) const {
        const Vec2 origin = GetNode().WorldPosition();
        return {origin.x + (float(x) + 0.5f) * cellSize.x, origin.y + (float(y) + 0.5f) * cellSize.y, float(z)};
    }
};

}  // namespace engine
