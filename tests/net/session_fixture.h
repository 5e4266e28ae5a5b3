// What the session tests share: scripted login, game and chat servers speaking the real catalogue and cipher over
// loopback sockets, a presenter that records what the player was shown, the scene that dispatches the connections,
// the manual clock and the scheduler.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/loopback_server.h"
#include "net/payload_cipher.h"
#include "net/presenter.h"
#include "net/server_data.h"
#include "platform/cipher.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "quiet_presenter.h"
#include "support/forget_sessions.h"
#include "toolkit/event_manager.h"
#include "toolkit/log_push.h"
#include "toolkit/player_cache.h"
#include "toolkit/task_helper.h"

namespace sessiontest {

using Bytes = std::vector<uint8_t>;

inline constexpr const char* kKey = "s3ss10nK";
inline constexpr const char* kIv = "s3ss10nV";

// A server of one of the three kinds: reads the client's frames and answers with catalogue messages.
class ScriptedServer {
  public:
    struct Frame {
        int32_t id = 0;
        Bytes payload;  // decrypted
    };

    int32_t Port() const { return socket.Port(); }
    bool Accept(std::chrono::milliseconds timeout = std::chrono::seconds(5)) { return socket.Accept(timeout); }
    void Drop() { socket.CloseClient(); }
    void StopListening() { socket.StopListening(); }

    // True when a frame has begun to arrive.
    bool Readable() { return !socket.Quiet(std::chrono::milliseconds(0)); }

    // The next frame that is not a heartbeat; it must already be on its way.
    std::optional<Frame> Read() {
        while (true) {
            const auto head = socket.Read(8);
            if (head.size() < 8) return std::nullopt;
            const auto length = static_cast<uint32_t>(head[0] | head[1] << 8 | head[2] << 16 | head[3] << 24);
            Frame frame;
            frame.id = static_cast<int32_t>(head[4] | head[5] << 8 | head[6] << 16 | head[7] << 24);
            const auto body = socket.Read(length - 4);
            if (frame.id == net::TcpNet::heartBeatId) continue;
            frame.payload = Crypt(body, false);
            return frame;
        }
    }

    template <class T, class Id>
    void Send(Id id, const T& message) {
        const auto payload = Crypt(Proto::Marshal(message), true);
        const auto length = static_cast<uint32_t>(4 + payload.size());
        const auto raw = static_cast<uint32_t>(id);
        Bytes frame = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24),
                       uint8_t(raw),    uint8_t(raw >> 8),    uint8_t(raw >> 16),    uint8_t(raw >> 24)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        socket.Send(frame);
    }

    void SendError(int32_t rpcCode, int32_t level, std::string info) {
        CommonProtocol::ErrorCode notice;
        notice.RpcCode = rpcCode;
        notice.Code = 7;
        notice.Info = Text(std::move(info));
        notice.Level = level;
        Send(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo, notice);
    }

    // True when the client sends nothing within a short while.
    bool Quiet() { return socket.Quiet(std::chrono::milliseconds(100)); }

  private:
    static Bytes Crypt(const Bytes& bytes, bool encrypt) {
        const std::string key = kKey, iv = kIv;
        const Bytes k(key.begin(), key.end()), v(iv.begin(), iv.end());
        return encrypt ? *platform::crypto::DesCbcEncrypt(bytes, k, v)
                       : platform::crypto::DesCbcDecrypt(bytes, k, v).value_or(Bytes{});
    }

    nettest::LoopbackServer socket;
};

// Records what the sessions showed; the tests answer its questions and close its windows.
class SessionPresenter final : public QuietPresenter {
  public:
    struct Mask {
        std::string text;
        double life = 0;
        bool ended = false;
    };
    struct Window {
        std::string text;
        std::function<void()> first, second;  // the button's action, or confirm and cancel
        bool maskClose = false;
    };
    struct ItemWindow {
        std::string title;
        std::size_t items = 0;
        std::function<void()> after;
    };

    int64_t Loading(std::string_view richText, double lifeSeconds) override {
        masks.push_back({std::string(richText), lifeSeconds, false});
        return static_cast<int64_t>(masks.size());
    }
    void EndMask(int64_t maskId) override { masks.at(static_cast<std::size_t>(maskId - 1)).ended = true; }
    void QuitApplication() override { ++quits; }
    void Fly(std::string_view richText) override { toasts.emplace_back(richText); }
    int64_t Alert(std::string_view text, std::function<void()> onButton, bool maskClose) override {
        alerts.push_back({std::string(text), std::move(onButton), nullptr, maskClose});
        return 0;
    }
    int64_t Confirm(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) override {
        questions.push_back({std::string(text), std::move(confirm), std::move(cancel), false});
        return 0;
    }
    void ItemShowWindows(std::span<const Shared<LogicSer::Item>> items, std::string_view title,
                         std::function<void()> after) override {
        itemWindows.push_back({std::string(title), items.size(), std::move(after)});
    }
    void ShowBattleCnt(const LogicSer::Attribute& attribute) override { powerShows.push_back(attribute.Hp); }
    void StopBattleForNow() override { ++battleStops; }
    void ShowEntryScreens() override { ++entryScreens; }
    bool MainBattleMuted() override { return muted; }
    void SetCombatRedDot() override { ++redDots; }

    // The masks still showing.
    int OpenMasks() const {
        int open = 0;
        for (const auto& mask : masks) open += !mask.ended;
        return open;
    }

    std::vector<Mask> masks;
    std::vector<std::string> toasts;
    std::vector<Window> alerts, questions;
    std::vector<ItemWindow> itemWindows;
    std::vector<int64_t> powerShows;
    int quits = 0, battleStops = 0, entryScreens = 0, redDots = 0;
    bool muted = false;
};

struct BusCounts {
    static inline int disconnect = 0, zeroTime = 0, newMail = 0;
    static void OnDisconnect() { ++disconnect; }
    static void OnZeroTime() { ++zeroTime; }
    static void OnNewMail() { ++newMail; }
};

class SessionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        net::InstallPayloadKeys(kKey, kIv);
        net::InstallPresenter(&presenter);
        platform::InstallClock(&clock);
        net::TcpNet::defaults.heartbeatWake = std::chrono::hours(1);
        folder =
            std::filesystem::temp_directory_path() / ("sessions_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        store.emplace(folder / "prefs.json");
        PlayerCache::Use(&*store);
        ForgetEverything();
        LoginService::useDefault = false;
        LoginService::remoteAddr = "127.0.0.1";
        LoginService::remotePort = login.Port();
        LoginService::environment = {false, "1.0.7", "Linux", "device-1"};
        LogPush::Configure({"127.0.0.1:1", "device-1", "desk"});  // usage logs fail at once, without a name lookup
        EventManager::Add(LogicService::kDisconnectEvent, EventListener::Of(&BusCounts::OnDisconnect));
        EventManager::Add(EventManager::EType::ZeroTime_Out, EventListener::Of(&BusCounts::OnZeroTime));
        EventManager::Add(EventManager::EType::NewMail_Received, EventListener::Of(&BusCounts::OnNewMail));
        BusCounts::disconnect = BusCounts::zeroTime = BusCounts::newMail = 0;
        logObserver = platform::log::AddObserver([this](platform::log::Level level, std::string_view text) {
            std::lock_guard guard(logLock);
            log.emplace_back(level, std::string(text));
        });
    }
    void TearDown() override {
        platform::log::RemoveObserver(logObserver);
        scene.reset();  // the sessions and their connections go with their scene objects
        ForgetEverything();
        // Timers the test left run now and find their connections gone; a usage log's retries are not chased.
        clock.Advance(60);
        TaskHelper::Step(false);
        PlayerCache::Use(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
        platform::InstallClock(nullptr);
        net::InstallPresenter(nullptr);
    }

    static void ForgetEverything() {
        driver::ForgetSessions();
        ServerData::mailBox.clear();
        ServerData::posSkillList.clear();
        LoginService::addr = "127.0.0.1";
        LoginService::port = 7500;
    }

    // One frame of the game: the connections' dispatchers, then the scheduler.
    void Tick() {
        scene->RunStarts();
        scene->RunUpdates();
        TaskHelper::Step(false);
    }

    // Ticks until the condition holds; a bounded busy wait on real time, never a sleep.
    bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Tick();
            std::this_thread::yield();
        }
        return true;
    }

    // The next request the server receives, ticking the client until it is sent, decoded as T.
    template <class T, class Id>
    Shared<T> Expect(ScriptedServer& server, Id id) {
        if (!PumpUntil([&] { return server.Readable(); })) {
            ADD_FAILURE() << "no request " << static_cast<int32_t>(id) << " arrived";
            return {};
        }
        const auto frame = server.Read();
        if (!frame) {
            ADD_FAILURE() << "the connection closed before request " << static_cast<int32_t>(id);
            return {};
        }
        EXPECT_EQ(frame->id, static_cast<int32_t>(id));
        auto message = Proto::Unmarshal<T>(frame->payload);
        return message ? message : Shared<T>::Make();
    }

    // Accepts a connection that the client opens only on a later tick.
    bool AcceptWhileTicking(ScriptedServer& server) {
        std::atomic<int> result{0};  // 1 accepted, -1 failed
        std::thread acceptor([&] { result = server.Accept() ? 1 : -1; });
        PumpUntil([&] { return result != 0; }, std::chrono::seconds(6));
        acceptor.join();
        return result == 1;
    }

    // Waits, without a tick, until the connection holds this many frames and has seen the server close: what the
    // next tick hands on arrived together with the loss.
    bool QueuedBeforeTheClose(const std::shared_ptr<net::SocketTcp>& connection, std::size_t frames) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (connection->Net().QueuedFrames() != frames || connection->Net().IsConnected()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::yield();
        }
        return true;
    }

    // Accepts the connection on the server and ticks until the client knows it is up.
    bool Connect(ScriptedServer& server, const std::shared_ptr<net::SocketTcp>& connection) {
        return server.Accept() && PumpUntil([&] { return connection->Net().IsConnected(); });
    }

    LoginService& MakeLoginService() {
        auto* node = engine::Node::Create("login", &scene->Root());
        return *node->AddComponent<LoginService>();
    }
    engine::Node& GameNode() {
        if (!gameNode) gameNode = engine::Node::Create("game", &scene->Root());
        return *gameNode;
    }
    LogicService& MakeLogicService() { return *GameNode().AddComponent<LogicService>(); }
    ChatService& MakeChatService() { return *GameNode().AddComponent<ChatService>(); }

    static Shared<LogicSer::GamePlayer> Role(int64_t uuid, int32_t level) {
        auto role = Shared<LogicSer::GamePlayer>::Make();
        role->UUID = uuid;
        role->Name = Text("李寻欢");
        role->Level = level;
        role->MaxExp = 100;
        role->Package = Shared<LogicSer::Package>::Make();
        role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
        return role;
    }

    int Logged(std::string_view text) {
        std::lock_guard guard(logLock);
        int count = 0;
        for (const auto& entry : log) count += entry.second.find(text) != std::string::npos;
        return count;
    }

    SessionPresenter presenter;
    platform::ManualClock clock;
    ScriptedServer login, game, chat;
    std::optional<engine::Scene> scene{std::in_place};
    engine::Node* gameNode = nullptr;
    std::filesystem::path folder;
    std::optional<platform::Preferences> store;
    std::mutex logLock;
    std::vector<std::pair<platform::log::Level, std::string>> log;
    int logObserver = 0;
};

}  // namespace sessiontest
