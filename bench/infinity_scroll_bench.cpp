// The virtualised list: scrolling a list of 100,000 rows, one row per scroll event, costs at most 1.2 times a list of
// 100 rows, with the same number of row nodes.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/controls/scroll_view.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/offscreen_surface.h"
#include "toolkit/infinity_scroll_view.h"

namespace {

using namespace engine;

struct ListScreen {
    platform::ManualClock clock;
    OffscreenSurface surface;
    PackageAssetSource packages;
    std::unique_ptr<Engine> engine;
    InfinityScrollView* list = nullptr;
    Node* content = nullptr;
    int64_t fills = 0;

    explicit ListScreen(int rows) {
        packages.AddFolder(DORVAN_SHIPPED_PACKAGES);
        EngineOptions options;
        options.audio = false;
        engine = std::make_unique<Engine>(surface, packages, clock, options);
        Node* view = Node::Create("list", &engine->GetScene().Root());
        view->sizeDelta = {400, 600};
        auto* scroll = view->AddComponent<ScrollView>();
        content = Node::Create("content", view);
        content->anchorMin = {0, 1};
        content->anchorMax = {1, 1};
        content->pivot = {0.5f, 1};
        content->sizeDelta = {0, 0};
        scroll->content = content;
        Node* row = Node::Create("row", content);
        row->anchorMin = row->anchorMax = {0.5f, 1};
        row->sizeDelta = {400, 100};
        row->SetActive(false);
        list = view->AddComponent<InfinityScrollView>();
        list->template_ = row;
        list->OnFill = [this](Node* filled, int32_t index) {
            fills += index;
            benchmark::DoNotOptimize(filled);
        };
        list->Setup(rows);
        list->InternalReload();
    }
};

// Each iteration moves the content by one row, 50 rows down and back, and hands the list its scroll event.
void ScrollOneRowAtATime(benchmark::State& state) {
    ListScreen screen(static_cast<int>(state.range(0)));
    int step = 0;
    for (auto _ : state) {
        const int row = step < 50 ? step : 100 - step;
        step = (step + 1) % 100;
        screen.content->anchoredPosition.y = 100.f * float(row) + 30.f;
        screen.list->OnScrollChange({});
    }
    benchmark::DoNotOptimize(screen.fills);
    state.counters["row nodes"] = double(screen.list->PoolRows().size());
    state.SetLabel("target: 100,000 rows at most 1.2 times 100 rows");
}
BENCHMARK(ScrollOneRowAtATime)->Arg(100)->Arg(100'000)->Unit(benchmark::kNanosecond);

}  // namespace
