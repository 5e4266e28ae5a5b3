#include "boot/host/script_domain.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "boot/host/package_loader.h"
#include "platform/log.h"
#include "platform/module_loader.h"

namespace HotfixHost {
namespace {

struct Domain {
    bool initialised = false;
    // The loaded module; its memory file stays open for the loader while it is loaded, and it is never unmapped,
    // so objects it made stay valid.
    std::shared_ptr<const platform::LoadedModule> mDomain;
    const ModuleTable* table = nullptr;
    std::optional<platform::crypto::Ed25519PublicKey> key;
    int loads = 0;
};

Domain& State() {
    static Domain domain;
    return domain;
}

const ModuleTable& Table() {
    auto& domain = State();
    if (!domain.initialised) throw NotInitialisedError("ScriptDomain is not initialised");
    if (!domain.table) throw NotInitialisedError("ScriptDomain holds no module: its last load failed");
    return *domain.table;
}

std::string Refuse(const std::string& reason) {
    platform::log::Error("加载程序集失败: {}", reason);
    return reason;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::string CheckModuleSignature(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                                 const platform::crypto::Ed25519PublicKey& key, std::string_view interfaceId) {
    if (signature.empty()) return "the game-logic module is not signed";
    if (signature.size() != 64) return "the game-logic module's signature is damaged";
    std::vector<uint8_t> message(module.begin(), module.end());
    message.insert(message.end(), interfaceId.begin(), interfaceId.end());
    if (!platform::crypto::Ed25519Verify(key, message, signature))
        return "the game-logic module is not authentic: altered, signed by another key or built for another host";
    return {};
}

std::string CheckModulePackage(const platform::Package& package) {
    return ScriptDomain::CheckModule(package).Refusal();
}

std::optional<platform::crypto::Ed25519PublicKey> ReadPublicKey(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string text;
    if (!(in >> text) || text.size() != 64) return std::nullopt;
    platform::crypto::Ed25519PublicKey key{};
    for (size_t i = 0; i < key.size(); ++i) {
        const int high = HexValue(text[2 * i]), low = HexValue(text[2 * i + 1]);
        if (high < 0 || low < 0) return std::nullopt;
        key[i] = uint8_t(high * 16 + low);
    }
    return key;
}

void ScriptDomain::SetPublicKey(const platform::crypto::Ed25519PublicKey& key) { State().key = key; }

ScriptDomain::CheckedModule ScriptDomain::CheckModule(const platform::Package& package) {
    CheckedModule checked;
    static constexpr std::string_view kBytes[] = {"bytes"};
    const auto* module = package.Find(kModuleAsset, kBytes);
    if (!module) {
        checked.refusal = "the package " + package.Name() + " holds no game-logic module";
        return checked;
    }
    const auto* signature = package.Find(kModuleSignatureAsset);
    std::vector<uint8_t> signatureBytes;
    try {
        checked.bytes = module->Bytes();
        if (signature) signatureBytes = signature->Bytes();
    } catch (const platform::PackageError& error) {
        checked.refusal = error.what();
        return checked;
    }
    const auto& key = State().key;
    if (checked.bytes.empty())
        checked.refusal = "the package " + package.Name() + " holds an empty game-logic module";
    else if (!key)
        checked.refusal = "no public key to check the game-logic module with";
    else
        checked.refusal = CheckModuleSignature(checked.bytes, signatureBytes, *key);
    return checked;
}

std::string ScriptDomain::LoadModule(const platform::Package& package, const std::function<void()>& done) {
    return LoadModule(CheckModule(package), done);
}

std::string ScriptDomain::LoadModule(CheckedModule module, const std::function<void()>& done) {
    Dispose();
    State().initialised = true;
    if (!module.refusal.empty()) return Refuse(module.refusal);
    return Map(module.bytes, done);
}

std::string ScriptDomain::LoadModule(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                                     const std::function<void()>& done) {
    Dispose();
    if (module.empty()) throw std::invalid_argument("ScriptDomain.LoadModule: no module bytes");
    auto& domain = State();
    domain.initialised = true;
    if (!domain.key) return Refuse("no public key to check the game-logic module with");
    if (auto reason = CheckModuleSignature(module, signature, *domain.key); !reason.empty()) return Refuse(reason);
    return Map(module, done);
}

std::string ScriptDomain::Map(std::span<const uint8_t> module, const std::function<void()>& done) {
    auto& domain = State();
    std::string error;
    auto loaded = platform::LoadModule(module, "scripts", &error);
    if (!loaded) return Refuse(error);
    auto* entry = loaded->Find<ModuleEntryFunction>(kModuleEntrySymbol);
    if (!entry) return Refuse(std::string("the module has no entry point ") + kModuleEntrySymbol);
    const ModuleTable* table = entry();
    if (!table || table->interfaceId != kHostInterfaceId)
        return Refuse("the module was built for another host: " +
                      std::string(table ? table->interfaceId : std::string_view("(none)")));
    domain.mDomain = std::move(loaded);
    domain.table = table;
    ++domain.loads;
    platform::log::Info("game-logic module {} mapped ({} classes)", table->edition, table->classes.size());
    if (done) done();
    return {};
}

void ScriptDomain::Dispose() {
    auto& domain = State();
    domain.initialised = false;
    domain.table = nullptr;
    domain.mDomain.reset();  // the mapping itself stays: the loader never unmaps
}

bool ScriptDomain::IsInit() { return State().initialised; }
bool ScriptDomain::HasModule() { return State().table != nullptr; }
std::string_view ScriptDomain::Edition() { return Table().edition; }
int ScriptDomain::LoadCount() { return State().loads; }

const LogicClass& ScriptDomain::GetType(std::string_view fullName) {
    for (const auto& type : Table().classes)
        if (type.fullName == fullName) return type;
    throw MissingNameError("the game-logic module has no type " + std::string(fullName));
}

std::unique_ptr<LogicObject> ScriptDomain::Instantiate(std::string_view fullName) { return GetType(fullName).create(); }

namespace {

bool FlagOf(const Values& arguments) {
    const auto* flag = std::get_if<bool>(&arguments.front());
    if (!flag) throw std::invalid_argument("ScriptDomain: the moment takes a flag");
    return *flag;
}

// The base's methods that take values the host can pass by name.
constexpr LogicMethod kBaseMethods[] = {
    {"ToString", 0, [](LogicObject& o, const Values&) -> Value { return o.ToString(); }},
    {"Awake", 0, [](LogicObject& o, const Values&) -> Value { return o.Awake(), Value(); }},
    {"OnEnable", 0, [](LogicObject& o, const Values&) -> Value { return o.OnEnable(), Value(); }},
    {"Start", 0, [](LogicObject& o, const Values&) -> Value { return o.Start(), Value(); }},
    {"OnDisable", 0, [](LogicObject& o, const Values&) -> Value { return o.OnDisable(), Value(); }},
    {"OnDestroy", 0, [](LogicObject& o, const Values&) -> Value { return o.OnDestroy(), Value(); }},
    {"OnApplicationQuit", 0, [](LogicObject& o, const Values&) -> Value { return o.OnApplicationQuit(), Value(); }},
    {"OnApplicationFocus", 1,
     [](LogicObject& o, const Values& a) -> Value { return o.OnApplicationFocus(FlagOf(a)), Value(); }},
    {"OnApplicationPause", 1,
     [](LogicObject& o, const Values& a) -> Value { return o.OnApplicationPause(FlagOf(a)), Value(); }},
    {"OnBecameVisible", 0, [](LogicObject& o, const Values&) -> Value { return o.OnBecameVisible(), Value(); }},
    {"OnBecameInvisible", 0, [](LogicObject& o, const Values&) -> Value { return o.OnBecameInvisible(), Value(); }},
};

}  // namespace

const LogicMethod* ScriptDomain::GetMethod(std::string_view name, std::size_t argumentCount) {
    Table();  // not without a module, like every other lookup
    for (const auto& method : kBaseMethods)
        if (method.name == name && method.arguments == argumentCount) return &method;
    return nullptr;
}

Value ScriptDomain::Invoke(const LogicMethod& method, LogicObject& object, const Values& arguments) {
    if (arguments.size() != method.arguments)
        throw std::invalid_argument("ScriptDomain: " + std::string(method.name) + " takes " +
                                    std::to_string(method.arguments) + " arguments");
    return method.call(object, arguments);
}

engine::Routine ScriptDomain::LoadModule(std::string address, std::function<void()> done) {
    std::optional<std::vector<uint8_t>> module, signature;
    const auto reader = [](std::optional<std::vector<uint8_t>>& into, std::string what) {
        return [&into, what = std::move(what)](const std::string& error, std::vector<uint8_t> bytes) {
            if (error.empty())
                into = std::move(bytes);
            else
                platform::log::Error("the game-logic module's {} cannot be read: {}", what, error);
        };
    };
    {
        auto read = PackageLoader::LoadByteAsset(address, reader(module, "file"));
        co_await read;
    }
    {
        auto read = PackageLoader::LoadByteAsset(address + ".sig", reader(signature, "signature"));
        co_await read;
    }
    if (!module || !signature) co_return;
    if (module->empty()) {
        platform::log::Error("the game-logic module {} is empty", address);
        co_return;
    }
    LoadModule(*module, *signature, done);
}

Value ScriptDomain::Invoke(std::string_view nameSpace, std::string_view className, std::string_view method,
                           const Values& arguments) {
    std::string fullName = std::string(nameSpace);
    if (!fullName.empty()) fullName += '.';
    fullName += std::string(className) + "." + std::string(method);
    for (const auto& entry : Table().methods)
        if (entry.fullName == fullName) return entry.call(arguments);
    throw MissingNameError("the game-logic module has no method " + fullName);
}

}  // namespace HotfixHost
