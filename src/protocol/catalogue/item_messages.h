// Game-server requests and answers: items, equipment, storage and market.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Id 2012 (GetStorageData): client to game server.
struct ReqGetStorageData : Serializer::Message<ReqGetStorageData> {
    auto Fields() { return std::tie(); }
};

// Id 2012 (GetStorageData): game server to client.
struct ResGetStorageData : Serializer::Message<ResGetStorageData> {
    ::Serializer::List<Shared<::LogicSer::Item>> CommonStorage;
    uint32_t CommonPackageSize = 0;

    auto Fields() { return std::tie(CommonStorage, CommonPackageSize); }
};

// Id 2010 (TakeItemFormStorage): client to game server.
struct ReqTakeItemFormStorage : Serializer::Message<ReqTakeItemFormStorage> {
    int64_t ItemUid = 0;
    int32_t Count = 0;

    auto Fields() { return std::tie(ItemUid, Count); }
};

// Id 2010 (TakeItemFormStorage): game server to client.
struct ResTakeItemFormStorage : Serializer::Message<ResTakeItemFormStorage> {
    auto Fields() { return std::tie(); }
};

// Id 2011 (InsertItemToStorage): client to game server.
struct ReqInsertItemToStorage : Serializer::Message<ReqInsertItemToStorage> {
    int64_t ItemUid = 0;
    int32_t Count = 0;

    auto Fields() { return std::tie(ItemUid, Count); }
};

// Id 2011 (InsertItemToStorage): game server to client.
struct ResInsertItemToStorage : Serializer::Message<ResInsertItemToStorage> {
    auto Fields() { return std::tie(); }
};

// Id 2021 (ExtendSlotNumWithType): client to game server.
struct ReqExtendSlotNumWithType : Serializer::Message<ReqExtendSlotNumWithType> {
    ::LogicSer::SlotType SlotType{};

    auto Fields() { return std::tie(SlotType); }
};

// Id 2021 (ExtendSlotNumWithType): game server to client.
struct ResExtendSlotNumWithType : Serializer::Message<ResExtendSlotNumWithType> {
    auto Fields() { return std::tie(); }
};

// Id 2015 (WearingOrTakeOffEquip): client to game server.
struct ReqWearingOrTakeOffEquip : Serializer::Message<ReqWearingOrTakeOffEquip> {
    int64_t ItemUid = 0;
    bool TakeOff = false;

    auto Fields() { return std::tie(ItemUid, TakeOff); }
};

// Id 2015 (WearingOrTakeOffEquip): game server to client.
struct ResWearingOrTakeOffEquip : Serializer::Message<ResWearingOrTakeOffEquip> {
    Shared<::LogicSer::Item> CurWearing;
    Shared<::LogicSer::Item> TakeOffEquip;
    bool TakeOff = false;

    auto Fields() { return std::tie(CurWearing, TakeOffEquip, TakeOff); }
};

// Id 2022 (StrengthEquip): client to game server.
struct ReqStrengthEquip : Serializer::Message<ReqStrengthEquip> {
    int64_t EquipUid = 0;

    auto Fields() { return std::tie(EquipUid); }
};

// Id 2022 (StrengthEquip): game server to client.
struct ResStrengthEquip : Serializer::Message<ResStrengthEquip> {
    int32_t CurStrengthLevel = 0;

    auto Fields() { return std::tie(CurStrengthLevel); }
};

// Id 2024 (EquipRefine): client to game server.
struct ReqEquipRefine : Serializer::Message<ReqEquipRefine> {
    int64_t ItemUid = 0;

    auto Fields() { return std::tie(ItemUid); }
};

// Id 2024 (EquipRefine): game server to client.
struct ResEquipRefine : Serializer::Message<ResEquipRefine> {
    int64_t ItemUid = 0;
    ::Serializer::List<int32_t> ItemKinds;
    int32_t AttributeRate = 0;

    auto Fields() { return std::tie(ItemUid, ItemKinds, AttributeRate); }
};

// Id 2025 (RankUpEquip): client to game server.
struct ReqRankUpEquip : Serializer::Message<ReqRankUpEquip> {
    int64_t ItemUid = 0;

    auto Fields() { return std::tie(ItemUid); }
};

// Id 2025 (RankUpEquip): game server to client.
struct ResRankUpEquip : Serializer::Message<ResRankUpEquip> {
    int64_t ItemUid = 0;
    int32_t Rank = 0;
    ::Serializer::List<int32_t> Kinds;
    int32_t AttributeRate = 0;

    auto Fields() { return std::tie(ItemUid, Rank, Kinds, AttributeRate); }
};

// Id 2023 (TakePartEquip): client to game server.
struct ReqTakePartEquip : Serializer::Message<ReqTakePartEquip> {
    ::Serializer::List<int64_t> ItemUid;
    bool IsAuto = false;

    auto Fields() { return std::tie(ItemUid, IsAuto); }
};

// Id 2023 (TakePartEquip): game server to client.
struct ResTakePartEquip : Serializer::Message<ResTakePartEquip> {
    auto Fields() { return std::tie(); }
};

// Id 2043 (UseItem): client to game server.
struct ReqUsedItem : Serializer::Message<ReqUsedItem> {
    int32_t UseType = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> List;

    auto Fields() { return std::tie(UseType, List); }
};

// Id 2043 (UseItem): game server to client.
struct ResUsedItem : Serializer::Message<ResUsedItem> {
    auto Fields() { return std::tie(); }
};

// Id 2086 (EquipCollectionInfo): client to game server.
struct ReqEquipCollectionInfo : Serializer::Message<ReqEquipCollectionInfo> {
    auto Fields() { return std::tie(); }
};

// Id 2086 (EquipCollectionInfo): game server to client.
struct ResEquipCollectionInfo : Serializer::Message<ResEquipCollectionInfo> {
    ::Serializer::Map<int32_t, Shared<::LogicSer::EquipCollection>> CollectionInfo;

    auto Fields() { return std::tie(CollectionInfo); }
};

// Id 2087 (PutEquipOn): client to game server.
struct ReqPutEquipOn : Serializer::Message<ReqPutEquipOn> {
    int64_t ItemUid = 0;
    int32_t CnfId = 0;

    auto Fields() { return std::tie(ItemUid, CnfId); }
};

// Id 2087 (PutEquipOn): game server to client.
struct ResPutEquipOn : Serializer::Message<ResPutEquipOn> {
    Shared<::LogicSer::EquipCollection> NewCnf;

    auto Fields() { return std::tie(NewCnf); }
};

// No id names it: nothing sends or handles it.
struct ReqPutOnItemForSell : Serializer::Message<ReqPutOnItemForSell> {
    int64_t ItemUid = 0;
    int32_t Count = 0;
    int32_t NeedItemId = 0;
    int32_t NeedCnt = 0;

    auto Fields() { return std::tie(ItemUid, Count, NeedItemId, NeedCnt); }
};

// No id names it: nothing sends or handles it.
struct ResPutOnItemForSell : Serializer::Message<ResPutOnItemForSell> {
    Text Uid;

    auto Fields() { return std::tie(Uid); }
};

// No id names it: nothing sends or handles it.
struct ReqBuyItemFromSell : Serializer::Message<ReqBuyItemFromSell> {
    Text SellUid;

    auto Fields() { return std::tie(SellUid); }
};

// No id names it: nothing sends or handles it.
struct ResBuyItemFromSell : Serializer::Message<ResBuyItemFromSell> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// No id names it: nothing sends or handles it.
struct ReqShowSelfSelling : Serializer::Message<ReqShowSelfSelling> {
    auto Fields() { return std::tie(); }
};

// No id names it: nothing sends or handles it.
struct ResShowSelfSelling : Serializer::Message<ResShowSelfSelling> {
    ::Serializer::List<Shared<::LogicSer::SellBean>> List;

    auto Fields() { return std::tie(List); }
};

// No id names it: nothing sends or handles it.
struct ReqShowSellItem : Serializer::Message<ReqShowSellItem> {
    ::LogicSer::EquipType Tp{};

    auto Fields() { return std::tie(Tp); }
};

// No id names it: nothing sends or handles it.
struct ResShowSellItem : Serializer::Message<ResShowSellItem> {
    ::Serializer::List<Shared<::LogicSer::SellBean>> List;

    auto Fields() { return std::tie(List); }
};

// No id names it: nothing sends or handles it.
struct ReqTakeBackSellItem : Serializer::Message<ReqTakeBackSellItem> {
    Text Uid;

    auto Fields() { return std::tie(Uid); }
};

// No id names it: nothing sends or handles it.
struct ResTakeBackSellItem : Serializer::Message<ResTakeBackSellItem> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in item_messages.cpp.
#define LOGICSER_ITEM_MESSAGES(X)         \
    X(LogicSer::ReqGetStorageData)        \
    X(LogicSer::ResGetStorageData)        \
    X(LogicSer::ReqTakeItemFormStorage)   \
    X(LogicSer::ResTakeItemFormStorage)   \
    X(LogicSer::ReqInsertItemToStorage)   \
    X(LogicSer::ResInsertItemToStorage)   \
    X(LogicSer::ReqExtendSlotNumWithType) \
    X(LogicSer::ResExtendSlotNumWithType) \
    X(LogicSer::ReqWearingOrTakeOffEquip) \
    X(LogicSer::ResWearingOrTakeOffEquip) \
    X(LogicSer::ReqStrengthEquip)         \
    X(LogicSer::ResStrengthEquip)         \
    X(LogicSer::ReqEquipRefine)           \
    X(LogicSer::ResEquipRefine)           \
    X(LogicSer::ReqRankUpEquip)           \
    X(LogicSer::ResRankUpEquip)           \
    X(LogicSer::ReqTakePartEquip)         \
    X(LogicSer::ResTakePartEquip)         \
    X(LogicSer::ReqUsedItem)              \
    X(LogicSer::ResUsedItem)              \
    X(LogicSer::ReqEquipCollectionInfo)   \
    X(LogicSer::ResEquipCollectionInfo)   \
    X(LogicSer::ReqPutEquipOn)            \
    X(LogicSer::ResPutEquipOn)            \
    X(LogicSer::ReqPutOnItemForSell)      \
    X(LogicSer::ResPutOnItemForSell)      \
    X(LogicSer::ReqBuyItemFromSell)       \
    X(LogicSer::ResBuyItemFromSell)       \
    X(LogicSer::ReqShowSelfSelling)       \
    X(LogicSer::ResShowSelfSelling)       \
    X(LogicSer::ReqShowSellItem)          \
    X(LogicSer::ResShowSellItem)          \
    X(LogicSer::ReqTakeBackSellItem)      \
    X(LogicSer::ResTakeBackSellItem)
LOGICSER_ITEM_MESSAGES(SERIALIZER_COMPILED_ONCE)
