// The contract between the host and the game-logic module: the interface id both are built for, the values that
// cross by name, the base of every logic object and the table that the module's one entry point hands the host.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/input/pointer.h"
#include "platform/package.h"

namespace HotfixHost {

// Raised whenever this header, or anything a module relies on in the host, changes shape: a module is signed
// together with the id of the host it was built for, so one built for another host is never mapped.
inline constexpr std::string_view kHostInterfaceId = "dorvan-host/2";
inline constexpr const char* kModuleEntrySymbol = "DorvanModuleEntry";

using PackagePtr = std::shared_ptr<const platform::Package>;
using PackageList = std::vector<PackagePtr>;
// What a call by name takes and gives.
using Value = std::variant<std::monostate, bool, int64_t, double, std::string, PackagePtr, PackageList>;
using Values = std::vector<Value>;

class ScriptComponent;

// The base of every logic class. A logic object acts, towards the engine, as the component that carries it; it
// receives the moments that component forwards and nothing per frame: logic that runs every frame uses the
// scheduler or a routine of its node.
class LogicObject {
  public:
    virtual ~LogicObject() = default;

    ScriptComponent& Host() const { return *host; }
    engine::Node& GetNode() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationQuit() {}
    virtual void OnApplicationFocus(bool) {}
    virtual void OnApplicationPause(bool) {}
    // A logic object that takes drags says so, so that the component does not catch drags meant for an ancestor.
    virtual bool HandlesDrag() const { return false; }
    virtual void OnBeginDrag(engine::PointerEventData&) {}
    virtual void OnEndDrag(engine::PointerEventData&) {}
    // The object's own text form; empty gives the logic class's full name.
    virtual std::string ToString() const { return {}; }

  private:
    friend class ScriptComponent;
    ScriptComponent* host = nullptr;  // the component owns this object, so it outlives it
};

struct LogicClass {
    std::string_view fullName;  // namespace and class: "HotfixHost.HotUpdate"
    std::unique_ptr<LogicObject> (*create)();
};

struct StaticMethod {
    std::string_view fullName;  // namespace, class and method: "HotfixHost.HUResources.AddPackage"
    Value (*call)(const Values& arguments);
};

struct ModuleTable {
    std::string_view interfaceId;
    std::string_view edition;  // a short word that tells builds of the module apart in the log
    std::span<const LogicClass> classes;
    std::span<const StaticMethod> methods;
};

using ModuleEntryFunction = const ModuleTable*();

}  // namespace HotfixHost
