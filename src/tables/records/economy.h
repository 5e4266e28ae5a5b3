// Record types of the item economy: constants, goods, equipment, affixes, strengthening, drops, markets, alchemy,
// sign-in rewards, chests and arena boxes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tables/config_base.h"

namespace PlanTable {

using Texts = std::vector<std::string>;
// A small map of whole numbers that keeps its pairs in the order the designer wrote them.
struct IntMap {
    std::vector<std::pair<int32_t, int32_t>> pairs;

    // The value under the key, or null.
    const int32_t* Find(int32_t key) const {
        for (const auto& [k, v] : pairs) {
            if (k == key) return &v;
        }
        return nullptr;
    }
    auto begin() const { return pairs.begin(); }
    auto end() const { return pairs.end(); }
    std::size_t size() const { return pairs.size(); }
};

// The one row of game-wide constants.
struct Global : ConfigBase {
    static constexpr const char* kTableName = "Global";
    int32_t MenPaiReward = 0;
    int32_t DefBasicNum = 0;
    IntMap Power;
    int32_t LevelPower = 0;
    int32_t FastBattleNeed = 0;
    int32_t DefDescRate = 0;
    int32_t Correct = 0;
    int32_t ReCorrect = 0;
    int32_t BuffSkillRangeDmgDesc = 0;
    int32_t ShopFlashTimeHour = 0;
    int32_t ShopFlashDiamondNeed = 0;
    int32_t YaoZha = 0;
    std::string Guanggao;
    int32_t InitStorageSize = 0;
    int32_t InitRoleStorageSize = 0;
    int32_t EndlessTowerTime = 0;
    int64_t MenPaiBossHp = 0;
    int32_t EquipPackageSize = 0;
    int32_t MaterialPackageSize = 0;
    int32_t DrugPackageSize = 0;
    int32_t EquipWashNeed = 0;
    int32_t EquipWashAll = 0;
    int32_t EquipQuality = 0;
    IntMap QualityProbability;
    int32_t MenPaiPlacementMon = 0;
    std::string ExtendNeed;
    std::string RoleExtendNeed;
    int32_t Based = 0;
};

// Every item that is not a piece of equipment.
struct Stuff : ConfigBase {
    static constexpr const char* kTableName = "Stuff";
    int32_t ItemType = 0;
    std::string Name;
    int32_t SkillId = 0;
    std::string Icon;
    int32_t DrugDuration = 0;
    int32_t Price = 0;
    Texts Attribute;
    Texts BuffInfo;
    int32_t monster = 0;
    std::string explain;
};

// A kind of equipment piece and its base attributes.
struct Item : ConfigBase {
    static constexpr const char* kTableName = "Item";
    int32_t ItemType = 0;
    int32_t EquipType = 0;
    int32_t NeedType = 0;
    int32_t ClassType = 0;
    int32_t EquipNeed = 0;
    Texts Selling;
    Texts Decompose;
    Texts Decompose1;
    Texts Decompose2;
    Texts Decompose3;
    int32_t DropGroup = 0;
    std::string Name;
    std::string explain;
    std::string Icon;
    std::string FashionId;
    int32_t Price = 0;
    int32_t antiDebuff = 0;
    int32_t antiDmgReturn = 0;
    int32_t SuckBlood = 0;
    int32_t AntiCritical = 0;
    int32_t Critical = 0;
    int32_t AntiCriticalDmg = 0;
    int32_t CriticalDmg = 0;
    int32_t Dodge = 0;
    int32_t AntiDodge = 0;
    int32_t Hp = 0;
    int32_t HpRate = 0;
    int32_t Atk = 0;
    int32_t AtkRate = 0;
    int32_t Magic = 0;
    int32_t MagicRate = 0;
    int32_t Def = 0;
    int32_t DefRate = 0;
    int32_t MagicDef = 0;
    int32_t MagicDefRate = 0;
    int32_t Speed = 0;
    int32_t DmgReturn = 0;
    int32_t PerSecHp = 0;
    int32_t DmgSplit = 0;
};

// An affix the server may roll onto a piece.
struct EquipAttributeKind : ConfigBase {
    static constexpr const char* kTableName = "EquipAttributeKind";
    std::string AttributeName;
    bool types = false;
    int32_t EquipType = 0;
    int32_t Itemlevel = 0;
    int32_t Weight = 0;
    int32_t BigKind = 0;
    int32_t Hp = 0;
    int32_t HpRate = 0;
    int32_t antiDebuff = 0;
    int32_t antiDmgReturn = 0;
    int32_t SiphonBlood = 0;
    int32_t SuckBlood = 0;
    int32_t AntiCritical = 0;
    int32_t Critical = 0;
    int32_t AntiCriticalDmg = 0;
    int32_t CriticalDmg = 0;
    int32_t HitRate = 0;
    int32_t Dodge = 0;
    int32_t Atk = 0;
    int32_t AtkRate = 0;
    int32_t Magic = 0;
    int32_t MagicRate = 0;
    int32_t Def = 0;
    int32_t DefRate = 0;
    int32_t MagicDef = 0;
    int32_t MagicDefRate = 0;
    int32_t Speed = 0;
    int32_t DmgReturn = 0;
    int32_t PerSecHp = 0;
    int32_t RealDmg = 0;
    int32_t DmgSplit = 0;
};

// One strengthening level: its bonus, and the step that reaches it.
struct EquipStrength : ConfigBase {
    static constexpr const char* kTableName = "EquipStrength";
    int32_t Attribute = 0;
    int32_t value = 0;
    int32_t Probability = 0;
    int32_t Damage = 0;
    Texts Disassembly;
    int32_t Need = 0;
};

// One weighted entry of a drop group.
struct Drop : ConfigBase {
    static constexpr const char* kTableName = "Drop";
    std::string ICON;
    int32_t DropGroup = 0;
    std::string DropItem;
    int32_t Weight = 0;
};

// One market offer.
struct Shop : ConfigBase {
    static constexpr const char* kTableName = "Shop";
    int32_t ShopType = 0;
    std::string ItemShowName;
    std::string ShopItem;
    std::string ShopNeed;
    int32_t Weight = 0;
};

// One line of the sect store's fixed price list.
struct MenpaiItem : ConfigBase {
    static constexpr const char* kTableName = "MenpaiItem";
    int32_t ItemGId = 0;
    int32_t ItemId = 0;
    std::string Price;
};

// An alchemy recipe.
struct Synthesis : ConfigBase {
    static constexpr const char* kTableName = "Synthesis";
    std::string need1;
    std::string need2;
    std::string need3;
    std::string Item;
    int32_t Needlevel = 0;
    int32_t Times = 0;
};

// A furnace level and what raising the furnace to it costs.
struct SynthesisLevel : ConfigBase {
    static constexpr const char* kTableName = "SynthesisLevel";
    Texts ItemNeed;
    int32_t Times = 0;
};

// The reward of one monthly sign-in.
struct Sign : ConfigBase {
    static constexpr const char* kTableName = "Sign";
    std::string Reward;
};

// The reward of one of a role's first seven login days.
struct SevenDays : ConfigBase {
    static constexpr const char* kTableName = "SevenDays";
    std::string Rewards;
};

// A welcome letter with attached items.
struct NewRoleReward : ConfigBase {
    static constexpr const char* kTableName = "NewRoleReward";
    std::string Title;
    int32_t Cross = 0;
    std::string Content;
    Texts ItemList;
    int32_t EndTime = 0;
};

// A chest, or a reward bundle without a price.
struct GameBox : ConfigBase {
    static constexpr const char* kTableName = "GameBox";
    std::string NeedItem;
    Texts Reward;
};

struct ChestWeight : ConfigBase {
    static constexpr const char* kTableName = "ChestWeight";
    int32_t QualityId = 0;
    int32_t rate = 0;
};

struct GradeWeight : ConfigBase {
    static constexpr const char* kTableName = "GradeWeight";
    int32_t rate = 0;
};

// A box the week's arena points open.
struct ArenaPointBox : ConfigBase {
    static constexpr const char* kTableName = "ArenaPointBox";
    int32_t NeedPoint = 0;
    std::string Icon;
    std::string Info;
    int32_t BoxId = 0;
};

}  // namespace PlanTable
