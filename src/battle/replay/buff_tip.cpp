/*
 * Turns a buff record into display text by testing its fields one after another and appending a
 * piece for those that are set. Percentages held in tenths go through Tenths, while most whole
 * amounts go through Signed; both put a plus before values that are not negative. The line breaks
 * left at the end are stripped last.
 */
#include "battle/replay/buff_tip.h"

#include <cstdlib>

#include <fmt/format.h>

namespace BuffTip {

namespace {

std::string Signed(int64_t value) { return value >= 0 ? "+" + std::to_string(value) : std::to_string(value); }

// A rate in tenths of a percent, written without trailing zeros: 150 gives 15, 15 gives 1.5.
std::string Tenths(int32_t value) {
    // Division drops the sign for -9 to -1, so it is put back below: -5 gives 0, then 0.5, then
    // -0.5. For -15 the quotient -1 already carries it, and abs keeps a second minus out of the
    // fraction.
    std::string number = std::to_string(value / 10);
    if (value % 10 != 0) number += "." + std::to_string(std::abs(value % 10));
    if (value < 0 && value > -10) number = "-" + number;
    return value >= 0 ? "+" + number : number;
}

}  // namespace

std::string Text(const PlanTable::Buff& buff) {
    std::string text;
    // An Hp of 150 adds "血量 +15%" and a line break; 0 adds nothing.
    const auto rate = [&](int32_t value, const char* label) {
        if (value != 0) text += std::string(label) + " " + Tenths(value) + "%\n";
    };
    rate(buff.Hp, "血量");
    rate(buff.Atk, "物理攻击");
    if (buff.AtkNumIncr != 0) text += "攻击目标数量 " + Signed(buff.AtkNumIncr);
    rate(buff.Magic, "法术攻击");
    rate(buff.MagicDef, "魔法防御");
    rate(buff.Def, "物理防御");
    rate(buff.DmgReturn, "伤害反弹");
    rate(buff.DmgRound, "伤害溅射");
    rate(buff.Critical, "暴击概率");
    rate(buff.CriticalDmg, "暴击伤害");
    rate(buff.Dodge, "伤害闪避");
    if (buff.PerSecHp != 0) text += "每秒回血" + Signed(buff.PerSecHp);
    if (buff.RoundDmgRange != 0) {
        text += "范围伤害距离 " + Signed(buff.RoundDmgRange) + "  ";
        if (buff.SecDmgRound != 0) text += "范围秒伤 " + Signed(buff.SecDmgRound) + "%\n";
    }
    if (buff.SkillDouble) text += "技能连击Combot";
    if (buff.SkillRangeDmg != 0) text += "技能攻击距离 " + Signed(buff.SkillRangeDmg);
    rate(buff.Speed, "行动速度");
    if (buff.StopMove) text += "行动禁止";
    rate(buff.SuckBlood, "伤害吸血");
    if (buff.BuffDamge != 0) text += fmt::format("伤害百分比{0}%", buff.BuffDamge);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    return text;
}

}  // namespace BuffTip
