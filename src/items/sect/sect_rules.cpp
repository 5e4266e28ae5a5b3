/*
 * Works out what the sect pages show and allow from plain values, table rows and the server's
 * list, holding no scene node and sending nothing. HeldCount is the one piece with state of its
 * own: its step carries over from one repeat to the next until it is released.
 */
#include "items/sect/sect_rules.h"

#include <algorithm>

#include <fmt/format.h>

#include "items/rules/attribute_math.h"
#include "items/rules/attribute_text.h"

namespace sect {

std::vector<Shared<LogicSer::MenPaiBaseInfo>> SortedSects(
    const Serializer::List<Shared<LogicSer::MenPaiBaseInfo>>& list) {
    std::vector<Shared<LogicSer::MenPaiBaseInfo>> sorted;
    // Null entries are dropped first, because the comparator reads through both pointers.
    for (const auto& info : list)
        if (info) sorted.push_back(info);
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
        if (a->Level != b->Level) return a->Level > b->Level;
        return a->MenPaiId < b->MenPaiId;
    });
    return sorted;
}

int64_t AffordableCount(int64_t held, int64_t unitPrice) {
    if (unitPrice <= 0 || held <= 0) return 0;
    return held / unitPrice;
}

// From 0 with a most of 5, three repeats give 1, 3 and then 5, as 3 + 3 is cut to the most; a
// negative most counts as 0.
void HeldCount::Add(int64_t most) {
    count = std::min(count + tmp, std::max<int64_t>(most, 0));
    ++tmp;
}

// The step grows even when the count is stopped at 0: from 5, three repeats give 4, 2 and 0.
void HeldCount::Take() {
    count = std::max<int64_t>(count - tmp, 0);
    ++tmp;
}

int32_t BookPrice(const PlanTable::MenpaiBook& book, int32_t roleSect) {
    return roleSect == book.BookGId ? book.Price : book.Price1;
}

std::string SkillLevelOneText(const PlanTable::Skill& skill) {
    std::string text = "技能冷却:";
    text += skill.SkillCd <= 0 ? std::string("无冷却") : fmt::format("{}毫秒", skill.SkillCd);
    text += "\r\n  " + skill.explain + "\r\n";
    const bool active = skill.SkillType == 1;
    if (skill.TargetCnt != 0 && active) text += fmt::format("目标数:{}\n", skill.TargetCnt);
    // The weight is in hundredths of a percent: 2500 is shown as 25.
    if (active) text += fmt::format("释放概率 :{}%\n", skill.Weight / 100.0);
    if (!skill.AttributeValue.empty()) {
        LogicSer::Attribute bonus;
        Extend::Add(bonus, skill.AttributeValueUpgrade);
        Extend::Add(bonus, skill.AttributeValue);
        text += "增强属性:" + extend_equipShow::GetAttributeText(bonus, "\t", true) + "\n";
    }
    const int64_t rate = int64_t{skill.DmgRate} + skill.DmgRateUpgrade;
    // The damage numbers are in tenths of a percent: 120 + 30 is shown as 15.
    const double percent = double(int64_t{skill.DmgNum} + skill.DmgNumUpgrade) / 10.0;
    switch (skill.DmgType) {
        case 1: text += fmt::format("外功伤害:<color=#C0902B>{}({}%)</color>", rate, percent); break;
        case 2: text += fmt::format("内功伤害:<color=blue>{}({}%)</color>", rate, percent); break;
        case 3:
            text += fmt::format("混合伤害:<color=#C0902B>{}({}%)</color>+<color=blue>{}({}%)</color>", rate, percent,
                                rate, percent);
            break;
        default: break;
    }
    return text;
}

int64_t WelfareGold(int32_t unit, int32_t rank) { return int64_t{unit} * (int64_t{rank} + 1); }

int32_t GridRows(int32_t capacity) {
    // Adding six before dividing rounds up: 14 cells take 20 / 7 = 2 rows, 15 take 21 / 7 = 3.
    if (capacity <= 0) return 0;
    return (capacity + kGridColumns - 1) / kGridColumns;
}

std::vector<const PlanTable::Synthesis*> RecipesFor(int32_t furnaceLevel) {
    std::vector<const PlanTable::Synthesis*> recipes;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Synthesis>())
        if (row->Needlevel <= furnaceLevel) recipes.push_back(row);
    return recipes;
}

}  // namespace sect
