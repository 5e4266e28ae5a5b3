// Records of the account, the role and what it owns.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Record: AccountInfo.TodayAdTimesInfo: the rewarded adverts watched.
struct AdTimesInfo : Serializer::Message<AdTimesInfo> {
    int32_t TodayGoldTimes = 0;
    int32_t TodayFanPinAdTimes = 0;
    int32_t TodayJingPinAdTimes = 0;
    int32_t TodayDiamondTimes = 0;
    int32_t TotalWatchTimes = 0;

    auto Fields() {
        return std::tie(TodayGoldTimes, TodayFanPinAdTimes, TodayJingPinAdTimes, TodayDiamondTimes, TotalWatchTimes);
    }
};

// Record: element of AccountInfo.Roles.
struct RoleBaseInfo : Serializer::Message<RoleBaseInfo> {
    int64_t RoleUid = 0;
    Text HeadImg;
    Text Name;
    Text Menpai;
    ::LogicSer::MenPaiPersonType MenpaiLv{};
    int32_t Level = 0;
    int32_t MapId = 0;

    auto Fields() { return std::tie(RoleUid, HeadImg, Name, Menpai, MenpaiLv, Level, MapId); }
};

// Record: carried by ResLogin.Info and ResCreateNewRole.Info.
struct AccountInfo : Serializer::Message<AccountInfo> {
    Shared<::LogicSer::AdTimesInfo> TodayAdTimesInfo;
    ::Serializer::List<Shared<::LogicSer::RoleBaseInfo>> Roles;
    int32_t MaxRoleCnt = 0;
    Text AccountName;

    auto Fields() { return std::tie(TodayAdTimesInfo, Roles, MaxRoleCnt, AccountName); }
};

// Record: GamePlayer.RoleAttribute and AttributeNotify.Total; also the working value of every attribute sum.
struct Attribute : Serializer::Message<Attribute> {
    int64_t Hp = 0;
    int32_t Atk = 0;
    int32_t Def = 0;
    int32_t Magic = 0;
    int32_t MagicDef = 0;
    int32_t Speed = 0;
    int32_t Critical = 0;
    int32_t CriticalDmg = 0;
    int32_t Exp = 0;
    int32_t DmgReturn = 0;
    int32_t AntiDmgReturn = 0;
    int32_t SiphonBlood = 0;
    int32_t SuckBlood = 0;
    int32_t SuckBloodRate = 0;
    int32_t HpRate = 0;
    int32_t PerSecHp = 0;
    int32_t DmgSplit = 0;
    int32_t AtkDodge = 0;
    int32_t AntiDebuff = 0;
    int32_t AtkIncr = 0;
    int32_t MagicIncr = 0;
    int32_t DefIncr = 0;
    int32_t MagicDefIncr = 0;
    int32_t AntiCritical = 0;
    int32_t AntiCriticalDmg = 0;
    int32_t AntiAtkDodge = 0;
    int32_t RealDmg = 0;
    int32_t BuffRateUp = 0;
    int32_t DmgReturnNum = 0;

    auto Fields() {
        return std::tie(Hp, Atk, Def, Magic, MagicDef, Speed, Critical, CriticalDmg, Exp, DmgReturn, AntiDmgReturn,
                        SiphonBlood, SuckBlood, SuckBloodRate, HpRate, PerSecHp, DmgSplit, AtkDodge, AntiDebuff,
                        AtkIncr, MagicIncr, DefIncr, MagicDefIncr, AntiCritical, AntiCriticalDmg, AntiAtkDodge, RealDmg,
                        BuffRateUp, DmgReturnNum);
    }
};

// Record: one item or equipment piece the role holds, or one entry of an item-change list.
struct Item : Serializer::Message<Item> {
    ::LogicSer::ChangeType ChangeType{};
    ::LogicSer::EquipType ItemType{};
    int64_t ItemUUID = 0;
    int64_t Count = 0;
    int32_t ItemId = 0;
    bool Locked = false;
    ::Serializer::List<int32_t> Kinds;
    int32_t Rank = 0;
    int32_t Lv = 0;
    int32_t StrengthLevel = 0;

    auto Fields() {
        return std::tie(ChangeType, ItemType, ItemUUID, Count, ItemId, Locked, Kinds, Rank, Lv, StrengthLevel);
    }
};

// Record: element of GamePlayer.LianGongDataList: the progress of one training kind.
struct LianGongData : Serializer::Message<LianGongData> {
    int32_t Level = 0;
    ::LogicSer::LianGongType Tp{};
    int32_t Exp = 0;

    auto Fields() { return std::tie(Level, Tp, Exp); }
};

// Record: GamePlayer.RoleMenPaiData: the role's own standing in its sect.
struct MenPaiData : Serializer::Message<MenPaiData> {
    int32_t MenPai = 0;
    ::LogicSer::MenPaiPersonType MenPaiLv{};
    int64_t LastRewardTime = 0;
    Text MenPaiName;
    int32_t LeftBuildTime = 0;
    int32_t LeftReplaceBattleTimes = 0;

    auto Fields() {
        return std::tie(MenPai, MenPaiLv, LastRewardTime, MenPaiName, LeftBuildTime, LeftReplaceBattleTimes);
    }
};

// Record: GamePlayer.Package, the bag.
struct Package : Serializer::Message<Package> {
    ::Serializer::Map<int64_t, Shared<::LogicSer::Item>> Items;
    ::Serializer::Map<int64_t, Shared<::LogicSer::Item>> EquipList;
    int32_t MaxSizeEquip = 0;
    int32_t MaxSizeMaterial = 0;
    int32_t MaxSizeDrug = 0;

    auto Fields() { return std::tie(Items, EquipList, MaxSizeEquip, MaxSizeMaterial, MaxSizeDrug); }
};

// Record: element of GamePlayer.PosSkill and ResSetSkillPos.List: a skill in a position.
struct PosSkill : Serializer::Message<PosSkill> {
    int32_t SkillId = 0;
    int32_t PosIndex = 0;

    auto Fields() { return std::tie(SkillId, PosIndex); }
};

// Record: an item id with a count: GamePlayer.DanYao and Mail.ItemList.
struct SimpleItem : Serializer::Message<SimpleItem> {
    int32_t ItemId = 0;
    int64_t Count = 0;

    auto Fields() { return std::tie(ItemId, Count); }
};

// Record: element of GamePlayer.SkillList: one learnt skill.
struct SkillInfo : Serializer::Message<SkillInfo> {
    int32_t SkillId = 0;
    int32_t Level = 0;
    int64_t Exp = 0;

    auto Fields() { return std::tie(SkillId, Level, Exp); }
};

// Record: ResSelectRoleEnterGame.PlayerInfo.
struct GamePlayer : Serializer::Message<GamePlayer> {
    int64_t UUID = 0;
    int32_t Level = 0;
    int32_t Sex = 0;
    Text HeadImg;
    Text Name;
    int32_t MapId = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> Equip;
    Shared<::LogicSer::Package> Package;
    int64_t ServerTime = 0;
    int64_t MaxExp = 0;
    int64_t CurExp = 0;
    Shared<::LogicSer::Attribute> RoleAttribute;
    Text SerName;
    int32_t MonthCardSecLeft = 0;
    ::Serializer::List<Shared<::LogicSer::SkillInfo>> SkillList;
    ::Serializer::List<Shared<::LogicSer::PosSkill>> PosSkill;
    ::Serializer::Map<int32_t, bool> PassMap;
    ::Serializer::Map<Text, int32_t> MapBossKill;
    Shared<::LogicSer::MenPaiData> RoleMenPaiData;
    ::Serializer::Map<int32_t, int32_t> BossRoundCostTimeMap;
    int32_t EndlessTower = 0;
    int32_t EndlessFailedTime = 0;
    ::LogicSer::LianGongType CurLianGong{};
    Shared<::LogicSer::SimpleItem> DanYao;
    ::Serializer::List<int32_t> TakedSevenDayReward;
    int32_t NowCreateDay = 0;
    int32_t FastBattleTimes = 0;
    int32_t SignDay = 0;
    Text LianDanReward;
    int64_t LianDanEndRewardTimeSec = 0;
    int64_t LianDanUpgradeTimeSec = 0;
    int32_t DanLuLevel = 0;
    ::Serializer::List<Shared<::LogicSer::LianGongData>> LianGongDataList;

    auto Fields() {
        return std::tie(UUID, Level, Sex, HeadImg, Name, MapId, Equip, Package, ServerTime, MaxExp, CurExp,
                        RoleAttribute, SerName, MonthCardSecLeft, SkillList, PosSkill, PassMap, MapBossKill,
                        RoleMenPaiData, BossRoundCostTimeMap, EndlessTower, EndlessFailedTime, CurLianGong, DanYao,
                        TakedSevenDayReward, NowCreateDay, FastBattleTimes, SignDay, LianDanReward,
                        LianDanEndRewardTimeSec, LianDanUpgradeTimeSec, DanLuLevel, LianGongDataList);
    }
};

// Record: element of ReqSetSkillPos.PosInfos, filled by the skill page.
struct PosInfo : Serializer::Message<PosInfo> {
    int32_t PosIndex = 0;
    int32_t SkillId = 0;

    auto Fields() { return std::tie(PosIndex, SkillId); }
};

// Record: element of ResMailList.MailList and NewMailNotify.MailList.
struct Mail : Serializer::Message<Mail> {
    Text MailId;
    Text Msg;
    bool Read = false;
    bool TakeReward = false;
    ::Serializer::List<Shared<::LogicSer::SimpleItem>> ItemList;
    int64_t SendTime = 0;
    int64_t EndTime = 0;
    Text Title;

    auto Fields() { return std::tie(MailId, Msg, Read, TakeReward, ItemList, SendTime, EndTime, Title); }
};

// Record: element of ResMenPaiList.List: one sect in the list of sects to join.
struct MenPaiBaseInfo : Serializer::Message<MenPaiBaseInfo> {
    int32_t MenPaiId = 0;
    int32_t NumOfPerson = 0;
    Text Owner;
    int32_t Level = 0;
    Text Icon;
    Text Name;

    auto Fields() { return std::tie(MenPaiId, NumOfPerson, Owner, Level, Icon, Name); }
};

// Record: a sect member: the values of ResSelfMenPaiData.PersonList and MenPaiReplaceNotify.NowPerson.
struct MenPaiPerson : Serializer::Message<MenPaiPerson> {
    Text Name;
    int64_t RoleId = 0;
    int32_t Level = 0;
    ::LogicSer::ObjectKind Kind{};
    Text HeadImg;
    int64_t LastOnlineTime = 0;
    ::LogicSer::MenPaiPersonType TypeOfPerson{};

    auto Fields() { return std::tie(Name, RoleId, Level, Kind, HeadImg, LastOnlineTime, TypeOfPerson); }
};

// Record: the values of the map ResShopData.ShopList and ResFlashShopItem.Data: one shop's offer.
struct ShopData : Serializer::Message<ShopData> {
    ::Serializer::Map<int32_t, int32_t> ShopInfo;
    int32_t FreeTimeLeft = 0;
    int32_t DiamondTime = 0;

    auto Fields() { return std::tie(ShopInfo, FreeTimeLeft, DiamondTime); }
};

// Record: element of ResCommonRankList.List and ResCommonRankList.Self: one ranking row.
struct RankBean : Serializer::Message<RankBean> {
    int64_t RoleId = 0;
    int32_t AccountCode = 0;
    Text Name;
    Text HeadImg;
    int64_t Val = 0;
    int64_t Time = 0;

    auto Fields() { return std::tie(RoleId, AccountCode, Name, HeadImg, Val, Time); }
};

// Record: ResPkBattleData.SingleData: the role's arena standing.
struct SinglePkData : Serializer::Message<SinglePkData> {
    int32_t Point = 0;
    int32_t LeftTimes = 0;
    ::Serializer::List<int32_t> TakeList;

    auto Fields() { return std::tie(Point, LeftTimes, TakeList); }
};

// Record: element of ResShowSelfSelling.List and ResShowSellItem.List: one market offer.
struct SellBean : Serializer::Message<SellBean> {
    Text Id;
    int64_t PutOnTimeSec = 0;
    ::LogicSer::EquipType SellType{};
    Shared<::LogicSer::Item> Good;
    Shared<::LogicSer::Item> Price;
    int64_t Belong = 0;
    Text BelongName;

    auto Fields() { return std::tie(Id, PutOnTimeSec, SellType, Good, Price, Belong, BelongName); }
};

// Record: element of ResDailyTaskList.DailyTasks and WeeklyTasks.
struct DailyTaskData : Serializer::Message<DailyTaskData> {
    int32_t CnfId = 0;
    int64_t Cnt = 0;
    bool Take = false;

    auto Fields() { return std::tie(CnfId, Cnt, Take); }
};

// Record: the values of the map ResEquipCollectionInfo.CollectionInfo, and ResPutEquipOn.NewCnf.
struct EquipCollection : Serializer::Message<EquipCollection> {
    int32_t CnfId = 0;
    ::Serializer::Map<Text, bool> ItemNameList;

    auto Fields() { return std::tie(CnfId, ItemNameList); }
};

// Record: element of Achievement.List.
struct AchievementVal : Serializer::Message<AchievementVal> {
    int32_t Type = 0;
    Text Val;
    int64_t Count = 0;

    auto Fields() { return std::tie(Type, Val, Count); }
};

// Record: ResAchievementData.Data.
struct Achievement : Serializer::Message<Achievement> {
    ::Serializer::List<Shared<::LogicSer::AchievementVal>> List;
    ::Serializer::List<int32_t> TakedList;

    auto Fields() { return std::tie(List, TakedList); }
};

// Record: no message carries it.
struct Goods : Serializer::Message<Goods> {
    int32_t Gold = 0;
    int32_t Exp = 0;
    int32_t Diamond = 0;

    auto Fields() { return std::tie(Gold, Exp, Diamond); }
};

// Record: no message carries it.
struct MapInfo : Serializer::Message<MapInfo> {
    Text Name;
    int32_t Id = 0;
    bool Safe = false;
    bool AllowPk = false;

    auto Fields() { return std::tie(Name, Id, Safe, AllowPk); }
};

// Record: no message carries it.
struct PersonInfo : Serializer::Message<PersonInfo> {
    auto Fields() { return std::tie(); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in account_records.cpp.
#define LOGICSER_ACCOUNT_RECORDS(X) \
    X(LogicSer::AdTimesInfo)        \
    X(LogicSer::RoleBaseInfo)       \
    X(LogicSer::AccountInfo)        \
    X(LogicSer::Attribute)          \
    X(LogicSer::Item)               \
    X(LogicSer::LianGongData)       \
    X(LogicSer::MenPaiData)         \
    X(LogicSer::Package)            \
    X(LogicSer::PosSkill)           \
    X(LogicSer::SimpleItem)         \
    X(LogicSer::SkillInfo)          \
    X(LogicSer::GamePlayer)         \
    X(LogicSer::PosInfo)            \
    X(LogicSer::Mail)               \
    X(LogicSer::MenPaiBaseInfo)     \
    X(LogicSer::MenPaiPerson)       \
    X(LogicSer::ShopData)           \
    X(LogicSer::RankBean)           \
    X(LogicSer::SinglePkData)       \
    X(LogicSer::SellBean)           \
    X(LogicSer::DailyTaskData)      \
    X(LogicSer::EquipCollection)    \
    X(LogicSer::AchievementVal)     \
    X(LogicSer::Achievement)        \
    X(LogicSer::Goods)              \
    X(LogicSer::MapInfo)            \
    X(LogicSer::PersonInfo)
LOGICSER_ACCOUNT_RECORDS(SERIALIZER_COMPILED_ONCE)
