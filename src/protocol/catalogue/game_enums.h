// The enumerations that game-server records and messages carry as 4-byte values; any value read is kept.
#pragma once

#include <cstdint>

namespace LogicSer {

// Names the codes by which records and messages tell kinds apart. The number is what travels, not
// the name or the position, so an existing number must stay as it is and a new name needs an
// unused one. The fixed int32_t base lets a variable hold a number that has no name here, so a
// switch needs a path for unknown values. Each enumeration names 0, which is what a field
// initialised with {} holds until it is set or read.
enum class EquipType : int32_t {
    ItemTypeGoodCoin = 0,
    ItemTypeCLOTH = 1,
    ItemTypeHET = 2,
    ItemTypeHAND = 3,
    ItemTypeWEAPON = 4,
    ItemTypeNECKLACE = 5,
    ItemTypeRING = 6,
    ItemTypeBELT = 7,
    ItemTypeSHOES = 8,
    ItemTypeJEWEL = 9,
    ItemTypeSHIELD = 10,
    ItemTypeFashion = 11,
    ItemTypeB = 12,
    // The codes jump from 12 to 113 and from 117 to 999, so a test for the range 0 to 999 would
    // accept numbers without a name, such as 50.
    ItemTypeDRUG = 113,
    ItemTypeBOOK = 114,
    ItemTypeSkillMaterial = 115,
    ItemTypeEquipMaterial = 116,
    ItemTypeDanYaoMaterial = 117,
    ItemTypeRUBBISH = 999
};
enum class ChangeType : int32_t { Add = 0, Del = 1, Cover = 2 };
enum class LianGongType : int32_t { None = 0, ShangPan = 1, JianFa = 2, XiaPan = 3, NeiGong = 4, DuanTi = 5 };
enum class MenPaiPersonType : int32_t {
    GuilderMenTu = 0,
    GuilderZhangLao = 1,
    GuilderHufa = 2,
    GuilderShizhe = 3,
    GuilderMain = 4
};
enum class ObjectKind : int32_t { Npc = 0, Player = 1 };
// Not interchangeable with ObjectKind: 0 is Npc there but RoleTypeUnKnow here, the value
// BattleRole.Kind starts with.
enum class RoleKind : int32_t {
    RoleTypeUnKnow = 0,
    RoleTypePerson = 1,
    RoleTypeMonster = 2,
    RoleTypeElite = 3,
    RoleTypeBoss = 4
};
// Zero is a real side, not an unset mark: a BattleRole whose CampType was never filled in counts
// as Friend.
enum class CampType : int32_t { Friend = 0, Enemy = 1 };
enum class PkBattleType : int32_t { SingleBattle = 0 };
enum class RankType : int32_t { WorldBoss = 0, SinglePk = 1 };
enum class SlotType : int32_t { CommonStorageCnt = 0, RoleCnt = 1 };
enum class MenPaiShopType : int32_t { MaterialShop = 0, SkillShop = 1 };
enum class BuildType : int32_t { Little = 0, More = 1, Many = 2 };
enum class ShopType : int32_t { _ = 0, Gold = 1, Diamond = 2 };
enum class GameBoxType : int32_t { None = 0, FanPin = 1, JingPin = 2, JiPin = 3, HuangShi = 4, Gold = 5 };
// Numbered apart from GameBoxType, so a cast between the two picks the wrong entry: FanPin is 1
// there and FanPinBox 0 here, Gold is 5 there and 2 here. Convert by name.
enum class AdRewardType : int32_t { FanPinBox = 0, JingPinBox = 1, Gold = 2, Diamond = 3, JiPin = 4 };

}  // namespace LogicSer
