/*
 * Checks that typed values saved through PlayerCache end up in a platform::Preferences store as
 * small JSON texts and come back unchanged. The fixture gives each test a store over a file of its
 * own and hands its address to PlayerCache, so a test can look at one entry from both sides:
 * through the typed calls and as raw text. PlayerCache is used through static calls, so the store
 * set here serves the whole process until it is replaced.
 */
#include "toolkit/player_cache.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/preferences.h"
#include "toolkit/log_capture.h"

namespace {

class Cache : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test runs that go on side by side out of each
        // other's files.
        folder =
            std::filesystem::temp_directory_path() / ("player_cache_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an interrupted run with the same id would bring old keys into the test.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store.emplace(folder / "prefs.json");
        // PlayerCache gets a plain pointer into the optional, so the store must stay in place
        // until TearDown detaches it.
        PlayerCache::Use(&*store);
    }
    void TearDown() override {
        // The order matters: PlayerCache lets go first, so that it is never left pointing at a
        // destroyed store, and the folder goes last, once nothing has it open.
        PlayerCache::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path folder;
    std::optional<platform::Preferences> store;
};

// A stored false, 0 or empty text reads the same as a missing key, so only HasKey can tell them
// apart.
TEST_F(Cache, AbsentKeysReadAsTheirTypesDefault) {
    EXPECT_FALSE(PlayerCache::HasKey("PowerSaving"));
    EXPECT_FALSE(PlayerCache::RestoreInLocal<bool>("PowerSaving"));
    EXPECT_EQ(PlayerCache::RestoreInLocal<int32_t>("areaSoundIndex"), 0);
    EXPECT_EQ(PlayerCache::RestoreInLocal<int64_t>("Recently_RoleID"), 0);
    EXPECT_EQ(PlayerCache::RestoreInLocal<double>("gameVolume"), 0.0);
    EXPECT_EQ(PlayerCache::RestoreInLocal<std::string>("server_account"), "");
}

TEST_F(Cache, ValuesAreStoredInTheirWrapperAndReadBack) {
    PlayerCache::StoreInLocal("dropEffectSwitch", true);
    PlayerCache::StoreInLocal("areaSoundIndex", 5);
    PlayerCache::StoreInLocal("Recently_RoleID", int64_t{-1});
    PlayerCache::StoreInLocal("server_account", "侠客01");
    // This is 2^53 + 1, the first whole number a double cannot hold. If it passed through a double
    // on the way, it would come back as 9'007'199'254'740'992.
    PlayerCache::StoreInLocal("big", int64_t{9'007'199'254'740'993});
    // The raw text is fixed to the character: one member named "Data", no spaces, and Chinese text
    // left unescaped. Values already saved depend on this form.
    EXPECT_EQ(store->Get("dropEffectSwitch"), "{\"Data\":true}");
    EXPECT_EQ(store->Get("areaSoundIndex"), "{\"Data\":5}");
    EXPECT_EQ(store->Get("server_account"), "{\"Data\":\"侠客01\"}");
    EXPECT_TRUE(PlayerCache::RestoreInLocal<bool>("dropEffectSwitch"));
    EXPECT_EQ(PlayerCache::RestoreInLocal<int32_t>("areaSoundIndex"), 5);
    EXPECT_EQ(PlayerCache::RestoreInLocal<int64_t>("Recently_RoleID"), -1);
    EXPECT_EQ(PlayerCache::RestoreInLocal<int64_t>("big"), 9'007'199'254'740'993);
    EXPECT_EQ(PlayerCache::RestoreInLocal<std::string>("server_account"), "侠客01");

    // The first store is still open here, so the value must have reached the file without waiting
    // for it to close.
    platform::Preferences reopened(folder / "prefs.json");  // the values outlive the run
    EXPECT_EQ(reopened.Get("Recently_RoleID"), "{\"Data\":-1}");
}

TEST_F(Cache, FloatsShareTheirFormWithDoubles) {
    // 0.5 is exact in both widths, so the results can be compared for plain equality.
    PlayerCache::StoreInLocal("gameVolume", 0.5f);
    EXPECT_EQ(store->Get("gameVolume"), "{\"Data\":0.5}");
    EXPECT_EQ(PlayerCache::RestoreInLocal<float>("gameVolume"), 0.5f);
    EXPECT_EQ(PlayerCache::RestoreInLocal<double>("gameVolume"), 0.5);
    PlayerCache::StoreInLocal("gameBgVolume", 1.0);
    EXPECT_EQ(PlayerCache::RestoreInLocal<float>("gameBgVolume"), 1.0f);
}

TEST_F(Cache, UnreadableTextsLogOnceAndReadAsTheDefault) {
    // The rows are a wrong type, a fraction, a number above 2147483647, text that is not JSON, a
    // member name in the wrong case and a number in quotes. None of them is converted or rounded
    // to fit.
    const std::pair<const char*, const char*> stored[] = {
        {"{\"Data\":true}", "int"}, {"{\"Data\":1.5}", "int"}, {"{\"Data\":5000000000}", "int"},
        {"not json", "int"},        {"{\"data\":1}", "int"},   {"{\"Data\":\"1\"}", "int"},
    };
    for (const auto& [text, kind] : stored) {
        store->Set("k", text);
        // A new capture for each row keeps the errors of earlier rows out of the count.
        LogCapture log;
        EXPECT_EQ(PlayerCache::RestoreInLocal<int32_t>("k"), 0) << text;
        EXPECT_EQ(log.Errors().size(), 1u) << text;
        EXPECT_EQ(store->Get("k"), text);  // left as it is
    }
    // This text is fine for an int but not for the types asked for below: 1 is not taken as true,
    // nor turned into "1". Each of the two reads logs its own error.
    store->Set("k", "{\"Data\":1}");
    LogCapture log;
    EXPECT_FALSE(PlayerCache::RestoreInLocal<bool>("k"));
    EXPECT_EQ(PlayerCache::RestoreInLocal<std::string>("k"), "");
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(Cache, RemovedKeysAreGone) {
    PlayerCache::StoreInLocal("LastBattleDataInGame", 1);
    EXPECT_TRUE(PlayerCache::HasKey("LastBattleDataInGame"));
    PlayerCache::RemoveKey("LastBattleDataInGame");
    // Removing a key that is already gone must do nothing.
    PlayerCache::RemoveKey("LastBattleDataInGame");
    EXPECT_FALSE(PlayerCache::HasKey("LastBattleDataInGame"));
}

}  // namespace
