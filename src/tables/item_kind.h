// The kind of anything a role can own, told from its item id alone: the id ranges of the goods, equipment and drop
// group tables.
#pragma once

#include <cstdint>

namespace Extend {

inline constexpr int32_t kGoodsKind = 1;
inline constexpr int32_t kEquipKind = 2;
inline constexpr int32_t kDropGroupKind = 3;

// 1 below 100000 (goods, also 0 and negative ids), 2 up to 999999 (equipment), 3 from 1000000 (a drop group).
constexpr int32_t getItemKind(int32_t id) {
    if (id < 100000) return kGoodsKind;
    if (id < 1000000) return kEquipKind;
    return kDropGroupKind;
}

}  // namespace Extend
