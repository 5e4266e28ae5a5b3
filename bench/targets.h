// The targets of the benchmarks, and the console reporter that prints, after Google Benchmark's own table, each
// figure beside its target and whether it meets it, and can write the same as the README's table.
#pragma once

#include <benchmark/benchmark.h>

#include <ctime>
#include <filesystem>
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

// The benchmarks whose figure depends on what ran before them in the same process (its resident memory, what its
// heap and caches hold), in groups that share a process of their own, away from every other benchmark; within a
// group they run in their order.
const std::vector<std::vector<std::string>>& ProcessesOfTheirOwn();

class TargetReporter : public benchmark::ConsoleReporter {
  public:
    TargetReporter();
    void ReportRuns(const std::vector<Run>& runs) override;
    // Prints each figure measured beside its target and whether it meets it.
    void PrintFigures();
    // True when a figure errored or missed its target.
    bool Failed() const { return failed; }
    // What this process measured, written for the process that started it; and read back there, into its own.
    bool Save(const std::filesystem::path& file) const;
    bool Merge(const std::filesystem::path& file);
    // Counts a benchmark as run and failed, for one whose process gave no figures.
    void Errored(const std::string& benchmark, const std::string& error);
    // Replaces the table between the README's figure markers with this run's figures, headed by the machine's cores
    // and load; refuses, with the reason, a run that left a figure unmeasured. Empty on success.
    std::string WriteReadmeTable(const std::filesystem::path& readme, const std::string& commit) const;

  private:
    struct Row {
        std::string what, shown, limit, verdict;
    };
    struct Measured {
        double seconds = 0;  // real time an iteration
        std::map<std::string, double> counters;
        std::string error;
    };
    std::map<std::string, std::vector<Measured>> measured;
    std::vector<Row> rows;
    int unmeasured = 0;
    bool failed = false;
    std::string loadAtStart;
    std::time_t started = 0;
};

// The machine as the README names it: its cores and processor; and its load averages now.
std::string MachineLine();
std::string LoadLine();

}  // namespace bench
