// The base of every design-table record: the row's key within its table.
#pragma once

#include <cstdint>

namespace PlanTable {

struct ConfigBase {
    int32_t Id = 0;
};

}  // namespace PlanTable
