// The item widget as the bag uses it: redrawing a page of 100 widgets with items of every kind (target under 3 ms,
// a tenth of a frame), and the first icon of a run, which opens the icon atlas (target under 150 ms, paid once
// under the loading bar).
#include <benchmark/benchmark.h>

#include <vector>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "item_screen.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "tables/tables.h"

namespace {

// Every equipment and goods row in turn, at every quality.
std::vector<Shared<LogicSer::Item>> Items(std::size_t count) {
    std::vector<int32_t> ids;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>()) ids.push_back(row->Id);
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>()) ids.push_back(row->Id);
    std::vector<Shared<LogicSer::Item>> items;
    for (std::size_t i = 0; i < count; ++i) {
        auto item = Shared<LogicSer::Item>::Make();
        item->ItemId = ids[(i * 37) % ids.size()];
        item->Rank = static_cast<int32_t>(i % 5);
        item->Lv = static_cast<int32_t>(i % 40);
        item->StrengthLevel = static_cast<int32_t>(i % 7);
        item->Count = static_cast<int64_t>(i * 997);
        items.push_back(item);
    }
    return items;
}

void ItemViewsRedrawBagPage_under_3ms(benchmark::State& state) {
    ItemScreen screen;
    const auto items = Items(100);
    std::vector<ItemSlot*> slots;
    for (std::size_t i = 0; i < items.size(); ++i) {
        engine::Node* cell = engine::Node::Create("cell", &screen.engine->GetScene().Root());
        cell->sizeDelta = {85, 85};
        slots.push_back(items::SlotIn(*cell));
    }
    std::size_t shift = 0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i]->Show(items[(i + shift) % items.size()]);
        ++shift;
    }
}
BENCHMARK(ItemViewsRedrawBagPage_under_3ms)->Unit(benchmark::kMicrosecond);

void ItemViewsFirstIcon_under_150ms(benchmark::State& state) {
    ItemScreen screen;
    for (auto _ : state) {
        HotfixHost::ResourcesLoader::ClearCache();
        benchmark::DoNotOptimize(HotfixHost::LoadExtend::LoadItemEquipImage(100047));
    }
}
BENCHMARK(ItemViewsFirstIcon_under_150ms)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
