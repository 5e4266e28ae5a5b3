// The bag's own requests: moving an entry between the bag and the storage the account's roles share, wearing and
// taking off equipment, and taking a pill. The client moves the entries itself from the answers to the first three,
// so those push no item change; a pill's use pushes the pill it took.
#include <algorithm>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "tables/item_kind.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// The role's bag; a role without one has nothing to move.
LogicSer::Package& BagOf(RoleRecord& role) {
    if (!role.Player->Package) throw Refusal(Fault::BadRequest, "物品不存在");
    return *role.Player->Package;
}

bool IsEquipment(const LogicSer::Item& item) { return Extend::getItemKind(item.ItemId) == Extend::kEquipKind; }

// The storage's entry of that uid, or its end.
auto StoredEntry(Serializer::List<Shared<LogicSer::Item>>& storage, int64_t uid) {
    return std::find_if(storage.begin(), storage.end(),
                        [uid](const auto& item) { return item && item->ItemUUID == uid; });
}

// The count a request names, which must be a positive part of what is held.
int64_t MovedCount(int32_t asked, int64_t held) {
    if (asked <= 0 || asked > held) throw Refusal(Fault::BadRequest, "数量不对");
    return asked;
}

void InsertIntoStorage(Exchange& exchange, const LogicSer::ReqInsertItemToStorage& request) {
    auto& role = InGame(exchange);
    auto& account = LoggedIn(exchange);
    auto& bag = BagOf(role);
    auto& storage = account.Storage;
    const auto stored = StoredEntry(storage, request.ItemUid);
    if (const auto piece = bag.EquipList.find(request.ItemUid); piece != bag.EquipList.end() && piece->second) {
        if (storage.size() >= account.StorageSize) throw Refusal(Fault::NotEnough, "仓库已满");
        MovedCount(request.Count, piece->second->Count);
        storage.push_back(piece->second);
        bag.EquipList.erase(piece);
    } else if (const auto stack = bag.Items.find(request.ItemUid);
               stack != bag.Items.end() && stack->second && request.ItemUid != kGold && request.ItemUid != kDiamond) {
        // Goods stack onto the stored entry of the same uid, as the client's copy does.
        if (stored == storage.end() && storage.size() >= account.StorageSize)
            throw Refusal(Fault::NotEnough, "仓库已满");
        auto& held = *stack->second;
        const int64_t count = MovedCount(request.Count, held.Count);
        if (stored != storage.end()) {
            (*stored)->Count += count;
        } else {
            auto entry = Proto::CloneObject(held);
            entry->Count = count;
            storage.push_back(entry);
        }
        held.Count -= count;
        if (held.Count == 0) bag.Items.erase(stack);
    } else {
        throw Refusal(Fault::BadRequest, "物品不存在");
    }
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResInsertItemToStorage{});
}

void TakeFromStorage(Exchange& exchange, const LogicSer::ReqTakeItemFormStorage& request) {
    auto& role = InGame(exchange);
    auto& account = LoggedIn(exchange);
    auto& bag = BagOf(role);
    auto& storage = account.Storage;
    const auto stored = StoredEntry(storage, request.ItemUid);
    if (stored == storage.end()) throw Refusal(Fault::BadRequest, "物品不存在");
    const auto entry = *stored;
    const int64_t count = MovedCount(request.Count, entry->Count);
    if (IsEquipment(*entry)) {
        if (static_cast<int32_t>(bag.EquipList.size()) >= bag.MaxSizeEquip) throw Refusal(Fault::NotEnough, "背包已满");
        bag.EquipList[entry->ItemUUID] = entry;
        storage.erase(stored);
    } else {
        // Goods keep their stored uid in the bag, stacking onto a bag entry of that uid, as the client's copy does.
        if (const auto held = bag.Items.find(entry->ItemUUID); held != bag.Items.end() && held->second) {
            held->second->Count += count;
        } else {
            auto moved = Proto::CloneObject(*entry);
            moved->Count = count;
            bag.Items[moved->ItemUUID] = moved;
        }
        entry->Count -= count;
        if (entry->Count == 0) storage.erase(stored);
    }
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResTakeItemFormStorage{});
}

void WearOrTakeOff(Exchange& exchange, const LogicSer::ReqWearingOrTakeOffEquip& request) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    auto& bag = BagOf(role);
    auto& worn = player.Equip;
    LogicSer::ResWearingOrTakeOffEquip answer;
    answer.TakeOff = request.TakeOff;
    if (request.TakeOff) {
        const auto at = std::find_if(worn.begin(), worn.end(),
                                     [&](const auto& piece) { return piece && piece->ItemUUID == request.ItemUid; });
        if (at == worn.end()) throw Refusal(Fault::BadRequest, "装备不存在");
        if (static_cast<int32_t>(bag.EquipList.size()) >= bag.MaxSizeEquip) throw Refusal(Fault::NotEnough, "背包已满");
        const auto piece = *at;
        worn.erase(at);
        bag.EquipList[piece->ItemUUID] = piece;
        answer.TakeOffEquip = Proto::CloneObject(*piece);
    } else {
        const auto at = bag.EquipList.find(request.ItemUid);
        if (at == bag.EquipList.end() || !at->second) throw Refusal(Fault::BadRequest, "装备不存在");
        const auto piece = at->second;
        if (player.Level < piece->Lv) throw Refusal(Fault::NotEnough, "等级不足");
        // The worn piece of the same type, the first one as the client looks for it, changes places with it.
        const auto old = std::find_if(worn.begin(), worn.end(),
                                      [&](const auto& held) { return held && held->ItemType == piece->ItemType; });
        bag.EquipList.erase(at);
        if (old != worn.end()) {
            const auto replaced = *old;
            worn.erase(old);
            bag.EquipList[replaced->ItemUUID] = replaced;
            answer.TakeOffEquip = Proto::CloneObject(*replaced);
        }
        worn.push_back(piece);
        answer.CurWearing = Proto::CloneObject(*piece);
    }
    exchange.world.Changed();
    // The worn pieces make up part of the role's attributes; an empty ledger only tells the client the new totals.
    Ledger(exchange, role).Commit();
    exchange.Reply(answer);
}

void UseItem(Exchange& exchange, const LogicSer::ReqUsedItem& request) {
    auto& role = InGame(exchange);
    auto& bag = BagOf(role);
    if (request.List.size() != 1 || !request.List.front()) throw Refusal(Fault::BadRequest, "无法使用");
    const auto held = bag.Items.find(request.List.front()->ItemUUID);
    if (held == bag.Items.end() || !held->second || held->second->Count <= 0)
        throw Refusal(Fault::NotEnough, "物品不存在");
    const auto pill = held->second;
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(pill->ItemId);
    if (pill->ItemType != LogicSer::EquipType::ItemTypeDRUG || !row) throw Refusal(Fault::BadRequest, "无法使用");
    auto potion = Shared<LogicSer::SimpleItem>::Make();
    potion->ItemId = pill->ItemId;
    potion->Count = row->DrugDuration;
    role.Player->DanYao = potion;
    Ledger ledger(exchange, role);
    ledger.Remove(pill->ItemUUID, 1);
    ledger.Commit();
    exchange.Reply(LogicSer::ResUsedItem{});
}

const Feature bag([](HandlerTable& table) {
    table.On<LogicSer::ReqInsertItemToStorage>(Id::InsertItemToStorage, InsertIntoStorage);
    table.On<LogicSer::ReqTakeItemFormStorage>(Id::TakeItemFormStorage, TakeFromStorage);
    table.On<LogicSer::ReqWearingOrTakeOffEquip>(Id::WearingOrTakeOffEquip, WearOrTakeOff);
    table.On<LogicSer::ReqUsedItem>(Id::UseItem, UseItem);
});

}  // namespace
}  // namespace sandbox
