/*
 * Names a page type by using its value as an index into a fixed table.
 */
#include "ui/page_type.h"

#include <string>

namespace {
// Only position ties a name to its type, so the order must follow the enumeration: 5 gives
// "Setting".
constexpr std::array<std::string_view, kPageTypeCount> kNames = {
    "Tower",      "InstanceBattle", "TowerBattle", "MasterHome",    "MasterHomeBattle", "Setting",    "GoodsInfo",
    "SkillPage",  "CountSelect",    "DrugPage",    "GetWelfare",    "Donate",           "ZHUJIANTAI", "GMPage",
    "ShopPage",   "ZhenBaoGe",      "WorldBoss",   "AwardListPage", "MailBoxPage",      "MailPage",   "RankPage",
    "SignInPage", "CangBaoGe",      "YanWuChange", "MenPaiOption"};
}

std::string_view PageTypeName(PageType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value becomes a huge index and, like 25, gives "Unknown".
    return index < kNames.size() ? kNames[index] : std::string_view("Unknown");
}
