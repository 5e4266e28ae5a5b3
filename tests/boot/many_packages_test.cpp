// An update of as many packages as a manifest may name: the number of open packages never decides whether the
// game starts.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "boot_fixture.h"
#include "platform/package_writer.h"

namespace boottest {
namespace {

// Fewer open files than the packages, so that packages holding one each could not fit beside the game's own.
constexpr int kOpenFileLimit = 200;

TEST_F(Boot, AnUpdateOfTheMostPackagesStartsAndIsKeptUnderAFewHundredOpenFiles) {
    auto newer = CopyShipped(folder / "newer", 1);
    for (size_t i = newer.manifest.Items.size(); i < HotfixHost::kMostPackages; ++i) {
        const auto name = fmt::format("note{:03}_p", i);
        platform::PackageWriter writer(name);
        writer.Add(name + "/note.txt", "note " + name);
        newer.Put(name, writer.Finish());
    }
    ASSERT_EQ(newer.manifest.Items.size(), HotfixHost::kMostPackages);
    newer.Save();
    Serve(newer.folder);

    for (int start = 0; start < 2; ++start) {  // downloaded, then from the cache
        auto client = StartClient(kOpenFileLimit);
        ASSERT_TRUE(client->WaitForLine(kEntered, kClientPatience)) << "start " << start << "\n" << client->Output();
        client->Terminate();
        EXPECT_FALSE(client->Saw("Too many open files")) << client->Output();
        EXPECT_FALSE(client->Saw(" error ")) << client->Output();
        EXPECT_EQ(StoredVersion(), newer.manifest.ToJson()) << "start " << start;
    }
}

}  // namespace
}  // namespace boottest
