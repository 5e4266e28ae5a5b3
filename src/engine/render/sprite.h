// Pictures: a texture on the renderer, and sprites cut from it, with their nine-slice borders.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry.h"

namespace engine {

class Texture {
  public:
    Texture(SDL_Texture* texture, int width, int height) : texture(texture), width(width), height(height) {}
    ~Texture() {
        if (texture) SDL_DestroyTexture(texture);
    }
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A picture of known size whose pixels are still being decoded; Arrive gives them. Until then it has no texture
    // and is not drawn.
    static std::shared_ptr<Texture> Pending(int width, int height) {
        auto pending = std::make_shared<Texture>(nullptr, width, height);
        pending->pending = true;
        return pending;
    }
    bool IsPending() const { return pending; }
    void Arrive(SDL_Texture* decoded) {
        if (texture) SDL_DestroyTexture(texture);
        texture = decoded;
        pending = false;
    }

    SDL_Texture* Get() const { return texture; }
    int Width() const { return width; }
    int Height() const { return height; }

  private:
    SDL_Texture* texture;
    int width, height;
    bool pending = false;
};

struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    SDL_Rect rect{};  // within the texture, pixels
    // Nine-slice borders in pixels: left, bottom, right, top.
    float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
    bool HasBorder() const { return borderLeft > 0 || borderBottom > 0 || borderRight > 0 || borderTop > 0; }
    Vec2 NativeSize() const { return {float(rect.w), float(rect.h)}; }
};

// The frames of one packed folder, in their order, each named by its frame.
struct SpriteAtlas {
    std::string name;
    std::vector<std::shared_ptr<Sprite>> sprites;
    size_t SpriteCount() const { return sprites.size(); }
};

}  // namespace engine
