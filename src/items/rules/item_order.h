// The order of item lists: equipment before goods, grouped by type, stronger or higher ids first.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/catalogue/account_records.h"

namespace Extend {

// The weight of the item type in an equipment piece's key, above any combat power.
inline constexpr int64_t typeRate = 10000000000;

// Goods: ItemType × 100000 + ItemId. Equipment: the role-form power of its total set plus ItemType × typeRate.
// No item: 0.
int64_t ItemPoint(const LogicSer::Item* item);
inline int64_t ItemPoint(const Shared<LogicSer::Item>& item) { return ItemPoint(item.get()); }

// A new list in key order, highest first when desc; equal keys keep their input order. Each key is computed once.
std::vector<Shared<LogicSer::Item>> SortItem(std::span<const Shared<LogicSer::Item>> list, bool desc);

}  // namespace Extend
