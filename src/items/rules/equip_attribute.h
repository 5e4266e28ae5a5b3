// The attribute sets of one equipment piece: its row, raised by quality and level, then by strengthening, then its
// affixes.
#pragma once

#include <optional>

#include "protocol/catalogue/account_records.h"

namespace Extend {

struct EquipBaseAttribute {
    // The row's stats with quality, level and strengthening.
    LogicSer::Attribute base;
    // What strengthening added; absent when the piece is not strengthened.
    std::optional<LogicSer::Attribute> strength;
};

EquipBaseAttribute getEquipBaseAttribute(const LogicSer::Item& thisItem);
// The sum of the piece's affixes, in list order; an affix listed twice counts twice, one without a row adds nothing.
LogicSer::Attribute getEquipExtraAttribute(const LogicSer::Item& thisItem);
// Base and affixes together; a new set on every call.
LogicSer::Attribute GetTotalAttribute(const LogicSer::Item& thisItem);

}  // namespace Extend
