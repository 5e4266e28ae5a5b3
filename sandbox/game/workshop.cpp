// The equipment workshop: strengthening, decomposing, re-rolling affixes and re-rolling quality. The client patches
// the piece itself from the answers to strengthening, re-rolling and the quality re-roll, so those push only what
// they cost; a decompose pushes the pieces it removes and the materials it yields.
#include <algorithm>
#include <charconv>
#include <set>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "tables/item_kind.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

// The quality stone the quality re-roll spends.
constexpr int32_t kQualityStone = 9995;
constexpr int32_t kChanceBase = 10000;

// An item reference "id#count"; a text that does not read yields nothing.
Price ParseReference(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) return {};
    Price price;
    std::from_chars(text.data(), text.data() + hash, price.itemId);
    std::from_chars(text.data() + hash + 1, text.data() + text.size(), price.count);
    return price;
}

// A piece the role holds, worn or in the bag; refused otherwise.
Shared<LogicSer::Item> HeldPiece(const RoleRecord& role, int64_t uid) {
    const auto& player = *role.Player;
    if (player.Package) {
        if (const auto at = player.Package->EquipList.find(uid); at != player.Package->EquipList.end() && at->second)
            return at->second;
    }
    for (const auto& piece : player.Equip)
        if (piece && piece->ItemUUID == uid) return piece;
    throw Refusal(Fault::BadRequest, "装备不存在");
}

// The affix tier of a piece's level: 10 to 60.
int32_t AffixTier(int32_t level) { return std::clamp((level + 9) / 10 * 10, 10, 60); }

// Draws count affixes of the piece's slot and tier by their weights, one a family.
Serializer::List<int32_t> DrawAffixes(World& world, const LogicSer::Item& piece, size_t count) {
    std::vector<const PlanTable::EquipAttributeKind*> pool;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>())
        if (row->EquipType == static_cast<int32_t>(piece.ItemType) && row->Itemlevel == AffixTier(piece.Lv))
            pool.push_back(row);
    Serializer::List<int32_t> kinds;
    while (kinds.size() < count && !pool.empty()) {
        int64_t total = 0;
        for (const auto* row : pool) total += std::max(row->Weight, 1);
        int64_t draw = world.Draws().Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
        auto chosen = pool.begin();
        for (; chosen + 1 != pool.end(); ++chosen) {
            draw -= std::max((*chosen)->Weight, 1);
            if (draw < 0) break;
        }
        const int32_t family = (*chosen)->BigKind;
        kinds.push_back((*chosen)->Id);
        std::erase_if(pool, [family](const auto* row) { return row->BigKind == family; });
    }
    return kinds;
}

// A quality drawn from the global table's quality chances (2 to 4, out of ten thousand).
int32_t DrawQuality(World& world) {
    const auto& global = ConfigManager::GetGlobalData();
    int32_t draw = world.Draws().Range(0, kChanceBase);
    int32_t last = 2;
    for (const auto& [quality, chance] : global.QualityProbability) {
        last = quality;
        draw -= chance;
        if (draw < 0) return quality;
    }
    return last;
}

void Strengthen(Exchange& exchange, const LogicSer::ReqStrengthEquip& request) {
    auto& role = InGame(exchange);
    auto piece = HeldPiece(role, request.EquipUid);
    const auto* step = extendOfConfig::GetConfigById<PlanTable::EquipStrength>(piece->StrengthLevel + 1);
    if (!step) throw Refusal(Fault::BadRequest, "已强化至最高等级");
    Ledger ledger(exchange, role);
    ledger.Cost({step->Need, 1});
    if (exchange.world.Draws().Range(0, kChanceBase) < step->Probability) {
        ++piece->StrengthLevel;
    } else if (piece->StrengthLevel > 0 && exchange.world.Draws().Range(0, 100) < step->Damage) {
        --piece->StrengthLevel;
    }
    ledger.Commit();
    LogicSer::ResStrengthEquip answer;
    answer.CurStrengthLevel = piece->StrengthLevel;
    exchange.Reply(answer);
}

// The yield of a decomposed piece: the item table's list of its quality, then what its strengthening returns.
std::vector<Price> DecomposeYield(const LogicSer::Item& piece) {
    std::vector<Price> yield;
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(piece.ItemId);
    if (!row) return yield;
    const std::vector<std::string>* list = &row->Decompose;
    if (piece.Rank == 2) list = &row->Decompose1;
    if (piece.Rank == 3) list = &row->Decompose2;
    if (piece.Rank == 0 || piece.Rank >= 4) list = &row->Decompose3;
    auto add = [&yield](std::string_view reference) {
        const auto price = ParseReference(reference);
        // A reference to an id the goods tables do not hold yields nothing.
        if (price.count <= 0) return;
        if (price.itemId != kGold && !extendOfConfig::GetConfigById<PlanTable::Stuff>(price.itemId)) return;
        yield.push_back(price);
    };
    for (const auto& reference : *list) add(reference);
    if (const auto* strength = extendOfConfig::GetConfigById<PlanTable::EquipStrength>(piece.StrengthLevel))
        for (const auto& reference : strength->Disassembly) add(reference);
    return yield;
}

void TakePart(Exchange& exchange, const LogicSer::ReqTakePartEquip& request) {
    auto& role = InGame(exchange);
    auto& bag = *role.Player->Package;
    Ledger ledger(exchange, role);
    // The automatic decompose may name a piece twice, or one an earlier request already took: those are passed
    // over. The tab names what the player sees, so there a piece not in the bag refuses the whole request.
    std::set<int64_t> taken;
    for (const int64_t uid : request.ItemUid) {
        const auto at = bag.EquipList.find(uid);
        if (at == bag.EquipList.end() || !at->second || taken.contains(uid)) {
            if (request.IsAuto) continue;
            throw Refusal(Fault::BadRequest, "装备不存在");
        }
        taken.insert(uid);
        for (const auto& price : DecomposeYield(*at->second)) ledger.Gain(price.itemId, price.count);
        ledger.Remove(uid, 1);
    }
    ledger.Commit();
    exchange.Reply(LogicSer::ResTakePartEquip{});
}

void Refine(Exchange& exchange, const LogicSer::ReqEquipRefine& request) {
    auto& role = InGame(exchange);
    auto piece = HeldPiece(role, request.ItemUid);
    if (piece->Kinds.empty()) throw Refusal(Fault::BadRequest, "选中装备无需洗练");
    const auto& global = ConfigManager::GetGlobalData();
    Ledger ledger(exchange, role);
    ledger.Cost({global.EquipWashNeed, 1});
    ledger.Cost({kGold, int64_t{global.Based} * piece->Rank * piece->Lv / 2});
    piece->Kinds = DrawAffixes(exchange.world, *piece, piece->Kinds.size());
    ledger.Commit();
    LogicSer::ResEquipRefine answer;
    answer.ItemUid = piece->ItemUUID;
    answer.ItemKinds = piece->Kinds;
    exchange.Reply(answer);
}

void RankUp(Exchange& exchange, const LogicSer::ReqRankUpEquip& request) {
    auto& role = InGame(exchange);
    auto piece = HeldPiece(role, request.ItemUid);
    if (piece->Rank < 1 || piece->Rank > 3) throw Refusal(Fault::BadRequest, "该装备品级无法提升");
    Ledger ledger(exchange, role);
    ledger.Cost({kQualityStone, 1});
    piece->Rank = DrawQuality(exchange.world);
    // A piece carries one affix for each quality above the lowest.
    piece->Kinds = DrawAffixes(exchange.world, *piece, static_cast<size_t>(piece->Rank - 1));
    ledger.Commit();
    LogicSer::ResRankUpEquip answer;
    answer.ItemUid = piece->ItemUUID;
    answer.Rank = piece->Rank;
    answer.Kinds = piece->Kinds;
    exchange.Reply(answer);
}

const Feature workshop([](HandlerTable& table) {
    table.On<LogicSer::ReqStrengthEquip>(Id::StrengthEquip, Strengthen);
    table.On<LogicSer::ReqTakePartEquip>(Id::TakePartEquip, TakePart);
    table.On<LogicSer::ReqEquipRefine>(Id::EquipRefine, Refine);
    table.On<LogicSer::ReqRankUpEquip>(Id::RankUpEquip, RankUp);
});

}  // namespace
}  // namespace sandbox
