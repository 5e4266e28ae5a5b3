// The six rows of the update decision, each against the real sandbox over HTTP with the real program.
#include <gtest/gtest.h>

#include "boot_fixture.h"

namespace boottest {
namespace {

using HotfixHost::ParseManifest;

// Gives -1 when nothing is stored and -2 when the stored text does not parse, so a failed
// comparison shows which of the two happened.
int StoredVersionNumber(const std::optional<std::string>& text) {
    if (!text) return -1;
    auto parsed = ParseManifest(*text);
    return parsed.manifest ? parsed.manifest->Version : -2;
}

// GoogleTest builds a new fixture for each test, so a test that needs a stored update must make
// one: it either writes it with StoreVersion or boots once beforehand.
class UpdateDecision : public Boot {
  protected:
    // A server a version ahead of the shipped files, with the second game logic.
    Content Newer(int delta = 1) {
        // The package is replaced before Save, so what is saved already holds the second game
        // logic. Tests then compare the stored version with the manifest of the returned content.
        auto content = CopyShipped(folder / "newer", delta);
        content.Put("scripts_p", SecondModulePackage());
        content.Save();
        return content;
    }
    HotfixHost::UpdateManifest shipped = ShippedManifest();
};

TEST_F(UpdateDecision, FirstStartWithTheShippedVersionLoadsTheShippedFiles) {
    Serve(DORVAN_SHIPPED);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Local"));
    EXPECT_FALSE(client->Saw("Load From Remote"));
    EXPECT_TRUE(client->Saw("game logic \"first\""));
    EXPECT_EQ(StoredVersionNumber(StoredVersion()), shipped.Version);
}

TEST_F(UpdateDecision, FirstStartWithANewerServerRunsTwiceAndEntersWithTheNewLogic) {
    const auto newer = Newer();
    Serve(newer.folder);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_FALSE(client->Saw("Load From Local"));  // the first pass is silent
    EXPECT_TRUE(client->Saw("Load From Remote"));
    EXPECT_TRUE(client->Saw("local cache"));  // unchanged packages come from the first pass
    EXPECT_TRUE(client->Saw("game logic \"second\"")) << client->Output();
    EXPECT_EQ(StoredVersionNumber(StoredVersion()), newer.manifest.Version);
}

TEST_F(UpdateDecision, AnOlderStoredUpdateIsClearedAndTheShippedFilesLoad) {
    // Only this copy is lowered, by one; `shipped` keeps its number for the comparison at the end.
    auto older = shipped;
    older.Version -= 1;
    // Must come before BootToGame, because the client decides at its start from what is stored by
    // then.
    StoreVersion(older.ToJson());
    Serve(DORVAN_SHIPPED);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("ClearCache"));
    EXPECT_TRUE(client->Saw("Load From Local"));
    EXPECT_EQ(StoredVersionNumber(StoredVersion()), shipped.Version);
}

TEST_F(UpdateDecision, AnOlderStoredUpdateIsClearedAndANewerServerIsFollowed) {
    auto older = shipped;
    older.Version -= 1;
    StoreVersion(older.ToJson());
    const auto newer = Newer();
    Serve(newer.folder);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("ClearCache"));
    EXPECT_TRUE(client->Saw("Load From Remote"));
    EXPECT_TRUE(client->Saw("game logic \"second\""));
    EXPECT_EQ(StoredVersionNumber(StoredVersion()), newer.manifest.Version);
}

// The first boot starts with nothing stored and leaves the shipped version behind; the second
// finds it equal to the server's. The whole stored text is compared, not just its number, so a
// rewrite with other contents under the same version would fail too.
TEST_F(UpdateDecision, AStoredUpdateAsNewAsTheServerLoadsFromTheCacheAndIsKept) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    const auto before = StoredVersion();
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Cache")) << client->Output();
    EXPECT_EQ(StoredVersion(), before);
    // Serve was called once, so the count spans both starts: 1 + 1 = 2. A single package fetched
    // in either would make it 3.
    EXPECT_EQ(servers->Updates().Served(), 2);  // one manifest a start, no package
}

TEST_F(UpdateDecision, ANewerServerThanTheStoredUpdateIsDownloadedAndItsLogicRuns) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    // Prepared and served only after the first boot, so that the stored update is of the shipped
    // version when the newer server appears.
    const auto newer = Newer();
    Serve(newer.folder);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("Load From Remote"));
    EXPECT_TRUE(client->Saw("game logic \"second\""));
    EXPECT_EQ(StoredVersionNumber(StoredVersion()), newer.manifest.Version);

    // The next start takes the downloaded logic from the cache, checked again before it is mapped.
    std::unique_ptr<sandbox::ClientProcess> again;
    ASSERT_EQ(BootToGame(&again), "");
    EXPECT_TRUE(again->Saw("Load From Cache"));
    EXPECT_TRUE(again->Saw("game logic \"second\""));
}

}  // namespace
}  // namespace boottest
