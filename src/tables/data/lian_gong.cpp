// The five training kinds: name, the combat power that opens each, and a currency amount.
#include "tables/config_data.h"

void ConfigData::LianGong() {
    auto& table = NewTable<PlanTable::LianGong>(5);
            // Id   Group     ForceValue  upNeed
    table.Add({{1}, "练上盘", 1000,       "3000#500"});
    table.Add({{2}, "练武器", 5000,       "3000#2000"});
    table.Add({{3}, "练下盘", 10000,      "3000#10000"});
    table.Add({{4}, "练内功", 20000,      "3001#500"});
    table.Add({{5}, "锻体池", 50000,      "3001#5000"});
}
