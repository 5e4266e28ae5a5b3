// Record types of monsters, role levels, martial training, sects, the sect library and the starting characters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/config_base.h"

namespace PlanTable {

// Hp is the one stat of 64 bits: 3000000000 fits it but not Atk or Def, so widen those before
// mixing them with it. Inside this struct the names Skill and Level mean its int32_t members and
// hide the PlanTable records so named.
struct Monster : ConfigBase {
    static constexpr const char* kTableName = "Monster";
    std::string Name;
    std::string Icon;
    int32_t Level = 0;
    int32_t Speed = 0;
    int64_t Hp = 0;
    int32_t Atk = 0;
    int32_t Skill = 0;
    int32_t Def = 0;
    int32_t MagicDef = 0;
    int32_t DmgReturn = 0;
    int32_t PerSecHp = 0;
    int32_t AntiCtrical = 0;
    int32_t Critical = 0;
    int32_t CriticalDmg = 0;
    std::vector<int32_t> SkillList;
};

// Table::Seal rejects two rows with one Id, and Table::Find answers null for an Id without a row,
// so a lookup one past the last row must be tested before use.
struct Level : ConfigBase {
    static constexpr const char* kTableName = "Level";
    int64_t upNeed = 0;
    int64_t HP = 0;
    int32_t Atk = 0;
    int32_t Spell = 0;
    int32_t Armor = 0;
    int32_t MagicDef = 0;
    int32_t AntiDodge = 0;
    int32_t RecoveryHP = 0;
};

// The five lists are separate vectors and nothing here keeps them equally long, so check the size
// of each before indexing it.
struct Practice : ConfigBase {
    static constexpr const char* kTableName = "Practice";
    int32_t Exp = 0;
    std::vector<std::string> Attribute1;
    std::vector<std::string> Attribute2;
    std::vector<std::string> Attribute3;
    std::vector<std::string> Attribute4;
    std::vector<std::string> Attribute5;
};

struct Practicevalue : ConfigBase {
    static constexpr const char* kTableName = "Practicevalue";
    std::string Describe;
    int32_t Exp = 0;
    int32_t Weight = 0;
    std::string Items;
};

struct LianGong : ConfigBase {
    static constexpr const char* kTableName = "LianGong";
    std::string Group;
    int32_t ForceValue = 0;
    // Text, unlike the int64_t upNeed of Level, so the two cannot be read by the same code.
    std::string upNeed;
};

struct MenPai : ConfigBase {
    static constexpr const char* kTableName = "MenPai";
    std::string Name;
    std::string Icon;
    int32_t BookGId = 0;
    std::vector<std::string> AttributeAdd;
    std::vector<std::string> ZhangLao;
    std::vector<std::string> Hufa;
    std::vector<std::string> ShiZhe;
    std::vector<std::string> Zhangmen;
    std::string Info;
};

struct MenpaiBook : ConfigBase {
    static constexpr const char* kTableName = "MenpaiBook";
    // Not a lookup key: Table indexes Id alone and checks only Id for duplicates, so several rows
    // may share a BookGId, and collecting them means walking Rows().
    int32_t BookGId = 0;
    int32_t BookId = 0;
    int32_t Price = 0;
    int32_t Price1 = 0;
};

struct CreateRole : ConfigBase {
    static constexpr const char* kTableName = "CreateRole";
    std::string Name;
    int32_t Gender = 0;
    std::string HeadImg;
    std::string Info;
    int32_t Hit = 0;
    int32_t Hp = 0;
    int32_t Attack = 0;
    int32_t Magic = 0;
    int32_t Def = 0;
    int32_t MagicDef = 0;
    int32_t Recovery = 0;
    int32_t Speed = 0;
    std::vector<int32_t> SkillInit;
    std::vector<std::string> Item;
};

}  // namespace PlanTable
