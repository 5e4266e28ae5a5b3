// A picture drawn at random from a folder of battle backgrounds, chosen once when it is created.
#pragma once

#include <string>

#include "engine/scene/component.h"

class PathImgRandom final : public engine::ComponentOf<PathImgRandom> {
  public:
    static constexpr const char* kFolder = "common_p/battleMapBackGround/";

    // The folder under the battle backgrounds.
    std::string path;
    // Sizes the image to the chosen picture.
    bool nativeSize = true;

    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void Awake() override;
};
