// The untyped connection to one server: framing, the payload cipher, the heartbeat, the receive queue, reconnecting,
// and its dispatcher, the component that reports each connect attempt up and lost once and hands frames to their
// handlers on the main thread.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "net/payload_cipher.h"

namespace engine {
class Node;
}
namespace platform {
class TcpSocket;
}

namespace net {

class TcpNet : public std::enable_shared_from_this<TcpNet> {
    struct Attempt;

  public:
    // A received frame: the decrypted payload (absent when it could not be decrypted, empty for none) and its id.
    struct ReceiveData {
        std::optional<std::vector<uint8_t>> data;
        int32_t MsgId = 0;

        // A shared pool of records, so that a busy stream makes no garbage; safe from any thread.
        static std::unique_ptr<ReceiveData> GetOne();
        static void Return(std::unique_ptr<ReceiveData> record);
    };
    using RawHandler = std::function<void(const ReceiveData&)>;
    using Callback = std::function<void()>;

    static constexpr int32_t heartBeatId = 10;
    static constexpr std::array<uint8_t, 8> heartBeatBytes = {4, 0, 0, 0, 10, 0, 0, 0};
    static constexpr double kHeartbeatPeriodSeconds = 15;
    static constexpr double kConnectTimeoutSeconds = 10;

    struct Options {
        // How often the heartbeat thread wakes; tests that drive CheckHearBeat themselves make it long.
        std::chrono::milliseconds heartbeatWake{1000};
        std::size_t receiveBufferSize = std::size_t{3} * 1024 * 1024;
    };

    // How the sessions' connections are made; tests set a quiet heartbeat.
    static Options defaults;

    class Updater;

    // Begins connecting at once. The dispatcher lives on trans, which is kept across scene loads when it is a root
    // object; connected runs on the main thread when the connection is up. Dropping the connection ends its
    // dispatch. Throws ConnectError when the address is no IP literal.
    static std::shared_ptr<TcpNet> NewInstance(std::string addr, int32_t port, engine::Node& trans, Callback connected);
    static std::shared_ptr<TcpNet> NewInstance(std::string addr, int32_t port, engine::Node& trans, Callback connected,
                                               Options options);
    ~TcpNet();
    TcpNet(const TcpNet&) = delete;
    TcpNet& operator=(const TcpNet&) = delete;

    void ConnectToServer(Callback onConnected);
    // Sends one whole frame; a failure is reported as a loss by the dispatcher, never here.
    void SendDataToServer(std::span<const uint8_t> bytes);
    void RegistFunc(int32_t msgId, RawHandler func_);
    void OnDisconnected(Callback call);
    void Reconnect(Callback connted);
    void CloseAll();
    void ChangeAddrPort(std::string addr, int32_t port);
    const std::string& GetNetAddr() const { return Addr; }
    int32_t GetNetPort() const { return Port; }
    std::string GetNetUrl() const;
    void SetReceiveInvoke(Callback call) { dataReceiveInvoke = std::move(call); }
    const PayloadKeys& Keys() const { return keys; }

    // One pass of the heartbeat loop; the heartbeat thread runs it after each wake.
    void CheckHearBeat();
    bool IsConnected() const;
    // Frames received and not yet dispatched.
    std::size_t QueuedFrames();

  private:
    // What the socket threads share with the dispatcher of one connect attempt: its socket and the flags they raise.
    struct Attempt {
        std::unique_ptr<platform::TcpSocket> socket;
        std::atomic<bool> armed{false};  // the connect completed connected: `connected` is due
        std::atomic<bool> connectError{false};
        std::atomic<bool> connectDone{false};
        double connectStartedAt = 0;

        ~Attempt();
    };

    TcpNet(std::string addr, int32_t port, Options options);
    void StartHeartbeat();
    // The receive chain runs on the socket's completions; it is handed its socket and never reads the updater's.
    void ReceiveMsgFromServer(const std::shared_ptr<Attempt>& attempt, platform::TcpSocket* socket,
                              const std::string& url, std::size_t index);
    void StartToReadMsg();
    std::shared_ptr<Attempt> Current() const;
    // Places a new dispatcher on the owner node and makes it, and a fresh attempt, current.
    void PlaceUpdater();
    // The heartbeat sent at once when the application regains focus.
    void SendHeartbeatNow();

    std::string Addr;
    int32_t Port = 0;
    Options options;
    PayloadKeys keys;
    // Decrypt incoming payloads; the servers always encrypt them.
    const bool needCode = true;
    std::unordered_map<int32_t, RawHandler> invokeFuncPool;
    engine::Ref<engine::Node> obj;
    engine::Ref<Updater> lastComponent;
    Callback disEvent;
    Callback dataReceiveInvoke;
    std::vector<uint8_t> buffer;

    mutable std::mutex lock;  // the send lock; it also guards the current attempt for the other threads
    std::shared_ptr<Attempt> current;

    std::mutex queueLock;
    std::deque<std::unique_ptr<ReceiveData>> receiveQueue;

    std::atomic<int64_t> lastSendSec{0};
    std::mutex heartbeatLock;
    std::condition_variable heartbeatWake;
    bool stopping = false;
    std::thread heartBeat;
};

// The dispatcher of one connect attempt, on the owner's scene object: once a tick it reports the connection up or
// lost, each at most once, then hands on the frames queued so far. An exception of a handler ends the step; the
// frames after it wait for the next tick.
class TcpNet::Updater : public engine::ComponentOf<Updater> {
  public:
    Updater() = default;
    // A copied object dispatches nothing: each connect attempt has one dispatcher.
    Updater(const Updater& other) : ComponentOf(other) {}

    // Binds this dispatcher to the connection, as its current one, and keeps its scene object across scene loads.
    void SetTcp(const std::shared_ptr<TcpNet>& tcp);
    void SetOnConnected(Callback a) { connected = std::move(a); }
    void ListenDisConnected(Callback dis) { disconnected = std::move(dis); }
    // Marks the attempt failed: the next tick reports the loss.
    void ConnectedFailed();

    void Update() override;
    void OnApplicationFocus(bool focus) override;
    void OnApplicationQuit() override;

  private:
    friend class TcpNet;
    void ReportLoss(TcpNet& net);

    std::weak_ptr<TcpNet> tcp;
    Callback connected;                // armed by the connect completion, fired once
    Callback disconnected;             // fired at most once
    bool init = false;                 // the connection has been seen connected
    std::shared_ptr<Attempt> attempt;  // holds connectError, which the socket threads raise
};

// An address that is no IP literal: no socket is made and no name is looked up.
class ConnectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace net
