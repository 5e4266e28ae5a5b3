// A slider and a scrollbar: a value set by dragging along the node, drawn by moving a fill and a handle.
#pragma once

#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

// The range and wholeNumbers are plain fields: changing them neither adjusts the value nor redraws
// until the next set or enable.
class Slider final : public ComponentOf<Slider>, public PointerHandler {
  public:
    Event<float> onValueChanged{"Slider.onValueChanged"};
    float minValue = 0, maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Node> fillRect;    // stretched from the left to the value
    Ref<Node> handleRect;  // placed at the value

    float Value() const { return value; }
    // Listeners are called only when the limited and rounded value differs from the current one.
    void SetValue(float v) { Set(v, true); }
    // For code that mirrors its own state here and must not be called back for it.
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float NormalizedValue() const;

    bool HandlesPointer(PointerKind kind) const override;
    void OnPointer(PointerKind kind, PointerEventData& data) override;
    void OnEnable() override { Refresh(); }
    void RemapRefs(const RefRemap& remap) override {
        remap(fillRect);
        remap(handleRect);
    }

  private:
    void Set(float v, bool notify);
    void Refresh();
    float value = 0;
};

// The value is the handle's place within its free travel, from 0 to 1, and size is the share of
// the track it covers, so a full handle leaves no travel.
class Scrollbar final : public ComponentOf<Scrollbar>, public PointerHandler {
  public:
    enum class Direction { LeftToRight, BottomToTop };
    Event<float> onValueChanged{"Scrollbar.onValueChanged"};
    Direction direction = Direction::BottomToTop;
    Ref<Node> handleRect;
    bool interactable = true;

    float Value() const { return value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float Size() const { return size; }
    void SetSize(float s);

    bool HandlesPointer(PointerKind kind) const override;
    void OnPointer(PointerKind kind, PointerEventData& data) override;
    void OnEnable() override { Refresh(); }
    void RemapRefs(const RefRemap& remap) override { remap(handleRect); }

  private:
    void Set(float v, bool notify);
    void Refresh();
    float value = 0, size = 0.2f;
    // From the handle's start to the point it was taken by, in the track's world units; set on
    // press and kept through the drag.
    float grabOffset = 0;
};

}  // namespace engine
