// A node of the scene tree: a layout rectangle with a name, children and components.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/routine.h"

namespace engine {

class Scene;

class Node final : public Object {
  public:
    std::string name;

    // The layout rectangle, in the parent's units (canvas units at the top); y points up.
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{};
    Vec2 sizeDelta{100, 100};
    Vec2 localScale{1, 1};
    // Degrees, counter-clockwise about the pivot; children turn with their parent.
    float localRotation = 0;

    ~Node() override;

    // Creates a node as the last child of parent; without a parent it waits, inactive, outside the scene.
    static Node* Create(std::string name, Node* parent = nullptr);

    Scene& GetScene() const { return *scene; }
    Node* Parent() const { return parent; }
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    std::vector<Node*> Children() const;
    // Moves this node to the end of another parent's children. The local layout is kept unless keepWorld is set,
    // in which case the world position and scale are kept.
    void SetParent(Node* newParent, bool keepWorld = false);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(int(parent ? parent->children.size() : 0) - 1); }
    bool IsChildOf(const Node* ancestor) const;
    // The descendant at a slash-separated path of child names, inactive ones included; null when missing.
    Node* Find(std::string_view path) const;
    // The same, but a missing child is an error naming the whole path.
    Node& Require(std::string_view path) const;
    // The path from the top of the tree, for messages.
    std::string Path() const;

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool value);

    // Frees the node and its subtree at the end of the frame; until then it is still in the tree.
    void Destroy();
    bool DestroyRequested() const { return destroyRequested; }

    // Layout, computed from the parent chain whenever asked, so it is right as soon as a node is made.
    Vec2 Size() const;
    void SetSize(Vec2 size);  // keeps the pivot where it is
    Rect LocalRect() const;   // relative to the pivot
    Vec2 LocalPosition() const;
    void SetLocalPosition(Vec2 position);
    Vec2 WorldScale() const;
    // The turn of the whole chain; a mirrored parent turns its children the other way.
    float WorldRotation() const;
    Vec2 WorldPosition() const;  // of the pivot, in canvas units
    void SetWorldPosition(Vec2 position);
    // The rectangle before the node's own world rotation, which turns it about WorldPosition().
    Rect WorldRect() const;
    Vec2 WorldToLocal(Vec2 world) const;  // relative to the pivot
    Vec2 LocalToWorld(Vec2 local) const;
    // Sets the anchors both to one point, keeping the rectangle where it is.
    void SetAnchorsKeepingRect(Vec2 min, Vec2 max);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    Component* AddComponent(std::unique_ptr<Component> component);
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const Node* n = this; n; n = n->parent)
            if (auto* t = n->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy) return;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyRequested) out.push_back(t);
        for (const auto& child : children) child->GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }
    // Removes a component at the end of the frame.
    static void DestroyComponent(Component* component);

    // A copy of this subtree, components included, under parent (outside the scene when null). References between
    // objects of the subtree point into the copy. The copy keeps this node's active state.
    Node* Clone(Node* parent = nullptr, bool keepWorld = false) const;

    // Starts a routine that this node owns: it is stepped once per frame and dies with the node.
    void StartRoutine(Routine routine, std::string name = "routine");
    // Stops every routine of the node, also from inside one of them; their frames are freed at the end of the frame.
    void StopAllRoutines();
    size_t RoutineCount() const { return routines.size(); }

  private:
    friend class Scene;
    Node(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActive();
    std::unique_ptr<Node> Detach();
    Node* CloneInto(Node* parent, RefRemap& remap, std::vector<std::pair<Component*, const Component*>>& pairs) const;

    Scene* scene;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::list<std::pair<std::string, Routine>> routines;  // stable, as routines start routines
    uint32_t routineEpoch = 0;                            // rises when they are all stopped
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool destroyRequested = false;
};

}  // namespace engine
