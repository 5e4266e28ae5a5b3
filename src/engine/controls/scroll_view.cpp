/*
 * Moves a content node inside a viewport by drag, wheel, glide and scrollbar, and keeps the bars
 * and listeners in step. OnPointer moves the content at once for drags and wheel steps; LateUpdate
 * springs it back or lets it glide when no drag holds it, measures its speed when one does, then
 * updates the bars and reports a changed position. Bounds are compared in the viewport's space,
 * with Offset giving the correction back to the edge. Moves go through MoveContent, which drops
 * locked axes and converts to the space of the content's parent.
 */
#include "engine/controls/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/time.h"

namespace engine {
namespace {

// How far past the edge the content shows for a given overshoot: it keeps the sign and nears
// viewSize without reaching it. An overshoot of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400,
// about 48.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.f : 1.f);
}

double Delta() { return Time::Current() ? Time::Current()->UnscaledDeltaTime() : 1.0 / 60; }

}  // namespace

void ScrollView::Awake() {
    // The listener holds a Ref and tests it, so a bar that outlives this view does not call into a
    // destroyed one.
    if (Scrollbar* bar = verticalScrollbar.Get())
        bar->onValueChanged.AddListener([self = Ref<ScrollView>(this)](float v) {
            if (self) self->SetVerticalNormalizedPosition(v);
        });
    if (Scrollbar* bar = horizontalScrollbar.Get())
        bar->onValueChanged.AddListener([self = Ref<ScrollView>(this)](float v) {
            if (self) self->SetHorizontalNormalizedPosition(v);
        });
}

Rect ScrollView::ViewBounds() const { return View().LocalRect(); }

Rect ScrollView::ContentBounds() const {
    Node* c = content.Get();
    if (!c) return {};
    const Rect world = c->WorldRect();
    const Vec2 low = View().WorldToLocal(world.Min()), high = View().WorldToLocal(world.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The result is the move that brings the content back, so callers add it to their delta; it is
// zero on an axis that is locked or within bounds.
Vec2 ScrollView::Offset(Vec2 delta) const {
    const Rect view = ViewBounds();
    Rect c = ContentBounds();
    c.x += delta.x;
    c.y += delta.y;
    // Content smaller than the view rests against the edge its pivot is on: the top and the left unless the pivot
    // is on the bottom or the right, as a list that grows from there has it.
    const Node* node = content.Get();
    const bool fromRight = node && node->pivot.x >= 1, fromBottom = node && node->pivot.y <= 0;
    Vec2 offset;
    // The min in the last case stops content narrower than the view from being pulled to the right
    // edge: it stops where the left edges meet.
    if (horizontal) {
        if (fromRight && c.w < view.w)
            offset.x = view.x + view.w - (c.x + c.w);
        else if (c.x > view.x)
            offset.x = view.x - c.x;
        else if (c.x + c.w < view.x + view.w)
            offset.x = std::min(view.x + view.w - (c.x + c.w), view.x - c.x);
    }
    if (vertical) {
        // With y up, a view from 0 to 100 and content 300 high whose bottom is at -220, the top is
        // at 80 and the offset is 20. The max below does for short content what the min does
        // across: it stops where the tops meet.
        const float cTop = c.y + c.h, vTop = view.y + view.h;
        if (fromBottom && c.h < view.h)
            offset.y = view.y - c.y;
        else if (cTop < vTop)
            offset.y = vTop - cTop;
        else if (c.y > view.y)
            offset.y = std::max(view.y - c.y, vTop - cTop);
    }
    return offset;
}

void ScrollView::MoveContent(Vec2 delta) {
    Node* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    // A move of 10 in a viewport of scale 2 under a parent of scale 4 shifts the content by 5. A
    // zero parent scale gives no move, which avoids dividing by it.
    const Vec2 scale = c->Parent() ? c->Parent()->WorldScale() : Vec2{1, 1};
    const Vec2 viewScale = View().WorldScale();
    // Offsets are in the viewport's space; the content moves in its parent's.
    c->anchoredPosition +=
        Vec2{scale.x != 0 ? delta.x * viewScale.x / scale.x : 0, scale.y != 0 ? delta.y * viewScale.y / scale.y : 0};
}

Vec2 ScrollView::NormalizedPosition() const {
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    Vec2 n;
    const float hiddenW = c.w - view.w, hiddenH = c.h - view.h;
    // Content 300 wide in a view of 100 hides 200; with its left edge 50 before the view's, x is
    // 0.25. The clamp leaves room on both sides of 0 to 1 so that a pull past the edge still
    // shows. With nothing hidden there is no range to divide by, and the result is one end or the
    // other.
    n.x = hiddenW > 0.01f ? std::clamp((view.x - c.x) / hiddenW, -1.f, 2.f) : (view.x > c.x ? 1.f : 0.f);
    n.y = hiddenH > 0.01f ? std::clamp((view.y - c.y) / hiddenH, -1.f, 2.f) : (view.y > c.y ? 0.f : 1.f);
    return n;
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    SetHorizontalNormalizedPosition(position.x);
    SetVerticalNormalizedPosition(position.y);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    const float hidden = c.h - view.h;
    // With 200 hidden, a value of 1 puts the content's bottom 200 below the view's, so their tops
    // meet; 0 makes the bottoms meet.
    const float targetBottom = view.y - value * std::max(0.f, hidden);
    // MoveContent drops locked axes, so the flags are switched for this one call: the position can
    // be set even on a locked axis, and the other axis stays still. Both are put back straight
    // after.
    const bool wasVertical = vertical;
    vertical = true;
    const bool wasHorizontal = std::exchange(horizontal, false);
    MoveContent({0, targetBottom - c.y});
    vertical = wasVertical;
    horizontal = wasHorizontal;
    // Ends a glide on this axis, which would otherwise carry the content on from the new position.
    velocity.y = 0;
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    const Rect view = ViewBounds();
    const Rect c = ContentBounds();
    const float hidden = c.w - view.w;
    const float targetLeft = view.x - value * std::max(0.f, hidden);
    const bool wasHorizontal = horizontal;
    horizontal = true;
    const bool wasVertical = std::exchange(vertical, false);
    MoveContent({targetLeft - c.x, 0});
    horizontal = wasHorizontal;
    vertical = wasVertical;
    velocity.x = 0;
}

bool ScrollView::HandlesPointer(PointerKind kind) const {
    return kind == PointerKind::BeginDrag || kind == PointerKind::Drag || kind == PointerKind::EndDrag ||
           kind == PointerKind::Scroll || kind == PointerKind::Down;
}

void ScrollView::OnPointer(PointerKind kind, PointerEventData& data) {
    Node* c = content.Get();
    if (!c) return;
    switch (kind) {
        case PointerKind::Down: velocity = {}; break;  // a touch stops a fling
        case PointerKind::BeginDrag:
            dragging = true;
            velocity = {};
            // Each drag step works from these two starting points rather than from the last step,
            // so errors do not add up and the content comes back to its place when the finger
            // does.
            pointerStart = View().WorldToLocal(data.position);
            contentStart = ContentBounds().Min();
            previousPosition = contentStart;
            break;
        case PointerKind::Drag: {
            if (!dragging) return;
            const Vec2 pointer = View().WorldToLocal(data.position);
            Vec2 target = contentStart + (pointer - pointerStart);
            const Vec2 current = ContentBounds().Min();
            Vec2 delta = target - current;
            const Vec2 offset = Offset(delta);
            // Adding the offset stops the content at the edge. An elastic view then takes the
            // softened overshoot off again, which has the offset's sign and so leaves the content
            // that far past the edge.
            if (movementType != Movement::Unrestricted) delta += offset;
            if (movementType == Movement::Elastic) {
                // Past the edge the content follows the finger less and less.
                const Rect view = ViewBounds();
                if (offset.x != 0) delta.x -= RubberDelta(offset.x, view.w);
                if (offset.y != 0) delta.y -= RubberDelta(offset.y, view.h);
            }
            MoveContent(delta);
            break;
        }
        case PointerKind::EndDrag: dragging = false; break;
        case PointerKind::Scroll: {
            Vec2 delta{0, 0};
            if (vertical) delta.y = -data.scrollDelta.y * scrollSensitivity;
            // A view that scrolls only sideways also answers the ordinary wheel; one that scrolls
            // both ways keeps that for the vertical.
            if (horizontal && !vertical) delta.x = data.scrollDelta.y * scrollSensitivity;
            if (horizontal) delta.x += data.scrollDelta.x * scrollSensitivity;
            // Wheel steps stop at the edge even in an elastic view; only a drag may pull past it.
            if (movementType != Movement::Unrestricted) delta += Offset(delta);
            MoveContent(delta);
            velocity = {};
            break;
        }
        default: break;
    }
}

void ScrollView::LateUpdate() {
    if (!content) return;
    const float dt = float(Delta());
    // Taken before any move below, so that while dragging it differs from previousPosition by what
    // the finger did since the last frame.
    const Vec2 position = ContentBounds().Min();
    const Vec2 offset = Offset({});
    if (!dragging && dt > 0) {
        Vec2 delta;
        for (int axis = 0; axis < 2; ++axis) {
            float& v = axis == 0 ? velocity.x : velocity.y;
            const float off = axis == 0 ? offset.x : offset.y;
            float& d = axis == 0 ? delta.x : delta.y;
            if (movementType == Movement::Elastic && off != 0) {
                // Spring back, taking about `elasticity` seconds.
                const float k = std::min(1.f, dt / std::max(0.01f, elasticity) * 0.9f);
                // At 60 frames a second and an elasticity of 0.1, k is 0.15, so each frame covers
                // 15% of what is left. Its cap of 1 keeps a long frame from overshooting the edge.
                d = off * k;
                v = 0;
                // Closes the last half unit in one step; taking a share each time would only creep
                // towards the edge.
                if (std::abs(off - d) < 0.5f) d = off;
            } else if (inertia) {
                // Raising the rate to dt makes the slowing independent of the frame rate: at 0.135
                // a speed of 1000 is about 135 after one second, however many frames that took.
                v *= std::pow(decelerationRate, dt);
                // A full stop is needed because NextFrameDue asks for frames as long as the
                // velocity is not zero.
                if (std::abs(v) < 1) v = 0;
                d = v * dt;
            } else {
                v = 0;
            }
        }
        if (movementType == Movement::Clamped) delta += Offset(delta);
        if (delta.x != 0 || delta.y != 0) MoveContent(delta);
    }
    if (dragging && dt > 0) {
        const Vec2 speed = (position - previousPosition) / dt;
        // Blends the newest speed in, about a sixth of it at 60 frames a second, so one uneven
        // frame before release does not decide the fling. Frames of a tenth of a second or more
        // take it whole.
        velocity = Lerp(velocity, speed, std::min(1.f, dt * 10));
    }
    previousPosition = ContentBounds().Min();
    const Vec2 normalized = NormalizedPosition();
    SyncScrollbars();
    if (normalized != lastNormalized) {
        // lastNormalized starts at (-1, -1), so the first pass records the position without
        // reporting a change.
        const bool first = lastNormalized.x < -0.5f && lastNormalized.y < -0.5f;
        lastNormalized = normalized;
        if (!first) onValueChanged.Invoke(normalized);
    }
}

void ScrollView::SyncScrollbars() {
    const Rect view = ViewBounds(), c = ContentBounds();
    const Vec2 n = NormalizedPosition();
    if (Scrollbar* bar = verticalScrollbar.Get()) {
        // The handle covers the visible share: a view of 100 over content of 400 gives 0.25.
        bar->SetSize(c.h > 0 ? std::clamp(view.h / c.h, 0.f, 1.f) : 1);
        // Set without notifying, or the listener added in Awake would write the position back and
        // zero the velocity in mid glide.
        bar->SetValueWithoutNotify(n.y);
    }
    if (Scrollbar* bar = horizontalScrollbar.Get()) {
        bar->SetSize(c.w > 0 ? std::clamp(view.w / c.w, 0.f, 1.f) : 1);
        bar->SetValueWithoutNotify(n.x);
    }
}

}  // namespace engine
