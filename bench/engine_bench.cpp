// The engine's budgets: stepping 5,000 tweens under 1 ms; a frame of a background, 150 sprites and 300 glyphs under
// 10 ms on the software surface; the real frame loop on a still screen under 1 % of a core, drawing nothing again.
#include <benchmark/benchmark.h>

#include <time.h>

#include <chrono>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/offscreen_surface.h"
#include "engine/tween/tween.h"

namespace {

using namespace engine;

void StepFiveThousandTweens(benchmark::State& state) {
    Tweens tweens;
    std::vector<float> values(5000);
    for (size_t i = 0; i < values.size(); ++i)
        tweens.Create(1e9, [&values, i](float t) { values[i] = t; }).SetEase(Ease::OutQuart);
    tweens.Step(0, 0);
    for (auto _ : state) {
        tweens.Step(1.0 / 60, 1.0 / 60);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetLabel("target: under 1 ms");
}
BENCHMARK(StepFiveThousandTweens)->Unit(benchmark::kMicrosecond);

// A busy screen: the paper background, 150 sprites and 300 glyphs in ten lines.
struct BusyScreen {
    platform::ManualClock manualClock;
    platform::SystemClock systemClock;
    // The manual clock steps the frames by hand; the system clock serves the real frame loop.
    platform::Clock& clock;
    OffscreenSurface surface;
    PackageAssetSource packages;
    std::unique_ptr<Engine> engine;
    std::vector<Node*> sprites;

    explicit BusyScreen(bool realClock = false)
        : clock(realClock ? static_cast<platform::Clock&>(systemClock) : manualClock) {
        packages.AddFolder(DORVAN_SHIPPED_PACKAGES);
        EngineOptions options;
        options.audio = false;
        engine = std::make_unique<Engine>(surface, packages, clock, options);
        Node& root = engine->GetScene().Root();
        Node* background = Node::Create("paper", &root);
        background->anchorMin = {0, 0};
        background->anchorMax = {1, 1};
        background->sizeDelta = {0, 0};
        background->AddComponent<Image>()->sprite = engine->GetAssets().LoadSprite("ui_p/paper");
        auto seal = engine->GetAssets().LoadSprite("ui_p/handle");
        for (int i = 0; i < 150; ++i) {
            Node* s = Node::Create("sprite", &root);
            s->anchorMin = s->anchorMax = {0, 0};
            s->sizeDelta = {56, 56};
            s->anchoredPosition = {float(40 + (i % 15) * 44), float(80 + (i / 15) * 60)};
            s->AddComponent<Image>()->sprite = seal;
            sprites.push_back(s);
        }
        for (int line = 0; line < 10; ++line) {
            Node* t = Node::Create("line", &root);
            t->anchorMin = t->anchorMax = {0.5f, 1};
            t->sizeDelta = {700, 40};
            t->anchoredPosition = {0, float(-60 - line * 44)};
            auto* text = t->AddComponent<Text>();
            text->fontSize = 26;
            text->color = Color::Rgb(0x2b2118);
            text->text = "江湖险恶人心难测少林武当峨眉昆仑华山崆峒丐帮明教天山逍遥古墓全真";  // 30 glyphs
        }
        engine->GetAssets().FinishDecoding();  // the paper, decoded aside, is up from the first frame
        for (int i = 0; i < 3; ++i) Step();
    }
    void Step() {
        manualClock.Advance(1.0 / 60);
        engine->Frame();
    }
};

double ProcessSeconds() {
    timespec spent{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &spent);
    return double(spent.tv_sec) + double(spent.tv_nsec) * 1e-9;
}

Routine QuitAfter(Engine& engine, double seconds) {
    co_await WaitRealSeconds{seconds};
    engine.Quit();
}

void FrameOfBusyScreen(benchmark::State& state) {
    BusyScreen screen;
    float x = 0;
    for (auto _ : state) {
        x = x > 0 ? 0.f : 1.f;  // one sprite moves, so every frame is drawn
        screen.sprites[0]->anchoredPosition.x = 40 + x;
        screen.Step();
        if (!screen.engine->DrewLastFrame()) state.SkipWithError("the frame was not drawn");
    }
    state.counters["commands"] = double(screen.engine->GetRenderer().LastFrame().commands.size());
    state.SetLabel("target: under 10 ms");
}
BENCHMARK(FrameOfBusyScreen)->Unit(benchmark::kMillisecond);

// What one frame of a still screen costs: its logic, and collecting a drawing that turns out the same as the last.
void StillFrame(benchmark::State& state) {
    BusyScreen screen;
    for (auto _ : state) {
        screen.Step();
        if (screen.engine->DrewLastFrame()) state.SkipWithError("a still screen was drawn again");
    }
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

// The real frame loop left alone on a still screen for three seconds: the share of a core that the whole process
// spends, which is what a player's computer sees, and how many frames it ran.
void StillScreen(benchmark::State& state) {
    BusyScreen screen(true);
    constexpr double kSeconds = 3;
    for (auto _ : state) {
        const size_t drawn = screen.engine->GetRenderer().FramesDrawn();
        const int64_t frames = screen.engine->GetTime().FrameCount();
        Node::Create("watch", &screen.engine->GetScene().Root())->StartRoutine(QuitAfter(*screen.engine, kSeconds));
        const double cpu = ProcessSeconds();
        const auto start = std::chrono::steady_clock::now();
        screen.engine->Run();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.counters["core_percent"] = (ProcessSeconds() - cpu) / wall * 100;
        state.counters["frames_per_second"] = double(screen.engine->GetTime().FrameCount() - frames) / wall;
        if (screen.engine->GetRenderer().FramesDrawn() != drawn) state.SkipWithError("a still screen was drawn again");
    }
    state.SetLabel("target: under 1 % of a core");
}
BENCHMARK(StillScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
