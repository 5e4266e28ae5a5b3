#include "battle/components.h"

#include "battle/challenges/arena_page.h"
#include "battle/challenges/tower_page.h"
#include "battle/challenges/world_boss_page.h"
#include "battle/progress_bar_invoker.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/float_text.h"
#include "battle/replay/role.h"
#include "engine/templates/templates.h"
#include "ui/ui_manager.h"

namespace battle {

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
    UIManager::SetBattleVolume = [](float volume) { Role::soundStrength = volume; };
}

}  // namespace battle
