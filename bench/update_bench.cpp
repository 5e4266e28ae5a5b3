// The memory an update of the whole content takes: the real program, its cache emptied by an older stored update,
// downloads every package of a newer manifest from the sandbox and enters the game.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "client_process.h"
#include "platform/atomic_file.h"
#include "platform/preferences.h"
#include "sandbox.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMiB = 1024.0 * 1024.0;

// The shipped files under a Version one higher.
nlohmann::ordered_json PublishNewer(const fs::path& content) {
    fs::create_directories(content);
    fs::copy(DORVAN_SHIPPED, content, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    const auto text = platform::ReadFileBytes(content / "UpdateManifest.txt").value_or(std::vector<uint8_t>{});
    auto manifest = nlohmann::ordered_json::parse(text.begin(), text.end());
    manifest["Version"] = manifest["Version"].get<int>() + 1;
    platform::WriteFileAtomically(content / "UpdateManifest.txt", manifest.dump());
    return manifest;
}

// A stored update older than the shipped files whose every package differs from the server's, so that the start
// empties the cache and then fetches each package.
std::string OlderStoredUpdate(nlohmann::ordered_json manifest) {
    manifest["Version"] = manifest["Version"].get<int>() - 2;
    for (auto& [name, item] : manifest["Items"].items()) item["Hash"] = std::string(32, '0');
    return manifest.dump();
}

void UpdateEveryPackage(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "dorvan-bench-update";
    fs::remove_all(folder);
    const auto manifest = PublishNewer(folder / "content");
    double total = 0, largest = 0;
    for (const auto& [name, item] : manifest["Items"].items()) {
        total += item["Size"].get<double>();
        largest = std::max(largest, item["Size"].get<double>());
    }
    sandbox::Sandbox servers({folder / "sandbox", folder / "content"});
    const fs::path client = folder / "client";
    const std::vector<std::string> arguments{"--settings", servers.SettingsFile().string(), "--data-dir",
                                             client.string()};
    const std::vector<std::string> environment{"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(client);
        fs::create_directories(client);
        platform::Preferences(client / "preferences.json").Set("Version", OlderStoredUpdate(manifest));
        const int served = servers.Updates().Served();
        state.ResumeTiming();
        sandbox::ClientProcess game(DORVAN_PROGRAM, arguments, environment);
        const bool entered = game.WaitForLine("game scene entered", 120);
        state.PauseTiming();
        peak = std::max(peak, double(game.PeakResidentBytes()));
        game.Terminate();
        state.ResumeTiming();
        if (!entered || !game.Saw("ClearCache") ||
            servers.Updates().Served() - served < int(manifest["Items"].size())) {
            state.SkipWithError("the start did not download every package and enter the game");
            break;
        }
    }
    // The same start with every package already in the cache: what the update adds is the difference.
    double cachedPeak = 0;
    {
        sandbox::ClientProcess game(DORVAN_PROGRAM, arguments, environment);
        if (game.WaitForLine("game scene entered", 120) && game.Saw("Load From Cache"))
            cachedPeak = double(game.PeakResidentBytes());
        game.Terminate();
    }
    state.counters["peak_mb"] = peak / kMiB;
    state.counters["cached_start_peak_mb"] = cachedPeak / kMiB;
    if (cachedPeak > 0) state.counters["update_adds_mb"] = (peak - cachedPeak) / kMiB;
    state.counters["content_mb"] = total / kMiB;
    state.counters["largest_package_mb"] = largest / kMiB;
    fs::remove_all(folder);
}
BENCHMARK(UpdateEveryPackage)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
