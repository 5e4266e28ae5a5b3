// Arithmetic on attribute sets: the attribute codes of the design tables, sums, percentages, the strengthening
// bonus, and reading an equipment or affix row into a set. Values shown and compared only; the server decides.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "protocol/catalogue/account_records.h"
#include "tables/records/economy.h"

namespace Extend {

// Codes run from 1 (Hp) to 29 (DmgReturnNum); every other code names no field.
inline constexpr int32_t kFirstAttributeCode = 1;
inline constexpr int32_t kLastAttributeCode = 29;

// The field's value widened, or 0 for a code outside 1 to 29.
int64_t AttributeValue(const LogicSer::Attribute& a, int32_t code);

// Adds every field of b into a. A 32-bit field that would leave its range stops at the nearest bound rather than
// wrapping round to the opposite sign.
LogicSer::Attribute& Add(LogicSer::Attribute& a, const LogicSer::Attribute& b);
// Adds val to the field of code id; any other code changes nothing.
LogicSer::Attribute& Add(LogicSer::Attribute& t, int32_t id, int32_t val);
// Adds each attribute bonus text "code#value"; a text that is not exactly two parts is skipped, a part that is not a
// decimal number counts as 0.
LogicSer::Attribute& Add(LogicSer::Attribute& t, std::span<const std::string> strs);
LogicSer::Attribute& Add(LogicSer::Attribute& t, std::span<const std::string_view> strs);
// The same for a list of texts from the wire; a null text is skipped like any text without "#".
LogicSer::Attribute& Add(LogicSer::Attribute& a, const Serializer::List<Text>& attributeString);

// Raises every field in place by rateHundred percent: f + f × rateHundred / 100, truncated toward zero.
LogicSer::Attribute& Mul(LogicSer::Attribute& a, int32_t rateHundred);
// A new set of percent percent of every field, truncated toward zero; BuffRateUp and DmgReturnNum stay 0.
LogicSer::Attribute Percent(const LogicSer::Attribute& a, int32_t percent);
// The strengthening bonus of a piece of level equipLevel at strengthen level sLv: for every stat the piece has, the
// level row's percentage of it plus its flat amount grown by the piece's level. A copy of a for sLv 0; all zero for
// a level without a row.
LogicSer::Attribute StrengthVal(const LogicSer::Attribute& a, int32_t sLv, int32_t equipLevel);

// Copy a row's stat columns into t by assignment; fields without a column keep their value.
void ReadEquipCnf(LogicSer::Attribute& t, const PlanTable::Item& cnf);
void ReadEquipAttributeKindCnf(LogicSer::Attribute& t, const PlanTable::EquipAttributeKind* cnf);

// A decimal 32-bit integer, blanks and a sign allowed around it; 0 for anything else. The compact texts of the
// design tables read their parts this way.
int32_t ParseDecimalOrZero(std::string_view text);

// A 64-bit value stored in a 32-bit field: beyond the range it stops at the nearest bound.
constexpr int32_t Clamp32(int64_t value) {
    if (value > INT32_MAX) return INT32_MAX;
    if (value < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(value);
}

}  // namespace Extend
