// The content programs as the build runs them: what they make, and that a bad source fails the build step with a
// message and leaves no output behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "platform/atomic_file.h"
#include "platform/package.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The status is the program's exit code, or -1 when it could not be started or did not exit
// normally.
struct Run {
    int status;
    std::string output;
};

// Runs a program that lies beside this test, catching what it prints.
Run RunTool(const std::string& arguments) {
    // On Linux this link names the running test binary, so the tools are found whatever the
    // current folder is.
    const auto folder = fs::read_symlink("/proc/self/exe").parent_path();
    // The whole argument string is appended to the folder, so its first word becomes the program's
    // full path. The shell then splits the rest at spaces, so a path holding a space would arrive
    // as two arguments. Joining stderr to stdout lets the tests look for error messages in the
    // output.
    const std::string command = (folder / arguments).string() + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    Run run{-1, ""};
    if (!pipe) return run;
    char buffer[512];
    while (const auto got = fread(buffer, 1, sizeof buffer, pipe)) run.output.append(buffer, got);
    // The pipe is read to its end before this wait. Waiting first could block for good once the
    // program had filled the pipe.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Programs : public testing::Test {
  protected:
    void SetUp() override {
        // Each test has a folder under its own name, so tests running at the same time do not
        // share files.
        folder = fs::path(testing::TempDir()) /
                 ("programs_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Files left by an earlier run would spoil the checks that a failed step leaves no output.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    fs::path Write(const std::string& name, std::string_view text) {
        // The stream is a temporary that closes at the end of this statement, so the text is on
        // disk before a tool reads it.
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    fs::path folder;
};

TEST_F(Programs, RenderDrawsAnSvgAtItsSizeTheSameEveryTime) {
    const auto source = Write("seal.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
        <rect x="4" y="4" width="32" height="22" fill="#b8412c"/></svg>)");
    ASSERT_EQ(RunTool("dorvan-render " + source.string() + " " + (folder / "a.png").string()).status, 0);
    // The trailing 2 is the scale: the picture 40 wide has to come out 80 wide.
    ASSERT_EQ(RunTool("dorvan-render " + source.string() + " " + (folder / "b.png").string() + " 2").status, 0);
    ASSERT_EQ(RunTool("dorvan-render " + source.string() + " " + (folder / "c.png").string()).status, 0);
    const auto a = platform::ReadFileBytes(folder / "a.png").value();
    EXPECT_EQ(a, platform::ReadFileBytes(folder / "c.png").value());
    // A PNG keeps its width big-endian in bytes 16 to 19. The low two are enough for widths up to
    // 65535; 40 is stored as 0, 0, 0, 40.
    auto width = [](const std::vector<std::uint8_t>& png) { return png[18] << 8 | png[19]; };
    EXPECT_EQ(width(a), 40);
    EXPECT_EQ(width(platform::ReadFileBytes(folder / "b.png").value()), 80);
}

// The picture goes where it is named: beside the caller when the name has no folder; a folder that cannot be made is
// a failure that says which, not a crash.
TEST_F(Programs, RenderWritesWhereTheOutputIsNamedOrSaysWhyItCannot) {
    Write("seal.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8"/></svg>)");
    const auto caller = fs::current_path();
    // The current folder belongs to the whole process and the tool inherits it. It is set back
    // before the checks, so a failing one cannot leave later tests in the wrong place.
    fs::current_path(folder);
    const auto bare = RunTool("dorvan-render seal.svg bare.png");
    fs::current_path(caller);
    EXPECT_EQ(bare.status, 0) << bare.output;
    EXPECT_TRUE(fs::exists(folder / "bare.png"));

    Write("taken", "a file where a folder should be");
    const auto blocked =
        RunTool("dorvan-render " + (folder / "seal.svg").string() + " " + (folder / "taken" / "out.png").string());
    // Exactly 1 is expected, since a crash would give -1 or a shell code above 128.
    EXPECT_EQ(blocked.status, 1) << blocked.output;
    EXPECT_THAT(blocked.output, HasSubstr("taken"));
}

TEST_F(Programs, ABadSourceFailsItsStepAndLeavesNoOutput) {
    const auto broken = Write("broken.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\"><rect");
    const auto render = RunTool("dorvan-render " + broken.string() + " " + (folder / "out.png").string());
    EXPECT_NE(render.status, 0);
    EXPECT_THAT(render.output, HasSubstr("broken.svg"));
    EXPECT_FALSE(fs::exists(folder / "out.png"));

    // Z9 stands on the second line of the score, which is the line the message has to name.
    const auto score = Write("bad.notes", "voice sine\nnotes A4 Z9\n");
    const auto synth = RunTool("dorvan-synth " + score.string() + " " + (folder / "out.wav").string());
    EXPECT_NE(synth.status, 0);
    EXPECT_THAT(synth.output, HasSubstr("line 2"));
    EXPECT_FALSE(fs::exists(folder / "out.wav"));

    // The name ends in .png but the content is text, so the packer has to look at the bytes to
    // refuse it.
    const auto image = Write("frame.png", "not really");
    const auto list = Write("fashion.list", "fashion/1/0.png\t" + image.string() + "\n");
    const auto pack = RunTool("dorvan-pack package fashion " + list.string() + " " + (folder / "fashion").string());
    EXPECT_NE(pack.status, 0);
    EXPECT_THAT(pack.output, HasSubstr("is not a PNG"));
    EXPECT_FALSE(fs::exists(folder / "fashion"));
}

TEST_F(Programs, PackThenManifestMakeTheShippedFiles) {
    const auto text = Write("hello.txt", "hello");
    // Each line of a list is the entry name, a tab and the source file.
    const auto list = Write("etc_p.list", "etc_p/hello.txt\t" + text.string() + "\n");
    // SetUp makes only the outer folder, so the packer has to create shipped/AssetBundles itself.
    const auto out = folder / "shipped" / "AssetBundles" / "etc_p";
    ASSERT_EQ(RunTool("dorvan-pack package etc_p " + list.string() + " " + out.string()).status, 0);
    const auto made = RunTool("dorvan-pack manifest " + (folder / "shipped").string() + " " + out.string());
    ASSERT_EQ(made.status, 0) << made.output;
    // The entry was packed as hello.txt and is found without its extension.
    EXPECT_EQ(platform::Package::FromFile(out)->Find("etc_p/hello")->Text(), "hello");
    EXPECT_TRUE(fs::exists(folder / "shipped" / "AssetBundles" / "AssetBundles"));
    const auto manifest = platform::ReadFileBytes(folder / "shipped" / "UpdateManifest.txt").value();
    EXPECT_THAT(std::string(manifest.begin(), manifest.end()),
                HasSubstr(platform::ContentHash(platform::ReadFileBytes(out).value())));
}

// The icons kept under content/art/ are what the tables make now: a renamed row or a new one shows here until
// scripts/draw-item-art is run again.
TEST_F(Programs, TheKeptItemArtIsWhatTheTablesDraw) {
    const fs::path made = folder / "items", kept = fs::path(DORVAN_CONTENT "/art") / "item_p/item";
    const auto run = RunTool("dorvan-item-art " + made.string());
    ASSERT_EQ(run.status, 0) << run.output;
    size_t drawn = 0;
    // Every drawing made now must equal its kept file; one that was never kept reads as no value
    // and differs too.
    for (const auto& file : fs::directory_iterator(made)) {
        ++drawn;
        EXPECT_EQ(platform::ReadFileBytes(file.path()), platform::ReadFileBytes(kept / file.path().filename()))
            << file.path().filename() << " differs from what the tables draw";
    }
    // The other direction: kept files are counted when their second line carries the program's
    // mark, so pictures from another source do not matter. As every new drawing already has its
    // match, equal counts mean that no old drawing is left over.
    size_t keptDrawn = 0;
    for (const auto& file : fs::directory_iterator(kept)) {
        std::ifstream in(file.path());
        std::string line;
        std::getline(in, line);
        std::getline(in, line);
        keptDrawn += line.find("drawn by dorvan-item-art") != std::string::npos;
    }
    EXPECT_EQ(keptDrawn, drawn) << kept << " keeps drawings the tables no longer name";
}

}  // namespace
