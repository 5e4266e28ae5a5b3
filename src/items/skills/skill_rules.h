// The skill pages' arithmetic and texts, apart from any scene: the grid's order, a skill's damage, attribute and
// buff lines, a buff's effect text, the experience of a choice of materials, the fill of the skill and training
// bars, and the training kinds with their bonus columns.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/account_records.h"
#include "tables/records/combat.h"
#include "tables/records/growth.h"

namespace skills {

// A grid row holds four skills.
inline constexpr int32_t kGridColumns = 4;
inline constexpr int32_t kPositions = 6;
// The training reward is asked for every 11 s.
inline constexpr int64_t kTrainingSeconds = 11;

// The learnt skills in grid order: the placed ones first, each group by skill id, largest first.
std::vector<Shared<LogicSer::SkillInfo>> GridOrder(std::span<const Shared<LogicSer::SkillInfo>> learnt,
                                                   const std::function<bool(int32_t skillId)>& placed);

// value / divisor in its shortest decimal form: 35 / 100 is "0.35", 150 / 10 is "15", -25 / 10 is "-2.5".
std::string ShortDecimal(int64_t value, int32_t divisor);

// The damage line at level level against the role's attributes; empty for a damage type other than 1 to 3. The
// bonus is worked out in 64 bits, so a strong role's attack times a large share does not wrap.
std::string DamageText(const PlanTable::Skill& skill, int32_t level, const LogicSer::Attribute& role);
// The attribute bonus at level level: the base once and the per-level part max(level, 1) times; empty when the skill
// has no base bonus.
std::string AttributeText(const PlanTable::Skill& skill, int32_t level);
// One line per buff entry that names a buff: its chance, on whom, the buff's name and its effect. An entry of fewer
// than three parts, or whose buff has no row, is passed over.
std::string BuffText(const PlanTable::Skill& skill);
// The effect text of a buff: a piece for each field that is not zero.
std::string BuffEffectText(const PlanTable::Buff& buff);
// The whole long text of a learnt skill at level level.
std::string SkillLongText(const PlanTable::Skill& skill, int32_t level, const LogicSer::Attribute& role);

// The experience a choice gives: count times the material's price, summed in 64 bits; an id without a goods row
// gives nothing.
int64_t ChoiceExperience(std::span<const std::pair<int32_t, int32_t>> choice);
// The fill of a bar holding exp of need: none when there is no need to divide by (a level without a cost row).
std::optional<float> BarFill(int64_t exp, int64_t need);

// One training kind as the panel builds it: its toggle's name, its kind, and the column of the practice table that
// holds its bonus (the sword reads the third column and the legs the second).
struct TrainingKind {
    const char* name;
    LogicSer::LianGongType kind;
    int32_t column;
};
inline constexpr std::array<TrainingKind, 5> kTrainingKinds = {{
    {"duantichi", LogicSer::LianGongType::DuanTi, 5},
    {"lianjianfa", LogicSer::LianGongType::JianFa, 3},
    {"lianshangpan", LogicSer::LianGongType::ShangPan, 1},
    {"lianxiapan", LogicSer::LianGongType::XiaPan, 2},
    {"lianneigong", LogicSer::LianGongType::NeiGong, 4},
}};
// The bonus column of a practice row, by column number 1 to 5; empty for any other.
std::span<const std::string> PracticeColumn(const PlanTable::Practice& row, int32_t column);
// The fill of a training kind's bar at level level with exp: full when the next level has no row.
float TrainingFill(int32_t level, int64_t exp);
// The tip of a kind at level level: its practice row's bonus in that column; empty at level 0 or without a row.
std::string TrainingTip(int32_t level, int32_t column);

}  // namespace skills
