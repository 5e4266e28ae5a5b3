// The bag's arithmetic and choices, apart from any scene: what each tab lists and how many cells it shows, the
// storage's space text and price, where a worn piece sits on the character sheet, and which way a bag piece's power
// arrow points against the worn one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/account_records.h"

// The bag's tabs.
enum class PackageType { Equipment = 0, Drug = 1, Material = 2, Other = 3 };

namespace bag {

// The bag's and the storage's row width, and the character sheet's bag grid.
inline constexpr int32_t kBagColumns = 7;
inline constexpr int32_t kEquipColumns = 8;
// Every cell's widget is this wide and high.
inline constexpr int32_t kCellSize = 85;
// The Other tab always shows this many cells.
inline constexpr int32_t kOtherCells = 50;

// The tab of a toggle's name ("Equipment", "Drug", "Material", "Other"); none for any other name.
std::optional<PackageType> PackageTypeNamed(std::string_view name);

// The entries a tab lists, in the order the bag's maps hold them (the bag is not sorted), and its cells. Skill books
// appear in no tab.
std::vector<Shared<LogicSer::Item>> TabItems(const LogicSer::Package& bag, PackageType tab);
int32_t TabCells(const LogicSer::Package& bag, PackageType tab);

// "空间: 05/20": the stored entries and the storage's cells, each at least two digits.
std::string SpaceText(size_t stored, uint32_t cells);

// The storage's price: the item paid, how much of it, and the cells it buys. A part that does not read is 0.
struct ExtendNeed {
    int32_t itemId = 0;
    int32_t amount = 0;
    int32_t cells = 0;
};
ExtendNeed ReadExtendNeed(std::string_view text);

// The node under "equipSlot" that shows a worn piece of that type; none for the types without a slot.
const char* SlotOf(LogicSer::EquipType type);
// The slot nodes in the order the sheet clears them.
inline constexpr const char* kSlotOrder[] = {"slot12", "slot11", "slot21", "slot13", "slot14",
                                             "slot22", "slot23", "slot15", "slot24", "slot25"};

// A bag piece's power against the worn piece of its type, both in the equipment form: up with nothing worn.
enum class PowerArrow { Up, Down, None };
PowerArrow ArrowFor(const LogicSer::Item& piece, const LogicSer::Item* worn);

}  // namespace bag
