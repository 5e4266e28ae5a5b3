// Runs every registered benchmark, prints Google Benchmark's own table, then each figure beside its target; the
// long runs' walk through the game ends last.
#include <benchmark/benchmark.h>

#include "playthrough.h"
#include "targets.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::Playthrough::End();
    benchmark::Shutdown();
    return 0;
}
