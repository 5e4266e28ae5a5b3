// A client killed at each step of an update starts properly next time and finishes the update.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "hostile_server.h"
#include "platform/package_writer.h"
#include "update_server.h"

namespace boottest {
namespace {

class InterruptedUpdate : public Boot, public testing::WithParamInterface<const char*> {};

// The update's requests: the manifest, the changed game logic and a package new in this update. The client is
// killed while the request of the parameter is half answered.
TEST_P(InterruptedUpdate, StartsProperlyNextTime) {
    const std::string killedAt = GetParam();
    auto newer = CopyShipped(folder / "newer", 1);
    newer.Put("scripts_p", SecondModulePackage());
    platform::PackageWriter extra("extra_p");
    extra.Add("extra_p/note.txt", "a package new in this update");
    newer.Put("extra_p", extra.Finish());
    newer.Save();
    {
        // Read before the client starts: the server must answer at once, however slow the build.
        const auto bytes = ReadBytes(*sandbox::ServedFile(newer.folder, killedAt));
        const std::string held(bytes.begin(), bytes.end());
        HostileServer* holder = nullptr;
        HostileServer server(newer.folder, [&](const std::string& rest, int, httplib::Response& response) {
            if (rest != killedAt) return false;
            holder->HoldAfterHalf(response, held);
            return true;
        });
        holder = &server;
        PointAt(server.Port());
        auto client = StartClient();
        ASSERT_TRUE(server.WaitUntilHeld(kClientPatience)) << client->Output();
        client->Kill();
    }
    Serve(newer.folder);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("game logic \"second\""));
    auto stored = StoredVersion();
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored, newer.manifest.ToJson());
}

INSTANTIATE_TEST_SUITE_P(AtEachRequest, InterruptedUpdate,
                         testing::Values("UpdateManifest.txt", "AssetBundles/scripts_p", "AssetBundles/extra_p"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::to_string(info.index + 1);
                         });

}  // namespace
}  // namespace boottest
