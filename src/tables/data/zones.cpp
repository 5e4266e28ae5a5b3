// The zones of the home tab's instance list: one, the way to the world boss.
#include "tables/config_data.h"

void ConfigData::Zones() {
    auto& table = NewTable<PlanTable::Zones>(1);
            // Id   Group  InstanceBg  Name
    table.Add({{1}, 1,     "",         "光明顶之战"});
}
