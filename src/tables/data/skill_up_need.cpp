// Skill levels 1 to 300: the proficiency a skill needs at each level to reach the next. One piecewise line for every
// skill.
#include "tables/config_data.h"

void ConfigData::SkillUpNeed() {
    auto& table = NewTable<PlanTable::SkillUpNeed>(300);
    for (int32_t level = 1; level <= 300; ++level) {
        const int64_t L = level;
        const int64_t need = L <= 4     ? 5 * L
                             : L <= 7   ? 10 * L - 20
                             : L == 8   ? 70
                             : L <= 19  ? 30 * L - 170
                             : L <= 239 ? 5 * L + 305
                             : L <= 264 ? 20 * L - 3280
                             : L <= 290 ? 50 * L - 11200
                             : L <= 298 ? 100 * L - 25700
                             : L == 299 ? 4500
                                        : 5000;
        table.Add({{level}, need});
    }
}
