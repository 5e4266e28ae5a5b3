/*
 * Maps star and rank numbers to colours, names and sprite names, and builds the affix prefix of an
 * equipment name from table rows. Numbers outside the known range get a clamped entry, an empty
 * text or the rank 0 frame instead of an out-of-range read.
 */
#include "items/rules/item_quality.h"

#include <algorithm>
#include <map>

#include "tables/tables.h"
#include "toolkit/number_format.h"

namespace Extend {

namespace {

std::size_t StarIndex(int32_t star) { return static_cast<std::size_t>(std::clamp(star, 0, 5)); }

struct RankName {
    std::string_view name;
    std::string_view color;
};
// Indexed by Rank, so the order is fixed; GetEquipRankName takes its upper limit from the size.
constexpr std::array<RankName, 5> kRankNames = {{
    {"无双", "#dcbd00"},
    {"凡品", "#4B3F3F"},
    {"上品", "green"},
    {"精品", "blue"},
    {"极品", "red"},
}};

}  // namespace

engine::Color StarColor(int32_t star) { return RankColor[StarIndex(star)]; }
std::string_view StarColorText(int32_t star) { return RankColorText[StarIndex(star)]; }

std::string GetEquipRankName(const LogicSer::Item& item) {
    if (item.Rank < 0 || item.Rank >= static_cast<int32_t>(kRankNames.size())) return {};
    const auto& rank = kRankNames[static_cast<std::size_t>(item.Rank)];
    return UtilsExtend::ColorText(rank.name, rank.color);
}

std::string GetEquipKindName(const LogicSer::Item& item) {
    if (item.ItemId < 100000 || item.ItemId > 999999 || item.Kinds.empty()) return {};
    std::map<int32_t, const PlanTable::EquipAttributeKind*> strongest;  // by BigKind, ascending
    for (const int32_t kind : item.Kinds) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::EquipAttributeKind>(kind);
        if (!row) continue;
        auto& kept = strongest[row->BigKind];
        // A group seen for the first time holds null from operator[]. Of rows 301 and 304 in one
        // group, 304 stays whichever comes first.
        if (!kept || row->Id > kept->Id) kept = row;
    }
    std::string prefix;
    for (const auto& [group, row] : strongest) prefix += row->AttributeName;
    return prefix + "之";
}

std::string getRankImgName(int32_t rank) { return "2 (" + std::to_string(rank >= 1 && rank <= 4 ? rank : 0) + ")"; }

}  // namespace Extend
