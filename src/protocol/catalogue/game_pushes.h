// What the game server pushes unasked.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/battle_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Id 3000 (ZeroOClockTimeNotify): pushed by the game server.
struct ZeroOClockTimeNotify : Serializer::Message<ZeroOClockTimeNotify> {
    auto Fields() { return std::tie(); }
};

// Id 3001 (AttributeNotify): pushed by the game server.
struct AttributeNotify : Serializer::Message<AttributeNotify> {
    Shared<::LogicSer::Attribute> Total;
    bool Show = false;

    auto Fields() { return std::tie(Total, Show); }
};

// Id 3002 (MenPaiReplaceNotify): pushed by the game server.
struct MenPaiReplaceNotify : Serializer::Message<MenPaiReplaceNotify> {
    int64_t BeforeUid = 0;
    Shared<::LogicSer::MenPaiPerson> NowPerson;
    Shared<::LogicSer::MenPaiPerson> ReplacePerson;

    auto Fields() { return std::tie(BeforeUid, NowPerson, ReplacePerson); }
};

// Id 3003 (ItemChangeNotify): pushed by the game server.
struct ItemChangeNotify : Serializer::Message<ItemChangeNotify> {
    ::Serializer::List<Shared<::LogicSer::Item>> List;
    bool Show = false;

    auto Fields() { return std::tie(List, Show); }
};

// Id 3004 (EventTriggerNotify): pushed by the game server.
struct EventTriggerNotify : Serializer::Message<EventTriggerNotify> {
    Text Msg;
    ::Serializer::List<Shared<::LogicSer::Item>> Reward;
    int32_t Cnf = 0;

    auto Fields() { return std::tie(Msg, Reward, Cnf); }
};

// Id 3005 (PkBattleNotify): pushed by the game server.
struct PkBattleNotify : Serializer::Message<PkBattleNotify> {
    ::LogicSer::PkBattleType Tp{};
    Shared<::LogicSer::CleanBattleData> BattleData;
    int32_t SinglePoint = 0;

    auto Fields() { return std::tie(Tp, BattleData, SinglePoint); }
};

// Id 3604 (NewMailNotify): pushed by the game server.
struct NewMailNotify : Serializer::Message<NewMailNotify> {
    ::Serializer::List<Shared<::LogicSer::Mail>> MailList;

    auto Fields() { return std::tie(MailList); }
};

// Id 3006 (BattleDataNotify): pushed by the game server.
struct BattleDataNotify : Serializer::Message<BattleDataNotify> {
    Shared<::LogicSer::BattleSingleData> Data;

    auto Fields() { return std::tie(Data); }
};

// No id names it: nothing sends or handles it.
struct BattleCdNotify : Serializer::Message<BattleCdNotify> {
    int32_t WaitMills = 0;

    auto Fields() { return std::tie(WaitMills); }
};

// No id names it: nothing sends or handles it.
struct ChargeNotify : Serializer::Message<ChargeNotify> {
    int32_t Count = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> Item;

    auto Fields() { return std::tie(Count, Item); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in game_pushes.cpp.
#define LOGICSER_GAME_PUSHES(X)       \
    X(LogicSer::ZeroOClockTimeNotify) \
    X(LogicSer::AttributeNotify)      \
    X(LogicSer::MenPaiReplaceNotify)  \
    X(LogicSer::ItemChangeNotify)     \
    X(LogicSer::EventTriggerNotify)   \
    X(LogicSer::PkBattleNotify)       \
    X(LogicSer::NewMailNotify)        \
    X(LogicSer::BattleDataNotify)     \
    X(LogicSer::BattleCdNotify)       \
    X(LogicSer::ChargeNotify)
LOGICSER_GAME_PUSHES(SERIALIZER_COMPILED_ONCE)
