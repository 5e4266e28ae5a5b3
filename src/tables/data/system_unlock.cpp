// The stage whose pass opens each game system; the ids are the system types. Every text reads "通关主线第", the stage
// in Chinese numerals, "关【", the stage's name without its trailing space, "】后解锁".
#include <string>
#include <string_view>

#include "tables/config_data.h"
#include "tables/data/world_names.h"

namespace {

std::string ChineseNumeral(int n) {
    static constexpr std::string_view kDigits[10] = {"", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
    if (n < 10) return std::string(kDigits[n]);
    return (n >= 20 ? std::string(kDigits[n / 10]) : std::string()) + "十" + std::string(kDigits[n % 10]);
}

std::string UnlockDesc(int stage) {
    std::string_view name = PlanTable::Lore::StageName(stage);
    constexpr std::string_view kIdeographicSpace = "\u3000";
    while (name.ends_with(kIdeographicSpace)) name.remove_suffix(kIdeographicSpace.size());
    while (name.ends_with(' ')) name.remove_suffix(1);
    return "通关主线第" + ChineseNumeral(stage) + "关【" + std::string(name) + "】后解锁";
}

}  // namespace

void ConfigData::SystemUnlock() {
    auto& table = NewTable<PlanTable::SystemUnlock>(10);
    // ShiMen, CangeBaoGe, ShiJieFaYan, ZhenBaoGe, JuYiGe, YanWuChange, FastBattle, LianDan, Tower, WorldBoss.
    static constexpr int32_t kOpenCross[10] = {3, 4, 5, 6, 7, 9, 10, 12, 15, 18};
    for (int32_t id = 1; id <= 10; ++id) {
        const int32_t stage = kOpenCross[id - 1];
        table.Add({{id}, stage, UnlockDesc(stage)});
    }
}
