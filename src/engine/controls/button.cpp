/*
 * Turns pointer events into a pressed tint and clicks. Down, Up and Exit go to SetPressed, which
 * multiplies the graphic's colour by pressedTint and later puts the old colour back; Click raises
 * onClick while interactable.
 */
#include "engine/controls/button.h"

namespace engine {

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetNode().GetComponent<Graphic>();
}

bool Button::HandlesPointer(PointerKind kind) const {
    return kind == PointerKind::Click || kind == PointerKind::Down || kind == PointerKind::Up ||
           kind == PointerKind::Exit;
}

void Button::SetPressed(bool value) {
    if (pressed == value || transition != Transition::ColorTint) return;
    Graphic* graphic = targetGraphic.Get();
    if (!graphic) return;
    if (value) {
        // Saved at each press, so a colour set between presses survives. The early return above
        // keeps a second Down from saving the tinted colour as the one to restore.
        restColor = graphic->color;
        graphic->color = {restColor.r * pressedTint.r, restColor.g * pressedTint.g, restColor.b * pressedTint.b,
                          restColor.a};
    } else {
        graphic->color = restColor;
    }
    pressed = value;
}

void Button::OnPointer(PointerKind kind, PointerEventData&) {
    switch (kind) {
        case PointerKind::Down: SetPressed(interactable); break;
        case PointerKind::Up:
        case PointerKind::Exit: SetPressed(false); break;
        case PointerKind::Click:
            if (interactable) onClick.Invoke();
            break;
        default: break;
    }
}

bool Button::SetField(std::string_view name, const FieldValue& value) {
    if (name == "interactable") return interactable = value.Bool(), true;
    return false;
}

}  // namespace engine
