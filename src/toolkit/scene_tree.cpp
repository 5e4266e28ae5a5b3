/*
 * Free functions over the node tree that keep no state of their own. The child walks share one
 * convention, where a false answer means stop, and the recursive ones both go through Walk. A list
 * fill is driven by its caller, who passes each returned index back in for the next row. Pointer
 * handlers live in an EventTrigger on the node itself, and the position helpers compare or convert
 * canvas points.
 */
#include "toolkit/scene_tree.h"

#include <cmath>

#include "engine/input/event_system.h"
#include "engine/scene/scene.h"
#include "platform/log.h"

namespace UtilsExtend {

void TryActive(engine::Node* obj, bool active) {
    if (obj->ActiveSelf() != active) obj->SetActive(active);
}

void AllChild(engine::Node* parent, const NodeCallback& func) {
    if (!func) return;
    for (engine::Node* child : parent->Children()) {
        if (!func(child)) return;
    }
}

namespace {
// The last answer the callback gave in this walk; true when it gave none.
bool Walk(engine::Node* father, const NodeCallback& action) {
    // A node without children leaves this true, so an empty root does not end GetAllChildInScene.
    bool last = true;
    for (engine::Node* child : father->Children()) {
        // The subtree's answer is dropped: a false for a grandchild skips its later siblings, but
        // its parent is still passed to the action, and that answer decides whether this list goes
        // on.
        if (child->ChildCount() > 0) Walk(child, action);
        last = action(child);
        if (!last) break;
    }
    return last;
}
}  // namespace

void FindAllChild(engine::Node* father, const NodeCallback& action) {
    if (action) Walk(father, action);
}

int CloseAllChild(engine::Node* partent, bool destory) {
    for (engine::Node* child : partent->Children()) {
        if (destory) {
            child->Destroy();
        } else {
            child->SetActive(false);
        }
    }
    return static_cast<int>(partent->ChildCount());
}

int ReloadViewListWithOldChild(engine::Node* content, int index, engine::Node* templateNode,
                               const std::function<void(engine::Node*)>& action) {
    // After a fill of five rows, a fill of three hides all five and shows rows 0 to 2 again; rows
    // 3 and 4 stay hidden for a longer fill.
    if (index == 0) CloseAllChild(content, false);
    engine::Node* row = nullptr;
    if (index >= 0 && static_cast<size_t>(index) < content->ChildCount()) {
        row = content->Child(static_cast<size_t>(index));
        row->SetActive(true);
    } else {
        if (!templateNode) throw std::invalid_argument("a list without rows needs a row template");
        row = templateNode->Clone(content);
    }
    if (action) action(row);
    return index + 1;
}

int ReloadViewListWithOldChild(engine::Node* content, int index, const std::function<void(engine::Node*)>& action) {
    // The first row is also the one refilled at index 0, so a copy made for a later index starts
    // from what the action left in it.
    return ReloadViewListWithOldChild(content, index, content->Child(0), action);
}

engine::Node* GetRootObjInScene(std::string_view name) {
    for (engine::Node* root : engine::Scene::Current()->Root().Children()) {
        if (root->name == name) return root;
    }
    return nullptr;
}

void GetAllChildInScene(const NodeCallback& call) {
    if (!call) return;
    for (engine::Node* root : engine::Scene::Current()->Root().Children()) {
        if (!Walk(root, call)) return;
    }
}

void OnEvent(engine::Node* obj, engine::PointerKind tp, std::function<void(engine::PointerEventData&)> callBack) {
    auto* trigger = obj->GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = obj->AddComponent<engine::EventTrigger>();
    trigger->Set(tp, std::move(callBack));
}

engine::Node* EventCancel(engine::Node* obj) {
    // The trigger stays on the node, so a later OnEvent reuses it.
    if (auto* trigger = obj->GetComponent<engine::EventTrigger>()) trigger->entries.clear();
    return obj;
}

engine::Node* EventCancel(engine::Node* obj, engine::PointerKind tp) {
    if (auto* trigger = obj->GetComponent<engine::EventTrigger>()) trigger->Remove(tp);
    return obj;
}

engine::Node* GetClickObj() { return engine::EventSystem::Current().Selected(); }

engine::Vec2 CurClickPosition(const engine::Node* parent, bool worldCamera) {
    (void)worldCamera;
    const auto& events = engine::EventSystem::Current();
    const auto touches = events.Touches();
    const engine::Vec2 screen = touches.empty() ? events.MousePosition() : touches.front();
    return parent->WorldToLocal(screen);
}

bool CheckIsInCarmera(const engine::Node& transform) {
    const engine::Vec2 view = transform.WorldPosition();
    // Borders count as inside; the node's size plays no part.
    const float x = view.x / engine::kCanvasSize.x, y = view.y / engine::kCanvasSize.y;
    return x >= 0 && x <= 1 && y >= 0 && y <= 1;
}

bool CheckInRange(const engine::Node& self, const engine::Node& other) {
    const float d = (self.WorldPosition() - other.WorldPosition()).Length();
    const engine::Vec2 sum = self.Size() + other.Size();
    // Two nodes of 30 by 40 sum to 60 by 80, so they are in range up to hypot(30, 40) = 50 apart
    // in any direction.
    return d <= std::hypot(sum.x / 2, sum.y / 2);
}

engine::Vec2 ObjPositonToUILocalPosition(const engine::Node& obj, const engine::Node& parentOfChild) {
    return parentOfChild.WorldToLocal(obj.WorldPosition());
}

engine::Vec2 ObjPositonToUILocalPosition(const engine::Node& obj) { return obj.WorldPosition(); }

}  // namespace UtilsExtend
