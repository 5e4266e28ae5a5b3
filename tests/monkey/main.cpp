// dorvan-monkey: walks the game at random on fresh stand-in servers, off screen, for as many actions and seeds as
// asked, and reports each fault with the seed and step that replay it.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <vector>

#include "monkey/monkey.h"
#include "platform/log.h"

namespace fs = std::filesystem;

// Runs the seeds one after another, each in a new data folder. A walk that hangs aborts the whole
// process from within RunMonkey, so later seeds do not run and its folder stays.
int main(int argc, char** argv) {
    std::vector<uint64_t> seeds{1};
    int actions = 10000;
    bool hostile = false;
    bool keepData = false;
    CLI::App app("Walks the game at random against the stand-in servers and reports what broke.", "dorvan-monkey");
    app.add_option("--seed", seeds, "The walks' seeds, one walk each")->capture_default_str();
    app.add_option("--actions", actions, "Actions of each walk")->capture_default_str();
    app.add_flag("--hostile", hostile, "The servers refuse, hold and drop requests and push absurd messages");
    app.add_flag("--keep-data", keepData, "Keep the servers' and the game's data folders afterwards");
    CLI11_PARSE(app, argc, argv);
    platform::log::SetConsoleLevel(platform::log::Level::Error);

    int faults = 0;
    for (const uint64_t seed : seeds) {
        std::string data = (fs::temp_directory_path() / "dorvan-monkey-XXXXXX").string();
        // mkdtemp writes the name it chose over the six X's, so data holds the real path from here
        // on.
        if (!mkdtemp(data.data())) {
            std::perror("dorvan-monkey: a data folder");
            return 1;
        }
        const auto report =
            monkey::RunMonkey({.seed = seed, .actions = actions, .hostile = hostile, .data = data, .log = &std::cout});
        faults += int(report.faults.size());
        if (report.faults.empty() && !keepData) {
            // With an error code given, a folder that cannot be removed neither throws nor changes
            // the exit status.
            std::error_code error;
            fs::remove_all(data, error);
        } else {
            std::cout << "dorvan-monkey: the data of seed " << seed << " are in " << data << std::endl;
        }
    }
    // The count itself would not do as a status: POSIX keeps its low eight bits, so 256 faults
    // would read as 0.
    return faults == 0 ? 0 : 1;
}
