// The one loaded game-logic module: mapped from signed bytes, replaced by the next load, reached by class and
// method name.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "boot/host/module_interface.h"
#include "engine/scene/routine.h"
#include "platform/ed25519.h"

namespace HotfixHost {

// A call before any module was loaded, or into a load that failed.
class NotInitialisedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};
// A type or method the module does not have.
class MissingNameError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Inside the game-logic package: the module's bytes and its signature over those bytes and the host's interface id.
inline constexpr std::string_view kModuleAsset = "scripts_p/scripts";
inline constexpr std::string_view kModuleSignatureAsset = "scripts_p/scripts.sig";

// Why a module is refused before it is mapped; empty when it may be mapped.
std::string CheckModuleSignature(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                                 const platform::crypto::Ed25519PublicKey& key,
                                 std::string_view interfaceId = kHostInterfaceId);
// The same for a game-logic package, with the key set by ScriptDomain::SetPublicKey.
std::string CheckModulePackage(const platform::Package& package);
// Reads the public key file the build ships: 64 hexadecimal digits.
std::optional<platform::crypto::Ed25519PublicKey> ReadPublicKey(const std::filesystem::path& file);

// A method of the base that every logic object shares, found by name and number of arguments; calling it reaches
// the object's own override, when its class has one.
struct LogicMethod {
    std::string_view name;
    std::size_t arguments;
    Value (*call)(LogicObject& object, const Values& arguments);
};

class ScriptDomain {
  public:
    // The key that every module must be signed with; until it is set, no module loads.
    static void SetPublicKey(const platform::crypto::Ed25519PublicKey& key);

    // A module read out of its game-logic package and checked against its signature, with why it may not be mapped
    // when it may not. Only CheckModule makes one, so a module handed to LoadModule this way was checked.
    class CheckedModule {
      public:
        // Why the module may not be mapped; empty when it may.
        const std::string& Refusal() const { return refusal; }

      private:
        friend class ScriptDomain;
        std::vector<uint8_t> bytes;
        std::string refusal = "no module was checked";
    };
    // Reads and checks the module of a package. It inflates and hashes the whole module, so it may run off the
    // frame, on any thread: it reads only the package and the key.
    static CheckedModule CheckModule(const platform::Package& package);

    // Drops the running module, then checks and maps the module of a game-logic package. Empty bytes are an
    // argument error. A module that is unsigned, altered, signed by another key or built for another host is never
    // mapped: the error line "加载程序集失败" and the reason are logged, the domain stays without a module, and the
    // reason is returned. Empty on success, after which `done` runs.
    static std::string LoadModule(const platform::Package& package, const std::function<void()>& done = {});
    // The same for a module already checked, which is mapped without checking it again.
    static std::string LoadModule(CheckedModule module, const std::function<void()>& done = {});
    static std::string LoadModule(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                                  const std::function<void()>& done = {});
    // The development form: reads the module file at `address` and the signature file beside it
    // (address + ".sig"), and maps the module only when both were read. The client itself never uses it.
    static engine::Routine LoadModule(std::string address, std::function<void()> done);
    static void Dispose();
    // Whether a load was attempted; HasModule says whether it succeeded.
    static bool IsInit();
    static bool HasModule();
    // The loaded module's word for its build, for the log and tests.
    static std::string_view Edition();
    // How many modules were mapped in this run.
    static int LoadCount();

    static const LogicClass& GetType(std::string_view fullName);
    static const LogicClass& GetType(std::string_view nameSpace, std::string_view className) {
        return GetType(std::string(nameSpace) + "." + std::string(className));
    }
    static std::unique_ptr<LogicObject> Instantiate(std::string_view fullName);
    // The base's method of that name taking that many arguments, e.g. ("ToString", 0); null when it has none.
    static const LogicMethod* GetMethod(std::string_view name, std::size_t argumentCount);
    // Calls a method of the base on an object; the arguments must be as many as the method takes.
    static Value Invoke(const LogicMethod& method, LogicObject& object, const Values& arguments = {});
    static void Call(const LogicMethod& method, LogicObject& object, const Values& arguments = {}) {
        Invoke(method, object, arguments);
    }

    // Calls a static method of the module by namespace, class and method name.
    static Value Invoke(std::string_view nameSpace, std::string_view className, std::string_view method,
                        const Values& arguments = {});
    static void Call(std::string_view nameSpace, std::string_view className, std::string_view method,
                     const Values& arguments = {}) {
        Invoke(nameSpace, className, method, arguments);
    }
    // The result as T: none stays a default T, another kind is an invalid-cast error.
    template <class T>
    static T Invoke(std::string_view nameSpace, std::string_view className, std::string_view method,
                    const Values& arguments = {}) {
        Value result = Invoke(nameSpace, className, method, arguments);
        if (std::holds_alternative<std::monostate>(result)) return T{};
        if (auto* value = std::get_if<T>(&result)) return std::move(*value);
        throw std::bad_variant_access();
    }

  private:
    // Maps checked bytes in place of the dropped module.
    static std::string Map(std::span<const uint8_t> module, const std::function<void()>& done);
};

}  // namespace HotfixHost
