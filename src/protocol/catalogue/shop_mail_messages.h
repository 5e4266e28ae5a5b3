// Game-server requests and answers: shops, rewards, mail, tasks and adverts.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Id 2006 (ShopData): client to game server.
struct ReqShopData : Serializer::Message<ReqShopData> {
    auto Fields() { return std::tie(); }
};

// Id 2006 (ShopData): game server to client.
struct ResShopData : Serializer::Message<ResShopData> {
    ::Serializer::Map<int32_t, Shared<::LogicSer::ShopData>> ShopList;

    auto Fields() { return std::tie(ShopList); }
};

// Id 2007 (BuyShopItem): client to game server.
struct ReqBuyShopItem : Serializer::Message<ReqBuyShopItem> {
    ::LogicSer::ShopType TypeOfShop{};
    Text SlotId;

    auto Fields() { return std::tie(TypeOfShop, SlotId); }
};

// Id 2007 (BuyShopItem): game server to client.
struct ResBuyShopItem : Serializer::Message<ResBuyShopItem> {
    auto Fields() { return std::tie(); }
};

// Id 2008 (FlashShopItem): client to game server.
struct ReqFlashShopItem : Serializer::Message<ReqFlashShopItem> {
    ::LogicSer::ShopType Tp{};
    bool Free = false;

    auto Fields() { return std::tie(Tp, Free); }
};

// Id 2008 (FlashShopItem): game server to client.
struct ResFlashShopItem : Serializer::Message<ResFlashShopItem> {
    Shared<::LogicSer::ShopData> Data;
    ::LogicSer::ShopType Tp{};
    int32_t LeftTime = 0;
    int32_t DiamondTime = 0;
    bool Succeed = false;

    auto Fields() { return std::tie(Data, Tp, LeftTime, DiamondTime, Succeed); }
};

// Id 209 (GiftCodeCheck): client to game server.
struct ReqGiftCodeCheck : Serializer::Message<ReqGiftCodeCheck> {
    Text Code;

    auto Fields() { return std::tie(Code); }
};

// Id 209 (GiftCodeCheck): game server to client.
struct ResGiftCodeCheck : Serializer::Message<ResGiftCodeCheck> {
    auto Fields() { return std::tie(); }
};

// Id 2045 (SevenDayReward): client to game server.
struct ReqSevenDayReward : Serializer::Message<ReqSevenDayReward> {
    int32_t Day = 0;

    auto Fields() { return std::tie(Day); }
};

// Id 2045 (SevenDayReward): game server to client.
struct ResSevenDayReward : Serializer::Message<ResSevenDayReward> {
    auto Fields() { return std::tie(); }
};

// Id 2047 (MonthSignDay): client to game server.
struct ReqMonthSignDay : Serializer::Message<ReqMonthSignDay> {
    bool Remark = false;
    int32_t Day = 0;

    auto Fields() { return std::tie(Remark, Day); }
};

// Id 2047 (MonthSignDay): game server to client.
struct ResMonthSignDay : Serializer::Message<ResMonthSignDay> {
    auto Fields() { return std::tie(); }
};

// Id 2048 (OpenGameBox): client to game server.
struct ReqOpenGameBox : Serializer::Message<ReqOpenGameBox> {
    ::LogicSer::GameBoxType Tp{};

    auto Fields() { return std::tie(Tp); }
};

// Id 2048 (OpenGameBox): game server to client.
struct ResOpenGameBox : Serializer::Message<ResOpenGameBox> {
    auto Fields() { return std::tie(); }
};

// Id 2091 (CheckWatchAdTimes): client to game server.
struct ReqCheckWatchAdTimes : Serializer::Message<ReqCheckWatchAdTimes> {
    ::LogicSer::AdRewardType Tp{};

    auto Fields() { return std::tie(Tp); }
};

// Id 2091 (CheckWatchAdTimes): game server to client.
struct ResCheckWatchAdTimes : Serializer::Message<ResCheckWatchAdTimes> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2090 (WatchAd): client to game server.
struct ReqWatchAd : Serializer::Message<ReqWatchAd> {
    ::LogicSer::AdRewardType Tp{};

    auto Fields() { return std::tie(Tp); }
};

// Id 2090 (WatchAd): game server to client.
struct ResWatchAd : Serializer::Message<ResWatchAd> {
    auto Fields() { return std::tie(); }
};

// Id 3600 (MailList): client to game server.
struct ReqMailList : Serializer::Message<ReqMailList> {
    auto Fields() { return std::tie(); }
};

// Id 3600 (MailList): game server to client.
struct ResMailList : Serializer::Message<ResMailList> {
    ::Serializer::List<Shared<::LogicSer::Mail>> MailList;

    auto Fields() { return std::tie(MailList); }
};

// Id 3601 (ReadMail): client to game server.
struct ReqReadMail : Serializer::Message<ReqReadMail> {
    ::Serializer::Map<Text, bool> MailUidList;

    auto Fields() { return std::tie(MailUidList); }
};

// Id 3601 (ReadMail): game server to client.
struct ResReadMail : Serializer::Message<ResReadMail> {
    ::Serializer::List<Text> MailUidList;

    auto Fields() { return std::tie(MailUidList); }
};

// Id 3602 (DeleteMail): client to game server.
struct ReqDeleteMail : Serializer::Message<ReqDeleteMail> {
    ::Serializer::Map<Text, bool> MailUidList;

    auto Fields() { return std::tie(MailUidList); }
};

// Id 3602 (DeleteMail): game server to client.
struct ResDeleteMail : Serializer::Message<ResDeleteMail> {
    ::Serializer::List<Text> MailUidList;

    auto Fields() { return std::tie(MailUidList); }
};

// Id 3603 (TakeRewardMail): client to game server.
struct ReqTakeRewardMail : Serializer::Message<ReqTakeRewardMail> {
    ::Serializer::Map<Text, bool> MailUidList;

    auto Fields() { return std::tie(MailUidList); }
};

// Id 3603 (TakeRewardMail): game server to client.
struct ResTakeRewardMail : Serializer::Message<ResTakeRewardMail> {
    ::Serializer::List<Text> MailUidList;
    ::Serializer::List<Text> TimeOutList;

    auto Fields() { return std::tie(MailUidList, TimeOutList); }
};

// Id 2077 (DailyTaskList): client to game server.
struct ReqDailyTaskList : Serializer::Message<ReqDailyTaskList> {
    auto Fields() { return std::tie(); }
};

// Id 2077 (DailyTaskList): game server to client.
struct ResDailyTaskList : Serializer::Message<ResDailyTaskList> {
    ::Serializer::List<Shared<::LogicSer::DailyTaskData>> DailyTasks;
    ::Serializer::List<Shared<::LogicSer::DailyTaskData>> WeeklyTasks;
    int32_t WeekLeft = 0;

    auto Fields() { return std::tie(DailyTasks, WeeklyTasks, WeekLeft); }
};

// Id 2078 (TakeDailyTaskReward): client to game server.
struct ReqTakeDailyTaskReward : Serializer::Message<ReqTakeDailyTaskReward> {
    int32_t CnfId = 0;
    int32_t TypeOfTask = 0;

    auto Fields() { return std::tie(CnfId, TypeOfTask); }
};

// Id 2078 (TakeDailyTaskReward): game server to client.
struct ResTakeDailyTaskReward : Serializer::Message<ResTakeDailyTaskReward> {
    auto Fields() { return std::tie(); }
};

// No id names it: nothing sends or handles it.
struct ReqAchievementData : Serializer::Message<ReqAchievementData> {
    auto Fields() { return std::tie(); }
};

// No id names it: nothing sends or handles it.
struct ResAchievementData : Serializer::Message<ResAchievementData> {
    Shared<::LogicSer::Achievement> Data;

    auto Fields() { return std::tie(Data); }
};

// No id names it: nothing sends or handles it.
struct ReqTakeAchievementReward : Serializer::Message<ReqTakeAchievementReward> {
    int32_t GId = 0;

    auto Fields() { return std::tie(GId); }
};

// No id names it: nothing sends or handles it.
struct ResTakeAchievementReward : Serializer::Message<ResTakeAchievementReward> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// No id names it: nothing sends or handles it.
struct ReqTujianData : Serializer::Message<ReqTujianData> {
    auto Fields() { return std::tie(); }
};

// No id names it: nothing sends or handles it.
struct ResTujianData : Serializer::Message<ResTujianData> {
    ::Serializer::Map<Text, int32_t> KillMap;
    ::Serializer::Map<Text, int32_t> TakeList;

    auto Fields() { return std::tie(KillMap, TakeList); }
};

// No id names it: nothing sends or handles it.
struct ReqTujianRewardTake : Serializer::Message<ReqTujianRewardTake> {
    Text MonName;

    auto Fields() { return std::tie(MonName); }
};

// No id names it: nothing sends or handles it.
struct ResTujianRewardTake : Serializer::Message<ResTujianRewardTake> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in shop_mail_messages.cpp.
#define LOGICSER_SHOP_MAIL_MESSAGES(X)    \
    X(LogicSer::ReqShopData)              \
    X(LogicSer::ResShopData)              \
    X(LogicSer::ReqBuyShopItem)           \
    X(LogicSer::ResBuyShopItem)           \
    X(LogicSer::ReqFlashShopItem)         \
    X(LogicSer::ResFlashShopItem)         \
    X(LogicSer::ReqGiftCodeCheck)         \
    X(LogicSer::ResGiftCodeCheck)         \
    X(LogicSer::ReqSevenDayReward)        \
    X(LogicSer::ResSevenDayReward)        \
    X(LogicSer::ReqMonthSignDay)          \
    X(LogicSer::ResMonthSignDay)          \
    X(LogicSer::ReqOpenGameBox)           \
    X(LogicSer::ResOpenGameBox)           \
    X(LogicSer::ReqCheckWatchAdTimes)     \
    X(LogicSer::ResCheckWatchAdTimes)     \
    X(LogicSer::ReqWatchAd)               \
    X(LogicSer::ResWatchAd)               \
    X(LogicSer::ReqMailList)              \
    X(LogicSer::ResMailList)              \
    X(LogicSer::ReqReadMail)              \
    X(LogicSer::ResReadMail)              \
    X(LogicSer::ReqDeleteMail)            \
    X(LogicSer::ResDeleteMail)            \
    X(LogicSer::ReqTakeRewardMail)        \
    X(LogicSer::ResTakeRewardMail)        \
    X(LogicSer::ReqDailyTaskList)         \
    X(LogicSer::ResDailyTaskList)         \
    X(LogicSer::ReqTakeDailyTaskReward)   \
    X(LogicSer::ResTakeDailyTaskReward)   \
    X(LogicSer::ReqAchievementData)       \
    X(LogicSer::ResAchievementData)       \
    X(LogicSer::ReqTakeAchievementReward) \
    X(LogicSer::ResTakeAchievementReward) \
    X(LogicSer::ReqTujianData)            \
    X(LogicSer::ResTujianData)            \
    X(LogicSer::ReqTujianRewardTake)      \
    X(LogicSer::ResTujianRewardTake)
LOGICSER_SHOP_MAIL_MESSAGES(SERIALIZER_COMPILED_ONCE)
