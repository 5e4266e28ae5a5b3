// Record types of the main-line stages, their backgrounds, the zones, system unlocks, world bosses, the endless tower
// and the story events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/config_base.h"

namespace PlanTable {

// NormalMon, EliteMon and Boss each come with an experience number and a drop list, in the same
// order and of the same types, so values written into the wrong group still compile. Only Boss has
// a second list, BossMustDrop.
struct GameMap : ConfigBase {
    static constexpr const char* kTableName = "GameMap";
    std::string MapName;
    std::string Icon;
    int32_t BgId = 0;
    int32_t NeedPower = 0;
    std::string explain;
    int32_t Experiences = 0;
    int32_t MonMaxCnt = 0;
    int32_t ProgressMax = 0;
    std::vector<std::string> BoxDrop;
    std::string BoxIcon;
    int32_t levelneed = 0;
    std::string RandomEvent;
    std::string NormalMon;
    int32_t NormalMonExp = 0;
    std::vector<std::string> NormalMonDrop;
    std::string EliteMon;
    int32_t EliteMonExp = 0;
    std::vector<std::string> EliteMonDrop;
    std::string Boss;
    int32_t BossExp = 0;
    std::vector<std::string> BossDrop;
    std::vector<std::string> BossMustDrop;
};

struct GameMapBg : ConfigBase {
    static constexpr const char* kTableName = "GameMapBg";
    std::string BgName;
    bool NeedTree = false;
    std::string Music;
};

struct Zones : ConfigBase {
    static constexpr const char* kTableName = "Zones";
    int32_t Group = 0;
    std::string InstanceBg;
    std::string Name;
};

// ConfigData::SystemUnlock derives both members from one stage number, which keeps them in step:
// id 1 gets OpenCross 3 and a text with 三, id 10 gets 18 and 十八. Changing OpenCross alone would
// leave the text behind.
struct SystemUnlock : ConfigBase {
    static constexpr const char* kTableName = "SystemUnlock";
    int32_t OpenCross = 0;
    std::string UnlockDesc;
};

struct WorldBoss : ConfigBase {
    static constexpr const char* kTableName = "WorldBoss";
    std::string BossName;
    std::string Img;
    std::string Explain;
    // Rows are filled by position: id 1 stores 362 here and 1 in Types. Both are int32_t, so
    // swapping the two members would compile and exchange their values.
    int32_t Mon = 0;
    int32_t Types = 0;
};

struct WorldBossDamge : ConfigBase {
    static constexpr const char* kTableName = "WorldBossDamge";
    int64_t Damge = 0;
    std::vector<std::string> DropList1;
    std::vector<std::string> DropList2;
    std::vector<std::string> DropList3;
    std::vector<std::string> DropList4;
};

// Has the four drop lists of WorldBossDamge but no Damge value, so Id is the only number that
// tells its rows apart.
struct WorldBossDamgeRank : ConfigBase {
    static constexpr const char* kTableName = "WorldBossDamgeRank";
    std::vector<std::string> DropList1;
    std::vector<std::string> DropList2;
    std::vector<std::string> DropList3;
    std::vector<std::string> DropList4;
};

struct EndlessTower : ConfigBase {
    static constexpr const char* kTableName = "EndlessTower";
    std::vector<std::string> MonList;
    std::vector<std::string> DropList;
    std::vector<std::string> PassReward;
};

// The record neither parses nor checks its texts; one that a row leaves out is an empty string,
// which readers must expect.
struct GameEventTrigger : ConfigBase {
    static constexpr const char* kTableName = "GameEventTrigger";
    int32_t Group = 0;
    std::string EventType;
    int32_t Value = 0;
    std::string Contain;
    std::string Reward;
    std::string SkillChange;
};

}  // namespace PlanTable
