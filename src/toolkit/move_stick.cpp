/*
 * Turns pointer events on the stick's node into a knob position and reads that position back each
 * frame as an angle. The handlers wired in Start set the drag flag and move the knob; while the
 * flag is on, Update limits the knob to the radius and calls onDrag. A release clears the flag,
 * recentres the knob and calls onEndDrag.
 */
#include "toolkit/move_stick.h"

#include <cmath>

#include "engine/scene/node.h"
#include "toolkit/scene_tree.h"

void MoveStick::Start() {
    engine::Node& stick = GetNode();
    if (!center) center = stick.Child(0);
    radius = stick.Size().x * 0.5f;
    // The handlers test this reference and do nothing once it is empty, which a bare this could
    // not tell them.
    const engine::Ref<MoveStick> self = this;
    auto follow = [self](engine::PointerEventData&) {
        if (!self) return;
        self->draging = true;
        if (engine::Node* knob = self->center.Get()) {
            knob->SetLocalPosition(UtilsExtend::CurClickPosition(&self->GetNode(), self->worldCamera));
        }
    };
    // Taking the press is what makes the release come back here.
    UtilsExtend::OnEvent(&stick, engine::PointerKind::Down, [](engine::PointerEventData&) {});
    UtilsExtend::OnEvent(&stick, engine::PointerKind::BeginDrag, follow);
    UtilsExtend::OnEvent(&stick, engine::PointerKind::Drag, follow);
    UtilsExtend::OnEvent(&stick, engine::PointerKind::Up, [self](engine::PointerEventData&) {
        if (!self) return;
        self->draging = false;
        if (engine::Node* knob = self->center.Get()) knob->SetLocalPosition({0, 0});
        // Called through a copy, so the callback may replace onEndDrag while it runs.
        if (const auto end = self->onEndDrag) end();
    });
}

void MoveStick::Update() {
    if (!draging) return;
    engine::Node* knob = center.Get();
    if (!knob) return;
    const engine::Vec2 p = knob->LocalPosition();
    const float angle = std::atan2(p.y, p.x) * 57.29578f;
    const float length = p.Length();
    // With radius 50, a knob at (60, 80) has length 100 and moves to (30, 40). The test for 0
    // avoids a division by zero when onCircle is set and the knob is at the centre.
    if ((onCircle || length > radius) && length > 0) knob->SetLocalPosition(p / length * radius);
    // atan2 gives -180 to 180 degrees, so straight down, -90, is reported as 270.
    if (const auto report = onDrag) report(angle < 0 ? angle + 360 : angle);
}

bool MoveStick::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "center") return center = value.node, value.node != nullptr;
    if (name == "onCircle") return onCircle = value.Bool(), true;
    if (name == "worldCamera") return worldCamera = value.Bool(), true;
    return false;
}
