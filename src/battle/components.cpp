/*
 * Ties the battle's component types to their names and fills the hooks through which other code
 * reaches the battle. Hooks that need the combat screen look up BattleManager::instance when they
 * are called, not when they are installed, so registration may come before the screen exists;
 * until then those calls do nothing.
 */
#include "battle/components.h"

#include <utility>

#include "battle/challenges/arena_page.h"
#include "battle/challenges/master_home.h"
#include "battle/challenges/tower_page.h"
#include "battle/challenges/world_boss_page.h"
#include "battle/main_line/battle_manager.h"
#include "battle/progress_bar_invoker.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/float_text.h"
#include "battle/replay/replay_seams.h"
#include "battle/replay/role.h"
#include "engine/templates/templates.h"
#include "ui/main_battle.h"
#include "ui/ui_manager.h"

namespace battle {

// MainBattle::Install takes its callbacks by position: start, set mute, ask mute, potion, stop,
// fashion. Adding or moving one means changing its place here and in Install's parameter together.
void RegisterComponents() {
    engine::ComponentRegistry::Register<BattleInstance>("BattleInstance");
    engine::ComponentRegistry::Register<Role>("Role");
    engine::ComponentRegistry::Register<ProgressBarInvoker>("ProgressBarInvoker");
    engine::ComponentRegistry::Register<FloatText>("FloatText");
    engine::ComponentRegistry::Register<TowerPage>("TowerPage");
    engine::ComponentRegistry::Register<FloorItem>("FloorItem");
    engine::ComponentRegistry::Register<WorldBossPage>("WorldBossPage");
    engine::ComponentRegistry::Register<Arena>("Arena");
    engine::ComponentRegistry::Register<SingleBattle>("SingleBattle");
    engine::ComponentRegistry::Register<BattleManager>("BattleManager");
    engine::ComponentRegistry::Register<MapItem>("MapItem");
    engine::ComponentRegistry::Register<MasterHome>("MasterHome");
    engine::ComponentRegistry::Register<Seat>("Seat");
    // Sets a static of Role, so it needs no combat screen and holds for roles created later.
    UIManager::SetBattleVolume = [](float volume) { Role::soundStrength = volume; };
    ReplaySeams::PutInPlacementRewardList = [](std::span<const ServerData::ItemPtr> items) {
        if (auto* battle = BattleManager::instance.Get()) battle->PutInPlacementRewardList(items);
    };
    // What the shell, the bag and the sessions ask of the main-line battle reaches the combat screen, once built.
    MainBattle::Install({
        [] {
            if (auto* battle = BattleManager::instance.Get()) battle->StartBattle();
        },
        [](bool muted) {
            if (auto* battle = BattleManager::instance.Get()) battle->SetMuted(muted);
        },
        [] { return BattleManager::MainLineMuted(); },
        [](Shared<LogicSer::SimpleItem> potion) {
            if (auto* battle = BattleManager::instance.Get()) battle->setDanYao(std::move(potion));
        },
        [] {
            if (auto* battle = BattleManager::instance.Get()) battle->StopBattleForNow();
        },
        [](int32_t fashionId) {
            // BattleManager takes mainRole from the scene after reading a battle record, so the
            // screen can exist before it has a role to dress.
            if (auto* battle = BattleManager::instance.Get(); battle && battle->mainRole)
                battle->mainRole->ChangeFashion(fashionId);
        },
    });
}

}  // namespace battle
