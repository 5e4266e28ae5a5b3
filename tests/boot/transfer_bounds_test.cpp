// Servers that never stop sending, never answer or answer a byte now and then: every transfer of the update has a
// size, a pace and a deadline, so each ends in the update screen's dialog within a bound of the game's clock and
// with memory near what the package needs. The host boots here in the test's process, under the driver's clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <fstream>
#include <limits>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>

#include "boot/host/game_boot.h"
#include "boot/host/package_loader.h"
#include "boot_fixture.h"
#include "engine/scene/node.h"
#include "hostile_server.h"
#include "platform/background_work.h"
#include "platform/preferences.h"
#include "platform/settings.h"
#include "support/game_driver.h"

namespace boottest {
namespace {

using HotfixHost::DownloadCounters;
using HotfixHost::PackageLoader;
using HotfixHost::TransferBounds;

constexpr const char* kDialog = "ScriptLoader/hotupdate/Dialog";
constexpr int64_t kMiB = int64_t(1) << 20;
// What the frames around a transfer may add to the resident size. AddressSanitizer holds freed blocks back in its
// quarantine before it reuses them, so there the resident size says nothing of what the client holds: the bound is
// kept by the optimised build.
#if defined(__SANITIZE_ADDRESS__)
constexpr double kFramesSlack = std::numeric_limits<double>::infinity();
#else
constexpr double kFramesSlack = 32.0 * double(kMiB);
#endif

double ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * double(::sysconf(_SC_PAGESIZE));
}

// What a misbehaving server lets through: nothing until the test drips bytes in, and everything once it lets go.
class Valve {
  public:
    // Waits for the next drip; 0 once released.
    size_t Wait() {
        std::unique_lock guard(lock);
        changed.wait(guard, [this] { return released || drips > 0; });
        if (released) return 0;
        const size_t bytes = drips;
        drips = 0;
        return bytes;
    }
    void Drip(size_t bytes) {
        std::lock_guard guard(lock);
        drips += bytes;
        changed.notify_all();
    }
    void Release() {
        std::lock_guard guard(lock);
        released = true;
        changed.notify_all();
    }

  private:
    std::mutex lock;
    std::condition_variable changed;
    size_t drips = 0;
    bool released = false;
};

enum class Answer {
    Honest,
    Silent,   // takes the request and never answers
    Trickle,  // a chunk of the body at each drip, never the end
    Endless,  // 64 KiB chunks as fast as they go, for ever
};

struct Misbehaviour {
    const char* name;
    const char* target;  // the path the server misbehaves on, under the platform folder
    Answer answer;
    // Each drip: how long the test waits, then how many bytes the server sends.
    double dripSeconds;
    size_t dripBytes;
    // Changes the manifest served; none serves it as it is.
    std::function<void(nlohmann::ordered_json&)> manifest;
    const char* expectedError;
    double withinSeconds;  // of the game's clock, from the request's arrival to the dialog
};

void PrintTo(const Misbehaviour& m, std::ostream* out) { *out << m.name; }

const std::string kManifest = "UpdateManifest.txt";
const std::string kPackage = "AssetBundles/scripts_p";

auto SizeOfTheModule(nlohmann::ordered_json value) {
    return [value](nlohmann::ordered_json& manifest) { manifest["Items"]["scripts_p"]["Size"] = value; };
}

const Misbehaviour kMisbehaviours[] = {
    {"SilentServer", "UpdateManifest.txt", Answer::Silent, 5, 0, {}, "nothing arrived within 15 s", 16},
    {"TrickledManifest", "UpdateManifest.txt", Answer::Trickle, 5, 1, {}, "fewer than 1024 bytes arrived in 15 s", 16},
    {"TrickledPackage", "AssetBundles/scripts_p", Answer::Trickle, 5, 1, {}, "fewer than 1024 bytes arrived", 16},
    {"EndlessManifest", "UpdateManifest.txt", Answer::Endless, 0, 0, {}, "larger than its limit of 1048576", 5},
    {"EndlessPackage", "AssetBundles/scripts_p", Answer::Endless, 0, 0, {}, "larger than its limit", 5},
    {"ModuleWithoutSize", "UpdateManifest.txt", Answer::Honest, 0, 0,
     [](nlohmann::ordered_json& manifest) { manifest["Items"]["scripts_p"].erase("Size"); }, "has no size", 5},
    {"ModuleOfSizeZero", "UpdateManifest.txt", Answer::Honest, 0, 0, SizeOfTheModule(0), "has no size", 5},
    {"ModuleOfATerabyte", "UpdateManifest.txt", Answer::Honest, 0, 0, SizeOfTheModule(int64_t(1) << 40),
     "larger than any package can be", 5},
};

// Boots the host against a server that serves a newer copy of the shipped files, with the second game logic, and
// misbehaves on one path.
class BoundedTransfers : public Boot {
  protected:
    void TearDown() override {
        valve->Release();
        server.reset();
        Boot::TearDown();
    }

    void StartServer(const Misbehaviour& m) {
        auto content = CopyShipped(folder / "newer", 1);
        content.Put("scripts_p", SecondModulePackage());
        content.Save();
        moduleSize = content.manifest.Find("scripts_p")->Size;
        moduleHash = content.manifest.Find("scripts_p")->Hash;
        auto json = nlohmann::ordered_json::parse(content.manifest.ToJson());
        if (m.manifest) m.manifest(json);
        const std::string manifestText = json.dump();
        server = std::make_unique<HostileServer>(
            content.folder,
            [this, m, manifestText, valve = valve](const std::string& rest, int, httplib::Response& response) {
                if (rest == m.target) {
                    std::lock_guard guard(askedLock);
                    ++asked;
                    askedSignal.notify_all();
                }
                if (rest == m.target && m.answer != Answer::Honest) {
                    Misbehave(m.answer, valve, response);
                    return true;
                }
                if (rest != kManifest) return false;
                response.set_content(manifestText, "text/plain");
                return true;
            });
    }

    static void Misbehave(Answer answer, const std::shared_ptr<Valve>& valve, httplib::Response& response) {
        switch (answer) {
            case Answer::Honest: return;
            case Answer::Silent: valve->Wait(); return;  // and the connection closes only when the test ends
            case Answer::Trickle:
                response.set_chunked_content_provider("text/plain", [valve](size_t, httplib::DataSink& sink) {
                    const size_t bytes = valve->Wait();
                    if (bytes == 0) return false;
                    const std::string spaces(bytes, ' ');  // what a manifest may begin with
                    return sink.write(spaces.data(), spaces.size());
                });
                return;
            case Answer::Endless:
                // Bounded all the same: it gives up after 4 GiB, long after a client that holds to its bounds.
                response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
                    static const std::string chunk(1 << 16, ' ');
                    if (offset > (size_t(4) << 30)) return false;
                    return sink.write(chunk.data(), chunk.size());
                });
                return;
        }
    }

    void BootHere() {
        platform::Settings settings;
        settings.updateHost = "127.0.0.1";
        settings.updatePort = server->Port();
        preferences = std::make_unique<platform::Preferences>(clientData / "preferences.json");
        ASSERT_EQ(HotfixHost::PrepareBoot({settings, DORVAN_SHIPPED, clientData}, *preferences), "");
        HotfixHost::RegisterScenes(game.Scene());
        game.Scene().LoadScene(0);
    }

    // Steps the honest part at the pace of the answers, as a player's frames would see them.
    void WaitForTheServer(const std::function<bool()>& condition, const char* what) {
        game.WaitForServer(
            [&] {
                auto& http = PackageLoader::Http();
                if (http.Pending() > 0) http.WaitForEvents(0.05);
                platform::BackgroundWork::WaitForAny(0.05);
                return condition();
            },
            60, what);
    }

    bool DialogShown() {
        auto* dialog = game.Scene().Root().Find(kDialog);
        return dialog && dialog->ActiveInHierarchy();
    }
    double Now() { return game.Clock().RealSeconds(); }

    driver::GameDriver game;
    std::unique_ptr<platform::Preferences> preferences;
    std::shared_ptr<Valve> valve = std::make_shared<Valve>();
    std::unique_ptr<HostileServer> server;
    std::atomic<int> asked{0};
    std::mutex askedLock;
    std::condition_variable askedSignal;
    int64_t moduleSize = 0;
    std::string moduleHash;
};

class Misbehaving : public BoundedTransfers, public testing::WithParamInterface<Misbehaviour> {};

TEST_P(Misbehaving, EndsInTheDialogSoonAndWithinMemoryAndOkAsksAgain) {
    const auto& m = GetParam();
    game.ExpectError(m.expectedError);
    StartServer(m);
    BootHere();
    WaitForTheServer([&] { return asked > 0; }, "the request the server misbehaves on");

    const double askedAt = Now();
    const double before = ResidentBytes();
    // What the package needs, held once while it is checked, and what the frames around it take.
    const double allowed = kFramesSlack + (m.target == kPackage ? 2.0 * double(moduleSize) : 0.0);
    double peak = before;
    double nextDrip = askedAt + m.dripSeconds;
    game.WaitForServer(
        [&] {
            peak = std::max(peak, ResidentBytes());
            if (peak - before > allowed) return true;  // a client that holds nothing back stops here
            // An endless answer is bounded by its size, not its time: its bytes come at the transfer thread's pace,
            // which a slow build keeps far below a frame's.
            if (m.answer == Answer::Endless) PackageLoader::Http().WaitForEvents(0.05);
            if (m.dripBytes > 0 && Now() >= nextDrip) {
                valve->Drip(m.dripBytes);
                nextDrip += m.dripSeconds;
            }
            return DialogShown();
        },
        m.withinSeconds + 5, "the dialog");
    EXPECT_LE(peak - before, allowed) << (peak - before) / double(kMiB) << " MiB more";
    ASSERT_TRUE(DialogShown());
    EXPECT_LE(Now() - askedAt, m.withinSeconds);

    // OK asks again; the dialog goes until the next failure.
    const int beforeOk = asked;
    game.Tap(std::string(kDialog) + "/btnOk");
    EXPECT_FALSE(DialogShown());
    WaitForTheServer([&] { return asked > beforeOk; }, "the request asked again");
}

INSTANTIATE_TEST_SUITE_P(Table, Misbehaving, testing::ValuesIn(kMisbehaviours),
                         [](const testing::TestParamInfo<Misbehaviour>& info) { return std::string(info.param.name); });

TEST_F(BoundedTransfers, APackageThatKeepsThePaceStillMeetsItsDeadline) {
    const Misbehaviour slow{"", "AssetBundles/scripts_p", Answer::Trickle, 14, 2048, {}, "did not finish within", 0};
    game.ExpectError(slow.expectedError);
    StartServer(slow);
    BootHere();
    WaitForTheServer([&] { return asked > 0; }, "the package's request");
    const double deadline = TransferBounds::Package(moduleSize).deadlineSeconds;
    const double askedAt = Now();
    // Two kilobytes every fourteen seconds: never a pause the pace would catch, yet far too slow for the package. The
    // deadline grows with the package, to many thousands of frames for a large one, and nothing on the screen is
    // looked at until the dialog: the frames go undrawn meanwhile.
    double nextDrip = askedAt + slow.dripSeconds;
    game.Surface().SetVisible(false);
    while (!DialogShown() && Now() - askedAt < deadline + 5) {
        game.Step();
        if (Now() < nextDrip || DialogShown()) continue;
        nextDrip += slow.dripSeconds;
        const int64_t had = DownloadCounters::downloadSize;
        valve->Drip(slow.dripBytes);
        WaitForTheServer([&] { return DownloadCounters::downloadSize > had || DialogShown(); }, "the drip");
    }
    game.Surface().SetVisible(true);
    ASSERT_TRUE(DialogShown());
    EXPECT_GE(Now() - askedAt, deadline - 1);
    EXPECT_LE(Now() - askedAt, deadline + 1);
}

TEST_F(BoundedTransfers, CancelOnTheDialogQuits) {
    const Misbehaviour silent = kMisbehaviours[0];
    game.ExpectError(silent.expectedError);
    StartServer(silent);
    BootHere();
    WaitForTheServer([&] { return asked > 0; }, "the manifest's request");
    game.WaitFor([&] { return DialogShown(); }, silent.withinSeconds + 1, "the dialog");
    game.Tap(std::string(kDialog) + "/btnCancel");
    EXPECT_TRUE(game.Engine().QuitRequested());
}

// Bytes in the files under a folder.
uint64_t BytesUnder(const fs::path& folder) {
    uint64_t bytes = 0;
    std::error_code error;
    for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file(error)) bytes += entry.file_size(error);
    return bytes;
}

// A disk that holds the shipped packages and little more: the changed game logic does not fit until room is made.
TEST_F(BoundedTransfers, APackageThatWouldNotFitEndsInTheDialogAndLeavesNothingHalfWritten) {
    game.ExpectError(std::string(HotfixHost::kNoRoom));
    StartServer({"", "", Answer::Honest, 0, 0, {}, "", 0});
    BootHere();
    int64_t shipped = 0;
    for (const auto& item : ShippedManifest().Items) shipped += item.Size;
    auto capacity = std::make_shared<std::atomic<uint64_t>>(shipped + HotfixHost::kKeptFree + moduleSize / 2);
    PackageLoader::Cache().SetFreeSpaceReader([capacity](const fs::path& cache) -> std::optional<uint64_t> {
        const uint64_t used = BytesUnder(cache);
        return used < *capacity ? *capacity - used : 0;
    });
    WaitForTheServer([&] { return DialogShown(); }, "the dialog");
    EXPECT_TRUE(game.OnScreen(kDialog));
    EXPECT_THAT(game.TextOf(std::string(kDialog) + "/message"),
                testing::MatchesRegex("存储空间不足，还需 [0-9.]+ MB。\n请清理后重试。"));
    const auto folder = PackageLoader::Cache().Folder() / "scripts_p";
    std::vector<std::string> files;
    for (const auto& file : fs::directory_iterator(folder)) files.push_back(file.path().filename().string());
    EXPECT_EQ(files, std::vector<std::string>{ShippedManifest().Find("scripts_p")->Hash});

    // Room made, OK fetches it.
    *capacity = uint64_t(1) << 40;
    game.Tap(std::string(kDialog) + "/btnOk");
    WaitForTheServer([&] { return PackageLoader::Cache().Contains("scripts_p", moduleHash); }, "the stored package");
    EXPECT_FALSE(DialogShown());
}

// A disk too full to copy the shipped packages into the cache keeps no start from them: each is read where it lies.
TEST_F(BoundedTransfers, ShippedPackagesThatDoNotFitInTheCacheAreReadWhereTheyLie) {
    const auto shipped = CopyShipped(folder / "same", 0);
    server = std::make_unique<HostileServer>(shipped.folder, nullptr);
    BootHere();
    PackageLoader::Cache().SetFreeSpaceReader([](const fs::path&) { return uint64_t(HotfixHost::kKeptFree); });
    WaitForTheServer([&] { return preferences->Get("Version").has_value() || DialogShown(); }, "the stored update");
    EXPECT_FALSE(DialogShown());
    EXPECT_EQ(preferences->Get("Version"), shipped.manifest.ToJson());
    EXPECT_EQ(PackageLoader::Cache().Names(), std::vector<std::string>{});
}

// The game's own program, under its own clock: memory at the dialog is what it was when the manifest was asked for.
TEST_F(BoundedTransfers, TheProgramRefusesAnEndlessManifestAndStaysWithinItsMemory) {
    const Misbehaviour endless = kMisbehaviours[3];
    StartServer(endless);
    PointAt(server->Port());
    auto client = Boot::StartClient();
    int64_t atTheRequest = 0;
    {
        // The client's peak so far, read as soon as the server has the request, before it can take much.
        std::unique_lock guard(askedLock);
        if (askedSignal.wait_for(guard, std::chrono::duration<double>(kClientPatience), [&] { return asked > 0; }))
            atTheRequest = client->PeakResidentBytes();
    }
    ASSERT_GT(atTheRequest, 0) << client->Output();
    ASSERT_TRUE(client->WaitForLineWithAll({" info ", endless.expectedError}, kClientPatience)) << client->Output();
    EXPECT_LE(double(client->PeakResidentBytes() - atTheRequest), kFramesSlack);
    client->Terminate();
}

}  // namespace
}  // namespace boottest
