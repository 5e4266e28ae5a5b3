// Tagged boxes in the 3D world and the ray cast against them, for the one helper that places a node on a surface.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class BoxCollider final : public ComponentOf<BoxCollider> {
  public:
    Vec3 center, size{1, 1, 1};  // world units; x and y follow the node
    std::string tag;
    void Awake() override { All().push_back(this); }
    void OnDestroy() override { std::erase(All(), this); }
    static std::vector<BoxCollider*>& All() {
        static std::vector<BoxCollider*> all;
        return all;
    }
};

struct RayHit {
    Vec3 point;
    float distance;
    Node* node;
    std::string tag;
};

// The nearest box that an unbounded ray from origin along direction meets, or nothing.
inline std::optional<RayHit> Raycast(Vec3 origin, Vec3 direction) {
    std::optional<RayHit> best;
    for (BoxCollider* box : BoxCollider::All()) {
        if (!box->IsActiveAndEnabled()) continue;
        const Vec2 at = box->GetNode().WorldPosition();
        const float c[3] = {at.x + box->center.x, at.y + box->center.y, box->center.z};
        const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {direction.x, direction.y, direction.z};
        const float half[3] = {box->size.x / 2, box->size.y / 2, box->size.z / 2};
        float enter = 0, leave = std::numeric_limits<float>::max();
        bool miss = false;
        for (int i = 0; i < 3 && !miss; ++i) {
            const float lo = c[i] - half[i], hi = c[i] + half[i];
            if (d[i] == 0) {
                miss = o[i] < lo || o[i] > hi;
                continue;
            }
            float t0 = (lo - o[i]) / d[i], t1 = (hi - o[i]) / d[i];
            if (t0 > t1) std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
            miss = enter > leave;
        }
        if (miss || (best && enter >= best->distance)) continue;
        best =
            RayHit{{o[0] + d[0] * enter, o[1] + d[1] * enter, o[2] + d[2] * enter}, enter, &box->GetNode(), box->tag};
    }
    return best;
}

}  // namespace engine
