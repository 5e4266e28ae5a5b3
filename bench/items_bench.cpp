// The item rules the bag runs on every redraw: sorting a full bag of affixed equipment (target under 2 ms for 400
// pieces) and the combat power of one piece's whole attribute set (target under 2 µs).
#include <benchmark/benchmark.h>

#include <vector>

#include "items/rules/battle_power.h"
#include "items/rules/equip_attribute.h"
#include "items/rules/item_order.h"
#include "tables/tables.h"

namespace {

// Pieces of every equipment row in turn, at mixed qualities, levels and strengthening, each with three affixes.
std::vector<Shared<LogicSer::Item>> FullBag(std::size_t count) {
    const auto rows = ConfigManager::GetConfigList<PlanTable::Item>();
    const auto affixes = ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>();
    std::vector<Shared<LogicSer::Item>> bag;
    for (std::size_t i = 0; i < count; ++i) {
        auto item = Shared<LogicSer::Item>::Make();
        item->ItemUUID = static_cast<int64_t>(i + 1);
        item->ItemId = rows[i % rows.size()]->Id;
        item->ItemType = static_cast<LogicSer::EquipType>(1 + i % 10);
        item->Rank = static_cast<int32_t>(i % 5);
        item->Lv = static_cast<int32_t>(i % 60);
        item->StrengthLevel = static_cast<int32_t>(i % 21);
        for (std::size_t k = 0; k < 3; ++k) item->Kinds.push_back(affixes[(i * 7 + k * 31) % affixes.size()]->Id);
        bag.push_back(item);
    }
    return bag;
}

void ItemsSortFullBag_under_2ms(benchmark::State& state) {
    const auto bag = FullBag(400);
    for (auto _ : state) {
        auto sorted = Extend::SortItem(bag, true);
        benchmark::DoNotOptimize(sorted);
    }
}
BENCHMARK(ItemsSortFullBag_under_2ms)->Unit(benchmark::kMicrosecond);

void ItemsPieceCombatPower_under_2us(benchmark::State& state) {
    const auto bag = FullBag(64);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Extend::GetRoleBattleCnt(Extend::GetTotalAttribute(*bag[i]), true));
        i = (i + 1) % bag.size();
    }
}
BENCHMARK(ItemsPieceCombatPower_under_2us);

}  // namespace
