// Opening the shipped packages and reading them back from the cache: the boot does both before the first screen,
// within its 0.5 s from process start to the game scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/atomic_file.h"
#include "platform/package.h"
#include "platform/package_cache.h"
#include "platform/shipped_files.h"

namespace {

void OpenEveryShippedPackage(benchmark::State& state) {
    std::vector<std::filesystem::path> files;
    std::int64_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(platform::ShippedFolder() / "AssetBundles")) {
        files.push_back(file.path());
        bytes += static_cast<std::int64_t>(file.file_size());
    }
    if (files.empty()) return state.SkipWithError("no shipped packages: build the content first");
    for (auto _ : state)
        for (const auto& file : files) benchmark::DoNotOptimize(platform::Package::FromFile(file));
    state.SetBytesProcessed(state.iterations() * bytes);
    state.SetLabel("target: a small part of the 500 ms boot");
}
BENCHMARK(OpenEveryShippedPackage)->Unit(benchmark::kMillisecond);

// A cached read checks the content hash of every byte before the package is trusted.
void ReadTheFontFromTheCache(benchmark::State& state) {
    const auto font = platform::ReadFileBytes(platform::ShippedFolder() / "AssetBundles" / "font_p")
                          .value_or(std::vector<std::uint8_t>{});
    if (font.empty()) return state.SkipWithError("no shipped font package: build the content first");
    const auto folder = std::filesystem::temp_directory_path() / "dorvan-bench-cache";
    platform::PackageCache cache(folder);
    const auto hash = platform::ContentHash(font);
    cache.Store("font_p", hash, font);
    for (auto _ : state) benchmark::DoNotOptimize(cache.Read("font_p", hash));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(font.size()));
    state.SetLabel("target: a small part of the 500 ms boot");
    std::filesystem::remove_all(folder);
}
BENCHMARK(ReadTheFontFromTheCache)->Unit(benchmark::kMillisecond);

}  // namespace
