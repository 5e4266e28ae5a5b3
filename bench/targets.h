// The targets of the benchmarks, and the console reporter that prints, after Google Benchmark's own table, each
// figure beside its target and whether it meets it.
#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// One figure of one benchmark and the most it may be.
struct Target {
    std::string benchmark;  // the function's name, then "/" and the arguments when it has any
    std::string what;       // what is measured, in a few words
    // The figure: "time" (real time an iteration), a counter's name, or "ratio:<other benchmark>" for this
    // benchmark's time over the other's.
    std::string figure;
    double limit = 0;  // 0: a figure without a target of its own
    std::string unit;  // "ms", "us", "ns", "s" for times; anything for counters
};

const std::vector<Target>& Targets();

class TargetReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

  private:
    struct Measured {
        double seconds = 0;  // real time an iteration
        std::map<std::string, double> counters;
        std::string error;
    };
    std::map<std::string, std::vector<Measured>> measured;
};

}  // namespace bench
