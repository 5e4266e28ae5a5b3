// Every template the game ships builds from its package with the game's components, and every template the shell
// binds to a page type or a main panel is shipped.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/templates/templates.h"
#include "pages/game_scene.h"
#include "platform/package.h"
#include "support/game_driver.h"
#include "ui/page_type.h"
#include "ui/ui_manager.h"

namespace {

constexpr std::string_view kPrefix = "prefab_p/";
constexpr std::string_view kSuffix = ".xml";

// The template paths of the template package, as the game names them.
std::set<std::string> ShippedTemplates() {
    const auto package = platform::Package::FromFile(driver::ShippedPackages() / "prefab_p");
    std::set<std::string> paths;
    for (const std::string& entry : package->EntryNames()) {
        if (!entry.starts_with(kPrefix) || !entry.ends_with(kSuffix)) continue;
        std::string path = entry.substr(kPrefix.size(), entry.size() - kPrefix.size() - kSuffix.size());
        if (path != "styles") paths.insert(std::move(path));
    }
    return paths;
}

TEST(ShippedTemplates, EveryOneBuildsAndEveryPageAndPanelTheShellBindsIsAmongThem) {
    pages::RegisterGameComponents();
    driver::GameDriver game;
    const std::set<std::string> shipped = ShippedTemplates();
    ASSERT_FALSE(shipped.empty());
    for (const std::string& path : shipped) {
        // The update screen belongs to the boot, whose components the game scene never registers.
        if (path == "hotupdate") continue;
        EXPECT_NO_THROW(game.Engine().GetTemplates().Prototype(path)) << path;
    }

    // Two page types have a template path but no page: nothing in the game opens them.
    const std::set<PageType> unshipped = {PageType::GoodsInfo, PageType::GMPage};
    for (const auto& [type, path] : UIManager::PageTemplates())
        EXPECT_EQ(shipped.contains(path), !unshipped.contains(type)) << PageTypeName(type) << ": " << path;
    for (const auto& panel : UIManager::MainPanels()) EXPECT_TRUE(shipped.contains(panel.path)) << panel.path;
}

}  // namespace
