// The four world bosses, in the order the world-boss page shows them; each picture bears the boss's name.
#include "tables/config_data.h"

void ConfigData::WorldBoss() {
    auto& table = NewTable<PlanTable::WorldBoss>(4);
            // Id   BossName    Img         Explain                         Mon  Types
    table.Add({{1}, "独眼神龙", "独眼神龙", "掉落一些基础装备",             362, 1});
    table.Add({{2}, "疤面飞天", "疤面飞天", "技能强化材料，有概率掉落秘籍", 363, 2});
    table.Add({{3}, "断背三爷", "断背三爷", "掉落装备强化材料",             364, 3});
    table.Add({{4}, "白莲魔女", "白莲魔女", "掉落炼丹材料及金币。",         365, 4});
}
