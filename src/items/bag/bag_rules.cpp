/*
 * Answers the bag pages' questions from the records and texts passed in, keeping no state between
 * calls. TabItems and TabCells belong together: one gives a tab's entries, the other the number of
 * cells to draw them in.
 */
#include "items/bag/bag_rules.h"

#include <fmt/format.h>

#include "items/rules/attribute_math.h"
#include "items/rules/battle_power.h"
#include "items/rules/equip_attribute.h"

namespace bag {

namespace {

using Type = LogicSer::EquipType;

// Equipment is refused here because its pieces lie in a map of their own, EquipList, which
// TabItems reads directly without asking for their type.
bool Lists(PackageType tab, Type type) {
    switch (tab) {
        case PackageType::Drug: return type == Type::ItemTypeDRUG;
        case PackageType::Material:
            return type == Type::ItemTypeSkillMaterial || type == Type::ItemTypeEquipMaterial ||
                   type == Type::ItemTypeDanYaoMaterial;
        case PackageType::Other: return type == Type::ItemTypeRUBBISH;
        case PackageType::Equipment: return false;
    }
    return false;
}

}  // namespace

std::optional<PackageType> PackageTypeNamed(std::string_view name) {
    if (name == "Equipment") return PackageType::Equipment;
    if (name == "Drug") return PackageType::Drug;
    if (name == "Material") return PackageType::Material;
    if (name == "Other") return PackageType::Other;
    return std::nullopt;
}

// Null entries are skipped, so callers can use each listed record without a check. The list may be
// shorter than the map it came from.
std::vector<Shared<LogicSer::Item>> TabItems(const LogicSer::Package& bag, PackageType tab) {
    std::vector<Shared<LogicSer::Item>> listed;
    if (tab == PackageType::Equipment) {
        listed.reserve(bag.EquipList.size());
        for (const auto& [uid, piece] : bag.EquipList)
            if (piece) listed.push_back(piece);
        return listed;
    }
    for (const auto& [uid, item] : bag.Items)
        if (item && Lists(tab, item->ItemType)) listed.push_back(item);
    return listed;
}

// The sizes come from the bag's record, except for Other, which has a fixed count. A value outside
// the enum gives 0 cells.
int32_t TabCells(const LogicSer::Package& bag, PackageType tab) {
    switch (tab) {
        case PackageType::Equipment: return bag.MaxSizeEquip;
        case PackageType::Drug: return bag.MaxSizeDrug;
        case PackageType::Material: return bag.MaxSizeMaterial;
        case PackageType::Other: return kOtherCells;
    }
    return 0;
}

std::string SpaceText(size_t stored, uint32_t cells) { return fmt::format("空间: {:02}/{:02}", stored, cells); }

// Reads up to three numbers parted by '#': "5#100#10" gives item 5, amount 100 and 10 cells.
// "5#100" leaves the cells at 0, and whatever follows a third '#' is ignored.
ExtendNeed ReadExtendNeed(std::string_view text) {
    int32_t parts[3] = {};
    for (int32_t& part : parts) {
        const auto hash = text.find('#');
        part = Extend::ParseDecimalOrZero(text.substr(0, hash));
        // The last part has been read; without this stop, npos + 1 would wrap to 0 and the same
        // part would be read again.
        if (hash == std::string_view::npos) break;
        text.remove_prefix(hash + 1);
    }
    return {parts[0], parts[1], parts[2]};
}

const char* SlotOf(LogicSer::EquipType type) {
    switch (type) {
        case Type::ItemTypeCLOTH: return "slot12";
        case Type::ItemTypeHET: return "slot21";
        case Type::ItemTypeHAND: return "slot13";
        case Type::ItemTypeWEAPON: return "slot11";
        case Type::ItemTypeNECKLACE: return "slot22";
        case Type::ItemTypeRING: return "slot14";
        case Type::ItemTypeBELT: return "slot23";
        case Type::ItemTypeSHOES: return "slot15";
        case Type::ItemTypeJEWEL: return "slot24";
        case Type::ItemTypeSHIELD: return "slot25";
        default: return nullptr;
    }
}

// Each piece's attributes are totalled and turned into one power figure, in the same way for both
// so that they compare. Against a worn 1200, a piece of 1250 points up and one of 1100 down; equal
// power shows no arrow.
PowerArrow ArrowFor(const LogicSer::Item& piece, const LogicSer::Item* worn) {
    if (!worn) return PowerArrow::Up;
    const int64_t held = Extend::GetRoleBattleCnt(Extend::GetTotalAttribute(*worn), true);
    const int64_t offered = Extend::GetRoleBattleCnt(Extend::GetTotalAttribute(piece), true);
    if (offered > held) return PowerArrow::Up;
    if (offered < held) return PowerArrow::Down;
    return PowerArrow::None;
}

}  // namespace bag
