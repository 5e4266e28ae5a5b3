// Runs every registered benchmark, prints Google Benchmark's own table, then each figure beside its target; the
// long runs' walk through the game ends last. Fails when a figure errors or misses its target.
//   dorvan-bench [--readme FILE [--commit NAME]] [benchmark flags...]
// --readme rewrites FILE's table of figures from this run (only a whole run, every figure measured).
// The benchmarks whose figure depends on what ran before them run after the others, in processes of their own (this
// program again, asked for those alone), and their figures join this process's table and its status.
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "playthrough.h"
#include "targets.h"

namespace {

namespace fs = std::filesystem;

// The flag with which a process of its own hands its figures back.
constexpr std::string_view kFiguresTo = "--figures-to";

// A benchmark's name as the filter sees it, matched whole.
std::string Exactly(const std::string& name) {
    std::string pattern = "^";
    for (char c : name) {
        if (std::strchr(".[]{}()*+?^$|\\", c)) pattern += '\\';
        pattern += c;
    }
    return pattern + "$";
}

// Runs this program again with the given arguments and waits for it; its standard output goes to `output` when one
// is given, to this process's own otherwise. Returns how it ended, as a wait status, or -1 when it could not start.
int RunAgain(const std::vector<std::string>& arguments, std::string* output) {
    std::vector<char*> argv;
    static std::string self = fs::read_symlink("/proc/self/exe").string();
    argv.push_back(self.data());
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    int pipe[2] = {-1, -1};
    if (output && ::pipe(pipe) != 0) return -1;
    std::cout.flush();
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return -1;
    if (child == 0) {
        if (output) {
            dup2(pipe[1], STDOUT_FILENO);
            close(pipe[0]);
            close(pipe[1]);
        }
        execv(self.c_str(), argv.data());
        _exit(127);
    }
    if (output) {
        close(pipe[1]);
        char buffer[4096];
        for (ssize_t read; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) output->append(buffer, size_t(read));
        close(pipe[0]);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return status;
}

std::string HowItEnded(int status, bool gaveFigures = false) {
    if (status < 0) return "its process could not start";
    const std::string after = gaveFigures ? " after its figures" : ", giving no figures";
    if (WIFSIGNALED(status)) return "its process was ended by signal " + std::to_string(WTERMSIG(status)) + after;
    return "its process ended with status " + std::to_string(WEXITSTATUS(status)) + after;
}

// The benchmark's name without its arguments.
std::string Function(const std::string& listed) { return listed.substr(0, listed.find('/')); }

// The filter that chooses these benchmarks alone.
std::string Only(const std::vector<std::string>& listed) {
    std::string filter;
    for (const auto& name : listed) filter += (filter.empty() ? "" : "|") + Exactly(name);
    return filter;
}

}  // namespace

int main(int argc, char** argv) {
    std::string readme, commit, figuresTo;
    // What a process of its own is given again: every benchmark flag but the choice of benchmarks and of output.
    std::vector<std::string> passed;
    bool listing = false;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if ((argument == "--readme" || argument == "--commit" || argument == kFiguresTo) && i + 1 < argc) {
            (argument == "--readme" ? readme : argument == "--commit" ? commit : figuresTo) = argv[++i];
            continue;
        }
        listing |= argument.starts_with("--benchmark_list_tests");
        if (!argument.starts_with("--benchmark_filter") && !argument.starts_with("--benchmark_out"))
            passed.emplace_back(argument);
        argv[kept++] = argv[i];
    }
    argc = kept;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    bench::TargetReporter reporter;

    if (listing) {
        benchmark::RunSpecifiedBenchmarks(&reporter);
        return 0;
    }
    if (!figuresTo.empty()) {
        // A process of its own: the figures go back to the process that started it, which prints them.
        // Saved before the walk ends, so that a fault in ending it still leaves what was measured.
        benchmark::RunSpecifiedBenchmarks(&reporter);
        const bool saved = reporter.Save(figuresTo);
        bench::Playthrough::End();
        benchmark::Shutdown();
        return saved ? 0 : 1;
    }

    // The benchmarks the filter chooses, as Google Benchmark lists them.
    std::string list;
    const int listed =
        RunAgain({"--benchmark_list_tests=true", "--benchmark_filter=" + benchmark::GetBenchmarkFilter()}, &list);
    if (listed != 0) {
        std::fprintf(stderr, "dorvan-bench: could not list the benchmarks (%s)\n", HowItEnded(listed).c_str());
        return 1;
    }
    const auto& groups = bench::ProcessesOfTheirOwn();
    std::vector<std::string> together;
    std::vector<std::vector<std::string>> apart(groups.size());
    std::string line;
    for (size_t at = 0; at < list.size(); at += line.size() + 1) {
        line = list.substr(at, list.find('\n', at) - at);
        if (line.empty()) continue;
        const auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& members) {
            return std::find(members.begin(), members.end(), Function(line)) != members.end();
        });
        (group == groups.end() ? together : apart[size_t(group - groups.begin())]).push_back(line);
    }
    if (!together.empty()) {
        benchmark::RunSpecifiedBenchmarks(&reporter, Only(together));
        bench::Playthrough::End();
    }
    for (const auto& group : apart) {
        if (group.empty()) continue;
        const fs::path figures = fs::temp_directory_path() / ("dorvan-bench-figures-" + std::to_string(getpid()));
        fs::remove(figures);
        auto arguments = passed;
        arguments.insert(arguments.end(),
                         {"--benchmark_filter=" + Only(group), std::string(kFiguresTo), figures.string()});
        const int status = RunAgain(arguments, nullptr);
        const bool merged = reporter.Merge(figures);
        if (status != 0 || !merged)
            for (const auto& name : group) reporter.Errored(Function(name), HowItEnded(status, merged));
        std::error_code error;
        fs::remove(figures, error);
    }
    reporter.PrintFigures();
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
