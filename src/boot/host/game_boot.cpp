#include "boot/host/game_boot.h"

#include "boot/host/host_context.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_component.h"
#include "boot/host/script_domain.h"
#include "boot/host/script_loader.h"
#include "boot/plugins/android_delegate.h"
#include "boot/plugins/gmu_delegate.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/templates/templates.h"
#include "platform/allocator.h"
#include "platform/plugin_calls.h"
#include "toolkit/player_cache.h"

namespace HotfixHost {
namespace {

// Hands the plug-ins' messages to their scene objects once a frame, on the main thread.
class PluginMessages final : public engine::ComponentOf<PluginMessages> {
  public:
    void Update() override { platform::plugins::SceneMessages::Instance().Deliver(); }
};

// Anchors at the parent's opposite corners with a zero size delta make the node follow the root's
// size.
engine::Node& FullScreen(std::string name, engine::Scene& scene) {
    auto* node = engine::Node::Create(std::move(name), &scene.Root());
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {0, 0};
    return *node;
}

}  // namespace

std::string PrepareBoot(const BootSetup& setup, platform::Preferences& preferences) {
    platform::ReturnLargeBlocksWhenFreed();
    CurrentHost().settings = setup.settings;
    CurrentHost().shippedFolder = setup.shippedFolder;
    CurrentHost().dataFolder = setup.dataFolder;
    // A failure here returns with the host context already filled, but before the cache,
    // preferences and component registrations are touched.
    const auto key = ReadPublicKey(setup.shippedFolder / "module_key.pub");
    if (!key) return "the shipped file module_key.pub is missing or damaged";
    ScriptDomain::SetPublicKey(*key);
    // Opening the cache may throw; the caller expects a reason as text, so the exception ends
    // here.
    try {
        PackageLoader::SetCacheFolder(setup.dataFolder / "PackageCache");
    } catch (const std::exception& e) {
        return std::string("the package cache cannot be opened: ") + e.what();
    }
    PlayerCache::Use(&preferences);
    engine::ComponentRegistry::Register<ScriptComponent>("ScriptComponent");
    engine::ComponentRegistry::Register<GroMoreBridge::MircroPhoneHelper>("MircroPhoneHelper");
    // No plug-in exists on the desktop: stand-ins keep their calls, maps and events.
    RegisterDesktopLoginPlugin();
    GroMoreBridge::DesktopAdvert::Register();
    return {};
}

void RegisterScenes(engine::Scene& scene) {
    scene.RegisterScene(0, "Update", [](engine::Scene& s) {
        auto& boot = FullScreen("ScriptLoader", s);
        boot.AddComponent<ScriptLoader>();
        auto* messages = engine::Node::Create("PluginMessages", &s.Root());
        messages->AddComponent<PluginMessages>();
        // The game scene creates no such node itself, so plug-in messages would stop arriving
        // there without this.
        s.KeepAcrossScenes(*messages);
    });
    scene.RegisterScene(1, "Game", [](engine::Scene& s) {
        if (!ScriptDomain::HasModule()) {
            ScriptLoader::ShowFailure(ScriptLoader::Failure().empty() ? "the game logic is missing"
                                                                      : ScriptLoader::Failure());
            return;
        }
        // The argument is a logic class's full name, namespace included, as the module's table
        // lists it.
        FullScreen("Game", s).AddComponent<ScriptComponent>("HotfixHost.GameMain");
    });
}

}  // namespace HotfixHost
