/*
 * Builds the combat panel under the shell for each test, and afterwards stops the battle and
 * clears the scenes and queued roles, which are static and would outlive the test.
 */
#include "main_line_fixture.h"

#include "battle/components.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/text.h"
#include "net/server_data.h"

MainLineTest::MainLineTest() {
    battle::RegisterComponents();
    Role::roleInstanceQueue.clear();
    engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate("battle/battlePage", {}, true);
    if (!prototype) throw driver::DriverError("the combat panel is missing");
    page = prototype->Clone(&*shell->uiGroup);
    game.Step();
}

MainLineTest::~MainLineTest() {
    if (BattleManager::instance) BattleManager::instance->StopBattleForNow();
    BattleManager::ForgetBattleInstances();
    Role::roleInstanceQueue.clear();
}

void MainLineTest::AwaitFight() {
    Pump([&] { return Scene() && Scene()->InBattle(); }, "fight");
}

void MainLineTest::FinishFight() {
    for (int frame = 0; Scene() && Scene()->InBattle(); ++frame) {
        // Turns a replay that never ends into a failure instead of a hang, after some 2000 seconds
        // of game time.
        if (frame > 20000) throw driver::DriverError("the fight never ended");
        game.Clock().Advance(0.1);
        game.Step();
    }
}

void MainLineTest::MoveRoleTo(int32_t map) {
    // Both sides must agree: the server computes the fight, the client shows the map.
    ChangeServerRole([&](LogicSer::GamePlayer& role) { role.MapId = map; });
    ServerData::setCurMap(map);
}

std::string MainLineTest::Label(const char* path) {
    return game.TextOf("UIManager/Root/uiGroup/battlePage/" + std::string(path));
}
