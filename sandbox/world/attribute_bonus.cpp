/*
 * Adds the bonuses written in configuration entries to a player's attributes. AddTrainingAndSkills
 * picks the entries from the practice and skill tables, and AddBonus parses each one into a code
 * and a value and adds it to the matching field. Both add to the total they are given and never
 * reset it, so calling them twice counts the bonuses twice.
 */
#include "world/attribute_bonus.h"

#include <algorithm>
#include <array>
#include <limits>

#include "protocol/catalogue/attribute_fields.h"
#include "tables/tables.h"
#include "world/item_reference.h"

namespace sandbox {
namespace {

constexpr const auto& kFields = LogicSer::kAttributeFieldOfCode;

// Takes the sum in 64 bits and cuts it to the 32-bit range: 2147483647 plus 10 stays 2147483647
// instead of wrapping.
int32_t Clamped(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The practice column of a training kind: the sword reads the third, the legs the second.
const std::vector<std::string>* TrainingColumn(const PlanTable::Practice& row, LogicSer::LianGongType kind) {
    switch (kind) {
        case LogicSer::LianGongType::ShangPan: return &row.Attribute1;
        case LogicSer::LianGongType::JianFa: return &row.Attribute3;
        case LogicSer::LianGongType::XiaPan: return &row.Attribute2;
        case LogicSer::LianGongType::NeiGong: return &row.Attribute4;
        case LogicSer::LianGongType::DuanTi: return &row.Attribute5;
        // A kind without a column gives null, and the caller then adds nothing for it.
        default: return nullptr;
    }
}

}  // namespace

// An entry that does not parse, or whose code has no field, is skipped. Code 1 with value 50 and
// times 3 adds 150 to Hp.
void AddBonus(LogicSer::Attribute& total, std::span<const std::string> entries, int64_t times) {
    for (const auto& entry : entries) {
        const auto bonus = ItemReference(entry);
        if (!bonus) continue;
        const auto [code, value] = *bonus;
        if (code == 1) {
            total.Hp += value * times;
        } else if (code >= 2 && code < static_cast<int32_t>(kFields.size())) {
            total.*kFields[static_cast<size_t>(code)] =
                Clamped(int64_t{total.*kFields[static_cast<size_t>(code)]} + value * times);
        }
    }
}

void AddTrainingAndSkills(LogicSer::Attribute& total, const LogicSer::GamePlayer& player) {
    for (const auto& data : player.LianGongDataList) {
        if (!data || data->Level <= 0) continue;
        // The training level itself is the row's id, so one row holds the columns of all kinds at
        // that level.
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Practice>(data->Level);
        if (const auto* column = row ? TrainingColumn(*row, data->Tp) : nullptr) AddBonus(total, *column);
    }
    // Only placed skills count; one that is known but not placed adds nothing.
    for (const auto& placed : player.PosSkill) {
        const auto* row = placed ? extendOfConfig::GetConfigById<PlanTable::Skill>(placed->SkillId) : nullptr;
        if (!row || row->AttributeValue.empty()) continue;
        // A placed skill missing from the known list counts as level 1, and so does a known level
        // below 1.
        int32_t level = 1;
        for (const auto& known : player.SkillList)
            if (known && known->SkillId == row->Id) level = std::max(1, known->Level);
        AddBonus(total, row->AttributeValue);
        // The upgrade part is multiplied by the full level, on top of the base. With a base of 10
        // and an upgrade of 2, level 1 gives 12 and level 3 gives 16.
        AddBonus(total, row->AttributeValueUpgrade, level);
    }
}

}  // namespace sandbox
