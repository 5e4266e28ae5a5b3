/*
 * Builds a role's starting state from table rows and hands the results to the caller. NewPlayer
 * fills the bag through MakeItem and AddToBag, places the starting skills, and computes the
 * attributes last because they read the level set earlier. WelcomeMails turns reward rows into
 * letters, using the same "id#count" texts as the starting items. MakeItem and RoleAttributes also
 * serve the veteran's setup, which calls them again after changing the role.
 */
#include "world/new_role.h"

#include "tables/item_kind.h"
#include "world/attribute_bonus.h"
#include "world/item_reference.h"
#include "world/world.h"

namespace sandbox {
namespace {

constexpr int32_t kGold = 3000;
constexpr int32_t kDiamond = 3001;
constexpr int32_t kFirstMap = 1;
constexpr int32_t kBaseCritical = 50;       // 5 %
constexpr int32_t kBaseCriticalDmg = 1500;  // 150 %

// The server's type code of a goods kind, by which the bag sorts its tabs.
LogicSer::EquipType ServerType(int32_t goodsKind) {
    using Type = LogicSer::EquipType;
    // The kinds are the goods rows' ItemType values; one not listed here falls to ItemTypeRUBBISH
    // instead of failing.
    switch (goodsKind) {
        case 1: return Type::ItemTypeBOOK;
        case 3: return Type::ItemTypeSkillMaterial;
        case 5: return Type::ItemTypeDRUG;
        case 7: return Type::ItemTypeDanYaoMaterial;
        case 8: return Type::ItemTypeEquipMaterial;
        case 6: return Type::ItemTypeGoodCoin;
        default: return Type::ItemTypeRUBBISH;
    }
}

// Equipment is kept one entry per uid and is not stacked. Other goods join the entry with the same
// item id, in which case the new item's own uid is dropped and the held one stays.
void AddToBag(LogicSer::Package& bag, const Shared<LogicSer::Item>& item) {
    if (Extend::getItemKind(item->ItemId) == Extend::kEquipKind) {
        bag.EquipList[item->ItemUUID] = item;
        return;
    }
    for (auto& [uid, held] : bag.Items) {
        if (held && held->ItemId == item->ItemId) {
            held->Count += item->Count;
            return;
        }
    }
    bag.Items[item->ItemUUID] = item;
}

}  // namespace

// A currency's uid is its item id, so its key in the bag is known beforehand and no new uid is
// used up. An id without a table row still gives an item with its uid and count, but its type is
// left at the default.
Shared<LogicSer::Item> MakeItem(World& world, int32_t itemId, int64_t count) {
    auto item = Shared<LogicSer::Item>::Make();
    item->ItemId = itemId;
    item->Count = count;
    if (itemId == kGold || itemId == kDiamond) {
        item->ItemUUID = itemId;
        item->ItemType = LogicSer::EquipType::ItemTypeGoodCoin;
    } else if (Extend::getItemKind(itemId) == Extend::kEquipKind) {
        item->ItemUUID = world.NewItemUid();
        if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(itemId)) {
            item->ItemType = static_cast<LogicSer::EquipType>(row->EquipType);
            item->Rank = 1;
            item->Lv = 1;
        }
    } else {
        item->ItemUUID = world.NewItemUid();
        if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(itemId))
            item->ItemType = ServerType(row->ItemType);
    }
    return item;
}

// Sums into a fresh object on every call, so calling it again after a change of level or equipment
// doesn't count anything twice.
Shared<LogicSer::Attribute> RoleAttributes(const LogicSer::GamePlayer& player, const PlanTable::CreateRole& row) {
    auto total = Shared<LogicSer::Attribute>::Make();
    const int64_t level = player.Level;
    // These are assignments, so this block must come before everything that adds. Without a row
    // for the level the values keep their defaults and the growth below still applies.
    if (const auto* growth = extendOfConfig::GetConfigById<PlanTable::Level>(player.Level)) {
        total->Hp = growth->HP;
        total->Atk = growth->Atk;
        total->Magic = growth->Spell;
        total->Def = growth->Armor;
        total->MagicDef = growth->MagicDef;
        total->AntiAtkDodge = growth->AntiDodge;
        total->PerSecHp = growth->RecoveryHP;
    }
    // Growth counts the full level, not the levels gained: with a row.Hp of 20, level 1 adds 20
    // and level 10 adds 200 on top of the level row's HP.
    total->Hp += row.Hp * level;
    total->Atk += static_cast<int32_t>(row.Attack * level);
    total->Magic += static_cast<int32_t>(row.Magic * level);
    total->Def += static_cast<int32_t>(row.Def * level);
    total->MagicDef += static_cast<int32_t>(row.MagicDef * level);
    total->PerSecHp += static_cast<int32_t>(row.Recovery * level);
    total->Speed = row.Speed;  // the attack interval in milliseconds
    // Both critical values are set before the equipment loop, which adds to them; set afterwards,
    // they would wipe out what the pieces gave.
    total->Critical = kBaseCritical;
    total->CriticalDmg = kBaseCriticalDmg;
    for (const auto& piece : player.Equip) {
        // An empty slot, or a piece whose id has no equipment row, adds nothing.
        const auto* item = piece ? extendOfConfig::GetConfigById<PlanTable::Item>(piece->ItemId) : nullptr;
        if (!item) continue;
        total->Hp += item->Hp;
        total->Atk += item->Atk;
        total->Magic += item->Magic;
        total->Def += item->Def;
        total->MagicDef += item->MagicDef;
        total->DmgReturn += item->DmgReturn;
        total->PerSecHp += item->PerSecHp;
        total->DmgSplit += item->DmgSplit;
        total->Critical += item->Critical;
        total->CriticalDmg += item->CriticalDmg;
        total->AntiCritical += item->AntiCritical;
        total->AntiCriticalDmg += item->AntiCriticalDmg;
        total->SuckBlood += item->SuckBlood;
        total->AntiDebuff += item->antiDebuff;
        total->AntiDmgReturn += item->antiDmgReturn;
        total->AtkDodge += item->Dodge;
        total->AntiAtkDodge += item->AntiDodge;
        total->HpRate += item->HpRate;
    }
    // Comes last, so that it is handed the total with level, growth and equipment already in it.
    AddTrainingAndSkills(*total, player);
    return total;
}

// Starting equipment goes into the bag and is not worn, so the first attributes hold no equipment
// values.
Shared<LogicSer::GamePlayer> NewPlayer(World& world, const PlanTable::CreateRole& row, int64_t uid,
                                       std::string_view name, std::string_view serverName) {
    const auto& global = ConfigManager::GetGlobalData();
    auto player = Shared<LogicSer::GamePlayer>::Make();
    player->UUID = uid;
    player->Level = 1;
    player->Sex = row.Gender == 0 ? 0 : 1;
    player->HeadImg = Text(row.HeadImg);
    player->Name = Text(name);
    player->MapId = kFirstMap;
    player->SerName = Text(serverName);
    if (const auto* first = extendOfConfig::GetConfigById<PlanTable::Level>(1)) player->MaxExp = first->upNeed;
    auto bag = Shared<LogicSer::Package>::Make();
    bag->MaxSizeEquip = global.EquipPackageSize;
    bag->MaxSizeMaterial = global.MaterialPackageSize;
    bag->MaxSizeDrug = global.DrugPackageSize;
    // Both currencies are always in the bag, so that a gain or a cost finds their entries.
    bag->Items[kGold] = MakeItem(world, kGold, 0);
    bag->Items[kDiamond] = MakeItem(world, kDiamond, 0);
    for (const auto& text : row.Item) {
        // A text that is no reference is skipped. "3000#5000" makes a gold item of 5000, which
        // AddToBag merges into the zero entry made above, leaving one gold entry with 5000.
        if (const auto reference = ItemReference(text))
            AddToBag(*bag, MakeItem(world, reference->first, reference->second));
    }
    player->Package = bag;
    // Positions count up from 0 in the row's order, so three starting skills take 0, 1 and 2.
    int32_t position = 0;
    for (const int32_t skill : row.SkillInit) {
        auto info = Shared<LogicSer::SkillInfo>::Make();
        info->SkillId = skill;
        info->Level = 1;
        player->SkillList.push_back(info);
        auto placed = Shared<LogicSer::PosSkill>::Make();
        placed->SkillId = skill;
        placed->PosIndex = position++;
        player->PosSkill.push_back(placed);
    }
    // Made even though the role has no sect yet: MakeVeteran writes through this pointer without
    // checking it.
    player->RoleMenPaiData = Shared<LogicSer::MenPaiData>::Make();
    player->DanYao = Shared<LogicSer::SimpleItem>::Make();
    player->NowCreateDay = 1;
    player->RoleAttribute = RoleAttributes(*player, row);
    return player;
}

Serializer::List<Shared<LogicSer::Mail>> WelcomeMails(World& world, const LogicSer::GamePlayer&, bool everyStage) {
    Serializer::List<Shared<LogicSer::Mail>> mails;
    // Read once, so all letters of one call share the same sending time.
    const auto now = static_cast<int64_t>(world.Clock().WallSeconds());
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::NewRoleReward>()) {
        // Without everyStage, only rows whose Cross is 1 become letters.
        if (row->Cross != 1 && !everyStage) continue;
        auto mail = Shared<LogicSer::Mail>::Make();
        mail->MailId = world.NewMailId();
        mail->Title = Text(row->Title);
        mail->Msg = Text(row->Content);
        mail->SendTime = now;
        // The row gives days: 7 ends 604800 seconds after sending, while a negative value is
        // stored as 0. Widening before the multiplication matters, as 24856 days in seconds no
        // longer fit 32 bits.
        mail->EndTime = row->EndTime < 0 ? 0 : now + int64_t{row->EndTime} * 86400;
        for (const auto& text : row->ItemList) {
            // Attachments are plain id and count pairs, with no item uid drawn for them here. A
            // text that doesn't parse loses only that attachment; the letter is still sent.
            if (const auto reference = ItemReference(text)) {
                auto item = Shared<LogicSer::SimpleItem>::Make();
                item->ItemId = reference->first;
                item->Count = reference->second;
                mail->ItemList.push_back(item);
            }
        }
        mails.push_back(mail);
    }
    return mails;
}

}  // namespace sandbox
