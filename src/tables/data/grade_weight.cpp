// Weights of the four grades.
#include "tables/config_data.h"

void ConfigData::GradeWeight() {
    auto& table = NewTable<PlanTable::GradeWeight>(4);
            // Id   rate
    table.Add({{1}, 20000});
    table.Add({{2}, 6000});
    table.Add({{3}, 1500});
    table.Add({{4}, 300});
}
