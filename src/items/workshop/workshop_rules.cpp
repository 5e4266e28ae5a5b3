/*
 * Computes the workshop's piece filters, re-roll price, confirmation rule and grid rows from its
 * arguments alone.
 */
#include "items/workshop/workshop_rules.h"

#include <algorithm>
#include <limits>

#include "toolkit/number_format.h"

namespace workshop {

bool CanStrengthen(const LogicSer::Item& item) { return item.Rank != 0; }

bool CanReroll(const LogicSer::Item& item) { return item.Rank != 0 && !item.Kinds.empty(); }

bool CanRaise(const LogicSer::Item& item) { return item.Rank >= 1 && item.Rank <= 3; }

int32_t RefineGold(int32_t based, int32_t rank, int32_t lv) {
    // The product is taken in 64 bits and halved last, rounding toward zero: 5 × 3 × 3 / 2 gives
    // 22.
    const int64_t gold = int64_t{based} * rank * lv / 2;
    return static_cast<int32_t>(
        std::clamp<int64_t>(gold, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

std::string RefineGoldText(int32_t based, int32_t rank, int32_t lv) {
    return "需求金币数:" + UtilsExtend::NumShowChinese(RefineGold(based, rank, lv));
}

bool NeedsConfirm(std::span<const Shared<LogicSer::Item>> pieces) {
    // Ranks 1 and 2 pass without asking; null entries are skipped, and an empty list needs no
    // confirmation.
    return std::any_of(pieces.begin(), pieces.end(),
                       [](const auto& piece) { return piece && (piece->Rank == 0 || piece->Rank >= 3); });
}

int32_t RowsFor(int32_t count, int32_t columns) {
    if (count <= 0 || columns <= 0) return 0;
    // Rounds up: 15 cells in 7 columns give 21 / 7 = 3 rows, and 14 give 2.
    return (count + columns - 1) / columns;
}

}  // namespace workshop
