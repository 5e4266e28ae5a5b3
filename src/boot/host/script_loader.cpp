#include "boot/host/script_loader.h"

#include <algorithm>

#include "boot/host/content_assets.h"
#include "boot/host/host_context.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_domain.h"
#include "boot/host/updateable.h"
#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/content_changed.h"
#include "engine/templates/templates.h"
#include "platform/atomic_file.h"
#include "platform/log.h"
#include "platform/package.h"
#include "toolkit/player_cache.h"

namespace HotfixHost {
namespace {

constexpr const char* kVersionKey = "Version";
int unloadedListener = 0;
bool handedOver = false;
std::string failureText;
// The boot component of this run, told when the update screen cannot run.
engine::Ref<ScriptLoader> current;

// The module of the game-logic package the update registered, checked ahead of the hand-over.
struct CheckedAhead {
    std::weak_ptr<const platform::Package> package;
    std::optional<ScriptDomain::CheckedModule> module;
};
CheckedAhead& Ahead() {
    static CheckedAhead ahead;
    return ahead;
}

// Every package of the shipped files, in the shipped manifest's order, opened where they lie; empty, with why,
// when they cannot all be read.
PackageList ShippedPackages(std::string& why) {
    const auto manifestFile = CurrentHost().shippedFolder / "UpdateManifest.txt";
    const auto text = platform::ReadWholeFile(manifestFile);
    if (!text) {
        why = "the shipped file " + manifestFile.string() + " cannot be read";
        return {};
    }
    auto shipped = ParseManifest(*text);
    if (!shipped.manifest) {
        why = "the shipped manifest cannot be read: " + shipped.error;
        return {};
    }
    PackageList packages;
    try {
        for (const auto& item : shipped.manifest->Items)
            packages.push_back(
                platform::Package::FromFile(PackageLoader::Join(ScriptLoader::PackageFolder(), item.Name), item.Name));
    } catch (const std::exception& e) {
        why = e.what();
        return {};
    }
    return packages;
}

// The game-logic package among those registered with the running module; null when there is none.
PackagePtr RegisteredScriptPackage() {
    if (!ScriptDomain::HasModule()) return nullptr;
    for (const auto& package : ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup"))
        if (package && package->Name() == ScriptLoader::ScriptPackage) return package;
    return nullptr;
}

}  // namespace

std::string ScriptLoader::PackageFolder() { return (CurrentHost().shippedFolder / "AssetBundles").string(); }

std::string ScriptLoader::GetCache() { return PackageLoader::Cache().Folder().string(); }

std::optional<std::string> ScriptLoader::GetPackageHash(const std::string& name) {
    if (!platform::PackageCache::IsSafeName(name)) return std::nullopt;
    const auto versions = PackageLoader::Cache().Versions(name);
    if (versions.empty()) return std::nullopt;
    return versions.front();
}

void ScriptLoader::OnEnable() {
    if (handedOver || unloadedListener) return;
    unloadedListener = engine::Scene::Current()->sceneUnloaded.AddListener(&ScriptLoader::OnSceneUnloaded);
}

void ScriptLoader::OnDisable() {}

void ScriptLoader::Start() {
    current = this;
    GetNode().StartRoutine(Boot(), "boot");
}

engine::Routine ScriptLoader::Boot() {
    co_await engine::NextFrame{};
    auto load = Load();
    co_await load;
    Updateable::Attach();
    auto ahead = CheckUpdateAhead();
    co_await ahead;
    if (screenFailure.empty() || handedOver) co_return;
    if (!fromCache) {
        ShowFailure("the update screen cannot run: " + screenFailure);
        co_return;
    }
    ForgetStoredUpdate("the update screen cannot run: " + screenFailure);
    screenFailure.clear();
    ready = false;
    auto shipped = LoadFromShipped();
    co_await shipped;
    auto again = CheckUpdateAhead();
    co_await again;
    if (!screenFailure.empty()) ShowFailure("the update screen cannot run: " + screenFailure);
}

engine::Routine ScriptLoader::CheckAside(PackagePtr package, ScriptDomain::CheckedModule& module) {
    auto check = engine::InBackground([&] { module = ScriptDomain::CheckModule(*package); });
    co_await check;
}

engine::Routine ScriptLoader::CheckUpdateAhead() {
    // The package the boot mapped is checked again too, unless the boot kept its check: with no newer one, the
    // hand-over maps it once more.
    PackagePtr checked = Ahead().module ? Ahead().package.lock() : nullptr;
    while (ready && !handedOver && screenFailure.empty()) {
        if (auto script = RegisteredScriptPackage(); script && script != checked) {
            checked = script;
            ScriptDomain::CheckedModule module;
            auto check = CheckAside(script, module);
            co_await check;
            Ahead() = {script, std::move(module)};
        }
        co_await engine::NextFrame{};
    }
}

const std::string& ScriptLoader::Failure() { return failureText; }

void ScriptLoader::ShowFailure(const std::string& why) {
    failureText = why;
    platform::log::Error("the game cannot start: {}", why);
    auto* scene = engine::Scene::Current();
    if (!scene) return;
    auto* node = engine::Node::Create("BootFailure", &scene->Root());
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {-80, -80};
    auto* text = node->AddComponent<engine::Text>();
    text->text = "游戏无法启动：\n" + why + "\n\n请重新安装游戏，或稍后再试。";
    text->fontSize = 28;
    text->color = engine::Color::Rgb(0xb0342a);
    text->horizontalAlign = engine::HorizontalAlign::Center;
    text->verticalAlign = engine::VerticalAlign::Middle;
}

void ScriptLoader::ForgetStoredUpdate(const std::string& why) {
    platform::log::Error("{}; going on from the shipped files", why);
    PlayerCache::RemoveKey(kVersionKey);
}

engine::Routine ScriptLoader::LoadShipped(std::string name, PackagePtr& package) {
    const std::string address = PackageLoader::Join(PackageFolder(), name);
    std::string failure;
    std::vector<uint8_t> bytes;
    auto read = PackageLoader::LoadByteAsset(address, [&](const std::string& e, std::vector<uint8_t> b) {
        failure = e;
        bytes = std::move(b);
    });
    co_await read;
    if (failure.empty()) {
        try {
            package = platform::Package::FromBytes(std::move(bytes), name);
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    if (!package) platform::log::Error("Load {} Failed {}: {}", name, address, failure);
}

std::string ScriptLoader::LoadScript(const PackagePtr& package, ScriptDomain::CheckedModule module) {
    if (auto refused = ScriptDomain::LoadModule(std::move(module)); !refused.empty()) return refused;
    ScriptDomain::Call("HotfixHost", "HUResources", "SetPackageFolder", {PackageFolder()});
    ScriptDomain::Call("HotfixHost", "HUResources", "AddPackage", {package});
    return {};
}

std::string ScriptLoader::LoadTemplate(const PackagePtr& package) {
    ScriptDomain::Call("HotfixHost", "HUResources", "AddPackage", {package});
    screen = engine::Templates::Current().Instantiate(UpdateScriptName, &GetNode());
    if (!screen) return "the update screen " + std::string(TemplatePackage) + "/" + UpdateScriptName + " is missing";
    return {};
}

engine::Routine ScriptLoader::Load() {
    std::string failure, text;
    {
        auto read = PackageLoader::LoadTextAsset((CurrentHost().shippedFolder / "UpdateManifest.txt").string(),
                                                 [&](const std::string& e, const std::string& t) {
                                                     failure = e;
                                                     text = t;
                                                 });
        co_await read;
    }
    if (!failure.empty()) {
        platform::log::Error("localManifest is null");
        ShowFailure("the shipped files are missing (" + failure + ")");
        co_return;
    }
    auto shipped = ParseManifest(text);
    if (!shipped.manifest) {
        ShowFailure("the shipped manifest cannot be read: " + shipped.error);
        co_return;
    }

    const auto stored = PlayerCache::StoredText(kVersionKey).value_or("");
    if (!stored.empty()) {
        auto parsed = ParseManifest(stored);
        if (!parsed.manifest) {
            ForgetStoredUpdate("the stored Version cannot be read: " + parsed.error);
        } else if (parsed.manifest->Version >= shipped.manifest->Version) {
            auto load = LoadStored(std::move(*parsed.manifest));
            co_await load;
            if (ready) co_return;
        } else {
            PackageLoader::Cache().Clear();
        }
    }
    auto load = LoadFromShipped();
    co_await load;
}

engine::Routine ScriptLoader::LoadStored(UpdateManifest stored) {
    const auto* script = stored.Find(ScriptPackage);
    const auto* templates = stored.Find(TemplatePackage);
    // Both packages are opened side by side, aside, and the module is checked as the game-logic package's check.
    ScriptDomain::CheckedModule module;
    std::vector<PackagePtr> opened;
    {
        auto check = [&module](const platform::Package& package) {
            module = ScriptDomain::CheckModule(package);
            return module.Refusal();
        };
        auto open = LoadCache({{script->Name, script->Hash, check}, {templates->Name, templates->Hash, {}}}, opened);
        co_await open;
    }
    // The update will ask for every other package of the stored update from the cache: they are opened while the
    // module maps and the update screen reads the manifests.
    std::vector<PackageLoader::CachedRequest> others;
    for (const auto& item : stored.Items)
        if (&item != script && &item != templates) others.push_back({item.Name, item.Hash, {}});
    PackageLoader::OpenAhead(std::move(others));
    if (!opened[0] || !opened[1]) {
        // A cache that lost, damaged or was handed an unauthentic package must not stop every later start.
        ForgetStoredUpdate("the last update's packages are not all in the cache");
        co_return;
    }
    // A module or an update screen that the last update brought and that cannot run is a publisher's slip: the
    // shipped files still can.
    // The update takes the same two packages from the cache, and the hand-over maps the same module once more.
    Ahead() = {opened[0], module};
    auto refused = LoadScript(opened[0], std::move(module));
    if (refused.empty()) refused = LoadTemplate(opened[1]);
    if (!refused.empty()) {
        Ahead() = {};
        ForgetStoredUpdate(refused);
        co_return;
    }
    PackageLoader::Keep(script->Name, script->Hash, opened[0]);
    PackageLoader::Keep(templates->Name, templates->Hash, opened[1]);
    fromCache = true;
    ready = true;
}

engine::Routine ScriptLoader::LoadCache(std::vector<PackageLoader::CachedRequest> requests,
                                        std::vector<PackagePtr>& packages) {
    auto open = PackageLoader::LoadCachedPackages(
        requests, [&packages](std::vector<PackagePtr> opened) { packages = std::move(opened); });
    co_await open;
    for (size_t i = 0; i < packages.size(); ++i)
        if (!packages[i]) platform::log::Error("Load {} Failed {}", requests[i].name, GetCache());
}

engine::Routine ScriptLoader::LoadFromShipped() {
    // Whatever an earlier attempt left is given up: the shipped packages replace it, read afresh.
    if (screen) screen->Destroy();
    screen = {};
    ContentAssets().Clear();
    engine::TemplatesContentChanged();
    fromCache = false;
    PackagePtr scriptPackage, templatePackage;
    {
        auto read = LoadShipped(std::string(ScriptPackage), scriptPackage);
        co_await read;
    }
    if (!scriptPackage) {
        ShowFailure("the shipped package " + std::string(ScriptPackage) + " cannot be read");
        co_return;
    }
    {
        ScriptDomain::CheckedModule module;
        auto check = CheckAside(scriptPackage, module);
        co_await check;
        if (auto refused = LoadScript(scriptPackage, std::move(module)); !refused.empty()) {
            ShowFailure(refused);
            co_return;
        }
    }
    {
        auto read = LoadShipped(std::string(TemplatePackage), templatePackage);
        co_await read;
    }
    if (!templatePackage) {
        ShowFailure("the shipped package " + std::string(TemplatePackage) + " cannot be read");
        co_return;
    }
    if (auto refused = LoadTemplate(templatePackage); !refused.empty()) {
        ShowFailure(refused);
        co_return;
    }
    ready = true;
}

void ScriptLoader::UpdateScreenFailed(const std::string& why) {
    platform::log::Error("the update screen cannot run: {}", why);
    if (!current) return ShowFailure("the update screen cannot run: " + why);
    current->screenFailure = why;
}

void ScriptLoader::OnSceneUnloaded(const std::string& scene) {
    if (scene != "Update" || handedOver) return;
    handedOver = true;
    if (unloadedListener) {
        engine::Scene::Current()->sceneUnloaded.RemoveListener(unloadedListener);
        unloadedListener = 0;
    }
    const auto packages = ScriptDomain::Invoke<PackageList>("HotfixHost", "HUResources", "Backup");
    PackagePtr script;
    for (const auto& package : packages)
        if (package && package->Name() == ScriptPackage) script = package;
    if (!script) {
        ForgetStoredUpdate("the update registered no game-logic package");
        failureText = "the game logic is missing";
        return;
    }
    // The module checked while the update ran, when it is this package's; else it is checked now.
    auto& ahead = Ahead();
    std::optional<ScriptDomain::CheckedModule> checked;
    if (ahead.module && ahead.package.lock() == script) checked = std::move(ahead.module);
    ahead = {};
    PackageLoader::ForgetKept();
    auto handed = packages;
    if (const auto refused =
            checked ? ScriptDomain::LoadModule(std::move(*checked)) : ScriptDomain::LoadModule(*script);
        !refused.empty()) {
        // The stored update is what brought this module, fetched in this run or kept from the last: it is forgotten,
        // and this run goes on from the shipped files as the next one will, the shipped module with the shipped
        // packages it was built with. Read here, on the frame, since the game scene runs on what this hands over.
        ForgetStoredUpdate(refused);
        std::string why;
        handed = ShippedPackages(why);
        const auto shipped = std::find_if(handed.begin(), handed.end(),
                                          [](const PackagePtr& package) { return package->Name() == ScriptPackage; });
        if (shipped == handed.end()) {
            failureText = refused;
            if (!why.empty()) platform::log::Error("the shipped files cannot stand in: {}", why);
            return;
        }
        if (auto again = ScriptDomain::LoadModule(**shipped); !again.empty()) {
            failureText = again;
            return;
        }
        ContentAssets().Clear();
    }
    platform::log::Info("Reread Assembly");
    ScriptDomain::Call("HotfixHost", "HUResources", "SetPackageFolder", {PackageFolder()});
    ScriptDomain::Call("HotfixHost", "HUResources", "AddRangePackage", {handed});
    // The game scene's templates and styles are read from the packages the update applied, not those of the boot.
    engine::TemplatesContentChanged();
}

}  // namespace HotfixHost
