#include "engine/render/draw_list.h"

#include <cmath>

namespace engine {

bool DrawCommand::operator==(const DrawCommand& o) const {
    return texture == o.texture && source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
           source.h == o.source.h && target.x == o.target.x && target.y == o.target.y && target.w == o.target.w &&
           target.h == o.target.h && r == o.r && g == o.g && b == o.b && a == o.a && clip.x == o.clip.x &&
           clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h;
}

SDL_Rect DrawList::PixelClip() const {
    if (clips.empty()) return {0, 0, -1, -1};
    return transform.ToPixelsRounded(clips.back());
}

bool DrawList::Visible(const Rect& r) const {
    Rect bounds{0, 0, kCanvasSize.x, kCanvasSize.y};
    if (!clips.empty()) bounds = bounds.Intersect(clips.back());
    const Rect inside = bounds.Intersect(r);
    return inside.w > 0 && inside.h > 0;
}

void DrawList::Add(SDL_Texture* texture, SDL_Rect source, const Rect& canvasRect, Color color) {
    if (!texture || canvasRect.w <= 0 || canvasRect.h <= 0 || !Visible(canvasRect)) return;
    AddPixels(texture, source, transform.ToPixelRect(canvasRect), color);
}

void DrawList::AddPixels(SDL_Texture* texture, SDL_Rect source, SDL_FRect target, Color color) {
    color.a *= alpha;
    if (!texture || color.a <= 0.002f || source.w <= 0 || source.h <= 0) return;
    commands.push_back({texture, source, target, color.R8(), color.G8(), color.B8(), color.A8(), PixelClip()});
}

}  // namespace engine
