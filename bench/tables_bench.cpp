// The design tables: building all 37 (target under 5 ms) and a lookup by id (target under 30 ns, no allocation).
#include <benchmark/benchmark.h>

#include <vector>

#include "allocations.h"
#include "tables/tables.h"

namespace {

void TablesBuildAll_under_5ms(benchmark::State& state) {
    for (auto _ : state) {
        auto tables = ConfigData::BuildAnew();
        benchmark::DoNotOptimize(tables);
    }
}
BENCHMARK(TablesBuildAll_under_5ms)->Unit(benchmark::kMillisecond);

template <class T>
void Lookup(benchmark::State& state, std::vector<int32_t> ids) {
    extendOfConfig::GetConfigById<T>(ids.front());  // the first lookup builds everything
    std::size_t i = 0;
    const uint64_t before = bench::Allocations();
    for (auto _ : state) {
        benchmark::DoNotOptimize(extendOfConfig::GetConfigById<T>(ids[i]));
        i = i + 1 == ids.size() ? 0 : i + 1;
    }
    const uint64_t allocated = bench::Allocations() - before;
    state.counters["allocations"] = static_cast<double>(allocated);
    if (allocated != 0) state.SkipWithError("a lookup allocated");
}

// Goods ids spread over 1001 to 9999, some of them absent.
void TablesLookupById_under_30ns(benchmark::State& state) {
    Lookup<PlanTable::Stuff>(state, {9993, 1001, 6499, 4011, 6010, 5025, 2001, 3001, 6437, 100001});
}
BENCHMARK(TablesLookupById_under_30ns);

// Rank rewards keep their -1 row last and look it up like any other id.
void TablesLookupRankById_under_30ns(benchmark::State& state) {
    Lookup<PlanTable::WorldBossDamgeRank>(state, {1, -1, 20, 0, 7});
}
BENCHMARK(TablesLookupRankById_under_30ns);

}  // namespace
