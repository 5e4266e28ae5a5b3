#include "world/attribute_bonus.h"

#include <algorithm>
#include <array>
#include <limits>

#include "tables/tables.h"
#include "world/item_reference.h"

namespace sandbox {
namespace {

using Field = int32_t LogicSer::Attribute::*;

// The fields of the codes 2 to 29; code 1 is the 64-bit Hp.
constexpr std::array<Field, 30> kFields = {
    nullptr,
    nullptr,
    &LogicSer::Attribute::Atk,
    &LogicSer::Attribute::Def,
    &LogicSer::Attribute::Magic,
    &LogicSer::Attribute::MagicDef,
    &LogicSer::Attribute::Speed,
    &LogicSer::Attribute::Critical,
    &LogicSer::Attribute::AntiCritical,
    &LogicSer::Attribute::CriticalDmg,
    &LogicSer::Attribute::AntiCriticalDmg,
    &LogicSer::Attribute::DmgReturn,
    &LogicSer::Attribute::AntiDmgReturn,
    &LogicSer::Attribute::SiphonBlood,
    &LogicSer::Attribute::SuckBloodRate,
    &LogicSer::Attribute::PerSecHp,
    &LogicSer::Attribute::DmgSplit,
    &LogicSer::Attribute::AtkDodge,
    &LogicSer::Attribute::AntiAtkDodge,
    &LogicSer::Attribute::AntiDebuff,
    &LogicSer::Attribute::AtkIncr,
    &LogicSer::Attribute::MagicIncr,
    &LogicSer::Attribute::DefIncr,
    &LogicSer::Attribute::MagicDefIncr,
    &LogicSer::Attribute::HpRate,
    &LogicSer::Attribute::RealDmg,
    &LogicSer::Attribute::SuckBlood,
    &LogicSer::Attribute::Exp,
    &LogicSer::Attribute::BuffRateUp,
    &LogicSer::Attribute::DmgReturnNum,
};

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
        default: return nullptr;
    }
}

}  // namespace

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
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Practice>(data->Level);
        if (const auto* column = row ? TrainingColumn(*row, data->Tp) : nullptr) AddBonus(total, *column);
    }
    for (const auto& placed : player.PosSkill) {
        const auto* row = placed ? extendOfConfig::GetConfigById<PlanTable::Skill>(placed->SkillId) : nullptr;
        if (!row || row->AttributeValue.empty()) continue;
        int32_t level = 1;
        for (const auto& known : player.SkillList)
            if (known && known->SkillId == row->Id) level = std::max(1, known->Level);
        AddBonus(total, row->AttributeValue);
        AddBonus(total, row->AttributeValueUpgrade, level);
    }
}

}  // namespace sandbox
