#include "boot/host/script_domain.h"

#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/log.h"
#include "platform/module_loader.h"

namespace HotfixHost {
namespace {

struct Domain {
    bool initialised = false;
    std::shared_ptr<const platform::LoadedModule> module;  // never unmapped: objects it made stay valid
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
    const auto& key = State().key;
    if (!key) return "no public key to check the game-logic module with";
    static constexpr std::string_view kBytes[] = {"bytes"};
    const auto* module = package.Find(kModuleAsset, kBytes);
    if (!module) return "the package " + package.Name() + " holds no game-logic module";
    const auto* signature = package.Find(kModuleSignatureAsset);
    return CheckModuleSignature(
        module->bytes, signature ? std::span<const uint8_t>(signature->bytes) : std::span<const uint8_t>(), *key);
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

std::string ScriptDomain::LoadModule(const platform::Package& package, const std::function<void()>& done) {
    static constexpr std::string_view kBytes[] = {"bytes"};
    const auto* module = package.Find(kModuleAsset, kBytes);
    if (!module) {
        Dispose();
        State().initialised = true;
        return Refuse("the package " + package.Name() + " holds no game-logic module");
    }
    const auto* signature = package.Find(kModuleSignatureAsset);
    return LoadModule(module->bytes,
                      signature ? std::span<const uint8_t>(signature->bytes) : std::span<const uint8_t>(), done);
}

std::string ScriptDomain::LoadModule(std::span<const uint8_t> module, std::span<const uint8_t> signature,
                                     const std::function<void()>& done) {
    Dispose();
    if (module.empty()) throw std::invalid_argument("ScriptDomain.LoadModule: no module bytes");
    auto& domain = State();
    domain.initialised = true;
    if (!domain.key) return Refuse("no public key to check the game-logic module with");
    if (auto reason = CheckModuleSignature(module, signature, *domain.key); !reason.empty()) return Refuse(reason);

    std::string error;
    auto loaded = platform::LoadModule(module, "scripts", &error);
    if (!loaded) return Refuse(error);
    auto* entry = loaded->Find<ModuleEntryFunction>(kModuleEntrySymbol);
    if (!entry) return Refuse(std::string("the module has no entry point ") + kModuleEntrySymbol);
    const ModuleTable* table = entry();
    if (!table || table->interfaceId != kHostInterfaceId)
        return Refuse("the module was built for another host: " +
                      std::string(table ? table->interfaceId : std::string_view("(none)")));
    domain.module = std::move(loaded);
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
    domain.module.reset();  // the mapping itself stays: the loader never unmaps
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
