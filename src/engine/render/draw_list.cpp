/*
 * Collects draw commands in window pixels from shapes given on the canvas. Add culls and converts
 * a rectangle and passes it to AddPixels, which also takes targets already in pixels; AddTriangles
 * does the same work point by point. Both apply the list's current alpha, clip, mirror and turn
 * when a command is added, so later changes to these do not affect it.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

// Compares every field exactly, without tolerance, and the vertices by count as well as content.
bool DrawCommand::operator==(const DrawCommand& o) const {
    return texture == o.texture && source.x == o.source.x && source.y == o.source.y && source.w == o.source.w &&
           source.h == o.source.h && target.x == o.target.x && target.y == o.target.y && target.w == o.target.w &&
           target.h == o.target.h && r == o.r && g == o.g && b == o.b && a == o.a && clip.x == o.clip.x &&
           clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h && angle == o.angle &&
           center.x == o.center.x && center.y == o.center.y && flip == o.flip &&
           std::equal(vertices.begin(), vertices.end(), o.vertices.begin(), o.vertices.end(),
                      [](const SDL_Vertex& a, const SDL_Vertex& b) {
                          return a.position.x == b.position.x && a.position.y == b.position.y &&
                                 a.tex_coord.x == b.tex_coord.x && a.tex_coord.y == b.tex_coord.y &&
                                 a.color.r == b.color.r && a.color.g == b.color.g && a.color.b == b.color.b &&
                                 a.color.a == b.color.a;
                      });
}

SDL_Rect DrawList::PixelClip() const {
    // A width of -1 stands for no clip at all, distinct from a real clip so thin that it rounds to
    // width 0.
    if (clips.empty()) return {0, 0, -1, -1};
    return transform.ToPixelsRounded(clips.back());
}

bool DrawList::Visible(const Rect& r) const {
    // Starts from the whole canvas, so anything beyond it is culled even when no clip is set.
    // Merely touching an edge does not count as visible.
    Rect bounds{0, 0, kCanvasSize.x, kCanvasSize.y};
    if (!clips.empty()) bounds = bounds.Intersect(clips.back());
    const Rect inside = bounds.Intersect(r);
    return inside.w > 0 && inside.h > 0;
}

void DrawList::Add(SDL_Texture* texture, SDL_Rect source, const Rect& canvasRect, Color color) {
    // A turned rectangle may reach where the unturned one does not, so only unturned ones are culled.
    if (!texture || canvasRect.w <= 0 || canvasRect.h <= 0 || (turn == 0 && !Visible(canvasRect))) return;
    AddPixels(texture, source, transform.ToPixelRect(canvasRect), color);
}

void DrawList::AddPixels(SDL_Texture* texture, SDL_Rect source, SDL_FRect target, Color color) {
    color.a *= alpha;
    if (!texture || color.a <= 0.002f || source.w <= 0 || source.h <= 0) return;
    DrawCommand command{texture, source, target, color.R8(), color.G8(), color.B8(), color.A8(), PixelClip()};
    const Vec2 mirror = transform.ToPixels(mirrorCenter);
    int flip = SDL_FLIP_NONE;
    if (mirrorX) {
        // Reflects the rectangle, not just its corner: around 360, a target at 100 with width 50
        // moves to 720 - 100 - 50 = 570, so its right edge 620 mirrors the old left edge. The flip
        // then reverses the picture inside it.
        command.target.x = 2 * mirror.x - target.x - target.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (mirrorY) {
        command.target.y = 2 * mirror.y - target.y - target.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    command.flip = SDL_RendererFlip(flip);
    if (turn != 0) {
        // The window's y runs down, so a counter-clockwise turn on the canvas is a clockwise-negative one there.
        const Vec2 pivot = transform.ToPixels(turnPivot);
        command.angle = -double(turn);
        // SDL measures the centre from the target's top left corner, so this must follow the
        // mirroring that moves the target.
        command.center = {pivot.x - command.target.x, pivot.y - command.target.y};
    }
    commands.push_back(std::move(command));
}

void DrawList::AddTriangles(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv,
                            Color color) {
    color.a *= alpha;
    if (!texture || color.a <= 0.002f || points.size() < 3 || points.size() != uv.size()) return;
    DrawCommand command{texture, {0, 0, 1, 1}, {}, color.R8(), color.G8(), color.B8(), color.A8(), PixelClip()};
    command.vertices.reserve(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        Vec2 p = points[i];
        if (mirrorX) p.x = 2 * mirrorCenter.x - p.x;
        if (mirrorY) p.y = 2 * mirrorCenter.y - p.y;
        // Mirrored first and turned second, as for rectangles. The turn happens on the canvas,
        // where y still runs up, so its sign is not reversed here.
        p = turnPivot + Rotated(p - turnPivot, turn);
        const Vec2 pixel = transform.ToPixels(p);
        command.vertices.push_back(
            {{pixel.x, pixel.y}, {command.r, command.g, command.b, command.a}, {uv[i].x, uv[i].y}});
    }
    commands.push_back(std::move(command));
}

}  // namespace engine
