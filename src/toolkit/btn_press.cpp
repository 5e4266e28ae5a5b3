/*
 * Turns a held pointer into repeated calls. The handlers bound from Awake raise and clear one
 * flag, and Update does nothing while it is down. While it is up, Update compares the clock with
 * the last repeat and, once the gap is exceeded, starts the punch and runs the action.
 */
#include "toolkit/btn_press.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "toolkit/scene_tree.h"
#include "toolkit/time_helpers.h"

void BtnPress::OnPressStart(Action action, int64_t gap) {
    press = std::move(action);
    gapMills = gap;
}

void BtnPress::Awake() {
    // The resting scale is read once, here; a scale set later is overwritten when a punch
    // completes.
    oldScale = GetNode().localScale;
    Bind();
}

void BtnPress::Bind() {
    engine::Node* node = &GetNode();
    const engine::Ref<BtnPress> self = this;
    UtilsExtend::OnEvent(node, engine::PointerKind::Down, [self](engine::PointerEventData&) {
        if (!self) return;
        self->onpree = true;
        // Calls a copy, so a callback that replaces the down action does not destroy the function
        // it is running in.
        if (const auto down = self->down) down();
    });
    UtilsExtend::OnEvent(node, engine::PointerKind::Up, [self](engine::PointerEventData&) {
        if (!self) return;
        self->onpree = false;
        if (const auto up = self->up) up();
    });
    UtilsExtend::OnEvent(node, engine::PointerKind::Drop, [self](engine::PointerEventData&) {
        if (self) self->onpree = false;
    });
}

void BtnPress::ResetEvent() {
    onpree = false;
    UtilsExtend::EventCancel(&GetNode());
    Bind();
}

void BtnPress::Update() {
    if (!onpree) return;
    const int64_t now = UtilsExtend::CurTimeOfMills();
    // The gap must be exceeded: with 100, a repeat waits at 100 ms and runs at 101.
    if (now - last <= gapMills) return;
    last = now;
    engine::Node& node = GetNode();
    const engine::Ref<engine::Node> target = &node;
    const engine::Vec2 restScale = oldScale;
    // A gap of 100 gives 100 / 2000 = 0.05, half the gap in seconds.
    engine::PunchScale(node, oldScale * 0.1f, static_cast<double>(gapMills) / 2000, 10, 1)
        .OnComplete([target, restScale] {
            if (target) target->localScale = restScale;
        });
    if (const auto action = press) action();
}

bool BtnPress::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "gapMills") return gapMills = value.Int(), true;
    return false;
}
