// A game-logic module that cannot be mapped stops the boot where it is, with the reason shown to the player.
#include <gtest/gtest.h>

#include "boot/host/game_boot.h"
#include "boot/host/package_loader.h"
#include "boot/host/script_domain.h"
#include "boot_fixture.h"
#include "engine/controls/text.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/game_driver.h"

namespace boottest {
namespace {

TEST_F(Boot, AShippedModuleThatIsNotAuthenticStopsTheBootWithTheReasonShown) {
    // Shipped files whose game logic was altered after the build signed it.
    auto shipped = CopyShipped(folder / "shipped", 0);
    shipped.Put("scripts_p", AlteredModulePackage());
    shipped.Save();

    driver::GameDriver game;
    game.ExpectError("加载程序集失败");
    game.ExpectError("the game cannot start");
    platform::Preferences preferences(clientData / "preferences.json");
    platform::Settings settings;
    settings.updateHost = "127.0.0.1";
    ASSERT_EQ(HotfixHost::PrepareBoot({settings, shipped.folder, clientData}, preferences), "");
    HotfixHost::RegisterScenes(game.Scene());
    game.Scene().LoadScene(0);
    game.WaitFor(
        [&] {
            // Reading the shipped files goes through the HTTP client's thread: wait for its answers, not for time.
            HotfixHost::PackageLoader::Http().WaitForEvents(0.1);
            return game.Scene().Root().Find("BootFailure") != nullptr;
        },
        30, "the failure shown");

    auto* shown = game.Scene().Root().Find("BootFailure")->GetComponent<engine::Text>();
    EXPECT_NE(shown->text.find("not authentic"), std::string::npos) << shown->text;
    EXPECT_FALSE(HotfixHost::ScriptDomain::HasModule());
    // No update screen: nothing after the module runs.
    EXPECT_EQ(game.Scene().Root().Find("ScriptLoader/hotupdate"), nullptr);
    game.StepSeconds(1);
    EXPECT_EQ(game.Scene().ActiveSceneName(), "Update");
}

}  // namespace
}  // namespace boottest
