/*
 * Checks that a store of texts kept in one JSON file survives restarts, unreadable content, failed
 * writes and a kill in the middle of a write. The Preferences tests change the store through one
 * object and read it back through a fresh one on the same path, since only that shows what reached
 * the disk. The folder listing then shows whether a temporary file was left behind. The last test
 * covers the atomic file writing on its own.
 */
#include "platform/preferences.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>

#include "platform/atomic_file.h"
#include "platform/clock.h"

namespace {

namespace fs = std::filesystem;

// Gives each test an empty folder named after it, so that tests running side by side share no
// files. The file member is only a path: nothing exists there until a test writes it.
class PreferencesFile : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("dorvan-prefs-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        // An earlier run that was killed never reached TearDown and may have left its folder.
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "preferences.json";
    }
    void TearDown() override { fs::remove_all(folder); }

    // Sorted, because a directory iterator gives its entries in no fixed order and the tests
    // compare whole lists.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder, file;
};

TEST_F(PreferencesFile, ValuesSurviveARestartAndRemovalsToo) {
    {
        platform::Preferences prefs(file);
        EXPECT_FALSE(prefs.Has("server_account"));
        EXPECT_TRUE(prefs.Set("server_account", "侠客 \"一号\"\n"));
        EXPECT_TRUE(prefs.Set("Version", "{\"Version\":3}"));
        EXPECT_TRUE(prefs.Set("gone", "x"));
        EXPECT_TRUE(prefs.Remove("gone"));
        // Removing a key that is absent is a success, so callers need not ask Has first.
        EXPECT_TRUE(prefs.Remove("never there"));
    }
    platform::Preferences again(file);
    EXPECT_EQ(again.Get("server_account"), "侠客 \"一号\"\n");
    EXPECT_EQ(again.Get("Version"), "{\"Version\":3}");
    EXPECT_FALSE(again.Has("gone"));
    EXPECT_FALSE(again.SetAside());
    EXPECT_EQ(Files(), std::vector<fs::path>{"preferences.json"});  // no temporary file is left behind
}

TEST_F(PreferencesFile, AnUnreadableFileIsSetAsideNotOverwritten) {
    // With the time fixed, the name of the file set aside is known: the clock's whole seconds
    // become its suffix.
    platform::ManualClock clock(1767225600.0);
    platform::InstallClock(&clock);
    // The third text is valid JSON, but its value is a number and not a text, which is enough to
    // set the whole file aside.
    for (const char* bad : {"{\"a\":", "[\"a\"]", "{\"a\":1}", "\xff\xfe", ""}) {
        SCOPED_TRACE(bad);
        fs::remove_all(folder);
        fs::create_directories(folder);
        std::ofstream(file, std::ios::binary) << bad;
        platform::Preferences prefs(file);
        EXPECT_FALSE(prefs.Has("a"));
        ASSERT_TRUE(prefs.SetAside());
        EXPECT_EQ(prefs.SetAside()->filename(), "preferences.json.unreadable-1767225600");
        EXPECT_TRUE(prefs.Set("b", "new"));
        EXPECT_EQ(platform::ReadWholeFile(*prefs.SetAside()), bad);
        EXPECT_EQ(platform::Preferences(file).Get("b"), "new");
    }
    // The installed clock is a local of this test, so it must be taken out before it goes away.
    platform::InstallClock(nullptr);
}

TEST_F(PreferencesFile, TextThatIsNoUtf8IsRefusedAndNothingChanges) {
    platform::Preferences prefs(file);
    EXPECT_TRUE(prefs.Set("k", "old"));
    // The byte 0xC3 opens a two-byte UTF-8 sequence, and "(" cannot continue one.
    EXPECT_FALSE(prefs.Set("k", "\xc3("));
    EXPECT_EQ(prefs.Get("k"), "old");
    EXPECT_EQ(platform::Preferences(file).Get("k"), "old");
}

TEST_F(PreferencesFile, AFullDiskLeavesTheOldFileAndNoTemporary) {
    platform::Preferences prefs(file);
    ASSERT_TRUE(prefs.Set("k", "old"));
    // A file-size limit makes every write past it fail as a full disk would.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit drops to 64 bytes. The hard limit stays, so the process may raise the
    // soft one again.
    const rlimit small{64, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // The result is kept and checked only after the limit is lifted, as test output sent to a file
    // would meet the limit too.
    const bool saved = prefs.Set("k", std::string(1000, 'n'));
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previous);

    EXPECT_FALSE(saved);
    EXPECT_EQ(prefs.Get("k"), std::string(1000, 'n'));  // this run still sees the change
    EXPECT_EQ(platform::Preferences(file).Get("k"), "old");
    EXPECT_EQ(Files(), std::vector<fs::path>{"preferences.json"});
}

TEST_F(PreferencesFile, AKillDuringAWriteLeavesTheOldOrTheNewState) {
    for (int round = 0; round < 20; ++round) {
        // The child reports each finished write through this pipe. The parent kills it after
        // three, when a full state exists and a further write may be under way.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            platform::Preferences prefs(file);
            for (int i = 0;; ++i) {
                // Large values, so that a write takes long enough to be caught in the middle.
                prefs.Set("k", std::string(200000, static_cast<char>('a' + i % 26)));
                const char tick = 1;
                // _exit skips the exit handlers and unflushed output that the child inherited from
                // the test program.
                if (::write(ready[1], &tick, 1) != 1) ::_exit(1);
            }
        }
        ::close(ready[1]);
        char ticks[3];
        size_t got = 0;
        while (got < sizeof ticks) {
            // The parent has closed its own write end, so a child that dies early gives a read of
            // 0 and not an endless wait.
            const ssize_t n = ::read(ready[0], ticks + got, sizeof ticks - got);
            if (n <= 0) break;
            got += static_cast<size_t>(n);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        ::close(ready[0]);
        // Checked only after the child is killed and reaped, so that a failure here leaves no
        // process running.
        ASSERT_EQ(got, sizeof ticks);

        platform::Preferences after(file);
        EXPECT_FALSE(after.SetAside()) << "round " << round;
        const auto value = after.Get("k");
        ASSERT_TRUE(value);
        EXPECT_EQ(value->size(), 200000u);
        // Each write repeats a single letter, "a" for i = 0 and "b" for i = 27, so a mixture of
        // two writes would fail this count.
        EXPECT_EQ(std::count(value->begin(), value->end(), value->front()), 200000);
        EXPECT_EQ(Files(), std::vector<fs::path>{"preferences.json"});  // the interrupted write's leftover is gone
    }
}

TEST_F(PreferencesFile, AtomicWritesMakeTheirFolderAndReplaceWholeFiles) {
    const auto nested = folder / "a" / "b" / "state.bin";
    EXPECT_EQ(platform::WriteFileAtomically(nested, std::string(100, 'x')), "");
    // Shorter than the first text, so writing over the old bytes without cutting the file would
    // leave some x's at the end.
    EXPECT_EQ(platform::WriteFileAtomically(nested, "short"), "");
    EXPECT_EQ(platform::ReadWholeFile(nested), "short");
    EXPECT_FALSE(platform::ReadWholeFile(folder / "absent"));
    const auto blocked = folder / "plain-file" / "child";
    std::ofstream(folder / "plain-file") << "x";
    // A plain file stands where a folder is needed, so the parent folder cannot be made.
    EXPECT_NE(platform::WriteFileAtomically(blocked, "y"), "");
}

}  // namespace
