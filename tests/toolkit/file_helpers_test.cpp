/*
 * Exercises the path, file and platform helpers on real files in a temporary folder. The file test
 * builds its folder step by step, so the later listings depend on the earlier writes, and the
 * folder is deleted at the end.
 */
#include "toolkit/file_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "toolkit/log_capture.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    // Binary mode keeps the bytes as written, without line-end translation.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Files, LastNamesOfPaths) {
    const std::pair<const char*, const char*> cases[] = {
        {"name.txt", "name.txt"}, {"a/b/c.txt", "c.txt"}, {"a\\b/c", "c"}, {"folder/", ""}, {"", ""},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(UtilsExtend::FileOrFolderName(path), name) << path;
}

TEST(Files, WritingReplacesTheWholeFileAndListingFollowsTheMask) {
    // The process id keeps test runs at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("files_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "sub");
    const std::string file = (folder / "a.json").string();
    // The long first text would leave a tail behind the short one if writing did not truncate.
    UtilsExtend::WriterDecoder(file, std::string(200, 'x'));
    // Created after the first write, so it holds the message of the second alone.
    LogCapture log;
    UtilsExtend::WriterDecoder(file, "短");
    EXPECT_EQ(Read(file), "短");
    EXPECT_EQ(log.At(platform::log::Level::Info), (std::vector<std::string>{file + "写入成功!!"}));
    // Values other than text are written as JSON.
    UtilsExtend::WriterDecoder(file, std::vector<int>{1, 2});
    EXPECT_EQ(Read(file), "[1,2]");

    // The temporary stream closes at the end of the statement, so the file is complete before the
    // listing.
    std::ofstream(folder / "b.txt") << "b";
    std::ofstream(folder / "sub" / "c.json") << "c";
    auto all = UtilsExtend::LoadAllFiles(folder.string());
    // Directory order is unspecified, so the result is sorted before comparing.
    std::sort(all.begin(), all.end());
    // The listing does not descend: neither the subfolder nor its c.json appears.
    EXPECT_EQ(all, (std::vector<std::string>{(folder / "a.json").string(), (folder / "b.txt").string()}));
    EXPECT_EQ(UtilsExtend::LoadAllFiles(folder.string(), "*.js?n"), (std::vector<std::string>{file}));
    EXPECT_TRUE(UtilsExtend::LoadAllFiles(folder.string(), "?.png").empty());
    EXPECT_THROW(UtilsExtend::LoadAllFiles((folder / "missing").string()), std::filesystem::filesystem_error);
    // A missing parent folder is an error; it is not created.
    EXPECT_THROW(UtilsExtend::WriterDecoder((folder / "missing" / "x").string(), "x"), std::system_error);
    std::filesystem::remove_all(folder);
}

TEST(Files, OnlyTheDeviceActionRuns) {
    int mobile = 0, editor = 0;
    UtilsExtend::SwitchPlatformFunction([&] { ++mobile; }, [&] { ++editor; });
    // A null device action is skipped, and the editor action does not run in its place.
    UtilsExtend::SwitchPlatformFunction(nullptr, [&] { ++editor; });
    EXPECT_EQ(mobile, 1);
    EXPECT_EQ(editor, 0);
    UtilsExtend::ShowToast("复制成功", false);
    EXPECT_EQ(UtilsExtend::GetConfigPath(), "");
}

}  // namespace
