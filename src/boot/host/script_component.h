// The engine component that carries one game-logic object, named by its full type name, and forwards the
// engine's moments to it.
#pragma once

#include <memory>
#include <string>

#include "boot/host/module_interface.h"
#include "engine/scene/component.h"

namespace HotfixHost {

class ScriptComponent final : public engine::ComponentOf<ScriptComponent>, public engine::PointerHandler {
  public:
    ScriptComponent() = default;
    explicit ScriptComponent(std::string name) : Name(std::move(name)) {}
    // Around an existing logic object: it is not created again on waking.
    explicit ScriptComponent(std::unique_ptr<LogicObject> instance);
    // A copy names the same class and makes an object of its own when it wakes.
    ScriptComponent(const ScriptComponent& other) : ComponentOf(other), Name(other.Name) {}

    std::string Name;  // "HotfixHost.HotUpdate"
    // Settings of the scene editor's class picker, which templates may carry; the game does nothing with them.
    std::string search;
    bool Skip = false;

    LogicObject* ScriptInstance() const { return instance.get(); }
    template <class T>
    T* As() const {
        return dynamic_cast<T*>(instance.get());
    }
    // The logic object's own text form, else its class name.
    std::string ToString() const;

    bool SetField(std::string_view field, const engine::FieldValue& value) override;
    void Awake() override;
    void OnEnable() override {
        Forward([](LogicObject& o) { o.OnEnable(); });
    }
    void Start() override {
        Forward([](LogicObject& o) { o.Start(); });
    }
    void OnDisable() override {
        Forward([](LogicObject& o) { o.OnDisable(); });
    }
    void OnDestroy() override {
        Forward([](LogicObject& o) { o.OnDestroy(); });
    }
    void OnApplicationQuit() override {
        Forward([](LogicObject& o) { o.OnApplicationQuit(); });
    }
    void OnApplicationFocus(bool focus) override {
        Forward([focus](LogicObject& o) { o.OnApplicationFocus(focus); });
    }
    void OnApplicationPause(bool pause) override {
        Forward([pause](LogicObject& o) { o.OnApplicationPause(pause); });
    }

    bool WantsVisibility() const override { return instance != nullptr; }
    void OnBecameVisible() override {
        Forward([](LogicObject& o) { o.OnBecameVisible(); });
    }
    void OnBecameInvisible() override {
        Forward([](LogicObject& o) { o.OnBecameInvisible(); });
    }

    bool HandlesPointer(engine::PointerKind kind) const override;
    void OnPointer(engine::PointerKind kind, engine::PointerEventData& data) override;

  private:
    template <class F>
    void Forward(F&& moment) {
        if (instance) moment(*instance);
    }
    std::unique_ptr<LogicObject> instance;
};

}  // namespace HotfixHost
