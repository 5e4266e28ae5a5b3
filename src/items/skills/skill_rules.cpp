/*
 * Works out the figures and display texts of skills, buffs and training from table rows and the
 * role's attributes, keeping no state between calls. SkillLongText joins the parts: cooldown,
 * description, targets and chance, then AttributeText, DamageText and BuffText, which asks
 * BuffEffectText for the effect of a buff it finds. The training functions look up the practice
 * table by level, with BarFill giving the ratio and PracticeColumn choosing the bonus list.
 */
#include "items/skills/skill_rules.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "items/rules/attribute_math.h"
#include "items/rules/attribute_text.h"
#include "tables/tables.h"

namespace skills {
namespace {

// The parts are views into text, so they must not outlive it. An empty text still gives one empty
// part, and "7#50#0" gives three, the last one taken when no separator is left.
std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto cut = text.find(separator);
        parts.push_back(text.substr(0, cut));
        if (cut == std::string_view::npos) return parts;
        text.remove_prefix(cut + 1);
    }
}

std::string Signed(int64_t value) { return (value >= 0 ? "+" : "") + std::to_string(value); }

// A rate in tenths of a percent, signed, with its line break.
void PercentPiece(std::string& text, const char* label, int32_t value) {
    // ShortDecimal writes the minus itself, so only the plus is added here: 125 becomes "+12.5%"
    // and -30 becomes "-3%".
    if (value != 0) text += std::string(label) + (value >= 0 ? "+" : "") + ShortDecimal(value, 10) + "%\n";
}

void IntegerPiece(std::string& text, const char* label, int32_t value) {
    // No line break here, unlike PercentPiece, so the next piece follows on the same line.
    if (value != 0) text += std::string(label) + Signed(value);
}

}  // namespace

std::vector<Shared<LogicSer::SkillInfo>> GridOrder(std::span<const Shared<LogicSer::SkillInfo>> learnt,
                                                   const std::function<bool(int32_t skillId)>& placed) {
    std::vector<std::pair<int64_t, Shared<LogicSer::SkillInfo>>> keyed;
    for (const auto& skill : learnt) {
        if (!skill) continue;
        // The offset lifts a placed skill above the others as long as ids stay below 1000000:
        // placed 12 gets 1000012 and comes before an unplaced 900.
        keyed.emplace_back(int64_t{skill->SkillId} + (placed(skill->SkillId) ? 1000000 : 0), skill);
    }
    // The keys are ready by now, so placed runs once per skill and not in the comparisons; equal
    // keys keep the order of learnt.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Shared<LogicSer::SkillInfo>> ordered;
    ordered.reserve(keyed.size());
    for (auto& [key, skill] : keyed) ordered.push_back(std::move(skill));
    return ordered;
}

std::string ShortDecimal(int64_t value, int32_t divisor) {
    const bool negative = value < 0;
    // Negating after the cast to unsigned also holds for the smallest int64_t, whose positive
    // value does not fit the signed type. The divisor must be above zero.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / static_cast<uint64_t>(divisor));
    uint64_t rest = magnitude % static_cast<uint64_t>(divisor);
    if (rest == 0) return text;
    text += '.';
    // The divisor has to be a power of ten, as place walks down its digits. For 5 / 100 the rest
    // is 5: place 10 writes 0 and place 1 writes 5, giving "0.05". The loop ends once the rest is
    // zero, so no trailing zeros appear.
    for (uint64_t place = static_cast<uint64_t>(divisor) / 10; rest != 0 && place > 0; place /= 10) {
        text += static_cast<char>('0' + rest / place);
        rest %= place;
    }
    return text;
}

std::string DamageText(const PlanTable::Skill& skill, int32_t level, const LogicSer::Attribute& role) {
    const int64_t rate = int64_t{skill.DmgRate} + int64_t{skill.DmgRateUpgrade} * level;
    const int64_t share = int64_t{skill.DmgNum} + int64_t{skill.DmgNumUpgrade} * level;
    // The share is in thousandths and the division drops the fraction: an attack of 2500 with a
    // share of 150 gives 375.
    const auto bonus = [&](int64_t attribute) { return attribute * share / 1000; };
    switch (skill.DmgType) {
        case 1:
            return fmt::format("外功伤害:<color=#C0902B>{0}(<color=green>{1}</color>)</color>", rate, bonus(role.Atk));
        case 2:
            return fmt::format("内功伤害:<color=blue>{0}(<color=green>{1}</color>)</color>", rate, bonus(role.Magic));
        case 3:
            // Both halves use the same rate and share; just the attribute behind the bonus
            // differs.
            return fmt::format(
                "混合伤害:<color=#C0902B>{0}(<color=green>{1}</color>)</color>+<color=blue>{2}(<color=green>{3}</"
                "color>)"
                "</color>",
                rate, bonus(role.Atk), rate, bonus(role.Magic));
        default: return {};
    }
}

std::string AttributeText(const PlanTable::Skill& skill, int32_t level) {
    if (skill.AttributeValue.empty()) return {};
    LogicSer::Attribute total;
    Extend::Add(total, std::span<const std::string>(skill.AttributeValueUpgrade));
    // Mul takes the percentage to add, so level 3 passes 200 and leaves three times the upgrade.
    // The base is added after this step, otherwise it would grow with the level too.
    if (level > 1) Extend::Mul(total, 100 * level - 100);
    Extend::Add(total, std::span<const std::string>(skill.AttributeValue));
    return extend_equipShow::GetAttributeText(total, "\t", true);
}

std::string BuffText(const PlanTable::Skill& skill) {
    std::string text;
    for (const auto& entry : skill.BuffInfo) {
        const auto parts = SplitAt(entry, '#');
        if (parts.size() < 3) continue;
        // Part 0 is the buff's id, part 1 the chance and part 3, when there are exactly four, the
        // target; part 2 is not read.
        const auto* buff = extendOfConfig::GetConfigById<PlanTable::Buff>(Extend::ParseDecimalOrZero(parts[0]));
        if (!buff) continue;
        const int32_t chance = Extend::ParseDecimalOrZero(parts[1]);
        // Several entries joined by another separator make one element of more parts: it reads as its first.
        const bool onSelf = parts.size() == 4 && Extend::ParseDecimalOrZero(parts[3]) != 0;
        text = fmt::format("{0}{1} {2}%概率 {3} 施加BUFF{4} \n效果：{5}", text, text.empty() ? "" : "\n", chance,
                           onSelf ? "对自身" : "对目标", buff->Name, BuffEffectText(*buff));
    }
    return text;
}

std::string BuffEffectText(const PlanTable::Buff& buff) {
    std::string text;
    PercentPiece(text, "血量 ", buff.Hp);
    PercentPiece(text, "物理攻击 ", buff.Atk);
    IntegerPiece(text, "攻击目标数量 ", buff.AtkNumIncr);
    PercentPiece(text, "法术攻击 ", buff.Magic);
    PercentPiece(text, "魔法防御 ", buff.MagicDef);
    PercentPiece(text, "物理防御 ", buff.Def);
    PercentPiece(text, "伤害反弹 ", buff.DmgReturn);
    PercentPiece(text, "伤害溅射 ", buff.DmgRound);
    PercentPiece(text, "暴击概率 ", buff.Critical);
    PercentPiece(text, "暴击伤害 ", buff.CriticalDmg);
    PercentPiece(text, "伤害闪避 ", buff.Dodge);
    IntegerPiece(text, "每秒回血", buff.PerSecHp);
    if (buff.RoundDmgRange != 0) {
        text += "范围伤害距离 " + Signed(buff.RoundDmgRange) + "  ";
        if (buff.SecDmgRound != 0) text += "范围秒伤 " + Signed(buff.SecDmgRound) + "%\n";
    }
    if (buff.SkillDouble) text += "技能连击Combot";
    IntegerPiece(text, "技能攻击距离 ", buff.SkillRangeDmg);
    PercentPiece(text, "行动速度 ", buff.Speed);
    if (buff.StopMove) text += "行动禁止";
    PercentPiece(text, "伤害吸血 ", buff.SuckBlood);
    if (buff.BuffDamge != 0) text += fmt::format("伤害百分比{0}%", buff.BuffDamge);
    return text;
}

std::string SkillLongText(const PlanTable::Skill& skill, int32_t level, const LogicSer::Attribute& role) {
    std::string text = "技能冷却:";
    text += skill.SkillCd <= 0 ? std::string("无冷却") : fmt::format("{0}毫秒", skill.SkillCd);
    text += "\r\n" + skill.explain + "\r\n";
    if (skill.TargetCnt != 0 && skill.SkillType == 1) text += fmt::format("目标数:{0}\t", skill.TargetCnt);
    // Weight is in hundredths of a percent: 2550 reads as 25.5%.
    if (skill.SkillType == 1) text += "释放概率 :" + ShortDecimal(skill.Weight, 100) + "%\n";
    if (const auto attributes = AttributeText(skill, level); !attributes.empty())
        text += "增强属性:" + attributes + "\n";
    text += DamageText(skill, level, role) + "\r\n" + BuffText(skill) + "\r\n";
    return text;
}

int64_t ChoiceExperience(std::span<const std::pair<int32_t, int32_t>> choice) {
    int64_t total = 0;
    for (const auto& [itemId, count] : choice) {
        if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(itemId))
            total += int64_t{count} * row->Price;
    }
    return total;
}

std::optional<float> BarFill(int64_t exp, int64_t need) {
    if (need <= 0) return std::nullopt;
    // The ratio is not capped: 150 of 100 gives 1.5.
    return static_cast<float>(static_cast<double>(exp) / static_cast<double>(need));
}

std::span<const std::string> PracticeColumn(const PlanTable::Practice& row, int32_t column) {
    switch (column) {
        case 1: return row.Attribute1;
        case 2: return row.Attribute2;
        case 3: return row.Attribute3;
        case 4: return row.Attribute4;
        case 5: return row.Attribute5;
        default: return {};
    }
}

float TrainingFill(int32_t level, int64_t exp) {
    // The cost of a level stands in that level's own row, so at level 4 the bar runs against the
    // Exp of row 5.
    const auto* next = extendOfConfig::GetConfigById<PlanTable::Practice>(level + 1);
    if (!next) return 1;
    // A next row whose cost is zero or less also counts as full.
    return BarFill(exp, next->Exp).value_or(1);
}

std::string TrainingTip(int32_t level, int32_t column) {
    if (level <= 0) return {};
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Practice>(level);
    if (!row) return {};
    LogicSer::Attribute bonus;
    Extend::Add(bonus, PracticeColumn(*row, column));
    return extend_equipShow::GetAttributeText(bonus, "\t", false);
}

}  // namespace skills
