// An image: a sprite (or a plain rectangle) tinted by its colour, drawn whole, nine-sliced or partly filled.
#pragma once

#include <memory>

#include "engine/controls/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

class Image final : public ComponentOf<Image, Graphic> {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  // 0 left or bottom, 1 right or top
    float fillAmount = 1;
    bool preserveAspect = false;

    // Sizes the node to the sprite's own size.
    void SetNativeSize();
    void Draw(DrawList& list) override;
};

}  // namespace engine
