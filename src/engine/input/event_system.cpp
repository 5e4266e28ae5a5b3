/*
 * Turns raw pointer, wheel and key input into calls on the scene's components. A raycast finds the
 * topmost graphic under a point, FindHandler climbs from it to the nearest node that takes the
 * given kind of event, and Send delivers there. Each pointer keeps its own state between calls, so
 * a press records the candidates for click and drag that later moves and the release decide
 * between. Typing bypasses the raycast and goes to the selected node, which a press chooses.
 */
#include "engine/input/event_system.h"

#include <stdexcept>

#include "engine/controls/graphic.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

EventSystem* current = nullptr;

// Walks in draw order, so the last hit is the topmost.
void Collect(Node& node, Vec2 point, const Rect* clip, Node*& hit) {
    if (!node.ActiveInHierarchy()) return;
    // Lives in this call's frame because clip may point to it while the children are walked below.
    Rect narrowed;
    // A mask clips its own node as well as its descendants, and nested masks intersect, so a child
    // can never be hit outside an outer mask.
    if (auto* mask = node.GetComponent<RectMask>(); mask && mask->Enabled()) {
        narrowed = clip ? clip->Intersect(node.WorldRect()) : node.WorldRect();
        clip = &narrowed;
    }
    if (!clip || clip->Contains(point)) {
        for (const auto& component : node.Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component.get());
            if (graphic && graphic->Enabled() && graphic->raycastTarget && graphic->Hit(point)) {
                hit = &node;
                break;
            }
        }
    }
    for (size_t i = 0; i < node.ChildCount(); ++i) Collect(*node.Child(i), point, clip, hit);
}

// Climbs from a, nearest first, so the first match is the deepest shared node. Null when either
// node is null or they sit in separate trees.
Node* CommonAncestor(Node* a, Node* b) {
    for (Node* x = a; x; x = x->Parent())
        for (Node* y = b; y; y = y->Parent())
            if (x == y) return x;
    return nullptr;
}

}  // namespace

// Remembers the system that was current, so that the destructor can put it back when one is
// created inside another's lifetime.
EventSystem::EventSystem(Scene& scene) : scene(scene), previous(current) { current = this; }
EventSystem::~EventSystem() {
    if (current == this) current = previous;
}

EventSystem& EventSystem::Current() {
    if (!current) throw std::logic_error("no event system is running");
    return *current;
}

Node* EventSystem::Raycast(Vec2 canvas) const {
    Node* hit = nullptr;
    // Contains leaves out the upper edges: x = 719.5 can hit, x = 720 cannot.
    if (!Rect{0, 0, kCanvasSize.x, kCanvasSize.y}.Contains(canvas)) return nullptr;
    Collect(scene.Root(), canvas, nullptr, hit);
    // Walked second, so a hit under the persistent root wins over one in the scene.
    Collect(scene.PersistentRoot(), canvas, nullptr, hit);
    return hit;
}

PointerHandler* EventSystem::FindHandler(Node* node, PointerKind kind, Node** at) {
    for (Node* n = node; n; n = n->Parent()) {
        if (!n->ActiveInHierarchy()) continue;
        for (const auto& component : n->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (handler && component->IsActiveAndEnabled() && handler->HandlesPointer(kind)) {
                if (at) *at = n;
                return handler;
            }
        }
    }
    return nullptr;
}

// Delivers to the first enabled component on the node that takes this kind, and to no other.
// Returning straight after the call also means the component list is not walked further once a
// handler has run.
void EventSystem::Send(Node* at, PointerKind kind, PointerEventData& data) {
    if (!at) return;
    Ref<Node> target(at);
    for (const auto& component : at->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && component->IsActiveAndEnabled() && handler->HandlesPointer(kind)) {
            Guarded("pointer event", [&] { handler->OnPointer(kind, data); });
            return;
        }
    }
}

void EventSystem::UpdateHover(PointerState& state, Node* hit) {
    Node* old = state.data.pointerEnter.Get();
    if (old == hit) return;
    // Nodes above the shared ancestor stay hovered and hear nothing. Moving from child B to child
    // C of the same parent A sends Exit to B and Enter to C, but nothing to A.
    Node* common = CommonAncestor(old, hit);
    for (Node* n = old; n && n != common; n = n->Parent()) Send(n, PointerKind::Exit, state.data);
    // Changed between the two passes, so Exit handlers still read the old node and Enter handlers
    // the new one.
    state.data.pointerEnter = hit;
    for (Node* n = hit; n && n != common; n = n->Parent()) Send(n, PointerKind::Enter, state.data);
}

void EventSystem::PointerDown(int pointer, Vec2 canvas) {
    auto& state = pointers[pointer];
    if (pointer == 0) mouse = canvas;
    state.data.pointerId = pointer;
    state.data.delta = canvas - state.data.position;
    state.data.position = state.data.pressPosition = canvas;
    state.data.dragging = false;
    state.down = true;
    Node* hit = Raycast(canvas);
    UpdateHover(state, hit);

    // Selection follows the press: an input takes the typing, anything else drops it.
    Node* input = nullptr;
    // The nearest ancestor with an active text input wins, so pressing a label inside a field
    // still selects the field.
    for (Node* n = hit; n && !input; n = n->Parent())
        for (const auto& c : n->Components())
            if (dynamic_cast<TextInputHandler*>(c.get()) && c->IsActiveAndEnabled()) input = n;
    SetSelected(input);

    Node* pressAt = nullptr;
    FindHandler(hit, PointerKind::Down, &pressAt);
    Node* clickAt = nullptr;
    FindHandler(hit, PointerKind::Click, &clickAt);
    Node* dragAt = nullptr;
    // A node that takes only BeginDrag becomes the candidate when nothing up the chain takes Drag.
    if (!FindHandler(hit, PointerKind::Drag, &dragAt)) FindHandler(hit, PointerKind::BeginDrag, &dragAt);
    // Without a Down handler the click node stands in as the pressed node, and so is the one
    // offered Up on release.
    state.data.pointerPress = pressAt ? pressAt : clickAt;
    state.clickTarget = clickAt;
    state.dragCandidate = dragAt;
    state.data.pointerDrag = nullptr;
    if (pressAt) Send(pressAt, PointerKind::Down, state.data);
}

void EventSystem::PointerMove(int pointer, Vec2 canvas) {
    auto& state = pointers[pointer];
    if (pointer == 0) mouse = canvas;
    state.data.pointerId = pointer;
    state.data.delta = canvas - state.data.position;
    state.data.position = canvas;
    UpdateHover(state, Raycast(canvas));
    if (!state.down) {
        // A touch that is not down keeps no state, while pointer 0 stays for its hover. The erase
        // invalidates the state reference, hence the immediate return.
        if (pointer != 0) pointers.erase(pointer);
        return;
    }
    // Measured from the press point rather than the last move, so slow movement adds up: three
    // moves of 4 units in one direction count as 12. The move that crosses the threshold sends
    // both BeginDrag and Drag.
    if (!state.data.dragging && state.dragCandidate && (canvas - state.data.pressPosition).Length() >= dragThreshold) {
        state.data.dragging = true;
        state.data.pointerDrag = state.dragCandidate;
        state.clickTarget = nullptr;  // a drag is never a click
        Send(state.dragCandidate.Get(), PointerKind::BeginDrag, state.data);
    }
    if (state.data.dragging) Send(state.data.pointerDrag.Get(), PointerKind::Drag, state.data);
}

void EventSystem::PointerUp(int pointer, Vec2 canvas) {
    auto& state = pointers[pointer];
    if (pointer == 0) mouse = canvas;
    state.data.delta = canvas - state.data.position;
    state.data.position = canvas;
    if (!state.down) return;
    state.down = false;
    Node* hit = Raycast(canvas);
    if (Node* press = state.data.pointerPress.Get()) Send(press, PointerKind::Up, state.data);
    if (!state.data.dragging) {
        Node* clickAt = nullptr;
        FindHandler(hit, PointerKind::Click, &clickAt);
        // Compares the handling nodes, not the graphics hit, so a press on a button's icon
        // released on its caption still clicks if both resolve to the button.
        if (clickAt && clickAt == state.clickTarget.Get()) Send(clickAt, PointerKind::Click, state.data);
    } else {
        Node* dropAt = nullptr;
        FindHandler(hit, PointerKind::Drop, &dropAt);
        if (dropAt) Send(dropAt, PointerKind::Drop, state.data);
        // EndDrag follows Drop, so the dragged node hears of the end after the target has taken
        // the drop.
        Send(state.data.pointerDrag.Get(), PointerKind::EndDrag, state.data);
    }
    // Cleared only after the sends above, whose handlers receive this same data.
    state.data.dragging = false;
    state.data.pointerPress = nullptr;
    state.data.pointerDrag = nullptr;
    state.clickTarget = nullptr;
    state.dragCandidate = nullptr;
    if (pointer != 0) {
        UpdateHover(state, nullptr);  // a lifted finger hovers nothing
        // Comes last because state refers into the erased entry.
        pointers.erase(pointer);
    }
}

void EventSystem::Wheel(Vec2 canvas, Vec2 notches) {
    // A fresh record, so scrolling leaves the position and drag state of the pointers untouched.
    PointerEventData data;
    data.position = canvas;
    data.scrollDelta = notches;
    Node* at = nullptr;
    FindHandler(Raycast(canvas), PointerKind::Scroll, &at);
    if (at) Send(at, PointerKind::Scroll, data);
}

void EventSystem::SetSelected(Node* node) {
    Node* old = selected.Get();
    if (old == node) return;
    // Set before the callbacks, so one that selects the same node again returns at once instead of
    // looping.
    selected = node;
    // Unlike Send, this reaches every text input component on the node, enabled or not.
    auto each = [](Node* n, auto f) {
        if (!n) return;
        for (const auto& c : n->Components())
            if (auto* h = dynamic_cast<TextInputHandler*>(c.get())) Guarded("selection", [&] { f(*h); });
    };
    each(old, [](TextInputHandler& h) { h.OnDeselect(); });
    each(node, [](TextInputHandler& h) { h.OnSelect(); });
}

void EventSystem::Text(const std::string& text) {
    if (Node* n = selected.Get())
        for (const auto& c : n->Components())
            if (auto* h = dynamic_cast<TextInputHandler*>(c.get())) Guarded("typing", [&] { h->OnTextInput(text); });
}

void EventSystem::Composition(const std::string& text) {
    if (Node* n = selected.Get())
        for (const auto& c : n->Components())
            if (auto* h = dynamic_cast<TextInputHandler*>(c.get()))
                Guarded("composing", [&] { h->OnComposition(text); });
}

void EventSystem::KeyDown(Key key) {
    if (Node* n = selected.Get())
        for (const auto& c : n->Components())
            if (auto* h = dynamic_cast<TextInputHandler*>(c.get())) Guarded("key", [&] { h->OnKey(key); });
}

// Pointer 0 is the mouse and is left out, as are pointers that are not down.
std::vector<Vec2> EventSystem::Touches() const {
    std::vector<Vec2> out;
    for (const auto& [id, state] : pointers)
        if (id != 0 && state.down) out.push_back(state.data.position);
    return out;
}

}  // namespace engine
