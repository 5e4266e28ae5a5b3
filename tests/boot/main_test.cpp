/*
 * Runs the built program as a separate process through the shell and checks what a user would see:
 * its exit code and its text. Each test writes its settings into a folder of its own, passes them
 * on the command line and compares the outcome.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// The status stays -1 when the command could not be started or did not exit normally.
struct Outcome {
    int status = -1;
    std::string output;  // standard error and standard output together
};

Outcome Launch(const std::string& arguments) {
    // The arguments reach the shell unchanged, so callers put paths in single quotes.
    const std::string command = std::string(DORVAN_PROGRAM) + " " + arguments + " 2>&1";
    Outcome outcome;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return outcome;
    char chunk[512];
    while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) outcome.output.append(chunk, n);
    const int status = ::pclose(pipe);
    // pclose gives a wait status, not an exit code: on Linux an exit with 1 arrives as 256 and is
    // turned back into 1 here.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

class Program : public testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep runs at the same time out of each other's folder.
        folder =
            fs::path(testing::TempDir()) / ("dorvan-main-" + std::to_string(::getpid()) + "-" +
                                            std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    std::string Settings(const std::string& json) {
        const auto file = folder / "settings.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program reads it.
        std::ofstream(file) << json;
        return "--settings '" + file.string() + "'";
    }
    fs::path folder;
};

TEST_F(Program, HelpAndVersion) {
    const auto help = Launch("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.output.find("--settings FILE"), std::string::npos) << help.output;
    EXPECT_NE(help.output.find("--data-dir DIR"), std::string::npos);
    const auto version = Launch("--version");
    EXPECT_EQ(version.status, 0);
    // Searching backwards from position 0 can match only at the start of the text.
    EXPECT_EQ(version.output.rfind("dorvan ", 0), 0u) << version.output;
}

TEST_F(Program, ABadSettingIsOneLineAndAFailingExit) {
    const auto bad = Launch(Settings(R"({"login_host": "127.0.0.1"})") + " --data-dir '" + folder.string() + "/data'");
    EXPECT_NE(bad.status, 0);
    // Comparing the whole output, not a part, proves that nothing else is printed.
    EXPECT_EQ(bad.output, "dorvan: settings " + (folder / "settings.json").string() + ": update_host is missing\n");
    EXPECT_FALSE(fs::exists(folder / "data"));

    const auto missing = Launch("--settings '" + (folder / "absent.json").string() + "'");
    EXPECT_NE(missing.status, 0);
    EXPECT_EQ(missing.output, "dorvan: settings " + (folder / "absent.json").string() + ": no such file\n");
}

}  // namespace
