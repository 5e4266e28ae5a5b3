// Weights of the qualities a chest may yield, in runs of ascending quality.
#include "tables/config_data.h"

void ConfigData::ChestWeight() {
    auto& table = NewTable<PlanTable::ChestWeight>(13);
            // Id    QualityId  rate
    table.Add({{1},  1,         20000});
    table.Add({{2},  2,         2500});
    table.Add({{3},  3,         300});
    table.Add({{4},  1,         5000});
    table.Add({{5},  2,         2500});
    table.Add({{6},  3,         1000});
    table.Add({{7},  2,         20000});
    table.Add({{8},  3,         2500});
    table.Add({{9},  4,         600});
    table.Add({{10}, 2,         5000});
    table.Add({{11}, 3,         2500});
    table.Add({{12}, 4,         1000});
    table.Add({{13}, 4,         1000});
}
