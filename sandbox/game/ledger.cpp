/*
 * Notes gains, costs and removals first and changes the role only in Apply, which Commit and
 * Settle both run between a snapshot of the attributes and their recalculation. A cost or removal
 * that cannot be met throws while it is being noted, so the bag is still untouched at that point.
 * Drop groups are the exception to the waiting: they are drawn as soon as they are noted, which
 * uses up the world's random draws even if a later cost refuses. The change list that Apply builds
 * is what the client is told, by push or by the caller's answer.
 */
#include "game/ledger.h"

#include <fmt/format.h>

#include <string>

#include "tables/item_kind.h"
#include "tables/tables.h"
#include "world/fight.h"
#include "world/new_role.h"
#include "world/world.h"

namespace sandbox {
namespace {

bool TeachesSkill(int32_t itemId) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(itemId);
    return row && (row->ItemType == 1 || row->ItemType == 2);
}

// Makes an entry for the change list from a copy, because its Count is the amount moved and not
// what the bag now holds.
Shared<LogicSer::Item> Change(LogicSer::ChangeType type, const LogicSer::Item& item, int64_t count) {
    auto entry = Proto::CloneObject(item);
    entry->ChangeType = type;
    entry->Count = count;
    return entry;
}

// Experience raises levels by the level table, as the client counts them.
void AddExperience(LogicSer::GamePlayer& player, int64_t amount) {
    player.CurExp += amount;
    // One gain can raise several levels. With 250 of 100 experience and a next row needing 200,
    // the level goes up once and leaves 150 of 200. Without a next row the loop stops and the
    // experience stays above the maximum; a maximum of zero also ends it.
    while (player.MaxExp > 0 && player.CurExp >= player.MaxExp) {
        const auto* next = extendOfConfig::GetConfigById<PlanTable::Level>(player.Level + 1);
        if (!next) break;
        player.CurExp -= player.MaxExp;
        ++player.Level;
        player.MaxExp = next->upNeed;
    }
}

}  // namespace

int64_t Ledger::Held(const LogicSer::GamePlayer& player, int32_t itemId) {
    if (!player.Package) return 0;
    int64_t held = 0;
    // Adds up every stack of the id, and leaves out the equipment list, which Cost therefore
    // cannot draw on.
    for (const auto& [uid, item] : player.Package->Items) {
        if (item && item->ItemId == itemId) held += item->Count;
    }
    return held;
}

void Ledger::Cost(Price price) {
    if (price.itemId == 0 || price.count <= 0) return;
    int64_t due = price.count;
    // Costs already noted for the same item count too: with 100 held and 60 noted, another 60
    // makes 120 due and is refused. Gains noted in the same ledger do not help to pay.
    for (const auto& cost : costs) {
        if (cost.itemId == price.itemId) due += cost.count;
    }
    if (Held(*role.Player, price.itemId) < due) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(price.itemId);
        throw Refusal(Fault::NotEnough, (row ? row->Name : std::string("物品")) + "不足");
    }
    costs.push_back(price);
}

void Ledger::Gain(int32_t itemId, int64_t count) { Gain(itemId, count, 0); }

void Ledger::Gain(int32_t itemId, int64_t count, int depth) {
    if (count <= 0) return;
    // Groups may name groups; a few levels down, a group that leads back to itself stops being drawn.
    constexpr int kDeepestGroup = 4;
    if (Extend::getItemKind(itemId) == Extend::kDropGroupKind && depth < kDeepestGroup &&
        ConfigManager::GetInstance().GetDropListByGid(itemId)) {
        // Written in the tables' own "id#count" form, which is what DrawDrops reads.
        const std::string reference = fmt::format("{}#{}", itemId, count);
        for (const auto& loot : DrawDrops(std::span(&reference, 1), exchange.world.Draws()))
            Gain(loot.itemId, loot.count, depth + 1);
        return;
    }
    gains.push_back({itemId, count});
}

void Ledger::Remove(int64_t itemUid, int64_t count) {
    auto& bag = *role.Player->Package;
    // Only the uid's presence is checked here; a count larger than the stack is cut down in Apply.
    const bool held = bag.EquipList.contains(itemUid) || bag.Items.contains(itemUid);
    if (!held) throw Refusal(Fault::NotEnough, "物品不存在");
    removals.emplace_back(itemUid, count);
}

Serializer::List<Shared<LogicSer::Item>> Ledger::Commit(bool show) {
    // Taken as bytes before Apply, since RefreshAttributes replaces the attribute object and needs
    // the old values to compare with.
    const auto attributesBefore = Proto::Marshal(*role.Player->RoleAttribute);
    LogicSer::ItemChangeNotify push;
    push.Show = show;
    push.List = Apply();
    // The items go out before any attribute push, and an empty list is not sent at all.
    if (!push.List.empty()) exchange.Push(LogicSer::MsgId::ItemChangeNotify, push);
    RefreshAttributes(attributesBefore);
    return push.List;
}

Serializer::List<Shared<LogicSer::Item>> Ledger::Settle() {
    // Only the item push is left out here; changed attributes are still sent.
    const auto attributesBefore = Proto::Marshal(*role.Player->RoleAttribute);
    auto changes = Apply();
    RefreshAttributes(attributesBefore);
    return changes;
}

Serializer::List<Shared<LogicSer::Item>> Ledger::Apply() {
    auto& player = *role.Player;
    auto& bag = *player.Package;
    Serializer::List<Shared<LogicSer::Item>> changes;
    // Gains go in before costs and removals come out, so a cost may take from a stack that was
    // just enlarged.
    for (const auto& gain : gains) {
        if (gain.itemId == kExperience) {
            AddExperience(player, gain.count);
            auto entry = MakeItem(exchange.world, kExperience, gain.count);
            // Experience has no entry in the bag, so its item id serves as the uid.
            entry->ItemUUID = kExperience;
            changes.push_back(entry);
            continue;
        }
        if (Extend::getItemKind(gain.itemId) == Extend::kEquipKind) {
            // Equipment does not stack: a count of 3 makes three pieces with a uid each, and three
            // entries in the change list.
            for (int64_t piece = 0; piece < gain.count; ++piece) {
                auto item = MakeItem(exchange.world, gain.itemId, 1);
                bag.EquipList[item->ItemUUID] = item;
                changes.push_back(Change(LogicSer::ChangeType::Add, *item, 1));
            }
            continue;
        }
        if (TeachesSkill(gain.itemId)) {
            // The row is there, because TeachesSkill has just found it.
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(gain.itemId);
            bool known = false;
            for (const auto& skill : player.SkillList) known = known || (skill && skill->SkillId == row->SkillId);
            // A skill the role already knows is neither added twice nor raised, yet the item still
            // appears in the change list. The item itself never enters the bag.
            if (!known) {
                auto skill = Shared<LogicSer::SkillInfo>::Make();
                skill->SkillId = row->SkillId;
                skill->Level = 1;
                player.SkillList.push_back(skill);
            }
            changes.push_back(Change(LogicSer::ChangeType::Add, *MakeItem(exchange.world, gain.itemId, 0), gain.count));
            continue;
        }
        Shared<LogicSer::Item> stack;
        for (const auto& [uid, item] : bag.Items) {
            if (item && item->ItemId == gain.itemId) {
                stack = item;
                break;
            }
        }
        if (!stack) {
            // Starts at zero so that new and existing stacks both take the addition below.
            stack = MakeItem(exchange.world, gain.itemId, 0);
            bag.Items[stack->ItemUUID] = stack;
        }
        stack->Count += gain.count;
        changes.push_back(Change(LogicSer::ChangeType::Add, *stack, gain.count));
    }
    for (const auto& cost : costs) {
        int64_t due = cost.count;
        // Used-up stacks are collected and erased after the loop, because erasing inside it would
        // invalidate the iterator.
        std::vector<int64_t> emptied;
        for (auto& [uid, item] : bag.Items) {
            if (!item || item->ItemId != cost.itemId || due == 0) continue;
            // A cost may span stacks: 50 due from stacks of 30 and 40 empties the first, leaves 20
            // in the second and reports two entries.
            const auto taken = std::min(due, item->Count);
            item->Count -= taken;
            due -= taken;
            changes.push_back(Change(LogicSer::ChangeType::Del, *item, taken));
            // The currencies keep their entries at zero; a used-up stack leaves the bag.
            if (item->Count == 0 && uid != kGold && uid != kDiamond) emptied.push_back(uid);
        }
        for (const auto uid : emptied) bag.Items.erase(uid);
    }
    for (const auto& [uid, count] : removals) {
        // A piece of equipment goes as a whole, whatever count was noted.
        if (const auto piece = bag.EquipList.find(uid); piece != bag.EquipList.end()) {
            changes.push_back(Change(LogicSer::ChangeType::Del, *piece->second, 1));
            bag.EquipList.erase(uid);
            continue;
        }
        if (const auto stack = bag.Items.find(uid); stack != bag.Items.end()) {
            auto item = stack->second;
            const auto taken = std::min(count, item->Count);
            item->Count -= taken;
            changes.push_back(Change(LogicSer::ChangeType::Del, *item, taken));
            if (item->Count == 0 && uid != kGold && uid != kDiamond) bag.Items.erase(uid);
        }
    }
    exchange.world.Changed();
    // Emptied so that a second Commit or Settle on this ledger does not apply the same entries
    // again.
    gains.clear();
    costs.clear();
    removals.clear();
    return changes;
}

void Ledger::RefreshAttributes(const std::vector<uint8_t>& before) {
    auto& player = *role.Player;
    // Without a table row for the role's kind the old attributes stay and nothing is sent.
    if (const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(role.Kind)) {
        player.RoleAttribute = RoleAttributes(player, *row);
        if (Proto::Marshal(*player.RoleAttribute) != before) PushAttributes(exchange, role, false);
    }
}

void PushAttributes(Exchange& exchange, RoleRecord& role, bool show) {
    LogicSer::AttributeNotify push;
    push.Total = Proto::CloneObject(*role.Player->RoleAttribute);
    push.Show = show;
    exchange.Push(LogicSer::MsgId::AttributeNotify, push);
}

}  // namespace sandbox
