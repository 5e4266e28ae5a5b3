// A frame's drawing as a list of textured rectangles, so that a still frame can be told from a changed one.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/geometry.h"
#include "engine/render/canvas_transform.h"

namespace engine {

class Font;

struct DrawCommand {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_FRect target;  // window pixels
    uint8_t r, g, b, a;
    SDL_Rect clip;  // window pixels; w < 0 means none
    // Clockwise degrees on the window about center (relative to target), and mirroring.
    double angle = 0;
    SDL_FPoint center{};
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    // When not empty, triangles drawn in place of the rectangle (a radial fill).
    std::vector<SDL_Vertex> vertices;
    bool operator==(const DrawCommand& o) const;
};

class DrawList {
  public:
    std::vector<DrawCommand> commands;
    CanvasTransform transform;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* white = nullptr;  // one white pixel, for plain rectangles
    Font* font = nullptr;
    float alpha = 1;  // of the groups being drawn
    // The turn and mirror of the node being drawn: counter-clockwise canvas degrees about a canvas point.
    float turn = 0;
    Vec2 turnPivot;
    bool mirrorX = false, mirrorY = false;  // about mirrorCenter
    Vec2 mirrorCenter;
    std::vector<Rect> clips;       // canvas units, innermost last
    bool picturesPending = false;  // a picture to be drawn is still being decoded

    void Add(SDL_Texture* texture, SDL_Rect source, const Rect& canvasRect, Color color);
    void AddPixels(SDL_Texture* texture, SDL_Rect source, SDL_FRect target, Color color);
    void AddRect(const Rect& canvasRect, Color color) { Add(white, {0, 0, 1, 1}, canvasRect, color); }
    // Triangles of canvas points with texture coordinates 0 to 1, turned like the rest.
    void AddTriangles(SDL_Texture* texture, const std::vector<Vec2>& points, const std::vector<Vec2>& uv, Color color);
    // The clip in force, or none.
    const Rect* Clip() const { return clips.empty() ? nullptr : &clips.back(); }
    bool Visible(const Rect& canvasRect) const;

  private:
    SDL_Rect PixelClip() const;
};

}  // namespace engine
