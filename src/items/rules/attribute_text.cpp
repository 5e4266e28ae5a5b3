/*
 * Turns an attribute set into labelled texts from one fixed table of field readers, patterns and
 * units. EachShown walks that table, skips zero fields, converts a value with Number, puts it into
 * its pattern with Fill and hands the finished text to a callback. GetAttributeText joins those
 * texts with a separator, while AttributeRowTexts collects them in a vector. Speed has no table
 * entry, because its label and unit depend on whether the set belongs to equipment or to a role.
 */
#include "items/rules/attribute_text.h"

#include <fmt/format.h>

#include <array>
#include <cmath>
#include <cstdlib>

namespace extend_equipShow {

namespace {

enum class Unit {
    Integer,        // the value as it is
    Tenths,         // a rate in tenths of a percent, with its decimal
    TruncatedRate,  // a rate in tenths of a percent, cut to a whole percent
};

struct Entry {
    int64_t (*value)(const LogicSer::Attribute&);
    // Both forms put the value in {0}; the text form puts the separator after it.
    std::string_view text;
    Unit textUnit;
    std::string_view row;
    Unit rowUnit;
};

#define DORVAN_FIELD(name) [](const LogicSer::Attribute& a) -> int64_t { return a.name; }

// The fixed order of both forms; Speed is drawn by its own rule between SiphonBlood and AtkDodge.
constexpr int kSpeedPosition = 14;
// Table order is output order, and AtkDodge must stay at index kSpeedPosition: an entry added or
// removed before it means changing that constant too. The array size must match the number of
// entries, since a missing one would leave a null reader for EachShown to call.
const std::array<Entry, 27> kEntries = {{
    {DORVAN_FIELD(Hp), "气血上限: {0}", Unit::Integer, "气血上限: {0}", Unit::Integer},
    {DORVAN_FIELD(HpRate), "气血百分比: {0}%", Unit::Tenths, "气血百分比: {0} %", Unit::TruncatedRate},
    {DORVAN_FIELD(Atk), "基础攻击: {0}", Unit::Integer, "基础攻击: {0}", Unit::Integer},
    {DORVAN_FIELD(AtkIncr), "基攻百分比: {0}%", Unit::Tenths, "基攻百分比: {0} %", Unit::Tenths},
    {DORVAN_FIELD(Magic), "内功攻击: {0}", Unit::Integer, "内功攻击: {0}", Unit::Integer},
    {DORVAN_FIELD(MagicIncr), "内功百分比: {0}%", Unit::Tenths, "内功百分比: {0} %", Unit::Tenths},
    {DORVAN_FIELD(RealDmg), "真实伤害: {0}", Unit::Integer, "真实伤害: {0}", Unit::Integer},
    {DORVAN_FIELD(Def), "基础防御: {0}", Unit::Integer, "基础防御: {0}", Unit::Integer},
    {DORVAN_FIELD(DefIncr), "基防百分比: {0}%", Unit::Tenths, "基防百分比: {0} %", Unit::Tenths},
    {DORVAN_FIELD(MagicDef), "内功防御: {0}", Unit::Integer, "内功防御: {0}", Unit::Integer},
    {DORVAN_FIELD(MagicDefIncr), "内防百分比: {0}%", Unit::Tenths, "内防百分比: {0} %", Unit::Tenths},
    {DORVAN_FIELD(SuckBloodRate), "伤害吸血: {0}%", Unit::Tenths, "伤害吸血: {0} %", Unit::Tenths},
    {DORVAN_FIELD(SuckBlood), "伤害吸血: {0}点", Unit::Integer, "伤害吸血: {0}点", Unit::Integer},
    {DORVAN_FIELD(SiphonBlood), "击败恢复: {0}点", Unit::Integer, "击败恢复: {0} 点", Unit::Integer},
    {DORVAN_FIELD(AtkDodge), "伤害闪避: {0}%", Unit::Tenths, "伤害闪避: {0} %", Unit::Tenths},
    {DORVAN_FIELD(AntiAtkDodge), "闪避抵抗: {0}%", Unit::Tenths, "闪避抵抗: {0} %", Unit::Tenths},
    {DORVAN_FIELD(DmgReturn), "伤害反弹: {0}%", Unit::Tenths, "伤害反弹: {0} %", Unit::Tenths},
    {DORVAN_FIELD(AntiDmgReturn), "反弹抵抗: {0}%", Unit::Tenths, "反弹抵抗: {0} %", Unit::Tenths},
    {DORVAN_FIELD(DmgSplit), "伤害溅射: {0}%", Unit::Tenths, "伤害溅射: {0} %", Unit::Tenths},
    {DORVAN_FIELD(Critical), "暴击率: {0}%", Unit::Tenths, "暴击率: {0} %", Unit::Tenths},
    {DORVAN_FIELD(AntiCritical), "暴击抵抗: {0}%", Unit::Tenths, "暴击抵抗: {0} %", Unit::Tenths},
    {DORVAN_FIELD(CriticalDmg), "暴伤率: {0}%", Unit::Tenths, "暴伤率: {0} %", Unit::Tenths},
    {DORVAN_FIELD(AntiCriticalDmg), "暴伤抵抗: {0}%", Unit::Tenths, "暴伤抵抗: {0} %", Unit::Tenths},
    {DORVAN_FIELD(PerSecHp), "每秒回血: {0}点", Unit::Integer, "每秒回血: {0} 点", Unit::Integer},
    {DORVAN_FIELD(AntiDebuff), "负面抵抗: {0}%", Unit::Tenths, "负面抵抗: {0} %", Unit::Tenths},
    {DORVAN_FIELD(BuffRateUp), "BUFF增强: {0}%", Unit::Tenths, "BUFF增强: {0} %", Unit::Tenths},
    {DORVAN_FIELD(DmgReturnNum), "反弹固定值: {0}点", Unit::Integer, "反弹固定值: {0}", Unit::Integer},
}};

#undef DORVAN_FIELD

std::string Number(int64_t value, Unit unit) {
    switch (unit) {
        case Unit::Integer: return std::to_string(value);
        case Unit::Tenths: return Tenths(value);
        case Unit::TruncatedRate: return std::to_string(value / 10);
    }
    return {};
}

std::string Fill(std::string_view pattern, const std::string& value) {
    // The pattern comes from the table at run time, so fmt can't check it while compiling; a
    // malformed one throws here.
    return fmt::format(fmt::runtime(pattern), value);
}

// Speed in the text form: an increase in tenths of a percent on equipment, an interval in milliseconds on a role.
std::string SpeedText(int32_t speed, bool equip) {
    return equip ? "攻速提升: " + Tenths(speed) + "%" : "攻击间隔: " + std::to_string(speed) + "ms";
}
std::string SpeedRow(int32_t speed, bool equip) {
    return equip ? "攻速提升: " + std::to_string(speed / 10) + " %" : "攻击间隔: " + std::to_string(speed) + " ms";
}

// Calls f(text) for every non-zero entry in the fixed order.
template <class F>
void EachShown(const LogicSer::Attribute& a, bool equip, bool rowForm, F&& f) {
    for (std::size_t i = 0; i < kEntries.size(); ++i) {
        // Tested ahead of the entry at this position, so Speed still appears when AtkDodge is zero
        // and the loop skips it.
        if (static_cast<int>(i) == kSpeedPosition && a.Speed != 0)
            f(rowForm ? SpeedRow(a.Speed, equip) : SpeedText(a.Speed, equip));
        const Entry& entry = kEntries[i];
        const int64_t value = entry.value(a);
        if (value == 0) continue;
        f(rowForm ? Fill(entry.row, Number(value, entry.rowUnit)) : Fill(entry.text, Number(value, entry.textUnit)));
    }
}

}  // namespace

// Counts the digits before the point and leaves the rest of seven to decimals. 125 is 12.5 with
// two whole digits, so five decimals give 12.50000, and cutting the zeros leaves 12.5. 12345678
// has seven whole digits, so no decimals remain and it rounds to 1234568.
std::string Tenths(int64_t value) {
    const double tenths = static_cast<double>(value) / 10;
    const double magnitude = std::fabs(tenths);
    int wholeDigits = 1;
    for (double bound = 10; magnitude >= bound && wholeDigits < 19; bound *= 10) ++wholeDigits;
    std::string text = fmt::format("{:.{}f}", tenths, std::max(0, 7 - wholeDigits));
    // Zeros are cut only behind a point; a whole number such as 1234570 must keep its last digit.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string GetAttributeText(const LogicSer::Attribute& equipAttribute, std::string_view gap, bool equip) {
    std::string text;
    EachShown(equipAttribute, equip, false, [&](const std::string& entry) {
        text += entry;
        text += gap;
    });
    // An empty gap matches at both ends of any text and removes nothing, so the loops below would
    // never end.
    if (gap.empty()) return text;
    std::string_view trimmed = text;
    while (trimmed.starts_with(gap)) trimmed.remove_prefix(gap.size());
    while (trimmed.ends_with(gap)) trimmed.remove_suffix(gap.size());
    return std::string(trimmed);
}

std::vector<std::string> AttributeRowTexts(const LogicSer::Attribute& equipAttribute, bool equip) {
    std::vector<std::string> rows;
    EachShown(equipAttribute, equip, true, [&](std::string entry) { rows.push_back(std::move(entry)); });
    return rows;
}

}  // namespace extend_equipShow
