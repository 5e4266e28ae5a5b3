// Pointer events: what a handler is told, and the component through which handlers are bound per event kind.
#pragma once

#include <memory>
#include <vector>

#include "engine/geometry.h"
#include "engine/input/input_event.h"
#include "engine/scene/component.h"
#include "engine/scene/event.h"
#include "engine/scene/node.h"

namespace engine {

enum class PointerKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };

struct PointerEventData {
    int pointerId = 0;
    Vec2 position;  // canvas units
    Vec2 delta;     // since the last event of this pointer
    Vec2 pressPosition;
    Vec2 scrollDelta;        // wheel notches, y up
    Ref<Node> pointerEnter;  // the node under the pointer
    Ref<Node> pointerPress;  // the node that took the press
    Ref<Node> pointerDrag;   // the node being dragged
    bool dragging = false;
};

// A component that reacts to pointer events; the event goes to the nearest such component from the node under the
// pointer up to the top.
class PointerHandler {
  public:
    virtual ~PointerHandler() = default;
    virtual bool HandlesPointer(PointerKind kind) const = 0;
    virtual void OnPointer(PointerKind kind, PointerEventData& data) = 0;
};

// A component that takes typed text while selected.
class TextInputHandler {
  public:
    virtual ~TextInputHandler() = default;
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;
    virtual void OnTextInput(const std::string& text) = 0;
    virtual void OnComposition(const std::string& text) = 0;
    virtual void OnKey(Key key) = 0;
};

// Handlers bound by event kind, in an ordered list of entries.
class EventTrigger final : public ComponentOf<EventTrigger>, public PointerHandler {
  public:
    struct Entry {
        PointerKind kind;
        std::shared_ptr<Event<PointerEventData&>> callback;
    };
    std::vector<Entry> entries;

    EventTrigger() = default;
    // A copy keeps the kinds of its entries, each with no handler yet, like a copied button.
    EventTrigger(const EventTrigger& other);

    // Appends an entry of that kind holding one handler.
    void Add(PointerKind kind, std::function<void(PointerEventData&)> handler);
    // Replaces the first entry of that kind, or appends one.
    void Set(PointerKind kind, std::function<void(PointerEventData&)> handler);
    // Removes the first entry of that kind.
    void Remove(PointerKind kind);

    bool HandlesPointer(PointerKind kind) const override;
    void OnPointer(PointerKind kind, PointerEventData& data) override;
};

}  // namespace engine
