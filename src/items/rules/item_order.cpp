/*
 * Reduces each item to one 64-bit key and sorts by it: goods by type and id, equipment by type and
 * combat power. SortItem stores the keys beside the items first, so that comparisons read ready
 * numbers instead of rebuilding attribute sets.
 */
#include "items/rules/item_order.h"

#include <algorithm>
#include <utility>

#include "items/rules/battle_power.h"
#include "items/rules/equip_attribute.h"

namespace Extend {

namespace {

// The type is the server's number: one far outside the design's range must not overflow the key.
int64_t KeyOf(int64_t type, int64_t rate, int64_t rest) {
    int64_t weighted = 0;
    int64_t key = 0;
    // The rate passed in is positive, so the sign of type alone tells which end was passed.
    if (__builtin_mul_overflow(type, rate, &weighted)) weighted = type < 0 ? INT64_MIN : INT64_MAX;
    // A sum overflows only when both parts have the same sign, so rest gives the direction.
    if (__builtin_add_overflow(weighted, rest, &key)) key = rest < 0 ? INT64_MIN : INT64_MAX;
    return key;
}

}  // namespace

int64_t ItemPoint(const LogicSer::Item* item) {
    if (!item) return 0;
    const int64_t type = static_cast<int64_t>(item->ItemType);
    // Type 7 with id 12 gives 700012.
    if (item->ItemId < 100000) return type * 100000 + item->ItemId;  // both 32-bit: no overflow in 64
    return KeyOf(type, typeRate, GetRoleBattleCnt(GetTotalAttribute(*item), false));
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
