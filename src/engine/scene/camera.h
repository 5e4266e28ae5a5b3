// An orthographic camera over the canvas, for the helpers that turn world points into screen and viewport points.
// The game draws only UI, so the main camera looks straight at the canvas.
#pragma once

#include "engine/geometry.h"

namespace engine {

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr bool operator==(const Vec3&) const = default;
};

struct Camera {
    Vec2 center = kCanvasSize / 2;  // the world point at the middle of the view
    Vec2 viewSize = kCanvasSize;    // world units across and up
    float depth = -10;              // the camera's z; it looks towards +z
    float nearClip = 0.3f, farClip = 1000;

    // x and y 0 to 1 across the view; z the distance in front of the camera.
    Vec3 WorldToViewport(Vec3 world) const {
        return {(world.x - center.x) / viewSize.x + 0.5f, (world.y - center.y) / viewSize.y + 0.5f, world.z - depth};
    }
    // Canvas units, y up, as the pointer is reported.
    Vec3 WorldToScreen(Vec3 world) const {
        const Vec3 v = WorldToViewport(world);
        return {v.x * kCanvasSize.x, v.y * kCanvasSize.y, v.z};
    }
    Vec3 ScreenToWorld(Vec3 screen) const {
        return {(screen.x / kCanvasSize.x - 0.5f) * viewSize.x + center.x,
                (screen.y / kCanvasSize.y - 0.5f) * viewSize.y + center.y, screen.z + depth};
    }
    bool InView(Vec3 world) const {
        const Vec3 v = WorldToViewport(world);
        return v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z >= nearClip && v.z <= farClip;
    }

    static Camera& Main() {
        static Camera main;
        return main;
    }
};

}  // namespace engine
