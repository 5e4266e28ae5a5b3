// An image: a sprite (or a plain rectangle) tinted by its colour, drawn whole, nine-sliced or partly filled.
#pragma once

#include <memory>

#include "engine/controls/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

class Image final : public ComponentOf<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // 0 left or bottom, 1 right or top; a radial fill starts from 0 bottom, 1 right, 2 top or 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;  // the way a radial fill sweeps
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sizes the node to the sprite's own size.
    void SetNativeSize();
    void Draw(DrawList& list) override;

  private:
    void DrawRadial(DrawList& list, const Rect& dst, SDL_Texture* texture, SDL_Rect src, Vec2 textureSize) const;
};

}  // namespace engine
