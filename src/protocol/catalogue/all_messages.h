// Every class of the catalogue in one type list, for code that must treat them all alike.
#pragma once

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/battle_records.h"
#include "protocol/catalogue/chat_messages.h"
#include "protocol/catalogue/error_code.h"
#include "protocol/catalogue/game_pushes.h"
#include "protocol/catalogue/item_messages.h"
#include "protocol/catalogue/login_messages.h"
#include "protocol/catalogue/role_battle_messages.h"
#include "protocol/catalogue/shop_mail_messages.h"
#include "protocol/catalogue/skill_sect_messages.h"

namespace Serializer {

// Names the records and messages of the four protocol namespaces as the arguments of one template,
// so that code elsewhere can run the same work over each class. A list holds no message and is
// used only as a type: a template that matches TypeList<Ts...> gets the classes back as the pack
// Ts and can expand it. AllMessages is that list, kept by hand beside the macro lists at the end
// of the catalogue headers. A new class must be entered in both, since nothing here reports one
// that is left out. Being listed does not imply a message id: plain records such as LogicSer::Buff
// stand here too, and so does LogicSer::BattleCdNotify.
template <class... Ts>
struct TypeList {
    // Counted by the compiler from the pack, so it follows the list without upkeep and can serve
    // in a static_assert or as an array bound. TypeList<LogicSer::Buff, LogicSer::Vector2>::size
    // is 2, and the empty TypeList<> gives 0. It counts entries, not distinct classes: a class
    // entered twice adds 2, and code that expands the pack would meet it twice.
    static constexpr std::size_t size = sizeof...(Ts);
};

using AllMessages = TypeList<
    LogicSer::AccountInfo, LogicSer::RoleBaseInfo, LogicSer::AdTimesInfo, LogicSer::GamePlayer, LogicSer::Attribute,
    LogicSer::Item, LogicSer::Package, LogicSer::SimpleItem, LogicSer::SkillInfo, LogicSer::PosSkill, LogicSer::PosInfo,
    LogicSer::LianGongData, LogicSer::Mail, LogicSer::MenPaiData, LogicSer::MenPaiBaseInfo, LogicSer::MenPaiPerson,
    LogicSer::ShopData, LogicSer::RankBean, LogicSer::SinglePkData, LogicSer::SellBean, LogicSer::DailyTaskData,
    LogicSer::EquipCollection, LogicSer::Achievement, LogicSer::AchievementVal, LogicSer::Goods, LogicSer::MapInfo,
    LogicSer::PersonInfo, LogicSer::CleanBattleData, LogicSer::BattleRole, LogicSer::BattleRound, LogicSer::BattleData,
    LogicSer::BattleDamageInfo, LogicSer::BattlePerSecData, LogicSer::BuffDamage, LogicSer::Buff, LogicSer::Vector2,
    LogicSer::BattleSingleData, LogicSer::ZeroOClockTimeNotify, LogicSer::AttributeNotify,
    LogicSer::MenPaiReplaceNotify, LogicSer::ItemChangeNotify, LogicSer::EventTriggerNotify, LogicSer::PkBattleNotify,
    LogicSer::NewMailNotify, LogicSer::BattleDataNotify, LogicSer::BattleCdNotify, LogicSer::ChargeNotify,
    LogicSer::ReqLogin, LogicSer::ResLogin, LogicSer::ReqCreateNewRole, LogicSer::ResCreateNewRole,
    LogicSer::ReqSelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame, LogicSer::ReqChangeName,
    LogicSer::ResChangeName, LogicSer::ReqOpenMainBattle, LogicSer::ResOpenMainBattle, LogicSer::ReqChangeMap,
    LogicSer::ResChangeMap, LogicSer::ReqOfflineReward, LogicSer::ResOfflineReward, LogicSer::ReqFastBattleData,
    LogicSer::ResFastBattleData, LogicSer::ReqStartEndlessBattle, LogicSer::ResStartEndlessBattle,
    LogicSer::ReqWorldBossBattle, LogicSer::ResWorldBossBattle, LogicSer::ReqCommonRankList,
    LogicSer::ResCommonRankList, LogicSer::ReqWatchBattleHistory, LogicSer::ResWatchBattleHistory,
    LogicSer::ReqInstanceData, LogicSer::ResInstanceData, LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData,
    LogicSer::ReqSingleJoinBattle, LogicSer::ResSingleJoinBattle, LogicSer::ReqSingleQuitBattle,
    LogicSer::ResSingleQuitBattle, LogicSer::ReqSingleTakeReward, LogicSer::ResSingleTakeReward,
    Chat::ReqAssignToServer, Chat::ResAssignToServer, Chat::ReqChat, Chat::ResChat, Chat::ReqListenVoice,
    Chat::ResListenVoice, Chat::ReqChangeTroop, Chat::ResChangeTroop, Chat::ReqPlayerOnlineState,
    Chat::ResPlayerOnlineState, Chat::PlayerOnlineStateNotify, LoginSer::ReqLoginToSer, LoginSer::ResLoginToSer,
    LoginSer::ServerInfo, LoginSer::ReqChooseGameSer, LoginSer::ResChooseGameSer, LoginSer::ReqRegisterNewUser,
    LoginSer::ResRegisterNewUser, LoginSer::ReqChangePwd, LoginSer::ResChangePwd, LoginSer::ReqBulletin,
    LoginSer::ResBulletin, LoginSer::ReqSDKLogin, LoginSer::ResSDKLogin, LoginSer::ReqIdCardCheck,
    LoginSer::ResIdCardCheck, LoginSer::NewClientNotify, LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData,
    LogicSer::ReqTakeItemFormStorage, LogicSer::ResTakeItemFormStorage, LogicSer::ReqInsertItemToStorage,
    LogicSer::ResInsertItemToStorage, LogicSer::ReqExtendSlotNumWithType, LogicSer::ResExtendSlotNumWithType,
    LogicSer::ReqWearingOrTakeOffEquip, LogicSer::ResWearingOrTakeOffEquip, LogicSer::ReqStrengthEquip,
    LogicSer::ResStrengthEquip, LogicSer::ReqEquipRefine, LogicSer::ResEquipRefine, LogicSer::ReqRankUpEquip,
    LogicSer::ResRankUpEquip, LogicSer::ReqTakePartEquip, LogicSer::ResTakePartEquip, LogicSer::ReqUsedItem,
    LogicSer::ResUsedItem, LogicSer::ReqEquipCollectionInfo, LogicSer::ResEquipCollectionInfo, LogicSer::ReqPutEquipOn,
    LogicSer::ResPutEquipOn, LogicSer::ReqPutOnItemForSell, LogicSer::ResPutOnItemForSell, LogicSer::ReqBuyItemFromSell,
    LogicSer::ResBuyItemFromSell, LogicSer::ReqShowSelfSelling, LogicSer::ResShowSelfSelling, LogicSer::ReqShowSellItem,
    LogicSer::ResShowSellItem, LogicSer::ReqTakeBackSellItem, LogicSer::ResTakeBackSellItem, LogicSer::ReqLevelUpSkill,
    LogicSer::ResLevelUpSkill, LogicSer::ReqSetSkillPos, LogicSer::ResSetSkillPos, LogicSer::ReqLianGongSelect,
    LogicSer::ResLianGongSelect, LogicSer::ReqLianGongRewardTake, LogicSer::ResLianGongRewardTake,
    LogicSer::ReqLevelUpDanLu, LogicSer::ResLevelUpDanLu, LogicSer::ReqMakingPotion, LogicSer::ResMakingPotion,
    LogicSer::ReqTakePotionReward, LogicSer::ResTakePotionReward, LogicSer::ReqMenPaiList, LogicSer::ResMenPaiList,
    LogicSer::ReqMenPaiRequest, LogicSer::ResMenPaiRequest, LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData,
    LogicSer::ReqMenPaiReward, LogicSer::ResMenPaiReward, LogicSer::ReqMenPaiReplaceOfficer,
    LogicSer::ResMenPaiReplaceOfficer, LogicSer::ReqMenPaiLeaveMenPai, LogicSer::ResMenPaiLeaveMenPai,
    LogicSer::ReqMenPaiBuyItem, LogicSer::ResMenPaiBuyItem, LogicSer::ReqMenPaiBattle, LogicSer::ResMenPaiBattle,
    LogicSer::ReqMenPaiBoss, LogicSer::ResMenPaiBoss, LogicSer::ReqMenPaiCreateMenPai, LogicSer::ResMenPaiCreateMenPai,
    LogicSer::ReqMenPaiBuild, LogicSer::ResMenPaiBuild, LogicSer::ReqShopData, LogicSer::ResShopData,
    LogicSer::ReqBuyShopItem, LogicSer::ResBuyShopItem, LogicSer::ReqFlashShopItem, LogicSer::ResFlashShopItem,
    LogicSer::ReqGiftCodeCheck, LogicSer::ResGiftCodeCheck, LogicSer::ReqSevenDayReward, LogicSer::ResSevenDayReward,
    LogicSer::ReqMonthSignDay, LogicSer::ResMonthSignDay, LogicSer::ReqOpenGameBox, LogicSer::ResOpenGameBox,
    LogicSer::ReqCheckWatchAdTimes, LogicSer::ResCheckWatchAdTimes, LogicSer::ReqWatchAd, LogicSer::ResWatchAd,
    LogicSer::ReqMailList, LogicSer::ResMailList, LogicSer::ReqReadMail, LogicSer::ResReadMail, LogicSer::ReqDeleteMail,
    LogicSer::ResDeleteMail, LogicSer::ReqTakeRewardMail, LogicSer::ResTakeRewardMail, LogicSer::ReqDailyTaskList,
    LogicSer::ResDailyTaskList, LogicSer::ReqTakeDailyTaskReward, LogicSer::ResTakeDailyTaskReward,
    LogicSer::ReqAchievementData, LogicSer::ResAchievementData, LogicSer::ReqTakeAchievementReward,
    LogicSer::ResTakeAchievementReward, LogicSer::ReqTujianData, LogicSer::ResTujianData, LogicSer::ReqTujianRewardTake,
    LogicSer::ResTujianRewardTake, CommonProtocol::ErrorCode>;

}  // namespace Serializer
