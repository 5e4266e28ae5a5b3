// A scroll view: its content moves inside a clipping viewport by drag, with inertia and an elastic edge, or by the
// wheel. The normalised position runs 0 to 1; vertically 1 is the top.
#pragma once

#include "engine/controls/slider.h"
#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

class ScrollView final : public ComponentOf<ScrollView>, public PointerHandler {
  public:
    enum class Movement { Unrestricted, Elastic, Clamped };
    Event<Vec2> onValueChanged{"ScrollView.onValueChanged"};
    Ref<Node> content;
    Ref<Node> viewport;  // this node when empty
    bool horizontal = false, vertical = true;
    Movement movementType = Movement::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // of the speed left after one second
    float scrollSensitivity = 40;     // canvas units a wheel notch moves
    Ref<Scrollbar> horizontalScrollbar, verticalScrollbar;

    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value);
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 v) { velocity = v; }
    void StopMovement() { velocity = {}; }
    bool Dragging() const { return dragging; }

    bool HandlesPointer(PointerKind kind) const override;
    void OnPointer(PointerKind kind, PointerEventData& data) override;
    void Awake() override;
    void LateUpdate() override;
    // Every frame while a finger holds it, so that its speed follows the finger, and while it glides.
    double NextFrameDue() const override { return EveryFrameWhile(dragging || velocity.x != 0 || velocity.y != 0); }
    void OnDisable() override { dragging = false; }
    void RemapRefs(const RefRemap& remap) override {
        remap(content);
        remap(viewport);
        remap(horizontalScrollbar);
        remap(verticalScrollbar);
    }

  private:
    Node& View() const { return viewport ? *viewport.Get() : GetNode(); }
    Rect ViewBounds() const;        // in the viewport's space
    Rect ContentBounds() const;     // in the viewport's space
    Vec2 Offset(Vec2 delta) const;  // how far the content, moved by delta, would be out of bounds
    void MoveContent(Vec2 delta);
    void SyncScrollbars();

    bool dragging = false;
    Vec2 pointerStart, contentStart, previousPosition, velocity;
    Vec2 lastNormalized{-1, -1};
};

}  // namespace engine
