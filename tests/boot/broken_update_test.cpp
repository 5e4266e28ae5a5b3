// Updates that a publisher's slip, a lost package or a kill left unusable: the next start always reaches the game,
// going back to the shipped files when the last update cannot be honoured.
#include <gtest/gtest.h>

#include <fstream>

#include "boot_fixture.h"
#include "hostile_server.h"
#include "platform/package.h"

namespace boottest {
namespace {

void WriteBytes(const fs::path& file, const std::vector<uint8_t>& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

HotfixHost::UpdateManifest Stored(const std::optional<std::string>& text) {
    auto parsed = text ? HotfixHost::ParseManifest(*text).manifest : std::nullopt;
    return parsed.value_or(HotfixHost::UpdateManifest{-1, {}});
}

struct BrokenScreen {
    const char* name;
    std::function<std::optional<std::string>(std::string)> change;
    const char* expectedError;
};

const BrokenScreen kBrokenScreens[] = {
    {"DialogRenamed",
     [](std::string xml) -> std::optional<std::string> {
         const auto at = xml.find("name=\"Dialog\"");
         if (at == std::string::npos) throw std::runtime_error("the update screen has no Dialog");
         return xml.replace(at, 13, "name=\"Dialogue\"");
     },
     "no child \"Dialog"},
    {"ScreenMissing", [](std::string) -> std::optional<std::string> { return std::nullopt; },
     "prefab_p/hotupdate is missing"},
};

class BrokenUpdateScreen : public Boot, public testing::WithParamInterface<BrokenScreen> {};

// The update's templates are the publisher's own, with a right hash: only the screen they make shows the slip.
TEST_P(BrokenUpdateScreen, GivesWayToTheShippedOne) {
    auto newer = CopyShipped(folder / "newer", 1);
    newer.Put("prefab_p", Rewritten(ReadBytes(newer.folder / "AssetBundles" / "prefab_p"), "prefab_p/hotupdate.xml",
                                    GetParam().change));
    newer.Save();
    Serve(newer.folder);
    ASSERT_EQ(BootToGame(), "");  // the shipped screen runs this update
    ASSERT_EQ(Stored(StoredVersion()).Version, newer.manifest.Version);

    for (int start = 0; start < 2; ++start) {
        std::unique_ptr<sandbox::ClientProcess> client;
        ASSERT_EQ(BootToGame(&client), "") << "start " << start;
        EXPECT_TRUE(client->Saw(GetParam().expectedError)) << client->Output();
        EXPECT_TRUE(client->Saw("going on from the shipped files"));
        EXPECT_FALSE(client->Saw("the game cannot start"));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenUpdateScreen, testing::ValuesIn(kBrokenScreens),
                         [](const testing::TestParamInfo<BrokenScreen>& info) { return std::string(info.param.name); });

// A stored update whose game logic passes its check yet cannot be mapped is forgotten at the boot as at the
// hand-over: this start goes on from the shipped files.
TEST_F(Boot, ACachedModuleThatCannotMapIsForgottenAtTheBoot) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    const auto module = SignedModuleThatCannotMap();
    const auto hash = platform::ContentHash(module);
    auto stored = Stored(StoredVersion());
    for (auto& item : stored.Items)
        if (item.Name == "scripts_p") item.Hash = hash, item.Size = int64_t(module.size());
    StoreVersion(stored.ToJson());
    fs::remove_all(clientData / "PackageCache" / "scripts_p");
    WriteBytes(clientData / "PackageCache" / "scripts_p" / hash, module);

    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("going on from the shipped files")) << client->Output();
    EXPECT_TRUE(client->Saw("game logic \"first\""));
    EXPECT_EQ(Stored(StoredVersion()).Find("scripts_p")->Hash, ShippedManifest().Find("scripts_p")->Hash);
}

struct UnmappableModule {
    const char* name;
    std::vector<uint8_t> (*package)();
    const char* expectedError;
};

const UnmappableModule kUnmappableModules[] = {
    {"NoModuleAtAll", SignedModuleThatCannotMap, "加载程序集失败"},
    {"LibraryWithoutEntryPoint", SignedLibraryWithoutEntryPoint, "has no entry point"},
};

class FetchedModule : public Boot, public testing::WithParamInterface<UnmappableModule> {};

// A game logic that passes its check, fetched in this run and unable to run: this run goes on from the shipped
// files, as the next one does, and the update that brought it is forgotten.
TEST_P(FetchedModule, ThatCannotMapGivesWayToTheShippedFilesInTheSameRun) {
    auto newer = CopyShipped(folder / "newer", 1);
    newer.Put("scripts_p", GetParam().package());
    newer.Save();
    Serve(newer.folder);
    for (int start = 0; start < 2; ++start) {
        std::unique_ptr<sandbox::ClientProcess> client;
        ASSERT_EQ(BootToGame(&client), "") << "start " << start;
        EXPECT_TRUE(client->Saw(GetParam().expectedError)) << client->Output();
        EXPECT_TRUE(client->Saw("going on from the shipped files"));
        EXPECT_TRUE(client->Saw("game logic \"first\""));
        EXPECT_FALSE(client->Saw("the game cannot start"));
        EXPECT_EQ(StoredVersion().value_or(""), "") << "the update that brought it is still stored";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FetchedModule, testing::ValuesIn(kUnmappableModules),
                         [](const testing::TestParamInfo<UnmappableModule>& info) {
                             return std::string(info.param.name);
                         });

// One cached package lost after the server rolled back: neither the cache nor the server has the version the
// stored update names, and the server offers nothing newer.
TEST_F(Boot, AStoredPackageThatNoOneHoldsAnyMoreSendsTheUpdateBackToTheShippedFiles) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    auto stored = Stored(StoredVersion());
    auto& lost = stored.Items.back();
    ASSERT_NE(lost.Name, "scripts_p");
    ASSERT_NE(lost.Name, "prefab_p");
    lost.Hash = "0123456789abcdef0123456789abcdef";
    StoreVersion(stored.ToJson());

    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Cache")) << client->Output();
    EXPECT_TRUE(client->Saw("cannot serve the stored update"));
    EXPECT_FALSE(client->WaitForLineWithAll({" info ", "does not have the hash"}, 0)) << "the player was asked";
    EXPECT_EQ(Stored(StoredVersion()).ToJson(), ShippedManifest().ToJson());
}

// One package of the stored update lost from the cache, asked of a server whose manifest still names that version
// and which answers that request with `status`.
class LostFromTheCache : public Boot {
  protected:
    void SetUp() override {
        Boot::SetUp();
        Serve(DORVAN_SHIPPED);
        ASSERT_EQ(BootToGame(), "");
        servers.reset();
        lost = ShippedManifest().Items.back();
        ASSERT_NE(lost.Name, "scripts_p");
        ASSERT_NE(lost.Name, "prefab_p");
        fs::remove_all(clientData / "PackageCache" / lost.Name);
    }

    std::unique_ptr<sandbox::ClientProcess> StartAgainst(int status) {
        server = std::make_unique<HostileServer>(
            DORVAN_SHIPPED, [this, status](const std::string& rest, int, httplib::Response& response) {
                if (rest != "AssetBundles/" + lost.Name) return false;
                response.status = status;
                return true;
            });
        PointAt(server->Port());
        return StartClient();
    }

    HotfixHost::UpdateItem lost;
    std::unique_ptr<HostileServer> server;
};

// The server says it does not have that version: the stored update is given up for the shipped files, unasked.
TEST_F(LostFromTheCache, AndNotFoundOnTheServerTheStoredUpdateIsGivenUp) {
    auto client = StartAgainst(404);
    ASSERT_TRUE(client->WaitForLine(kEntered, kClientPatience)) << client->Output();
    client->Terminate();
    EXPECT_TRUE(client->Saw("cannot serve the stored update")) << client->Output();
    EXPECT_FALSE(client->Saw(" info HTTP error 404")) << "the player was asked";
    EXPECT_EQ(Stored(StoredVersion()).ToJson(), ShippedManifest().ToJson());
    EXPECT_TRUE(fs::exists(clientData / "PackageCache" / lost.Name / lost.Hash));
}

// A failure that may pass keeps the stored update and asks the player, as every failed request does; once the
// server answers again, the stored update starts as it was.
TEST_F(LostFromTheCache, AndTheServerFailingTheStoredUpdateIsKeptAndThePlayerAsked) {
    const auto before = StoredVersion();
    {
        auto client = StartAgainst(503);
        ASSERT_TRUE(client->WaitForLineWithAll({" error ", "HTTP error 503"}, kClientPatience)) << client->Output();
        EXPECT_TRUE(client->WaitForLineWithAll({" info ", "HTTP error 503"}, 30)) << client->Output();
        client->Terminate();
        EXPECT_FALSE(client->Saw("cannot serve the stored update")) << client->Output();
        EXPECT_FALSE(client->Saw(kEntered));
        EXPECT_EQ(StoredVersion(), before);
    }
    Serve(DORVAN_SHIPPED);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Cache")) << client->Output();
    EXPECT_EQ(StoredVersion(), before);
    EXPECT_TRUE(fs::exists(clientData / "PackageCache" / lost.Name / lost.Hash));
}

// A cached copy that has the right hash but fails the module check is dropped and asked of the server again; it is
// never handed on as if it had passed.
TEST_F(Boot, ACachedPackageThatFailsItsCheckIsNotTakenForASuccess) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    const auto before = StoredVersion();
    auto newer = CopyShipped(folder / "newer", 1);
    const auto altered = AlteredModulePackage();
    newer.Put("scripts_p", altered);
    newer.Save();
    const auto cached = clientData / "PackageCache" / "scripts_p" / platform::ContentHash(altered);
    WriteBytes(cached, altered);
    Serve(newer.folder);

    auto client = StartClient();
    ASSERT_TRUE(client->WaitForLineWithAll({" info ", "is not authentic"}, kClientPatience)) << client->Output();
    EXPECT_FALSE(client->Saw("Reread Assembly"));
    client->Terminate();
    EXPECT_EQ(StoredVersion(), before);
    EXPECT_FALSE(fs::exists(cached)) << "the copy that failed is still in the cache";
    EXPECT_TRUE(fs::exists(clientData / "PackageCache" / "scripts_p" / ShippedManifest().Find("scripts_p")->Hash))
        << "a copy that passed its check was dropped with it";
}

// Every cached package damaged in turn, each after the one before was mended: every start reaches the game.
TEST_F(Boot, EachDamagedCachedPackageInTurnLeadsToAStartThatWorks) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    for (const auto& item : ShippedManifest().Items) {
        const auto file = clientData / "PackageCache" / item.Name / item.Hash;
        auto bytes = ReadBytes(file);
        ASSERT_FALSE(bytes.empty()) << item.Name;
        bytes[bytes.size() / 2] ^= 0x20;
        WriteBytes(file, bytes);
        std::unique_ptr<sandbox::ClientProcess> client;
        ASSERT_EQ(BootToGame(&client), "") << item.Name;
        EXPECT_FALSE(client->Saw("the game cannot start")) << item.Name;
    }
    EXPECT_EQ(Stored(StoredVersion()).ToJson(), ShippedManifest().ToJson());
}

}  // namespace
}  // namespace boottest
