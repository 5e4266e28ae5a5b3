#include "items/rules/item_order.h"

#include <algorithm>
#include <utility>

#include "items/rules/battle_power.h"
#include "items/rules/equip_attribute.h"

namespace Extend {

int64_t ItemPoint(const LogicSer::Item* item) {
    if (!item) return 0;
    const int64_t type = static_cast<int64_t>(item->ItemType);
    if (item->ItemId < 100000) return type * 100000 + item->ItemId;
    return GetRoleBattleCnt(GetTotalAttribute(*item), false) + type * typeRate;
}

std::vector<Shared<LogicSer::Item>> SortItem(std::span<const Shared<LogicSer::Item>> list, bool desc) {
    std::vector<std::pair<int64_t, Shared<LogicSer::Item>>> keyed;
    keyed.reserve(list.size());
    for (const auto& item : list) keyed.emplace_back(ItemPoint(item), item);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [desc](const auto& a, const auto& b) { return desc ? a.first > b.first : a.first < b.first; });
    std::vector<Shared<LogicSer::Item>> sorted;
    sorted.reserve(keyed.size());
    for (auto& entry : keyed) sorted.push_back(std::move(entry.second));
    return sorted;
}

}  // namespace Extend
