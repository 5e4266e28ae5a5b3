// The item views over the shipped packages in an engine of their own, for the benchmarks of the item pages.
#pragma once

#include <filesystem>
#include <memory>

#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/offscreen_surface.h"
#include "items/widgets/item_views.h"
#include "platform/package.h"
#include "toolkit/components.h"

// Sets up an engine on a hand-driven clock and an offscreen surface, without audio, and hands the
// shipped packages both to it and to the static resource registry before the components are
// registered. The destructor clears the loader's cache first and then empties the registry, while
// the engine still exists. The engine is declared last, so it is destroyed before the clock,
// surface and package source it was built on.
struct ItemScreen {
    platform::ManualClock clock;
    engine::OffscreenSurface surface;
    engine::PackageAssetSource packages;
    std::unique_ptr<engine::Engine> engine;

    ItemScreen() {
        packages.AddFolder(DORVAN_SHIPPED_PACKAGES);
        engine::EngineOptions options;
        options.audio = false;
        engine = std::make_unique<engine::Engine>(surface, packages, clock, options);
        for (const auto& file : std::filesystem::directory_iterator(DORVAN_SHIPPED_PACKAGES))
            if (file.path().filename() != "AssetBundles")
                HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
        toolkit::RegisterComponents();
        items::RegisterComponents();
    }
    ~ItemScreen() {
        HotfixHost::ResourcesLoader::ClearCache();
        HotfixHost::HUResources::RemoveAllPackage(false);
    }
};
