// Turns pointer and key input into events on nodes: real hit-testing in draw order through clipping, bubbling to
// the nearest handler, drags that cancel the click, and typed text to the selected input.
#pragma once

#include <map>
#include <vector>

#include "engine/input/pointer.h"

namespace engine {

class Scene;

class EventSystem {
  public:
    explicit EventSystem(Scene& scene);
    ~EventSystem();
    static EventSystem& Current();

    // The node of the topmost graphic that catches the pointer at a canvas point, or null.
    Node* Raycast(Vec2 canvas) const;

    void PointerDown(int pointer, Vec2 canvas);
    void PointerMove(int pointer, Vec2 canvas);
    void PointerUp(int pointer, Vec2 canvas);
    void Wheel(Vec2 canvas, Vec2 notches);
    void Text(const std::string& text);
    void Composition(const std::string& text);
    void KeyDown(Key key);

    Node* Selected() const { return selected.Get(); }
    void SetSelected(Node* node);

    // Pointer positions, canvas units: the mouse (pointer 0) and the touches that are down.
    Vec2 MousePosition() const { return mouse; }
    std::vector<Vec2> Touches() const;

    float dragThreshold = 10;  // canvas units a press moves before it becomes a drag

    // The nearest component of a kind's handler from node up; null when none.
    static PointerHandler* FindHandler(Node* node, PointerKind kind, Node** at = nullptr);

  private:
    struct PointerState {
        PointerEventData data;
        bool down = false;
        Ref<Node> clickTarget;
        Ref<Node> dragCandidate;
    };
    void UpdateHover(PointerState& state, Node* hit);
    static void Send(Node* at, PointerKind kind, PointerEventData& data);

    Scene& scene;
    std::map<int, PointerState> pointers;
    Ref<Node> selected;
    Vec2 mouse;
    EventSystem* previous;
};

}  // namespace engine
