// Record types of martial skills, buffs and the experience a skill needs per level.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/config_base.h"

namespace PlanTable {

// A braced row fills the base first and then these members in declaration order, and members it
// leaves out keep the defaults given here. Moving or inserting a member among neighbours of one
// type, such as DmgNum and DmgNumUpgrade, still compiles but shifts values into the wrong members.
struct Skill : ConfigBase {
    static constexpr const char* kTableName = "Skill";
    std::string Name;
    int32_t ItemID = 0;
    std::string explain;
    std::vector<std::string> BuffInfo;
    std::vector<std::string> AttributeValue;
    std::vector<std::string> AttributeValueUpgrade;
    int32_t TargetCnt = 0;
    int32_t DmgType = 0;
    int32_t SkillCd = 0;
    int32_t DmgNum = 0;
    int32_t DmgNumUpgrade = 0;
    int32_t DmgRate = 0;
    int32_t DmgRateUpgrade = 0;
    int32_t SkillType = 0;
    int32_t AtkRange = 0;
    int32_t TargetType = 0;
    int32_t Weight = 0;
    std::string CloneSelf;
    bool Practice = false;
    int32_t Times = 0;
    bool attract = false;
    bool Shake = false;
    std::string sound;
    std::string ReleaseEffect;
};

// The members from DuraMax to AtkNumIncr are all int32_t, so a row with two of its numbers swapped
// compiles unnoticed. EffectScale becomes 0, not 1, when a row leaves it out.
struct Buff : ConfigBase {
    static constexpr const char* kTableName = "Buff";
    std::string Name;
    std::string Icon;
    std::string OnceEffect;
    std::string BuffEffect;
    float EffectScale = 0.0f;
    std::string FlotingText;
    std::string AddFloatingText;
    int32_t DuraMax = 0;
    int32_t BuffDamge = 0;
    int32_t AntiDmgReturn = 0;
    int32_t Hprecovery = 0;
    int32_t Hp = 0;
    int32_t Atk = 0;
    int32_t SuckBlood = 0;
    int32_t Def = 0;
    int32_t MagicDef = 0;
    int32_t Critical = 0;
    int32_t CriticalDmg = 0;
    int32_t Dodge = 0;
    int32_t MoveDodge = 0;
    int32_t AntiDodge = 0;
    int32_t Magic = 0;
    int32_t Speed = 0;
    int32_t DmgReturn = 0;
    int32_t PerSecHp = 0;
    int32_t DmgRound = 0;
    int32_t RoundDmgRange = 0;
    int32_t SecDmgRound = 0;
    int32_t Toxicity = 0;
    int32_t AtkNumIncr = 0;
    bool SkillDouble = false;
    int32_t SkillRangeDmg = 0;
    bool StopMove = false;
};

struct SkillUpNeed : ConfigBase {
    static constexpr const char* kTableName = "SkillUpNeed";
    // 64 bits wide, so a need above 2147483647 fits; sums over several rows belong in int64_t too.
    int64_t UpNeed = 0;
};

}  // namespace PlanTable
