// The sect library: two heart-method books per sect, cheap for the sect's own members and ten times dearer for
// everyone else. Rows 1 to 9 give sect n the book 6000 + n; rows 10 to 18 the book 6010 + n.
#include "tables/config_data.h"

void ConfigData::MenpaiBook() {
    auto& table = NewTable<PlanTable::MenpaiBook>(18);
    for (int32_t id = 1; id <= 18; ++id) {
        const bool first = id <= 9;
        const int32_t sect = first ? id : id - 9;
        const int32_t price = first ? 200 : 500;
        table.Add({{id}, sect, (first ? 6000 : 6010) + sect, price, 10 * price});
    }
}
