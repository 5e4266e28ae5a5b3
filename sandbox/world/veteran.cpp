#include "world/veteran.h"

#include <algorithm>
#include <map>

#include "tables/item_kind.h"
#include "tables/tables.h"
#include "world/new_role.h"
#include "world/world.h"

namespace sandbox {
namespace {

constexpr int64_t kGold = 2000000;
constexpr int64_t kDiamonds = 50000;
constexpr int32_t kWornRank = 4;
constexpr int32_t kWornStrength = 8;
constexpr int32_t kSpareGear = 16;
constexpr std::size_t kLearntSkills = 18;
constexpr std::size_t kSkillPositions = 6;
constexpr int32_t kMonthCardSeconds = 30 * 86400;

void Give(World& world, LogicSer::Package& bag, int32_t itemId, int64_t count) {
    for (auto& [uid, item] : bag.Items) {
        if (item && item->ItemId == itemId) {
            item->Count += count;
            return;
        }
    }
    auto item = MakeItem(world, itemId, count);
    bag.Items[item->ItemUUID] = item;
}

// A piece of equipment of the given rank and strength, with as many affixes of its slot as its rank allows.
Shared<LogicSer::Item> Piece(World& world, const PlanTable::Item& row, int32_t rank, int32_t strength,
                             const std::vector<const PlanTable::EquipAttributeKind*>& affixes) {
    auto item = MakeItem(world, row.Id, 1);
    item->Rank = rank;
    item->Lv = std::max(1, row.DropGroup * 10);
    item->StrengthLevel = strength;
    std::vector<int32_t> fitting;
    for (const auto* affix : affixes) {
        if (affix->EquipType == 0 || affix->EquipType == row.EquipType) fitting.push_back(affix->Id);
    }
    for (int32_t k = 0; k < rank && !fitting.empty(); ++k)
        item->Kinds.push_back(
            fitting[static_cast<std::size_t>(world.Draws().Range(0, static_cast<int32_t>(fitting.size())))]);
    return item;
}

}  // namespace

void MakeVeteran(World& world, AccountRecord& account, RoleRecord& role) {
    auto& player = *role.Player;
    auto& bag = *player.Package;
    auto& draws = world.Draws();

    // Level and main-line progress: past the stage that opens the last system.
    player.Level = kVeteranLevel;
    if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Level>(kVeteranLevel)) {
        player.MaxExp = row->upNeed;
        player.CurExp = row->upNeed / 3;
    }
    int32_t lastGate = 0;
    for (const auto* gate : ConfigManager::GetConfigList<PlanTable::SystemUnlock>())
        lastGate = std::max(lastGate, gate->OpenCross);
    const int32_t passed = std::max(kVeteranStagesPassed, lastGate);
    for (int32_t stage = 1; stage <= passed; ++stage) {
        player.PassMap[stage] = true;
        player.BossRoundCostTimeMap[stage] = 30000 + draws.Range(0, 60000);
    }
    player.MapId = extendOfConfig::GetConfigById<PlanTable::GameMap>(passed + 1) ? passed + 1 : passed;
    player.EndlessTower = 12;
    player.NowCreateDay = 8;
    player.SignDay = 6;
    player.TakedSevenDayReward = {1, 2, 3};
    player.MonthCardSecLeft = kMonthCardSeconds;
    player.DanLuLevel = 3;

    // Gear: the best piece of every slot worn, of its best tier the one that returns the most of the blows taken, and
    // spares of every quality in the bag.
    const auto affixes = ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>();
    std::map<int32_t, const PlanTable::Item*> best;
    std::vector<const PlanTable::Item*> pieces;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>()) {
        if (row->ItemType != 2 || row->EquipType <= 0) continue;
        pieces.push_back(row);
        auto& slot = best[row->EquipType];
        if (!slot || row->DropGroup > slot->DropGroup ||
            (row->DropGroup == slot->DropGroup && row->DmgReturn > slot->DmgReturn))
            slot = row;
    }
    for (const auto& [slot, row] : best) {
        if (slot == static_cast<int32_t>(LogicSer::EquipType::ItemTypeFashion)) continue;
        player.Equip.push_back(Piece(world, *row, kWornRank, kWornStrength, affixes));
    }
    for (int32_t k = 0; k < kSpareGear && !pieces.empty(); ++k) {
        const auto* row = pieces[static_cast<std::size_t>(draws.Range(0, static_cast<int32_t>(pieces.size())))];
        auto piece = Piece(world, *row, 1 + k % 4, k % 3 == 0 ? draws.Range(1, 6) : 0, affixes);
        bag.EquipList[piece->ItemUUID] = piece;
    }

    // Goods of every kind the pages use, and money.
    Give(world, bag, 3000, kGold);
    Give(world, bag, 3001, kDiamonds);
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>()) {
        switch (row->ItemType) {
            case 3: Give(world, bag, row->Id, draws.Range(20, 200)); break;  // insight points
            case 5: Give(world, bag, row->Id, draws.Range(3, 20)); break;    // pills
            case 7: Give(world, bag, row->Id, draws.Range(10, 99)); break;   // materials
            case 8: Give(world, bag, row->Id, draws.Range(20, 99)); break;   // workshop stones
            default: break;
        }
    }

    // Skills: the starting ones and more, at higher levels, six of them placed.
    std::vector<int32_t> known;
    for (const auto& skill : player.SkillList) known.push_back(skill->SkillId);
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Skill>()) {
        if (known.size() >= kLearntSkills) break;
        if (row->ItemID != 0 && std::find(known.begin(), known.end(), row->Id) == known.end()) known.push_back(row->Id);
    }
    player.SkillList.clear();
    player.PosSkill.clear();
    for (const int32_t skillId : known) {
        auto skill = Shared<LogicSer::SkillInfo>::Make();
        skill->SkillId = skillId;
        skill->Level = draws.Range(3, 10);
        player.SkillList.push_back(skill);
        if (player.PosSkill.size() < kSkillPositions) {
            auto placed = Shared<LogicSer::PosSkill>::Make();
            placed->SkillId = skillId;
            placed->PosIndex = static_cast<int32_t>(player.PosSkill.size());
            player.PosSkill.push_back(placed);
        }
    }

    // Training at work on every kind.
    for (int32_t kind = 1; kind <= 5; ++kind) {
        auto data = Shared<LogicSer::LianGongData>::Make();
        data->Tp = static_cast<LogicSer::LianGongType>(kind);
        data->Level = draws.Range(3, 9);
        // Part of the way to the next level, which the practice table says how far it is.
        const auto* next = extendOfConfig::GetConfigById<PlanTable::Practice>(data->Level + 1);
        data->Exp = draws.Range(0, next ? next->Exp : 1);
        player.LianGongDataList.push_back(data);
    }

    // An elder of the first sect.
    if (const auto* sect = extendOfConfig::GetConfigById<PlanTable::MenPai>(1)) {
        player.RoleMenPaiData->MenPai = sect->Id;
        player.RoleMenPaiData->MenPaiName = Text(sect->Name);
        player.RoleMenPaiData->MenPaiLv = LogicSer::MenPaiPersonType::GuilderZhangLao;
        player.RoleMenPaiData->LeftBuildTime = 3;
        player.RoleMenPaiData->LeftReplaceBattleTimes = 3;
    }

    // Every letter of the welcome rows, the later ones with their attachments still to take.
    role.Mails = WelcomeMails(world, player, true);

    // Spare goods and pieces in the storage that the account's roles share.
    for (int32_t k = 0; k < 4 && !pieces.empty(); ++k) {
        const auto* row = pieces[static_cast<std::size_t>(draws.Range(0, static_cast<int32_t>(pieces.size())))];
        account.Storage.push_back(Piece(world, *row, 2, 0, affixes));
    }
    account.Storage.push_back(MakeItem(world, 9998, 30));

    if (const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(role.Kind))
        player.RoleAttribute = RoleAttributes(player, *row);
}

}  // namespace sandbox
