// Training levels 1 to 200. Each row follows from its base value B and its experience; the five columns are the whole
// bonus of one training kind at that level. Attribute2 belongs to the legs (kind 3), Attribute3 to the sword (kind 2).
#include <string>

#include "tables/config_data.h"

namespace {

std::string Bonus(int code, int32_t value) { return std::to_string(code) + "#" + std::to_string(value); }

}  // namespace

void ConfigData::Practice() {
    auto& table = NewTable<PlanTable::Practice>(200);
    int32_t b = 0;
    int32_t exp = 0;
    for (int32_t n = 1; n <= 200; ++n) {
        // The base value: straight runs up to row 64, then 2 % and from row 140 1.8 % of the row before, lowered to a
        // multiple of 5. Integer arithmetic throughout.
        b = n <= 4    ? 5 * n
            : n <= 17 ? 30 + 10 * (n - 5)
            : n <= 25 ? 165 + 15 * (n - 18)
            : n <= 41 ? 300 + 30 * (n - 26)
            : n <= 64 ? 790 + 40 * (n - 42)
            : n <= 139 ? b + 5 * (b / 250)
                       : b + 5 * (9 * b / 2500);
        exp = n <= 3     ? 10 * n
              : n == 4   ? 50
              : n <= 9   ? 60 + 10 * (n - 5)
              : n <= 13  ? 150 + 50 * (n - 10)
              : n == 14  ? 400
              : n <= 30  ? 600 + 200 * (n - 15)
              : n <= 36  ? 4000 + 400 * (n - 31)
              : n == 37  ? 6200
              : n <= 40  ? 6300 + 100 * (n - 38)
              : n <= 64  ? 6550 + 50 * (n - 41)
              : n <= 130 ? 8000 + 300 * (n - 65)
              : n <= 188 ? 27550 + 50 * (n - 131)
              : n == 189 ? 32600
              : n <= 198 ? 33800 + 1200 * (n - 190)
              : n == 199 ? 60000
                         : 80000;
        const int32_t m = b / 10 > 0 ? b / 10 : 1;
        table.Add({{n},
                   exp,
                   {Bonus(1, b), Bonus(2, m)},
                   {Bonus(1, b), Bonus(4, m)},
                   {Bonus(1, 3 * b / 5), Bonus(2, 2 * m), Bonus(4, m)},
                   {Bonus(1, 2 * b / 5), Bonus(4, 2 * m), Bonus(5, m)},
                   {Bonus(1, 4 * b), Bonus(3, 2 * m), Bonus(2, m)}});
    }
}
