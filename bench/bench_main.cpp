// Runs every registered benchmark; each benchmark file states its target in its label.
#include <benchmark/benchmark.h>

BENCHMARK_MAIN();
