// The rewards of a role's first seven login days.
#include "tables/config_data.h"

void ConfigData::SevenDays() {
    auto& table = NewTable<PlanTable::SevenDays>(7);
            // Id   Rewards
    table.Add({{1}, "6437#1"});
    table.Add({{2}, "9998#100"});
    table.Add({{3}, "9995#50"});
    table.Add({{4}, "9997#30"});
    table.Add({{5}, "9993#50"});
    table.Add({{6}, "9994#10"});
    table.Add({{7}, "6413#1"});
}
