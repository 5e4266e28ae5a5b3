// The untyped connection to one server: framing, the payload cipher, the heartbeat, the receive queue, reconnecting,
// and the per-frame dispatcher that reports the connection up and lost once and hands frames to their handlers.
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

#include "net/payload_cipher.h"

namespace platform {
class TcpSocket;
}

namespace net {

class TcpNet {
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
        std::size_t receiveBufferSize = 3 * 1024 * 1024;
    };

    // Begins connecting at once; connected runs on the main thread when the connection is up.
    // Throws ConnectError when the address is no IP literal.
    static std::unique_ptr<TcpNet> NewInstance(std::string addr, int32_t port, Callback connected);
    static std::unique_ptr<TcpNet> NewInstance(std::string addr, int32_t port, Callback connected, Options options);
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

    // The dispatcher's step, once a tick on the main thread: reports the connection up or lost, then hands on the
    // frames queued so far. An exception of a handler ends the step; the frames after it wait for the next tick.
    void Dispatch();
    // The dispatcher's application events.
    void OnApplicationFocus(bool focus);
    void OnApplicationQuit() { CloseAll(); }

    // One pass of the heartbeat loop; the heartbeat thread runs it after each wake.
    void CheckHearBeat();
    bool IsConnected() const;
    // Frames received and not yet dispatched.
    std::size_t QueuedFrames();

  private:
    // One dispatcher per connect attempt, with the socket of that attempt: each reports up and lost at most once.
    struct Updater {
        std::unique_ptr<platform::TcpSocket> socket;
        Callback connected;     // armed by the connect completion, fired once
        Callback disconnected;  // fired at most once
        std::atomic<bool> armed{false};
        std::atomic<bool> connectError{false};
        std::atomic<bool> connectDone{false};
        bool init = false;
        double connectStartedAt = 0;

        ~Updater();
    };

    TcpNet(std::string addr, int32_t port, Options options);
    void StartHeartbeat();
    // The receive chain runs on the socket's completions; it is handed its socket and never reads the updater's.
    void ReceiveMsgFromServer(const std::shared_ptr<Updater>& updater, platform::TcpSocket* socket,
                              const std::string& url, std::size_t index);
    void StartToReadMsg();
    void ReportLoss(Updater& updater);
    std::shared_ptr<Updater> Current() const;

    std::string Addr;
    int32_t Port = 0;
    Options options;
    PayloadKeys keys;
    std::unordered_map<int32_t, RawHandler> invokeFuncPool;
    Callback disEvent;
    Callback dataReceiveInvoke;
    std::vector<uint8_t> buffer;

    mutable std::mutex lock;  // the send lock; it also guards lastComponent for the other threads
    std::shared_ptr<Updater> lastComponent;

    std::mutex queueLock;
    std::deque<std::unique_ptr<ReceiveData>> receiveQueue;

    std::atomic<int64_t> lastSendSec{0};
    std::mutex heartbeatLock;
    std::condition_variable heartbeatWake;
    bool stopping = false;
    std::thread heartBeat;
};

// An address that is no IP literal: no socket is made and no name is looked up.
class ConnectError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace net
