// The texts of an attribute set with fixed labels, order and units: one block with a separator, or one text per row.
// Zero fields are left out and experience is never shown.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/account_records.h"

namespace extend_equipShow {

// Every non-zero entry followed by gap, with the separator then cut from both ends. equip tells how Speed reads:
// an attack-speed increase on equipment, an attack interval on a role.
std::string GetAttributeText(const LogicSer::Attribute& equipAttribute, std::string_view gap, bool equip);

// The row texts of the non-zero fields, in order; the attribute lists write one into each visible row.
std::vector<std::string> AttributeRowTexts(const LogicSer::Attribute& equipAttribute, bool equip);

// A rate in tenths of a percent as a decimal with no trailing zeros and at most 7 significant digits: 125 gives
// "12.5", 50 gives "5", 3 gives "0.3".
std::string Tenths(int64_t value);

}  // namespace extend_equipShow
