// A stored update that the cache can no longer honour never stops the game for good: the boot logs it, forgets
// the stored update and goes on from the shipped files, and the update brings the packages back.
#include <gtest/gtest.h>

#include <algorithm>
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

TEST_F(Boot, APackageMissingFromTheCacheIsLoggedAsMissingAndFetchedAgain) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    const auto cache = clientData / "PackageCache";
    const auto common = *ShippedManifest().Find("common");
    fs::remove(cache / "common" / common.Hash);  // its folder stays, as when the cache lost only that version

    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Cache"));
    EXPECT_TRUE(client->Saw("package common of version " + common.Hash + " is not in the package cache"))
        << client->Output();
    EXPECT_FALSE(client->Saw("bytes where the manifest says"));
    EXPECT_TRUE(fs::is_regular_file(cache / "common" / common.Hash));
}

// Every version in the cache after an update is one the stored update names; what the cache did not write stays.
TEST_F(Boot, AfterAnUpdateTheCacheHoldsOnlyWhatTheStoredUpdateNames) {
    const auto first = NewerWithAnExtraPackage(folder / "first", 1);
    Serve(first.folder);
    ASSERT_EQ(BootToGame(), "");
    const auto cache = clientData / "PackageCache";
    ASSERT_TRUE(fs::exists(cache / "extra_p"));
    std::ofstream(cache / "notes.txt") << "not a package";

    auto second = CopyShipped(folder / "second", 2);  // the shipped game logic again, and no extra_p
    Serve(second.folder);
    ASSERT_EQ(BootToGame(), "");
    ASSERT_EQ(StoredVersion(), second.manifest.ToJson());
    std::vector<std::string> held, named;
    for (const auto& entry : fs::directory_iterator(cache)) {
        if (!entry.is_directory()) continue;
        for (const auto& version : fs::directory_iterator(entry.path()))
            held.push_back(entry.path().filename().string() + "/" + version.path().filename().string());
    }
    for (const auto& item : second.manifest.Items) named.push_back(item.Name + "/" + item.Hash);
    std::sort(held.begin(), held.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(held, named);
    EXPECT_TRUE(fs::exists(cache / "notes.txt"));
}

}  // namespace
}  // namespace boottest
