// What the connection tests share: test keys, a recording presenter, a manual clock and a tick pump.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "net/loopback_server.h"
#include "net/payload_cipher.h"
#include "net/presenter.h"
#include "net/tcp_net.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "quiet_presenter.h"

namespace nettest {

using Bytes = std::vector<uint8_t>;

// Gives a connection test its scene, loopback server, manual clock and recording presenter,
// installed before the body runs and taken out after it. A test opens its connections on Owner()
// and moves the scene itself through Step or PumpUntil, so nothing is dispatched between its own
// ticks. Encrypt, Decrypt and Frame speak the server's side of the wire with the same key and iv
// that SetUp installs for the client. Log lines come in through an observer and are counted by
// Logged.
inline constexpr const char* kTestKey = "t3stK3y!";
inline constexpr const char* kTestIv = "t3stIv00";

class RecordingPresenter final : public QuietPresenter {
  public:
    // The id is the mask's place counted from 1, so the first call returns 1 and means masks[0].
    // Ended masks are marked, not erased, which keeps earlier ids valid.
    int64_t Loading(std::string_view richText, double lifeSeconds) override {
        masks.push_back({std::string(richText), lifeSeconds, false});
        return static_cast<int64_t>(masks.size());
    }
    // An id that Loading never gave out makes at() throw; 0 does too, because 0 - 1 becomes a huge
    // index.
    void EndMask(int64_t maskId) override { masks.at(static_cast<std::size_t>(maskId - 1)).ended = true; }
    void QuitApplication() override { ++quits; }

    struct Mask {
        std::string text;
        double life;
        bool ended;
    };
    std::vector<Mask> masks;
    int quits = 0;
};

class NetTest : public testing::Test {
  protected:
    void SetUp() override {
        net::InstallPayloadKeys(kTestKey, kTestIv);
        net::InstallPresenter(&presenter);
        platform::InstallClock(&clock);
        // The observer captures this, so it has to be removed in TearDown before the fixture is
        // gone.
        logObserver = platform::log::AddObserver([this](platform::log::Level level, std::string_view text) {
            std::lock_guard guard(logLock);
            log.push_back({level, std::string(text)});
        });
    }
    void TearDown() override {
        platform::log::RemoveObserver(logObserver);
        platform::InstallClock(nullptr);
        net::InstallPresenter(nullptr);
    }

    // One tick: the dispatchers of the connections opened on the owner node take their step.
    void Step() {
        scene->RunStarts();
        scene->RunUpdates();
        scene->EndFrame();
    }
    // The scene object the connections are opened on.
    engine::Node& Owner() {
        // Created on first use and then reused, so a test's connections share one node.
        if (!owner) owner = engine::Node::Create("net", &scene->Root());
        return *owner;
    }

    // Ticks until the condition holds; a bounded busy wait on real time, never a sleep.
    template <class Tick>
    bool PumpUntil(Tick tick, const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        // The condition is tested before the first tick, so one that already holds costs no tick.
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            tick();
            std::this_thread::yield();
        }
        return true;
    }

    static Bytes Encrypt(const Bytes& plain) {
        const std::string key = kTestKey, iv = kTestIv;
        return *platform::crypto::DesCbcEncrypt(plain, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()));
    }
    static Bytes Decrypt(const Bytes& encrypted) {
        const std::string key = kTestKey, iv = kTestIv;
        // Bytes that cannot be decrypted come back as an empty payload.
        return platform::crypto::DesCbcDecrypt(encrypted, Bytes(key.begin(), key.end()), Bytes(iv.begin(), iv.end()))
            .value_or(Bytes{});
    }
    static Bytes Frame(int32_t id, const Bytes& payload) {
        // The length counts the id's 4 bytes and the payload but not itself, low byte first: a
        // 16-byte payload gives 20, sent as 14 00 00 00.
        const auto length = static_cast<uint32_t>(4 + payload.size());
        Bytes frame = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24),
                       uint8_t(id),     uint8_t(id >> 8),     uint8_t(id >> 16),     uint8_t(id >> 24)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        return frame;
    }

    int Logged(std::string_view text) {
        std::lock_guard guard(logLock);
        int count = 0;
        // A line counts once, however often the text occurs in it.
        for (const auto& entry : log) count += entry.second.find(text) != std::string::npos;
        return count;
    }

    static net::TcpNet::Options QuietHeartbeat() {
        net::TcpNet::Options options;
        options.heartbeatWake = std::chrono::hours(1);  // the tests drive CheckHearBeat themselves
        return options;
    }

    std::optional<engine::Scene> scene{std::in_place};
    engine::Node* owner = nullptr;
    RecordingPresenter presenter;
    platform::ManualClock clock;
    LoopbackServer server;
    std::mutex logLock;
    std::vector<std::pair<platform::log::Level, std::string>> log;
    int logObserver = 0;
};

}  // namespace nettest
