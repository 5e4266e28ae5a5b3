// The workshop's arithmetic and choices, apart from any scene: which pieces each tab may take, what a re-roll costs,
// which decompositions ask first, and how many rows a grid needs.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "protocol/catalogue/account_records.h"

namespace workshop {

// The picker's row width, and the decompose grid's.
inline constexpr int32_t kPickerColumns = 7;
inline constexpr int32_t kGridColumns = 6;
// The quality stone of the raise-quality tab.
inline constexpr int32_t kRankUpStone = 9995;

// Strengthening takes any piece with a quality.
bool CanStrengthen(const LogicSer::Item& item);
// Re-rolling takes a piece with a quality and at least one affix.
bool CanReroll(const LogicSer::Item& item);
// Raising takes the three qualities below the best.
bool CanRaise(const LogicSer::Item& item);

// The gold a re-roll of a piece asks: base × quality × level / 2.
int32_t RefineGold(int32_t based, int32_t rank, int32_t lv);
// "需求金币数:" with that gold in the short form.
std::string RefineGoldText(int32_t based, int32_t rank, int32_t lv);

// Whether a decomposition of these pieces must be confirmed: one without a quality, or of the two best, is among them.
bool NeedsConfirm(std::span<const Shared<LogicSer::Item>> pieces);

// The rows that count cells fill at width columns.
int32_t RowsFor(int32_t count, int32_t columns);

}  // namespace workshop
