/*
 * Builds a piece's attribute sets in stages that work on the previous result: table row, then
 * quality and level, then strengthening. Affixes are summed apart and added last by
 * GetTotalAttribute.
 */
#include "items/rules/equip_attribute.h"

#include "items/rules/attribute_math.h"
#include "tables/tables.h"

namespace Extend {

EquipBaseAttribute getEquipBaseAttribute(const LogicSer::Item& thisItem) {
    EquipBaseAttribute result;
    LogicSer::Attribute& base = result.base;
    if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(thisItem.ItemId)) ReadEquipCnf(base, *row);
    if (thisItem.Rank != 0) {
        const int32_t* power = ConfigManager::GetGlobalData().Power.Find(thisItem.Rank);
        // Power 20 at level 5 makes 20 + 8 × 5 = 60 percent, so a stat of 150 gains 90; a rank
        // without a power entry still gets the level part.
        const int64_t quality = int64_t{power ? *power : 0} + 8 * int64_t{thisItem.Lv};
        const auto raised = Percent(base, Clamp32(quality));
        Add(base, raised);
    }
    if (thisItem.StrengthLevel > 0) {
        result.strength = StrengthVal(base, thisItem.StrengthLevel, thisItem.Lv);
        Add(base, *result.strength);
    }
    return result;
}

LogicSer::Attribute getEquipExtraAttribute(const LogicSer::Item& thisItem) {
    LogicSer::Attribute extra;
    for (const int32_t kind : thisItem.Kinds) {
        // A fresh set per affix, because the reader assigns its columns and would overwrite the
        // running sum.
        LogicSer::Attribute one;
        ReadEquipAttributeKindCnf(one, extendOfConfig::GetConfigById<PlanTable::EquipAttributeKind>(kind));
        Add(extra, one);
    }
    return extra;
}

LogicSer::Attribute GetTotalAttribute(const LogicSer::Item& thisItem) {
    auto total = getEquipBaseAttribute(thisItem).base;
    Add(total, getEquipExtraAttribute(thisItem));
    return total;
}

}  // namespace Extend
