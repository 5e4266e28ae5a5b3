// Role levels 1 to 500. Every column follows a rule over the level n. The two running products are carried in double
// precision, one multiplication per level on the unrounded product; each row stores the whole part. (Exact arithmetic
// would give rows 466, 488 and 496 one experience point less: the servers hold the double values.)
#include "tables/config_data.h"

void ConfigData::Level() {
    auto& table = NewTable<PlanTable::Level>(500);
    static constexpr int64_t kFirstNeeds[12] = {50, 100, 150, 200, 300, 400, 500, 700, 1000, 1500, 2000, 2500};
    double need = 2500.0;
    double attack = 10.0;
    for (int32_t n = 1; n <= 500; ++n) {
        if (n > 12) need *= n <= 20 ? 1.2 : n <= 100 ? 1.1 : n <= 150 ? 1.05 : 1.03;
        if (n > 1) {
            attack *= n <= 22 ? 1.1 : n <= 45 ? 1.04 : n <= 70 ? 1.03 : n <= 90 ? 1.02 : n <= 120 ? 1.01 : 1.008;
        }
        const int64_t upNeed = n <= 12 ? kFirstNeeds[n - 1] : static_cast<int64_t>(need);
        const int64_t hp = n <= 4 ? 20 * n + 10 : n <= 25 ? 20 * n : n <= 70 ? 40 * n - 500 : n <= 109 ? 200 * n - 11700
                                                                                                  : 900 * n - 88000;
        const auto atk = static_cast<int32_t>(attack);
        const int32_t armor = (atk - 10) / 2;
        const int32_t antiDodge = (n + 9) / 10;
        // From level 189 each row holds the value four rows back plus five.
        const int32_t recovery = n <= 188 ? (n + 1) / 2 : (n + 1) / 2 + 3 * ((n - 189) / 4 + 1);
        table.Add({{n}, upNeed, hp, atk, atk, armor, armor, antiDodge, recovery});
    }
}
