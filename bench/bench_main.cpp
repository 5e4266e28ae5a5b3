// Runs every registered benchmark, prints Google Benchmark's own table, then each figure beside its target; the
// long runs' walk through the game ends last. Fails when a figure errors or misses its target.
//   dorvan-bench [--readme FILE [--commit NAME]] [benchmark flags...]
// --readme rewrites FILE's table of figures from this run (only a whole run, every figure measured).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "playthrough.h"
#include "targets.h"

int main(int argc, char** argv) {
    std::string readme, commit;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        if ((!std::strcmp(argv[i], "--readme") || !std::strcmp(argv[i], "--commit")) && i + 1 < argc) {
            (argv[i][2] == 'r' ? readme : commit) = argv[i + 1];
            ++i;
        } else {
            argv[kept++] = argv[i];
        }
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TargetReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    bench::Playthrough::End();
    benchmark::Shutdown();
    int status = reporter.Failed() ? 1 : 0;
    if (!readme.empty()) {
        if (const auto problem = reporter.WriteReadmeTable(readme, commit); !problem.empty()) {
            std::fprintf(stderr, "dorvan-bench: the README's table is left as it was: %s\n", problem.c_str());
            status = 1;
        } else {
            std::printf("wrote the figures into %s\n", readme.c_str());
        }
    }
    return status;
}
