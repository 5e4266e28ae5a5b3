// The long runs of the whole game, played as the tour plays it, against the in-process sandbox on a veteran role:
// resident memory on the main screen with every main panel built (target under 150 MB); the frame logic of each first
// opening of a page or panel (target: none over 16 ms); and 8 hours of idle main-line fighting on the injected clock,
// sampled every minute (target: node, tween, timer and listener counts flat after the first hour, and resident
// memory growing by under 5 %). DORVAN_SOAK_HOURS asks for a shorter or longer fight.
#include <benchmark/benchmark.h>

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "playthrough.h"

namespace {

using bench::Counts;
using bench::Playthrough;

constexpr const char* kTabs = "Game/UIManager/Root/MainButtonBar/";

void MainScreenResident_under_150MB(benchmark::State& state) {
    for (auto _ : state) {
        try {
            auto& walk = Playthrough::Get();
            static bool built = false;
            if (!built) {
                // Every main panel once, ending on the home tab where the way in left the player.
                for (const char* tab : {"Combat", "Kungfu", "Role", "Package", "Sect", "Home"}) walk.OpenTab(tab);
                built = true;
            }
            const auto counts = walk.Count();
            // Where the memory came from: the steps of the way in that added the most.
            std::vector<std::pair<double, std::string>> rises;
            double before = walk.ResidentAtStart();
            for (const auto& step : walk.Timings()) {
                rises.emplace_back(step.residentMb - before, step.name);
                before = step.residentMb;
            }
            std::sort(rises.rbegin(), rises.rend());
            std::string largest;
            for (size_t i = 0; i < std::min<size_t>(5, rises.size()); ++i)
                largest += fmt::format("{}{} +{:.0f} MB", i ? ", " : "", rises[i].second, rises[i].first);
            std::cout << "  the steps that added the most resident memory: " << largest << std::endl;
            state.counters["resident_mb"] = counts.residentMb;
            state.counters["before_boot_mb"] = walk.ResidentAtStart();
            state.counters["nodes"] = double(counts.nodes);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
    state.SetLabel("target: under 150 MB (the servers share the process)");
}
BENCHMARK(MainScreenResident_under_150MB)->Iterations(1)->Unit(benchmark::kSecond);

void FirstOpenFrameLogic_under_16ms(benchmark::State& state) {
    for (auto _ : state) {
        try {
            Playthrough::Get().PlayStopsUpTo(INT_MAX);
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
        }
    }
    auto timings = Playthrough::Get().Timings();
    if (timings.empty()) return;
    std::sort(timings.begin(), timings.end(), [](const auto& a, const auto& b) { return a.longestMs > b.longestMs; });
    std::string worst;
    for (size_t i = 0; i < timings.size() && (i < 5 || timings[i].longestMs > 16); ++i)
        worst += fmt::format("{}{} {:.1f} ms", i ? ", " : "", timings[i].name, timings[i].longestMs);
    std::cout << "  the longest frame logic of the walk's steps (every one over 16 ms, and the five longest): " << worst
              << std::endl;
    state.counters["worst_ms"] = timings.front().longestMs;
    state.counters["steps"] = double(timings.size());
    state.SetLabel("target: under 16 ms; worst " + timings.front().name);
}
BENCHMARK(FirstOpenFrameLogic_under_16ms)->Iterations(1)->Unit(benchmark::kSecond);

double SoakHours() {
    const char* hours = std::getenv("DORVAN_SOAK_HOURS");
    const double value = hours ? std::atof(hours) : 8;
    return value > 0 ? value : 8;
}

// One simulated minute of frames of 1/60 s, drawn once a second: the replay takes at most a round a frame, so longer
// frames would stretch the fights, and a drawing each second keeps the renderer's caches in the run.
void PlayMinute(Playthrough& walk) {
    auto& game = walk.Tour().Game();
    for (int second = 0; second < 60; ++second) {
        game.Surface().SetVisible(false);
        game.Step(59);
        game.Surface().SetVisible(true);
        game.Step();
    }
}

struct Sample {
    Counts counts;
    bench::RoleState role;
};

double Mean(const std::vector<Sample>& samples, size_t from, size_t to, double (*figure)(const Sample&)) {
    double sum = 0;
    for (size_t i = from; i < to; ++i) sum += figure(samples[i]);
    return to > from ? sum / double(to - from) : 0;
}

void IdleFightingEightHours(benchmark::State& state) {
    const double hours = SoakHours();
    const int minutes = std::max(8, int(hours * 60));
    for (auto _ : state) {
        const auto wallStart = std::chrono::steady_clock::now();
        std::vector<Sample> samples;
        size_t problems = 0;
        std::string firstProblem;
        try {
            auto& walk = Playthrough::Get();
            walk.Tour().Game().Tap(std::string(kTabs) + "Combat");
            for (int minute = 0; minute <= minutes; ++minute) {
                if (minute > 0) PlayMinute(walk);
                for (auto& problem : walk.Tour().Game().TakeUnexpected()) {
                    if (problems++ == 0) firstProblem = problem;
                }
                samples.push_back({walk.Count(), walk.Role()});
                const auto& s = samples.back();
                if (minute % 60 == 0 || minute == minutes)
                    std::cout
                        << fmt::format(
                               "  {:>3} min: {} nodes ({} in the drop list and buff bar), {} objects ({}), {} tweens, "
                               "{} timers, {} bus and {} event listeners ({}), {:.1f} MB; {} fights, map {}, "
                               "bag {} pieces and {} goods",
                               minute, s.counts.nodes, s.counts.heldNodes, s.counts.objects, s.counts.heldObjects,
                               s.counts.tweens, s.counts.timers, s.counts.busListeners, s.counts.eventListeners,
                               s.counts.heldListeners, s.counts.residentMb, s.role.fights, s.role.mapId,
                               s.role.bagPieces, s.role.bagGoods)
                        << std::endl;
            }
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            return;
        }
        // The first eighth of the run (the first hour of eight) warms up; the second is the reference, and the last
        // must not stand above it.
        const size_t eighth = samples.size() / 8;
        const size_t last = samples.size() - eighth;
        auto rise = [&](double (*figure)(const Sample&)) {
            return Mean(samples, last, samples.size(), figure) - Mean(samples, eighth, 2 * eighth, figure);
        };
        auto growth = [&](double (*figure)(const Sample&)) {
            const double reference = Mean(samples, eighth, 2 * eighth, figure);
            return reference > 0 ? 100 * rise(figure) / reference : 0;
        };
        // The drop list and the buff bar keep a row for each thing they have held at once: those are not leaks.
        state.counters["nodes_growth_pct"] =
            growth([](const Sample& s) { return double(s.counts.nodes - s.counts.heldNodes); });
        state.counters["objects_growth_pct"] =
            growth([](const Sample& s) { return double(s.counts.objects - s.counts.heldObjects); });
        state.counters["events_growth_pct"] =
            growth([](const Sample& s) { return double(s.counts.eventListeners - s.counts.heldListeners); });
        // A handful at a time, rising and falling with each fight: their rise is counted in items, which a leak of
        // one a fight would take to hundreds.
        state.counters["tweens_rise"] = rise([](const Sample& s) { return double(s.counts.tweens); });
        state.counters["timers_rise"] = rise([](const Sample& s) { return double(s.counts.timers); });
        state.counters["bus_rise"] = rise([](const Sample& s) { return double(s.counts.busListeners); });
        const double residentThen = samples[eighth].counts.residentMb;
        state.counters["resident_growth_pct"] =
            residentThen > 0 ? 100 * (samples.back().counts.residentMb - residentThen) / residentThen : 0;
        state.counters["fights_per_hour"] =
            double(samples.back().role.fights - samples.front().role.fights) / (double(minutes) / 60);
        state.counters["bag_pieces_end"] = double(samples.back().role.bagPieces);
        state.counters["log_errors"] = double(problems);
        state.counters["wall_minutes"] =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count() / 60;
        state.SetLabel(fmt::format("{:g} simulated hours; target: counts flat, resident growth under 5 %{}", hours,
                                   problems ? "; the log said: " + firstProblem : ""));
    }
}
BENCHMARK(IdleFightingEightHours)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
