// A stored update that the cache can no longer honour never stops the game for good: the boot logs it, forgets
// the stored update and goes on from the shipped files, and the update brings the packages back.
#include <gtest/gtest.h>

#include <fstream>
#include "boot_fixture.h"

#include "platform/package.h"

namespace boottest {
namespace {

struct Breakage {
    const char* name;
    std::function<void(const fs::path& cache, const HotfixHost::UpdateItem& scripts)> breakIt;
    const char* expectedError;
};

const Breakage kBreakages[] = {
    {"PackageMissing", [](const fs::path& cache, const auto&) { fs::remove_all(cache / "scripts_p"); },
     "Load scripts_p Failed"},
    {"PackageDamaged",
     [](const fs::path& cache, const auto& scripts) {
         auto bytes = ReadBytes(cache / "scripts_p" / scripts.Hash);
         bytes[bytes.size() / 3] ^= 1;
         std::ofstream(cache / "scripts_p" / scripts.Hash, std::ios::binary)
             .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
     },
     "Load scripts_p Failed"},
};

class StoredUpdate : public Boot, public testing::WithParamInterface<Breakage> {};

TEST_P(StoredUpdate, ThatTheCacheCannotHonourIsForgotten) {
    auto newer = CopyShipped(folder / "newer", 1);
    newer.Put("scripts_p", SecondModulePackage());
    newer.Save();
    Serve(newer.folder);
    ASSERT_EQ(BootToGame(), "");
    GetParam().breakIt(clientData / "PackageCache", *newer.manifest.Find("scripts_p"));

    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw(GetParam().expectedError)) << client->Output();
    EXPECT_TRUE(client->Saw("going on from the shipped files"));
    EXPECT_TRUE(client->Saw("game logic \"second\""));
    ASSERT_TRUE(StoredVersion());
    EXPECT_EQ(*StoredVersion(), newer.manifest.ToJson());
}

INSTANTIATE_TEST_SUITE_P(Table, StoredUpdate, testing::ValuesIn(kBreakages),
                         [](const testing::TestParamInfo<Breakage>& info) { return std::string(info.param.name); });

TEST_F(Boot, AStoredVersionThatDoesNotParseIsForgotten) {
    StoreVersion("{\"Version\": \"soon\"");
    Serve(DORVAN_SHIPPED);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("the stored Version cannot be read"));
    EXPECT_TRUE(client->Saw("Load From Local"));
}

TEST_F(Boot, AnUnauthenticModuleInTheCacheIsNeverMapped) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    // Something with write access to the cache swaps in an altered module under a matching name and hash.
    const auto altered = AlteredModulePackage();
    const auto hash = platform::ContentHash(altered);
    auto stored = HotfixHost::ParseManifest(*StoredVersion()).manifest;
    ASSERT_TRUE(stored);
    for (auto& item : stored->Items)
        if (item.Name == "scripts_p") item.Hash = hash;
    StoreVersion(stored->ToJson());
    const auto cache = clientData / "PackageCache" / "scripts_p";
    fs::remove_all(cache);
    fs::create_directories(cache);
    std::ofstream(cache / hash, std::ios::binary)
        .write(reinterpret_cast<const char*>(altered.data()), std::streamsize(altered.size()));

    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("is not authentic")) << client->Output();
    EXPECT_FALSE(client->Saw("game logic \"second\""));
    EXPECT_TRUE(client->Saw("game logic \"first\""));
}

}  // namespace
}  // namespace boottest
