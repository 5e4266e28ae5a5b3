#include "shell_fixture.h"

#include "boot/assets/hu_resources.h"
#include "boot/plugins/gmu_delegate.h"
#include "engine/engine.h"
#include "pages/game_scene.h"
#include "platform/clock.h"
#include "platform/package.h"
#include "support/screenshot_folder.h"
#include "toolkit/player_cache.h"

namespace {

std::filesystem::path FreshFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    auto folder = std::filesystem::temp_directory_path() /
                  ("dorvan-ui-" + std::string(test->test_suite_name()) + "-" + test->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

// The entry pages of the shell read their templates through the module's package registry.
void RegisterShippedPackages() {
    for (const auto& file : std::filesystem::directory_iterator(driver::ShippedPackages())) {
        const std::string name = file.path().filename().string();
        if (name == "AssetBundles" || HotfixHost::HUResources::Contains(name)) continue;
        HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
    }
}

}  // namespace

ShellTest::ShellTest() : folder(FreshFolder()), game({std::filesystem::path(DORVAN_TEST_DATA) / "ui" / "data"}) {
    platform::InstallClock(&game.Clock());
    preferences.emplace(folder / "prefs.json");
    PlayerCache::Use(&*preferences);
    RegisterShippedPackages();
    // The shell asks the advertising plug-in for its rewarded video; the desktop stand-in answers.
    GroMoreBridge::DesktopAdvert::Register();
    // Every component and every seam, as the game registers them: the root template holds the top bar, and the shell
    // calls up into the battle and the item views.
    pages::RegisterGameComponents();
    engine::Node* node = engine::Node::Create("UIManager", &game.Scene().Root());
    node->anchorMin = {0, 0};
    node->anchorMax = {1, 1};
    node->sizeDelta = {0, 0};
    shell = node->AddComponent<UIManager>();
    // These tests are of the shell; the sign-in screen it opens over everything is set aside.
    shell->loginPageNode->SetActive(false);
    game.Step();
}

ShellTest::~ShellTest() {
    PlayerCache::Use(nullptr);
    platform::InstallClock(nullptr);
    std::filesystem::remove_all(folder);
}

std::string ShellTest::PathIn(const TipsHandle& handle, std::string_view child) const {
    return "UIManager/" + handle.Window()->GetNode().name + "/" + std::string(child);
}

bool ShellTest::Shown(const TipsHandle& handle) {
    return handle.Showing() && game.OnScreen(handle.Window()->GetNode());
}

bool ShellTest::Held(const TipsHandle& handle) {
    return handle.Showing() && handle.Window()->GetNode().ActiveInHierarchy();
}

void ShellTest::Shot(const std::string& name) {
    const auto dir = driver::ScreenshotFolder();
    std::filesystem::create_directories(dir);
    game.Step();
    game.SaveScreenshot(dir / (name + ".png"));
}
