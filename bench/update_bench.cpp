// The memory an update takes: the real program, its cache emptied by an older stored update, downloads every
// package of a newer manifest from the sandbox and enters the game; and a first start that fetches, beside the
// shipped packages, one as large as a manifest may name.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "boot/host/update_manifest.h"
#include "client_process.h"
#include "platform/atomic_file.h"
#include "platform/package.h"
#include "platform/package_writer.h"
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

// A package of the largest Size a manifest may give, whose bytes do not compress: one entry, stored.
std::vector<uint8_t> LargestPackage() {
    std::vector<uint8_t> noise(size_t(HotfixHost::kLargestPackage) - (size_t(1) << 16));
    uint64_t state = 88172645463325252u;
    for (auto& byte : noise) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        byte = uint8_t(state);
    }
    platform::PackageWriter writer("largest_p");
    writer.Add("largest_p/noise.bin", std::move(noise), platform::PackageWriter::Storage::Store);
    return writer.Finish();
}

// The peak of a first start against a server one Version ahead, with or without the largest package added to it.
double FirstStartPeak(const fs::path& folder, const std::vector<uint8_t>* largest) {
    fs::remove_all(folder);
    auto manifest = PublishNewer(folder / "content");
    if (largest) {
        platform::WriteFileAtomically(folder / "content" / "AssetBundles" / "largest_p", *largest);
        manifest["Items"]["largest_p"] = {{"Name", "largest_p"},
                                          {"Hash", platform::ContentHash(*largest)},
                                          {"CRC", platform::ContentCrc(*largest)},
                                          {"Size", largest->size()}};
        platform::WriteFileAtomically(folder / "content" / "UpdateManifest.txt", manifest.dump());
    }
    sandbox::Sandbox servers({folder / "sandbox", folder / "content"});
    sandbox::ClientProcess game(
        DORVAN_PROGRAM, {"--settings", servers.SettingsFile().string(), "--data-dir", (folder / "client").string()},
        {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"});
    const bool entered = game.WaitForLine("game scene entered", 600);
    const double peak = double(game.PeakResidentBytes());
    game.Terminate();
    const bool fetched =
        !largest || fs::exists(folder / "client" / "PackageCache" / "largest_p" / platform::ContentHash(*largest));
    fs::remove_all(folder);
    return entered && fetched ? peak : 0;
}

// What fetching a package of 256 MiB adds to the client's resident peak: it goes to the disk as it arrives, and is
// hashed on the way, so nothing of it is held whole.
void UpdateWithTheLargestPackage(benchmark::State& state) {
    const fs::path folder = fs::temp_directory_path() / "dorvan-bench-largest";
    const auto largest = LargestPackage();
    double withIt = 0, without = 0;
    for (auto _ : state) {
        withIt = FirstStartPeak(folder, &largest);
        state.PauseTiming();
        without = FirstStartPeak(folder, nullptr);
        state.ResumeTiming();
        if (withIt == 0 || without == 0) {
            state.SkipWithError("a start did not enter the game with every package fetched");
            break;
        }
    }
    state.counters["peak_mb"] = withIt / kMiB;
    state.counters["package_mb"] = double(largest.size()) / kMiB;
    state.counters["package_adds_mb"] = (withIt - without) / kMiB;
}
BENCHMARK(UpdateWithTheLargestPackage)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
