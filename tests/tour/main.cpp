// dorvan-tour: plays the game from its boot onwards against fresh stand-in servers, off screen, and leaves a
// picture of every screen it passes. Fails, naming the stop and the reason, when a step cannot be taken.
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <mutex>

#include "platform/log.h"
#include "stop_registry.h"
#include "tour.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    fs::path pictures = "tour";
    bool keepData = false;
    CLI::App app("Plays every screen of the game off screen and saves a picture of each.", "dorvan-tour");
    app.add_option("--out", pictures, "Folder of the pictures and the game's log")
        ->type_name("DIR")
        ->capture_default_str();
    app.add_flag("--keep-data", keepData, "Keep the servers' and the game's data folder afterwards");
    CLI11_PARSE(app, argc, argv);

    std::vector<tour::Stop> stops;
    try {
        stops = tour::StopRegistry::Global().Ordered();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "dorvan-tour: the stops do not fit together:\n%s\n", e.what());
        return 2;
    }

    // A walk leaves only its own pictures behind.
    std::error_code error;
    fs::create_directories(pictures, error);
    for (const auto& entry : fs::directory_iterator(pictures, error))
        if (entry.path().extension() == ".png") fs::remove(entry.path(), error);

    // The game's log goes to a file beside the pictures; the console keeps to warnings and errors.
    std::ofstream logFile(pictures / "tour.log");
    std::mutex logLock;
    const int logObserver = platform::log::AddObserver([&](platform::log::Level level, std::string_view message) {
        std::lock_guard lock(logLock);
        logFile << platform::log::LevelName(level) << " " << message << "\n";
    });
    platform::log::SetConsoleLevel(platform::log::Level::Warning);

    char folderName[] = "/tmp/dorvan-tour-XXXXXX";
    const fs::path data = fs::temp_directory_path() / "dorvan-tour-XXXXXX";
    std::string dataName = data.string();
    if (!mkdtemp(dataName.data())) {
        std::perror("dorvan-tour: a data folder");
        return 1;
    }
    (void)folderName;

    bool walked = false;
    std::printf("dorvan-tour: %zu stops, pictures in %s\n", stops.size(), pictures.c_str());
    try {
        tour::Tour tour(dataName);
        walked = tour::Walk(tour, stops, pictures, std::cout);
    } catch (const std::exception& e) {
        std::cout << "the tour could not start: " << e.what() << "\n";
    }
    platform::log::RemoveObserver(logObserver);
    if (!walked) {
        std::printf("dorvan-tour: failed; the game's log is %s, its data %s\n", (pictures / "tour.log").c_str(),
                    dataName.c_str());
        return 1;
    }
    if (!keepData) fs::remove_all(dataName, error);
    std::printf("dorvan-tour: every stop played\n");
    return 0;
}
