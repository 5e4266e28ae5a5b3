#include "toolkit/root_mark.h"

#include <cmath>

void RootMark::FlashPosition() {
    engine::Node* node = rect.Get();
    if (!node) return;
    const engine::Vec2 delta = endPoint - startPoint;
    const float d = delta.Length();
    // Two equal points have no direction; the bar then shrinks to nothing where they are.
    const engine::Vec2 unit = d > 0 ? delta / d : engine::Vec2{};
    node->SetSize({d * 100, 12});
    node->SetLocalPosition(startPoint + unit * (d * 100 / 200));
    const float angle = std::atan2(delta.y, delta.x) * 180 / 3.14159265f;
    node->localRotation = angle;
    if (engine::Node* child = node->Child(0)) child->localRotation = -angle;
}
