// The martial skills' names and lore, written once: a skill and the book that teaches it bear the same name.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace PlanTable::Lore {

// The skill's name; the training series is named by rule (tier word and style word). Empty for no such skill.
std::string SkillName(int32_t skillId);
// What the skill does, in the game's words, without the category tag that opens every explanation.
std::string_view SkillText(int32_t skillId);

// The training series: eight tiers of five styles, in the order of the training kinds.
inline constexpr std::string_view kTierWords[8] = {"基本", "入门", "初级", "中级", "高级", "宗师", "传说", "归隐"};
inline constexpr std::string_view kStyleWords[5] = {"拳法", "剑法", "腿法", "心法", "身法"};
inline constexpr int32_t kTierFirstSkill[8] = {123, 137, 142, 147, 152, 160, 165, 170};
// The tier and style of a training skill, or false for any other skill.
bool TrainingSkill(int32_t skillId, int& tier, int& style);
// The explanation of a training skill and of its book, tag included: one text per style, the first tier saying
// "基本", and the last tier's fist style tagged as an ultimate book.
std::string TrainingText(int tier, int style);

// The pills' names, shared by the goods table and the buffs that carry the pills' effects; index id - 5000.
inline constexpr std::string_view kPillNames[26] = {
    "辟谷丹", "引圣丹", "小还丹",   "五石散",   "药渣",     "九转金丹",     "九转大还丹", "太乙还丹", "七星散",
    "回春丹", "乾元夺命丹", "紫金丹", "雄黄解毒丸", "五行散", "老少固精丸", "欧四神丸", "龙骨壮骨颗粒", "六神大补丸",
    "御神丹", "跌打丸", "鹤顶红",   "安神丸",   "伏魔丹",   "鹰眼膏",       "狂血散",     "噬魂散"};

}  // namespace PlanTable::Lore
