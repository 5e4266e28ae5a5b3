// dorvan-sandbox: the stand-in servers for playing and testing the game on this computer, until stopped.
#include <CLI/CLI.hpp>

#include <unistd.h>
#include <csignal>
#include <cstdio>

#include "platform/shipped_files.h"
#include "sandbox.h"

namespace {
// A signal handler may portably write only a flag of this kind; the waiting loop in main reads it.
volatile std::sig_atomic_t stopRequested = 0;
void Stop(int) { stopRequested = 1; }
}  // namespace

int main(int argc, char** argv) {
    sandbox::SandboxOptions options;
    // Set before the option is declared, so that capture_default_str shows this folder in the help
    // text.
    options.contentFolder = platform::ShippedFolder();
    CLI::App app("Stand-in servers for Dorvan on the loopback address.", "dorvan-sandbox");
    app.add_option("--data-dir", options.dataFolder, "Folder of the sandbox's state and the client's settings.json")
        ->required()
        ->type_name("DIR");
    app.add_option("--content", options.contentFolder, "Folder of the packages to serve")
        ->type_name("DIR")
        ->capture_default_str();
    uint64_t seed = 0;
    auto* seedOption = app.add_option("--seed", seed, "Makes ids and draws repeatable")->type_name("N");
    app.add_flag("--veteran", options.veteran,
                 "A new role starts advanced: every system open, strong, with goods, skills, mail and money");
    CLI11_PARSE(app, argc, argv);
    // Copied only when the option was given: without it options.seed stays empty, while an
    // explicit --seed 0 still counts as a seed.
    if (*seedOption) options.seed = seed;

    // Installed before the servers start, so a signal during start-up is remembered and the wait
    // below ends at once.
    std::signal(SIGINT, Stop);
    std::signal(SIGTERM, Stop);
    try {
        sandbox::Sandbox servers(options);
        std::printf(
            "dorvan-sandbox: login on 127.0.0.1:%d, game on %d, chat on %d, updates on %d, logs on %d; settings in "
            "%s\n",
            servers.LoginPort(), servers.GamePort(), servers.ChatPort(), servers.UpdatePort(), servers.LogPort(),
            servers.SettingsFile().c_str());
        // Output to a pipe is block-buffered, and the process now sleeps; without the flush a
        // reader would not see the ports until exit.
        std::fflush(stdout);
        while (!stopRequested) pause();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvan-sandbox: %s\n", e.what());
        return 1;
    }
    // By now the servers have been destroyed, and so stopped, at the end of the try block.
    return 0;
}
