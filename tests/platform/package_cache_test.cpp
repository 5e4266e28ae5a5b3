/*
 * Drives the on-disk package cache through its normal life and through damage, kills, full disks
 * and files changed from outside. Versions lie at folder/name/hash, so the tests check the cache's
 * answers and also look at, or tamper with, the files directly. Reopening a PackageCache on the
 * same folder stands for the next start of the program, which has to clear unfinished writes.
 * Child processes are used where a test must kill the writer or limit its file size. The last
 * tests open packages from cached files and read them after those files are gone or replaced.
 */
#include "platform/package_cache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/package.h"
#include "platform/package_writer.h"

namespace {

namespace fs = std::filesystem;
using platform::ContentHash;
using platform::PackageCache;
using platform::PackageCacheError;
using testing::ElementsAre;
using testing::IsEmpty;

// The same size and seed give the same bytes, so a test can rebuild a payload or its hash at will.
// Each byte is taken from the top of the state, because the low bits of such a generator repeat
// after short periods.
std::vector<std::uint8_t> Payload(std::size_t size, std::uint8_t seed) {
    std::vector<std::uint8_t> bytes(size);
    std::uint32_t state = seed * 2654435761u + 1;
    for (auto& byte : bytes) {
        state = state * 1664525u + 1013904223u;
        byte = static_cast<std::uint8_t>(state >> 24);
    }
    return bytes;
}

// Each test gets a folder named after itself, emptied before the test and not after it, so
// leftovers from an earlier run cannot influence the result.
class PackageCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        folder = fs::path(testing::TempDir()) /
                 ("cache_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
    }
    // The files a reader of the folder would take for versions, besides the cache's own view.
    std::vector<std::string> VisibleFiles(std::string_view name) const {
        std::vector<std::string> files;
        // Throws if the package's folder is missing. Subfolders and dot files are listed too, so
        // temporary files cannot hide from a test.
        for (const auto& file : fs::directory_iterator(folder / name)) files.push_back(file.path().filename());
        // Directory order is unspecified, while ElementsAre compares in order.
        std::sort(files.begin(), files.end());
        return files;
    }
    fs::path folder;
};

TEST_F(PackageCacheTest, StoresReadsAndDropsVersionsByNameAndHash) {
    PackageCache cache(folder);
    const auto one = Payload(1000, 1), two = Payload(2000, 2);
    const auto hashOne = ContentHash(one), hashTwo = ContentHash(two);
    EXPECT_FALSE(cache.Contains("ui_p", hashOne));
    // A missing version is an ordinary answer, not an exception.
    EXPECT_EQ(cache.Read("ui_p", hashOne), std::nullopt);

    cache.Store("ui_p", hashOne, one);
    cache.Store("ui_p", hashTwo, two);
    EXPECT_TRUE(cache.Contains("ui_p", hashOne));
    // A hash in capitals names the same version.
    std::string upper = hashTwo;
    for (auto& c : upper) c = static_cast<char>(std::toupper(c));
    EXPECT_EQ(cache.Read("ui_p", upper), two);
    EXPECT_EQ(cache.Versions("ui_p").size(), 2u);
    EXPECT_THAT(cache.Names(), ElementsAre("ui_p"));

    // A malformed hash matches no version; taking it literally would drop both, so the call has to
    // change nothing.
    cache.DropOtherVersions("ui_p", "not a hash");
    EXPECT_EQ(cache.Versions("ui_p").size(), 2u);
    cache.DropOtherVersions("ui_p", hashTwo);
    EXPECT_THAT(cache.Versions("ui_p"), ElementsAre(hashTwo));
    EXPECT_FALSE(cache.Contains("ui_p", hashOne));

    cache.Store("font_p", ContentHash(one), one);
    cache.Clear();
    EXPECT_THAT(cache.Names(), IsEmpty());
    EXPECT_FALSE(cache.Contains("ui_p", hashTwo));
}

TEST_F(PackageCacheTest, RefusesBytesThatDoNotHaveTheirHash) {
    PackageCache cache(folder);
    const auto bytes = Payload(100, 3);
    EXPECT_THROW(cache.Store("ui_p", ContentHash(Payload(100, 4)), bytes), PackageCacheError);
    // The package folder may be absent or empty. Testing for existence first matters, since
    // VisibleFiles would throw on an absent one.
    EXPECT_FALSE(fs::exists(folder / "ui_p") && !VisibleFiles("ui_p").empty());
}

// Names and hashes come from the update server: none may reach outside the cache folder.
TEST_F(PackageCacheTest, UnsafeNamesAndHashesNeverBecomePaths) {
    PackageCache cache(folder);
    const auto bytes = Payload(10, 5);
    const auto hash = ContentHash(bytes);
    using namespace std::string_view_literals;
    // The sv suffix keeps the whole of "nul\0l", five characters; built from a plain literal, the
    // view would end at the zero and test only "nul".
    for (std::string_view name : {""sv, "."sv, ".."sv, "../escape"sv, "a/b"sv, "a\\b"sv, ".hidden"sv, "nul\0l"sv}) {
        // Only Store throws for a bad name. The queries answer as if nothing were stored, and
        // DropOtherVersions has to return quietly, as an exception from it would fail the test.
        EXPECT_THROW(cache.Store(name, hash, bytes), PackageCacheError) << name;
        EXPECT_FALSE(cache.Contains(name, hash));
        EXPECT_EQ(cache.Read(name, hash), std::nullopt);
        EXPECT_EQ(cache.CheckedFile(name, hash), std::nullopt);
        cache.DropOtherVersions(name, hash);
    }
    for (std::string_view badHash : {"../../../../etc/passwd", "", "0123", "g0000000000000000000000000000000"})
        EXPECT_THROW(cache.Store("ui_p", badHash, bytes), PackageCacheError) << badHash;
    // This is where "../escape" would land if it were joined to the cache folder.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escape"));
    EXPECT_TRUE(PackageCache::IsSafeName("headimg_p"));
    EXPECT_TRUE(PackageCache::IsSafeName("AssetBundles"));
}

// Whether it is read whole or checked to be opened where it lies.
TEST_F(PackageCacheTest, ADamagedCopyIsDroppedNotServed) {
    PackageCache cache(folder);
    const auto bytes = Payload(5000, 6);
    const auto hash = ContentHash(bytes);
    // The second round can store the same hash again because the first one ended with the damaged
    // copy dropped.
    for (const bool whole : {true, false}) {
        cache.Store("prefab_p", hash, bytes);
        if (!whole) {
            // The file passes a check while still intact, so the later refusal shows that an
            // earlier good result is not simply reused.
            EXPECT_EQ(cache.CheckedFile("prefab_p", hash), folder / "prefab_p" / hash);
        }
        // Opening for both in and out does not truncate: only the first byte is overwritten and
        // the size stays 5000, so comparing sizes would not reveal the damage. The temporary
        // stream closes at the end of the statement, before the cache reads.
        std::fstream(folder / "prefab_p" / hash, std::ios::in | std::ios::out | std::ios::binary).write("X", 1);
        if (whole) {
            EXPECT_EQ(cache.Read("prefab_p", hash), std::nullopt);
        } else {
            EXPECT_EQ(cache.CheckedFile("prefab_p", hash), std::nullopt);
        }
        EXPECT_FALSE(cache.Contains("prefab_p", hash));
    }
}

// A child process stores version after version and is killed at some moment; whatever it leaves, every version the
// cache lists reads back whole, and no unfinished write survives the next opening.
TEST_F(PackageCacheTest, AKillAtAnyMomentLeavesWholeVersions) {
    std::vector<std::vector<std::uint8_t>> payloads;
    // Sizes run 300000, 307919, 315838 and 323757, so consecutive versions differ in length as
    // well as content.
    for (int i = 0; i < 4; ++i) payloads.push_back(Payload(300000 + i * 7919, static_cast<std::uint8_t>(i)));
    // The folder is kept between rounds, so later children start from what earlier ones left.
    for (int round = 0; round < 12; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(ready[0]);
            PackageCache cache(folder);
            for (int i = 0; i < 100000; ++i) {
                const auto& bytes = payloads[static_cast<std::size_t>(i) % payloads.size()];
                const auto hash = ContentHash(bytes);
                cache.Store("scripts_p", hash, bytes);
                cache.DropOtherVersions("scripts_p", hash);
                // One mark is sent after each finished store and drop, which tells the parent how
                // far the child has come. The child leaves through _exit so that it never runs the
                // parent's copied test state or exit handlers.
                if (write(ready[1], "+", 1) != 1) _exit(1);
            }
            _exit(0);
        }
        // With the parent's write end closed, read returns 0 if the child dies early, and the
        // assertion fails instead of blocking forever.
        close(ready[1]);
        char mark;
        // Waits for one to five marks, for example 1 + 7 % 5 = 3 in round 7. At least one version
        // is therefore complete before the kill, while the child is already busy with the next.
        for (int stored = 0; stored < 1 + round % 5; ++stored) ASSERT_EQ(read(ready[0], &mark, 1), 1);
        kill(child, SIGKILL);
        int status = 0;
        // Reaping the child first guarantees that nothing writes to the folder while it is
        // reopened and inspected.
        waitpid(child, &status, 0);
        close(ready[0]);

        PackageCache cache(folder);
        const auto versions = cache.Versions("scripts_p");
        ASSERT_FALSE(versions.empty()) << "round " << round;
        for (const auto& hash : versions) {
            const auto bytes = cache.Read("scripts_p", hash);
            ASSERT_TRUE(bytes.has_value()) << "round " << round;
            EXPECT_EQ(ContentHash(*bytes), hash);
        }
        // Looked at after the reopening, so any name that is not a hash is an unfinished write
        // that was not cleared.
        for (const auto& file : VisibleFiles("scripts_p"))
            EXPECT_TRUE(platform::IsContentHash(file)) << "left behind: " << file;
    }
}

// What the cache did not write is not the cache's to remove: a stray file, a folder that is no package, a link.
TEST_F(PackageCacheTest, KeepsOnlyTheNamedVersionsAndLeavesWhatItDidNotWrite) {
    PackageCache cache(folder);
    const auto kept = Payload(100, 1), replaced = Payload(100, 2), dropped = Payload(100, 3);
    cache.Store("ui_p", ContentHash(replaced), replaced);
    cache.Store("ui_p", ContentHash(kept), kept);
    cache.Store("gone_p", ContentHash(dropped), dropped);
    // A sibling of the test's folder, which SetUp does not clear; the test removes it itself at
    // the end.
    const fs::path outside = folder.string() + "_outside";
    fs::create_directories(outside / "gone_p");
    // Its name is a valid hash, so seen through the link it looks just like a version that
    // KeepOnly should drop.
    std::ofstream(outside / "gone_p" / ContentHash(dropped)) << "not the cache's";
    fs::create_directory_symlink(outside / "gone_p", folder / "linked_p");
    std::ofstream(folder / "notes.txt") << "stray";
    fs::create_directories(folder / "ui_p" / "sub");
    std::ofstream(folder / "ui_p" / "readme") << "stray";

    // The second pair names a package the cache does not have, which must be no error and create
    // nothing.
    const std::pair<std::string, std::string> named[] = {{"ui_p", ContentHash(kept)}, {"absent_p", ContentHash(kept)}};
    // The two removed are the replaced version of ui_p and the only version of gone_p; the file
    // behind the link is not counted.
    EXPECT_EQ(cache.KeepOnly(named), 2u);
    EXPECT_THAT(cache.Names(), ElementsAre("linked_p", "ui_p"));  // the link's target is listed, never removed
    EXPECT_THAT(VisibleFiles("ui_p"), ElementsAre(ContentHash(kept), "readme", "sub"));
    EXPECT_FALSE(fs::exists(folder / "gone_p"));
    EXPECT_TRUE(fs::exists(folder / "notes.txt"));
    EXPECT_TRUE(fs::exists(outside / "gone_p" / ContentHash(dropped)));
    fs::remove_all(outside);
}

// A download is written beside the versions and becomes one whole; one that a kill interrupts goes at the next start.
TEST_F(PackageCacheTest, ADownloadBecomesAVersionByItsName) {
    const auto bytes = Payload(5000, 4);
    {
        PackageCache cache(folder);
        const auto written = cache.NewDownloadFile("ui_p");
        // Two requests for one package give different paths, so simultaneous downloads do not
        // write into each other.
        EXPECT_NE(written, cache.NewDownloadFile("ui_p"));
        std::ofstream(written, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), 5000);
        EXPECT_EQ(PackageCache::HashOfFile(written), ContentHash(bytes));
        // Even a complete download is no version until StoreFile has taken it under its hash.
        EXPECT_THAT(cache.Versions("ui_p"), IsEmpty());
        EXPECT_EQ(cache.StoreFile("ui_p", ContentHash(bytes), written), folder / "ui_p" / ContentHash(bytes));
        EXPECT_EQ(cache.Read("ui_p", ContentHash(bytes)), bytes);
        // Left unfinished when the scope ends, for the second opening to clear away.
        std::ofstream(cache.NewDownloadFile("ui_p")) << "cut short";
    }
    PackageCache cache(folder);
    EXPECT_THAT(VisibleFiles("ui_p"), ElementsAre(ContentHash(bytes)));
}

// A disk that fills up half way through a write leaves the old version in place and nothing else.
TEST_F(PackageCacheTest, AFullDiskLeavesTheOldVersion) {
    const auto old = Payload(1000, 7), fresh = Payload(400000, 8);
    PackageCache(folder).Store("ui_p", ContentHash(old), old);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exceeding the file size limit raises SIGXFSZ, which kills by default. Ignored, it lets
        // the write fail with an error, much as on a full disk.
        signal(SIGXFSZ, SIG_IGN);
        // The limit of 100000 bytes lies below the 400000 to be written, so the failure comes part
        // way. The hard limit is lowered too, which an ordinary process cannot undo, hence the
        // child.
        const rlimit limit{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &limit);
        try {
            PackageCache(folder).Store("ui_p", ContentHash(fresh), fresh);
        } catch (const PackageCacheError&) {
            // Exit code 3 means the store threw as it should, and 0 that it claimed success.
            _exit(3);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 3) << "the failed write was reported as stored";
    PackageCache cache(folder);
    EXPECT_THAT(cache.Versions("ui_p"), ElementsAre(ContentHash(old)));
    EXPECT_EQ(cache.Read("ui_p", ContentHash(old)), old);
    EXPECT_THAT(VisibleFiles("ui_p"), ElementsAre(ContentHash(old)));
}

// Counts the entries of /proc/self/fd, one for each open descriptor. The descriptor used for the
// listing is counted as well, but in every call alike, so comparisons hold.
std::size_t OpenDescriptors() {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// A run may open hundreds of packages from the cache: they hold a few of the process's open files between them, and
// each reads on as it was opened after the cache has dropped or replaced its version, or been cleared.
TEST_F(PackageCacheTest, HundredsOfOpenPackagesHoldFewFilesAndOutliveTheirVersions) {
    PackageCache cache(folder);
    constexpr int kPackages = 300;
    const auto packageOf = [](const std::string& name, const std::string& text) {
        platform::PackageWriter writer(name);
        writer.Add(name + "/note.txt", text);
        return writer.Finish();
    };
    const auto before = OpenDescriptors();
    // Keeps all 300 packages alive at once; otherwise their files could close and the count would
    // prove nothing.
    std::vector<std::shared_ptr<const platform::Package>> open;
    for (int i = 0; i < kPackages; ++i) {
        const std::string name = "note" + std::to_string(i) + "_p";
        const auto bytes = packageOf(name, "first " + name);
        cache.Store(name, ContentHash(bytes), bytes);
        open.push_back(platform::Package::FromFile(*cache.CheckedFile(name, ContentHash(bytes)), name));
    }
    // One descriptor for each package would add 300, far over this bound.
    EXPECT_LT(OpenDescriptors(), before + 100);
    // The text holds "first" and the package's own name, so bytes from a newer version or from
    // another package would both show.
    const auto readsAsFirst = [&](const std::string& when) {
        for (const auto& package : open) {
            const auto* note = package->Find(package->Name() + "/note.txt");
            ASSERT_NE(note, nullptr);
            EXPECT_EQ(note->Text(), "first " + package->Name()) << when;
        }
    };
    readsAsFirst("opened");
    // Counted again because reading may have to reopen files, and those must not pile up either.
    EXPECT_LT(OpenDescriptors(), before + 100);

    // Every other package gets a new version; the rest lose theirs when the cache is cleared.
    for (int i = 0; i < kPackages; i += 2) {
        const auto& name = open[i]->Name();
        const auto bytes = packageOf(name, "second " + name);
        cache.Store(name, ContentHash(bytes), bytes);
        cache.DropOtherVersions(name, ContentHash(bytes));
    }
    readsAsFirst("after their versions were dropped");
    cache.Clear();
    readsAsFirst("after the cache was cleared");
}

// A file replaced behind the cache's back while its package no longer held it: the package never takes the other
// file's bytes for its own.
TEST_F(PackageCacheTest, APackageRefusesAFileReplacedBehindTheCachesBack) {
    PackageCache cache(folder);
    std::vector<std::shared_ptr<const platform::Package>> open;
    for (int i = 0; i < 300; ++i) {
        const std::string name = "note" + std::to_string(i) + "_p";
        platform::PackageWriter writer(name);
        writer.Add(name + "/note.txt", "first");
        const auto bytes = writer.Finish();
        cache.Store(name, ContentHash(bytes), bytes);
        open.push_back(platform::Package::FromFile(*cache.CheckedFile(name, ContentHash(bytes)), name));
    }
    // The path is taken while the file is still the right one, since CheckedFile would refuse it
    // after the swap.
    const auto file = *cache.CheckedFile(open[0]->Name(), cache.Versions(open[0]->Name()).front());
    platform::PackageWriter other(open[0]->Name());
    other.Add(open[0]->Name() + "/note.txt", "other");
    const auto bytes = other.Finish();
    std::ofstream(folder / "other", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // A rename puts a new file under the old name and leaves the old one intact for whoever has it
    // open. Writing in place would change the bytes under an open package instead.
    fs::rename(folder / "other", file);
    // Two outcomes are right: a package that still holds its file reads "first", and one that has
    // to reopen it must notice the swap and throw.
    try {
        const auto text = open[0]->Find(open[0]->Name() + "/note.txt")->Text();
        EXPECT_EQ(text, "first") << "read another file's bytes";
    } catch (const platform::PackageError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("was replaced since it was opened"));
    }
}

}  // namespace
