// The base of every behaviour a node carries: lifecycle moments, enabling, cloning with a node's copy.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/scene/frame_due.h"
#include "engine/scene/object.h"

namespace engine {

class Node;
class Scene;

// While a subtree is copied, maps each original object to its copy, so that references inside the copy point
// into the copy, as they pointed into the original.
class RefRemap {
  public:
    void Add(const Object& original, Object& copy) { map[original.SlotIndex()] = &copy; }
    template <class T>
    void operator()(Ref<T>& ref) const {
        T* target = ref.Get();
        if (!target) return;
        auto found = map.find(static_cast<Object*>(target)->SlotIndex());
        if (found != map.end()) ref = dynamic_cast<T*>(found->second);
    }

  private:
    std::unordered_map<uint32_t, Object*> map;
};

// A template field's value: its text, and the node it names when the text was "@path" (relative to the owner).
struct FieldValue {
    std::string text;
    Node* node = nullptr;
    float Float() const;
    int Int() const;
    bool Bool() const;
};

class Component : public Object {
  public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled(other.enabled) {}
    ~Component() override = default;

    Node& GetNode() const { return *owner; }
    Ref<Node> NodeRef() const;
    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    // Readable name for logs: the class name.
    std::string TypeName() const;

    // Sets a field named in a template; false when the component has no such field or the value does not fit.
    virtual bool SetField(std::string_view name, const FieldValue& value);
    virtual std::unique_ptr<Component> CloneComponent() const = 0;
    virtual void RemapRefs(const RefRemap&) {}

    // Lifecycle moments, called by the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // At every fixed-rate step: as many per frame as the scaled time that passed holds (see Time::kFixedDelta).
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    // The engine's real time (Time::RealSinceStartup) at which the component next needs a frame, asked while the
    // screen stands still of the enabled components in the active tree: kNoFrameDue while only input or a wake gives
    // it work, which is the default; kEveryFrame, or any time not later than now, while it counts time or looks for
    // something in every frame. A resting frame loop wakes for the soonest.
    virtual double NextFrameDue() const;
    // The node's graphics came onto, or went off, the drawn canvas. Only components that ask are told, so that the
    // renderer keeps no record of the many nodes that never care.
    virtual bool WantsVisibility() const { return false; }
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}

  private:
    friend class Node;
    friend class Scene;
    Node* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enableCalled = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested = false;
};

// Gives a component class its copy operation; Base is Component or another abstract component class.
template <class T, class Base = Component>
class ComponentOf : public Base {
  public:
    std::unique_ptr<Component> CloneComponent() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace engine
