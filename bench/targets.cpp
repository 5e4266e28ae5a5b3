#include "targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace bench {
namespace {

double Scale(const std::string& unit) {
    if (unit == "s") return 1;
    if (unit == "ms") return 1e3;
    if (unit == "us") return 1e6;
    if (unit == "ns") return 1e9;
    return 1;  // a counter is printed as it is
}

// The first line of a file, or "".
std::string FirstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

std::string ProcessorName() {
    std::ifstream in("/proc/cpuinfo");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("model name", 0) == 0) {
            const auto colon = line.find(':');
            if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
        }
    return "an unnamed processor";
}

// The README's table lies between these two lines.
constexpr std::string_view kTableBegins = "<!-- figures: written by dorvan-bench --readme, do not edit -->";
constexpr std::string_view kTableEnds = "<!-- end of figures -->";

}  // namespace

const std::vector<Target>& Targets() {
    static const std::vector<Target> targets{
        {"StepFiveThousandTweens", "step 5,000 tweens", "time", 1, "ms"},
        {"FrameOfBusyScreen", "frame of a background, 150 sprites, 300 glyphs", "time", 10, "ms"},
        {"StillFrame", "a frame of a still screen", "time", 0, "us"},
        {"StillScreen", "still screen, the real frame loop", "core_percent", 1, "% of a core"},
        {"StillScreen", "the same: frames a second at rest", "frames_per_second", 0, "frames"},
        {"TablesBuildAll_under_5ms", "build all tables", "time", 5, "ms"},
        {"TablesLookupById_under_30ns", "table lookup by id", "time", 30, "ns"},
        {"TablesLookupRankById_under_30ns", "rank table lookup by id", "time", 30, "ns"},
        {"DecodeBattle/900", "decode and free 900 actions", "time", 0.15, "ms"},
        {"DecodeBattle/9000", "ten times the record", "ratio:DecodeBattle/900", 12, "times"},
        {"DecodeBattleAgainstProtocolBuffers", "the same 900 actions against Protocol Buffers", "times_protobuf", 0.4,
         "times"},
        {"EncodeBattle", "encode 900 actions", "time", 0, "us"},
        {"ScrollOneRowAtATime/100000", "scroll 100,000 rows", "ratio:ScrollOneRowAtATime/100", 1.2, "times 100 rows"},
        {"BM_ProcessStartToGameScene", "process start to game scene", "time", 300, "ms"},
        {"UpdateEveryPackage", "resident peak, an update of every package", "peak_mb", 0, "MB"},
        {"UpdateEveryPackage", "what that update adds to a start from the cache", "update_adds_mb", 64, "MB"},
        // A package goes to the disk as it comes, so even the largest a manifest may name adds little.
        {"UpdateWithTheLargestPackage", "resident peak, a first start fetching a 256 MiB package", "peak_mb", 0, "MB"},
        {"UpdateWithTheLargestPackage", "what the 256 MiB package adds to that start", "package_adds_mb", 32, "MB"},
        {"OpenEveryShippedPackage", "open every shipped package (part of the boot)", "time", 0, "ms"},
        {"ReadTheFontFromTheCache", "read the font from the cache (part of the boot)", "time", 0, "ms"},
        {"FrameLogicOfTenCombatants", "battle frame logic, median", "median_ms", 0.5, "ms"},
        {"FrameLogicOfTenCombatants", "battle frame logic, 99th percentile", "p99_ms", 2, "ms"},
        {"FrameLogicOfTenCombatantsAnd500FlyingIcons", "battle frame logic with 500 icons, median", "median_ms", 3,
         "ms"},
        {"FrameLogicOfTenCombatantsAnd500FlyingIcons", "the same, 99th percentile", "p99_ms", 0, "ms"},
        {"WholeFrameOfTenCombatants", "whole battle frame, software surface, median", "median_ms", 8, "ms"},
        {"ReplayedAuraAndCostumeReadNothing", "a replay with an aura and a costume: entries read", "first_reads", 0,
         "entries"},
        // Under one: none at all.
        {"ReplayedAuraAndCostumeReadNothing", "the same replay again: entries read", "later_reads", 1, "entries"},
        {"BagOpenThousandPieces_under_8ms", "open the bag on 1,000 pieces", "time", 8, "ms"},
        {"CharacterGridThousandPieces_under_8ms", "character grid of 1,000 pieces", "time", 8, "ms"},
        {"ItemViewsRedrawBagPage_under_3ms", "redraw a bag page of 100 widgets", "time", 3, "ms"},
        {"ItemViewsFirstIcon_under_150ms", "first item icon of a run", "time", 150, "ms"},
        {"ItemsSortFullBag_under_2ms", "sort 400 affixed pieces", "time", 2, "ms"},
        {"ItemsPieceCombatPower_under_2us", "combat power of one piece", "time", 2, "us"},
        {"MainScreenResident_under_150MB", "resident on the main screen, panels built", "resident_mb", 150, "MB"},
        {"FirstOpenFrameLogic_under_16ms", "worst frame logic opening a page", "worst_ms", 16, "ms"},
        {"IdleFightingEightHours", "idle fighting: nodes, last hour over the second", "nodes_growth_pct", 1, "%"},
        {"IdleFightingEightHours", "idle fighting: scene objects", "objects_growth_pct", 1, "%"},
        {"IdleFightingEightHours", "idle fighting: tweens, rise of the mean", "tweens_rise", 2, "items"},
        {"IdleFightingEightHours", "idle fighting: scheduler timers, rise of the mean", "timers_rise", 2, "items"},
        {"IdleFightingEightHours", "idle fighting: event bus listeners, rise of the mean", "bus_rise", 2, "items"},
        {"IdleFightingEightHours", "idle fighting: engine event listeners", "events_growth_pct", 1, "%"},
        {"IdleFightingEightHours", "idle fighting: resident growth after the first hour", "resident_growth_pct", 5,
         "%"},
        {"IdleFightingEightHours", "idle fighting: main-line fights an hour", "fights_per_hour", 0, "fights"},
        {"IdleFightingEightHours", "idle fighting: wall time", "wall_minutes", 0, "minutes"},
    };
    return targets;
}

const std::vector<std::vector<std::string>>& ProcessesOfTheirOwn() {
    static const std::vector<std::vector<std::string>> groups{
        // Resident memory counts whatever the benchmarks before it left in the heap.
        {"MainScreenResident_under_150MB"},
        // The first openings are the game's own, on caches that nothing else filled; the idle fight follows the
        // whole tour they play, and its resident growth is a share of what the process holds.
        {"FirstOpenFrameLogic_under_16ms", "IdleFightingEightHours"},
        // Decoding allocates a piece for every record: on a heap that others have fragmented, the ten-times record
        // and the comparison of two allocators' work each weigh differently.
        {"DecodeBattle"},
        {"DecodeBattleAgainstProtocolBuffers"},
    };
    return groups;
}

TargetReporter::TargetReporter() : loadAtStart(LoadLine()), started(std::time(nullptr)) {}

void TargetReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) {
        if (run.run_type != Run::RT_Iteration) continue;
        std::string name = run.run_name.function_name;
        if (!run.run_name.args.empty()) name += "/" + run.run_name.args;
        Measured figure;
        figure.seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [counter, value] : run.counters) figure.counters[counter] = value.value;
        if (run.error_occurred) figure.error = run.error_message;
        measured[name].push_back(std::move(figure));
    }
}

void TargetReporter::PrintFigures() {
    auto& out = GetOutputStream();
    out << "\nFigures beside their targets\n";
    out << fmt::format("{:<52} {:>14} {:>14}  {}\n", "figure", "measured", "target", "");
    int missed = 0;
    for (const auto& target : Targets()) {
        const auto found = measured.find(target.benchmark);
        if (found == measured.end()) {
            ++unmeasured;  // not run
            continue;
        }
        // Repetitions print as the range of what they measured.
        std::vector<double> values;
        std::string error;
        for (const auto& run : found->second) {
            if (!run.error.empty()) {
                error = run.error;
                continue;
            }
            std::optional<double> value;
            if (target.figure == "time") {
                value = run.seconds * Scale(target.unit);
            } else if (target.figure.rfind("ratio:", 0) == 0) {
                const auto other = measured.find(target.figure.substr(6));
                if (other != measured.end() && !other->second.empty() && other->second.back().seconds > 0)
                    value = run.seconds / other->second.back().seconds;
            } else if (auto counter = run.counters.find(target.figure); counter != run.counters.end()) {
                value = counter->second;
            }
            if (value) values.push_back(*value);
        }
        Row row{target.what, "-", "", ""};
        if (values.empty()) {
            // A benchmark that ran and gave no figure has failed, whether or not the figure has a target.
            row.verdict = error.empty() ? "not measured" : "not measured: " + error;
            ++missed;
        } else {
            const auto [low, high] = std::minmax_element(values.begin(), values.end());
            row.shown = *low == *high ? fmt::format("{:.3g}", *low) : fmt::format("{:.3g}-{:.3g}", *low, *high);
            if (!error.empty()) {
                row.verdict = "ERROR: " + error;
                ++missed;
            } else if (target.limit > 0) {
                const bool meets = *high < target.limit;
                row.verdict = meets ? "meets" : "MISSES";
                missed += !meets;
            }
        }
        row.limit = target.limit > 0 ? fmt::format("under {:g} {}", target.limit, target.unit)
                                     : fmt::format("({})", target.unit);
        out << fmt::format("{:<52} {:>14} {:>14}  {}\n", row.what, row.shown, row.limit, row.verdict);
        rows.push_back(std::move(row));
    }
    failed = missed > 0;
    out << (missed ? fmt::format("{} figure(s) miss their target or were not measured\n", missed)
                   : "every figure measured meets its target\n");
}

std::string MachineLine() { return fmt::format("{} cores ({})", std::thread::hardware_concurrency(), ProcessorName()); }

std::string LoadLine() {
    std::istringstream fields(FirstLine("/proc/loadavg"));
    std::string one, five, fifteen;
    fields >> one >> five >> fifteen;
    return fmt::format("{} / {} / {}", one, five, fifteen);
}

// One line a run, its counters and its error each on a line of their own after it; fields split by tabs.
bool TargetReporter::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::trunc);
    for (const auto& [name, runs] : measured)
        for (const auto& run : runs) {
            out << fmt::format("run\t{}\t{:.17g}\n", name, run.seconds);
            for (const auto& [counter, value] : run.counters)
                out << fmt::format("counter\t{}\t{:.17g}\n", counter, value);
            if (!run.error.empty()) {
                std::string error = run.error;
                std::replace_if(
                    error.begin(), error.end(), [](char c) { return c == '\n' || c == '\t'; }, ' ');
                out << "error\t" << error << '\n';
            }
        }
    return bool(out.flush());
}

bool TargetReporter::Merge(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return false;
    Measured* run = nullptr;
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> fields;
        for (size_t at = 0;;) {
            const auto tab = line.find('\t', at);
            fields.push_back(line.substr(at, tab - at));
            if (tab == std::string::npos) break;
            at = tab + 1;
        }
        if (fields[0] == "run" && fields.size() == 3) {
            run = &measured[fields[1]].emplace_back();
            run->seconds = std::strtod(fields[2].c_str(), nullptr);
        } else if (fields[0] == "counter" && fields.size() == 3 && run) {
            run->counters[fields[1]] = std::strtod(fields[2].c_str(), nullptr);
        } else if (fields[0] == "error" && fields.size() == 2 && run) {
            run->error = fields[1];
        } else {
            return false;
        }
    }
    return true;
}

void TargetReporter::Errored(const std::string& benchmark, const std::string& error) {
    measured[benchmark].push_back({.error = error});
}

std::string TargetReporter::WriteReadmeTable(const std::filesystem::path& readme, const std::string& commit) const {
    if (unmeasured > 0)
        return fmt::format("{} figure(s) were not run; the README's table is written only from a whole run",
                           unmeasured);
    std::ifstream in(readme);
    if (!in) return "cannot read " + readme.string();
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    const auto begins = std::find(lines.begin(), lines.end(), kTableBegins);
    const auto ends = std::find(begins, lines.end(), kTableEnds);
    if (begins == lines.end() || ends == lines.end())
        return fmt::format("{} has no lines \"{}\" and \"{}\" around its table", readme.string(), kTableBegins,
                           kTableEnds);
    const char* hours = std::getenv("DORVAN_SOAK_HOURS");
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%d %H:%M UTC", std::gmtime(&started));
    std::vector<std::string> table{
        std::string(kTableBegins),
        fmt::format("One run of `dorvan-bench` on {}, started {}, on {}; load average (1 / 5 / 15 minutes) {} at the "
                    "start, {} at the end{}.",
                    commit.empty() ? "an unnamed build" : "commit " + commit, when, MachineLine(), loadAtStart,
                    LoadLine(), hours ? fmt::format("; idle fighting over {} simulated hour(s)", hours) : ""),
        "",
        "| figure | measured | target | |",
        "|---|---|---|---|",
    };
    for (const auto& row : rows)
        table.push_back(fmt::format("| {} | {} | {} | {} |", row.what, row.shown, row.limit, row.verdict));
    table.emplace_back(kTableEnds);
    lines.erase(begins, ends + 1);
    lines.insert(begins, table.begin(), table.end());
    std::ofstream outFile(readme, std::ios::trunc);
    for (const auto& line : lines) outFile << line << '\n';
    if (!outFile) return "cannot write " + readme.string();
    return "";
}

}  // namespace bench
