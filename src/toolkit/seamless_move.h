// A background of two images side by side that scrolls left without a seam, Speed units a second.
#pragma once

#include "engine/controls/image.h"
#include "engine/scene/component.h"

class SeamlessMove final : public engine::ComponentOf<SeamlessMove> {
  public:
    int Speed = 0;

    void Start() override;
    void Update() override;
    double NextFrameDue() const override { return engine::EveryFrameWhile(Speed != 0 && leftPosition.Get()); }
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(_imageLeft);
        remap(_imageRight);
        remap(leftPosition);
        remap(rightPosition);
    }

  private:
    engine::Ref<engine::Image> _imageLeft, _imageRight;
    int _imageWidth = 0;
    engine::Ref<engine::Node> leftPosition, rightPosition;
    float _new_x = 0;
};
