// Servers that lie, cut off or never stop: the client refuses what they send, tells the player, keeps nothing
// bad, and starts properly against an honest server afterwards.
#include <gtest/gtest.h>

#include "boot_fixture.h"
#include "hostile_server.h"
#include "platform/package.h"
#include "platform/package_writer.h"

namespace boottest {
namespace {

struct Hostility {
    const char* name;
    // Prepares the content the server lies about; the override then serves it.
    std::function<void(Content&)> prepare;
    HostileServer::Override override;
    const char* expectedError;
};

std::string Text(const std::vector<uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// The package a cut-off body is cut from, made once and before any client asks, so that the server answers at once.
const std::string& SecondModuleText() {
    static const std::string text = Text(SecondModulePackage());
    return text;
}

const Hostility kHostile[] = {
    {"AlteredModule", [](Content& c) { c.Put("scripts_p", AlteredModulePackage()); }, {}, "is not authentic"},
    {"ModuleForAnotherHost", [](Content& c) { c.Put("scripts_p", ModuleForAnotherHost()); }, {}, "is not authentic"},
    {"UnsignedModule",
     [](Content& c) {
         platform::PackageWriter writer("scripts_p");
         writer.Add("scripts_p/scripts.bytes", ReadBytes(DORVAN_SECOND_MODULE));
         c.Put("scripts_p", writer.Finish());
     },
     {},
     "is not signed"},
    {"NameThatClimbsOutOfTheCache",
     [](Content& c) {
         c.Put("scripts_p", SecondModulePackage());
         c.manifest.Items.back().Name = "../../escape";
     },
     {},
     "has no safe name"},
    {"WrongHash",
     [](Content& c) {
         c.Put("scripts_p", SecondModulePackage());
         for (auto& item : c.manifest.Items)
             if (item.Name == "scripts_p") item.Hash = "0123456789abcdef0123456789abcdef";
     },
     {},
     "does not have the hash"},
    {"CutOffBody", [](Content& c) { c.Put("scripts_p", SecondModulePackage()); },
     [](const std::string& rest, int, httplib::Response& response) {
         if (rest != "AssetBundles/scripts_p") return false;
         auto shared = std::make_shared<std::string>(SecondModuleText());
         response.set_content_provider(shared->size(), "application/octet-stream",
                                       [shared](size_t offset, size_t, httplib::DataSink& sink) {
                                           if (offset >= shared->size() / 2) return false;
                                           return sink.write(shared->data() + offset, shared->size() / 2 - offset);
                                       });
         return true;
     },
     "transfer closed"},
    {"EndlessBody", [](Content& c) { c.Put("scripts_p", SecondModulePackage()); },
     [](const std::string& rest, int, httplib::Response& response) {
         if (rest != "AssetBundles/scripts_p") return false;
         // Bounded all the same: it stops by itself after 256 MiB, long after the client has given up.
         response.set_chunked_content_provider("application/octet-stream", [](size_t offset, httplib::DataSink& sink) {
             static const std::string chunk(1 << 16, 'x');
             if (offset > (size_t(256) << 20)) return false;
             return sink.write(chunk.data(), chunk.size());
         });
         return true;
     },
     "larger than its limit"},
    {"GarbageManifest", [](Content&) {},
     [](const std::string& rest, int, httplib::Response& response) {
         if (rest != "UpdateManifest.txt") return false;
         response.set_content("<html>502 Bad Gateway</html>", "text/html");
         return true;
     },
     "cannot be read"},
};

class HostileServers : public Boot, public testing::WithParamInterface<Hostility> {};

TEST_P(HostileServers, AreRefusedAndTheNextStartWorks) {
    const auto& hostility = GetParam();
    SecondModuleText();  // made now, before the servers and the client start
    auto lies = CopyShipped(folder / "lies", 1);
    hostility.prepare(lies);
    lies.Save();
    {
        HostileServer server(lies.folder, hostility.override);
        PointAt(server.Port());
        auto client = StartClient();
        // Logged as an error, then handed to the update screen, which asks the player to retry or quit.
        ASSERT_TRUE(client->WaitForLineWithAll({" error ", hostility.expectedError}, kClientPatience))
            << client->Output();
        ASSERT_TRUE(client->WaitForLineWithAll({" info ", hostility.expectedError}, 5)) << client->Output();
        EXPECT_FALSE(client->Saw("\"second\"")) << client->Output();
        EXPECT_FALSE(client->Saw("module second mapped"));
        client->Terminate();
    }
    auto honest = CopyShipped(folder / "honest", 2);
    honest.Put("scripts_p", SecondModulePackage());
    honest.Save();
    Serve(honest.folder);
    std::unique_ptr<sandbox::ClientProcess> client;
    ASSERT_EQ(BootToGame(&client), "");
    EXPECT_TRUE(client->Saw("game logic \"second\""));
}

INSTANTIATE_TEST_SUITE_P(Table, HostileServers, testing::ValuesIn(kHostile),
                         [](const testing::TestParamInfo<Hostility>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boottest
