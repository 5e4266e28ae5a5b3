// A button: any node becomes one by carrying this. A click raises onClick; pressing tints its graphic.
#pragma once

#include "engine/controls/graphic.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

class Button final : public ComponentOf<Button>, public PointerHandler {
  public:
    Event<> onClick{"Button.onClick"};
    bool interactable = true;
    enum class Transition { None, ColorTint };
    Transition transition = Transition::ColorTint;
    Ref<Graphic> targetGraphic;  // the node's own graphic when empty
    Color pressedTint = Color::Rgb(0xc8c0b8);
    Color disabledTint = Color::Rgb(0xa0a0a0, 0.6f);

    bool HandlesPointer(PointerKind kind) const override;
    void OnPointer(PointerKind kind, PointerEventData& data) override;
    void Awake() override;
    void OnDisable() override { SetPressed(false); }
    void RemapRefs(const RefRemap& remap) override { remap(targetGraphic); }
    bool SetField(std::string_view name, const FieldValue& value) override;

  private:
    void SetPressed(bool pressed);
    bool pressed = false;
    Color restColor;
};

}  // namespace engine
