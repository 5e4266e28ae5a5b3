// The message ids of the three servers; each connection has its own id space, and 100 and 10 are common.
#pragma once

#include <cstdint>

namespace CommonProtocol {

// Scoped enums do not convert to int32_t or to each other, so comparing one of these values with a
// server's MsgId needs an explicit cast.
enum class MsgIdCommonProtocol : int32_t {
    MsgIdAll = 0,
    MsgIdErrorInfo = 100,
};

}  // namespace CommonProtocol

namespace LoginSer {

// An id means nothing without its connection: 2000 is LoginToSer here but Login in LogicSer. A
// request and its answer share one id, so direction picks the class: 2000 is read as ReqLoginToSer
// from the client and as ResLoginToSer from the server.
enum class MsgId : int32_t {
    EMsgAll = 0,
    SDKLogin = 1999,
    LoginToSer = 2000,
    ChooseGameSer = 2001,
    RegisterNewUser = 2002,
    ChangePwd = 2003,
    Bulletin = 2004,
    IdCardCheck = 2005,
    NewClientNotify = 12000,
};

}  // namespace LoginSer

namespace Chat {

// Each value is written out, so 512 standing after 520 has no effect.
enum class MsgId : int32_t {
    _ = 0,
    AssignToServer = 500,
    ChangeTroop = 501,
    Chat = 520,
    ListenVoice = 512,
    PlayerOnlineState = 604,
    PlayerOnlineStateNotify = 1700,
};

}  // namespace Chat

namespace LogicSer {

// These numbers must match the peer's, so reordering lines is harmless but renumbering one breaks
// that exchange.
enum class MsgId : int32_t {
    All = 0,
    Login = 2000,
    CreateNewRole = 2001,
    SelectRoleEnterGame = 2002,
    OpenMainBattle = 2003,
    ChangeMap = 2004,
    OfflineReward = 2005,
    ShopData = 2006,
    BuyShopItem = 2007,
    FlashShopItem = 2008,
    GiftCodeCheck = 209,
    TakeItemFormStorage = 2010,
    InsertItemToStorage = 2011,
    GetStorageData = 2012,
    LevelUpSkill = 2013,
    SetSkillPos = 2014,
    WearingOrTakeOffEquip = 2015,
    StartEndlessBattle = 2016,
    ChangeName = 2017,
    LianGongSelect = 2018,
    LianGongRewardTake = 2019,
    WatchBattleHistory = 2020,
    ExtendSlotNumWithType = 2021,
    StrengthEquip = 2022,
    TakePartEquip = 2023,
    EquipRefine = 2024,
    RankUpEquip = 2025,
    LevelUpDanLu = 2026,
    MakingPotion = 2027,
    TakePotionReward = 2028,
    // Its classes are ReqWorldBossBattle and ResWorldBossBattle, not named after the id.
    WorldBattle = 2029,
    CommonRankList = 2030,
    SelfMenPaiData = 2031,
    MenPaiReward = 2032,
    MenPaiRequest = 2033,
    MenPaiBattle = 2034,
    MenPaiBoss = 2035,
    MenPaiCreateMenPai = 2036,
    MenPaiReplaceOfficer = 2037,
    MenPaiList = 2038,
    MenPaiLeaveMenPai = 2039,
    MenPaiBuild = 2040,
    ShowDanOrNotShow = 2041,
    InstanceData = 2042,
    // Carried by ReqUsedItem and ResUsedItem, so a search for the id's name misses them.
    UseItem = 2043,
    MenPaiBuyItem = 2044,
    SevenDayReward = 2045,
    FastBattleData = 2046,
    MonthSignDay = 2047,
    OpenGameBox = 2048,
    PkBattleData = 2050,
    SingleJoinBattle = 2051,
    SingleQuitBattle = 2052,
    SingleTakeReward = 2053,
    DailyTaskList = 2077,
    TakeDailyTaskReward = 2078,
    ReqBossSpawn = 2082,
    SignDay = 2084,
    EquipCollectionInfo = 2086,
    PutEquipOn = 2087,
    WatchAd = 2090,
    CheckWatchAdTimes = 2091,
    ZeroOClockTimeNotify = 3000,
    AttributeNotify = 3001,
    MenPaiReplaceNotify = 3002,
    ItemChangeNotify = 3003,
    EventTriggerNotify = 3004,
    PkBattleNotify = 3005,
    BattleDataNotify = 3006,
    MailList = 3600,
    // For 3601 to 3603 the request holds a map from Text to bool, while the answer holds a plain
    // list of Text.
    ReadMail = 3601,
    DeleteMail = 3602,
    TakeRewardMail = 3603,
    // Numbered with the mail ids, apart from the other notify ids at 3000 to 3006.
    NewMailNotify = 3604,
};

}  // namespace LogicSer
