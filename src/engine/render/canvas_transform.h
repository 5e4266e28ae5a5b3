// The one transform from the canvas (720 × 1280, y up) to window pixels (y down): uniform scale, letterboxed.
#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/geometry.h"

namespace engine {

struct CanvasTransform {
    float scale = 1;
    Vec2 offset;  // pixels of the left and top bars
    Vec2 pixels;  // the whole window

    static CanvasTransform ForWindow(float width, float height) {
        CanvasTransform t;
        t.pixels = {width, height};
        t.scale = std::max(1e-3f, std::min(width / kCanvasSize.x, height / kCanvasSize.y));
        t.offset = {(width - kCanvasSize.x * t.scale) / 2, (height - kCanvasSize.y * t.scale) / 2};
        return t;
    }
    Vec2 ToPixels(Vec2 canvas) const {
        return {offset.x + canvas.x * scale, offset.y + (kCanvasSize.y - canvas.y) * scale};
    }
    Vec2 ToCanvas(Vec2 pixel) const {
        return {(pixel.x - offset.x) / scale, kCanvasSize.y - (pixel.y - offset.y) / scale};
    }
    SDL_FRect ToPixelRect(const Rect& r) const {
        const Vec2 topLeft = ToPixels({r.x, r.y + r.h});
        return {topLeft.x, topLeft.y, r.w * scale, r.h * scale};
    }
    SDL_Rect ToPixelsRounded(const Rect& r) const {
        const SDL_FRect f = ToPixelRect(r);
        const int x0 = int(std::floor(f.x + 0.5f)), y0 = int(std::floor(f.y + 0.5f));
        const int x1 = int(std::floor(f.x + f.w + 0.5f)), y1 = int(std::floor(f.y + f.h + 0.5f));
        return {x0, y0, x1 - x0, y1 - y0};
    }
};

}  // namespace engine
