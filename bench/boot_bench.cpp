// From process start to the game scene with nothing to download: the real program against the sandbox, with the
// packages of the last update already in its cache.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "client_process.h"
#include "sandbox.h"

namespace {

namespace fs = std::filesystem;

// One untimed start fills the client folder; the measured starts share that folder and the same
// sandbox, so they find the packages in place.
void BM_ProcessStartToGameScene(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "dorvan-bench-boot";
    // Clears what an earlier run left, such as one that returned early below, so the cache comes
    // from this run's first start.
    fs::remove_all(folder);
    sandbox::Sandbox servers({folder / "sandbox", DORVAN_SHIPPED});
    const std::vector<std::string> arguments{"--settings", servers.SettingsFile().string(), "--data-dir",
                                             (folder / "client").string()};
    const std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    const std::string entered = "game scene entered";
    {
        sandbox::ClientProcess first(DORVAN_PROGRAM, arguments, environment);  // fills the cache
        if (!first.WaitForLine(entered, 60)) {
            state.SkipWithError("the first start never reached the game scene");
            return;
        }
        first.Terminate();
    }
    for (auto _ : state) {
        // Taken before the process is created, so launching it counts towards the figure.
        const auto start = std::chrono::steady_clock::now();
        sandbox::ClientProcess client(DORVAN_PROGRAM, arguments, environment);
        const bool reached = client.WaitForLine(entered, 30);
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Seconds, shown in milliseconds: 0.25 becomes 250 ms. Ending the client comes later and
        // is not in it.
        state.SetIterationTime(seconds);
        state.PauseTiming();
        client.Terminate();
        state.ResumeTiming();
        // Checked after Terminate, so a client that timed out is stopped too; SkipWithError
        // doesn't leave the loop by itself, hence the break.
        if (!reached) {
            state.SkipWithError("a start never reached the game scene");
            break;
        }
    }
    state.SetLabel("target: under 300 ms");
    fs::remove_all(folder);
}
BENCHMARK(BM_ProcessStartToGameScene)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
