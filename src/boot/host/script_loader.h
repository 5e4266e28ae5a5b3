// The boot component of the boot scene "Update": opens the game-logic package, maps its module, opens the
// template package and creates the update screen; when the boot scene is gone, maps the module again from the
// newest game-logic package and hands it every open package. Modules are read and checked off the frame, the
// update's own while the update screen still runs.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boot/host/module_interface.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_domain.h"
#include "boot/host/update_manifest.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace HotfixHost {

class ScriptLoader final : public engine::ComponentOf<ScriptLoader> {
  public:
    static constexpr std::string_view PackageSuffix = "_p";
    static constexpr std::string_view TemplatePackage = "prefab_p";
    static constexpr std::string_view ScriptName = "scripts";
    static constexpr std::string_view ScriptPackage = "scripts_p";
    static std::string PackageFolder();
    // The package cache's folder, and the newest cached version of a package (none when none is cached).
    static std::string GetCache();
    static std::optional<std::string> GetPackageHash(const std::string& name);

    std::string UpdateScriptName = "hotupdate";

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    engine::Routine Load();
    // The hand-over after the boot scene; runs once a process.
    static void OnSceneUnloaded(const std::string& scene);

    // Shows why the game cannot start, on whatever scene runs, and logs it. The boot goes no further.
    static void ShowFailure(const std::string& why);
    // Told by the update screen when it cannot run. A screen from the last update's packages is given up for the
    // shipped files' own; a shipped one that cannot run stops the boot.
    static void UpdateScreenFailed(const std::string& why);
    // Why the boot stopped, or empty. The game scene shows it when the hand-over failed.
    static const std::string& Failure();
    // Whether the boot reached the update screen.
    bool Ready() const { return ready; }

  private:
    engine::Routine Boot();
    // The two packages from the cache, as the stored update names them; on any failure the stored update is
    // forgotten and nothing is left ready.
    engine::Routine LoadStored(UpdateManifest stored);
    // Packages of the stored update from the local package cache, opened side by side and aside: one that the cache
    // cannot serve, or that fails its check, comes back empty.
    static engine::Routine LoadCache(std::vector<PackageLoader::CachedRequest> requests,
                                     std::vector<PackagePtr>& packages);
    engine::Routine LoadFromShipped();
    engine::Routine LoadShipped(std::string name, PackagePtr& package);
    // Reads and checks the module of a package off the frame.
    static engine::Routine CheckAside(PackagePtr package, ScriptDomain::CheckedModule& module);
    // While the update runs, checks off the frame each game-logic package it registers, for the hand-over to map.
    engine::Routine CheckUpdateAhead();
    // Why the module or the update screen could not be made; empty when it was.
    std::string LoadScript(const PackagePtr& package, ScriptDomain::CheckedModule module);
    std::string LoadTemplate(const PackagePtr& package);
    // Forgets the last applied update, so this start and the next go on from the shipped files.
    static void ForgetStoredUpdate(const std::string& why);

    bool ready = false;
    bool fromCache = false;     // the running module and the update screen came from the last update's packages
    std::string screenFailure;  // why the update screen cannot run
    engine::Ref<engine::Node> screen;
};

}  // namespace HotfixHost
