// A client killed at each step of an update starts properly next time and finishes the update.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "hostile_server.h"
#include "update_server.h"

namespace boottest {
namespace {

class InterruptedUpdate : public Boot, public testing::WithParamInterface<const char*> {
  protected:
    Content Newer() { return NewerWithAnExtraPackage(folder / "newer", 1); }
    // Kills the client while a server of the content holds the request for the path half answered.
    void KillWhileHeld(const Content& content, const std::string& path) {
        // Read before the client starts: the server must answer at once, however slow the build.
        const auto bytes = ReadBytes(*sandbox::ServedFile(content.folder, path));
        const std::string held(bytes.begin(), bytes.end());
        HostileServer* holder = nullptr;
        HostileServer server(content.folder, [&](const std::string& rest, int, httplib::Response& response) {
            if (rest != path) return false;
            holder->HoldAfterHalf(response, held);
            return true;
        });
        holder = &server;
        PointAt(server.Port());
        auto client = StartClient();
        ASSERT_TRUE(server.WaitUntilHeld(kClientPatience)) << client->Output();
        client->Kill();
    }
    // The next start against an honest server finishes the update and enters with its game logic.
    void ExpectTheNextStartToFinish(const Content& newer) {
        Serve(newer.folder);
        std::unique_ptr<sandbox::ClientProcess> client;
        ASSERT_EQ(BootToGame(&client), "");
        EXPECT_TRUE(client->Saw("game logic \"second\""));
        EXPECT_EQ(StoredVersion(), newer.manifest.ToJson());
    }
};

// The update's requests on a first start: the manifest, the changed game logic and the new package. The client is
// killed while the request of the parameter is half answered.
TEST_P(InterruptedUpdate, StartsProperlyNextTime) {
    const auto newer = Newer();
    KillWhileHeld(newer, GetParam());
    ExpectTheNextStartToFinish(newer);
}

INSTANTIATE_TEST_SUITE_P(AtEachRequest, InterruptedUpdate,
                         testing::Values("UpdateManifest.txt", "AssetBundles/scripts_p", "AssetBundles/extra_p"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::to_string(info.index + 1);
                         });

}  // namespace
}  // namespace boottest

namespace boottest {
namespace {

// Killed at each stage of an update over a stored one: while a package comes, once it is stored and the next one
// comes, and at the hand-over to the new game logic.
class KilledUpdate : public InterruptedUpdate {};

TEST_P(KilledUpdate, LeavesAStartThatWorks) {
    Serve(DORVAN_SHIPPED);
    ASSERT_EQ(BootToGame(), "");
    const auto newer = Newer();
    if (std::string(GetParam()) == "hand-over") {
        Serve(newer.folder);
        auto client = StartClient();
        ASSERT_TRUE(client->WaitForLine("Reread Assembly", kClientPatience)) << client->Output();
        client->Kill();
    } else {
        KillWhileHeld(newer, GetParam());
    }
    ExpectTheNextStartToFinish(newer);
}

std::string StageName(size_t index) {
    static const char* const kStages[] = {"Fetch", "Store", "HandOver"};
    return kStages[index];
}

INSTANTIATE_TEST_SUITE_P(AtEachStage, KilledUpdate,
                         testing::Values("AssetBundles/scripts_p", "AssetBundles/extra_p", "hand-over"),
                         [](const testing::TestParamInfo<const char*>& info) { return StageName(info.index); });

}  // namespace
}  // namespace boottest
