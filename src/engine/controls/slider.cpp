/*
 * Turns presses and drags along a track into values, and shows a value by moving anchors. In both
 * controls OnPointer works out a value and passes it to Set, which limits and stores it, redraws
 * through Refresh and only then tells the listeners. As the parts are placed by anchors, they keep
 * their proportion when the track changes size.
 */
#include "engine/controls/slider.h"

#include <algorithm>
#include <cmath>

namespace engine {

// An empty or reversed range gives 0 instead of dividing by zero or less.
float Slider::NormalizedValue() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }

void Slider::Set(float v, bool notify) {
    // The ends are put in order because std::clamp requires the low one first.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = std::round(v);
    // An equal value still redraws, as the range may have changed since, but listeners hear
    // nothing.
    if (v == value) return Refresh();
    value = v;
    Refresh();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::Refresh() {
    const float t = NormalizedValue();
    if (Node* fill = fillRect.Get()) {
        // Only the x anchors follow the value; the vertical ones stay as they were set up.
        fill->anchorMin = {0, fill->anchorMin.y};
        fill->anchorMax = {t, fill->anchorMax.y};
    }
    if (Node* handle = handleRect.Get()) {
        handle->anchorMin = {t, handle->anchorMin.y};
        handle->anchorMax = {t, handle->anchorMax.y};
    }
}

bool Slider::HandlesPointer(PointerKind kind) const {
    return kind == PointerKind::Down || kind == PointerKind::BeginDrag || kind == PointerKind::Drag;
}

void Slider::OnPointer(PointerKind, PointerEventData& data) {
    if (!interactable) return;
    // The track is the area the handle moves in: the handle's parent, or this node.
    Node* track = handleRect ? handleRect->Parent() : &GetNode();
    const Rect r = track->WorldRect();
    if (r.w <= 0) return;
    // On a track from 100 to 300 a press at 150 gives 0.25, which is 2.5 in a range of 0 to 10.
    const float t = std::clamp((data.position.x - r.x) / r.w, 0.f, 1.f);
    SetValue(minValue + t * (maxValue - minValue));
}

void Scrollbar::SetSize(float s) {
    size = std::clamp(s, 0.f, 1.f);
    Refresh();
}

void Scrollbar::Set(float v, bool notify) {
    v = std::clamp(v, 0.f, 1.f);
    if (v == value) return Refresh();
    value = v;
    Refresh();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::Refresh() {
    Node* handle = handleRect.Get();
    if (!handle) return;
    // The handle travels only the part it does not cover: size 0.2 and value 0.5 put it from 0.4
    // to 0.6.
    const float start = value * (1 - size);
    if (direction == Direction::LeftToRight) {
        handle->anchorMin = {start, 0};
        handle->anchorMax = {start + size, 1};
    } else {
        handle->anchorMin = {0, start};
        handle->anchorMax = {1, start + size};
    }
    handle->sizeDelta = {0, 0};
    handle->anchoredPosition = {0, 0};
}

bool Scrollbar::HandlesPointer(PointerKind kind) const {
    return kind == PointerKind::Down || kind == PointerKind::BeginDrag || kind == PointerKind::Drag;
}

void Scrollbar::OnPointer(PointerKind kind, PointerEventData& data) {
    if (!interactable) return;
    Node* track = handleRect ? handleRect->Parent() : &GetNode();
    const Rect r = track->WorldRect();
    const bool across = direction == Direction::LeftToRight;
    const float length = across ? r.w : r.h;
    // A track of 100 with size 0.2 leaves 80 free. At value 0.5 the handle starts at 40; pressed
    // at 45 and dragged to 53, it gives (53 - 5) / 80 = 0.6.
    const float free = length * (1 - size);
    const float along = across ? data.position.x - r.x : data.position.y - r.y;
    if (kind == PointerKind::Down) {
        const float handleStart = value * free;
        // A press on the handle keeps the point it was taken by; elsewhere the handle jumps to centre on it.
        grabOffset =
            along >= handleStart && along <= handleStart + length * size ? along - handleStart : length * size / 2;
    }
    // A handle that fills the track has nowhere to go, so the value stays and nothing is divided
    // by zero.
    if (free > 0) SetValue((along - grabOffset) / free);
}

}  // namespace engine
