#include "net/tcp_net.h"

#include "net/frame_cutter.h"
#include "net/presenter.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/tcp_socket.h"
#include "toolkit/time_helpers.h"

namespace net {

namespace {

std::mutex poolLock;
std::vector<std::unique_ptr<TcpNet::ReceiveData>> pool;

// Puts a dispatched record back in the pool however its handler ends.
struct ReturnToPool {
    std::unique_ptr<TcpNet::ReceiveData> record;
    ~ReturnToPool() {
        if (record) TcpNet::ReceiveData::Return(std::move(record));
    }
};

}  // namespace

std::unique_ptr<TcpNet::ReceiveData> TcpNet::ReceiveData::GetOne() {
    std::lock_guard guard(poolLock);
    if (pool.empty()) return std::make_unique<ReceiveData>();
    auto record = std::move(pool.back());
    pool.pop_back();
    return record;
}

void TcpNet::ReceiveData::Return(std::unique_ptr<ReceiveData> record) {
    record->data.reset();
    record->MsgId = 0;
    std::lock_guard guard(poolLock);
    pool.push_back(std::move(record));
}

TcpNet::Updater::~Updater() = default;

TcpNet::TcpNet(std::string addr, int32_t port, Options options)
    : Addr(std::move(addr)),
      Port(port),
      options(options),
      keys(CurrentPayloadKeys()),
      buffer(options.receiveBufferSize) {}

std::unique_ptr<TcpNet> TcpNet::NewInstance(std::string addr, int32_t port, Callback connected) {
    return NewInstance(std::move(addr), port, std::move(connected), Options{});
}

std::unique_ptr<TcpNet> TcpNet::NewInstance(std::string addr, int32_t port, Callback connected, Options options) {
    std::unique_ptr<TcpNet> net(new TcpNet(std::move(addr), port, options));
    net->lastComponent = std::make_shared<Updater>();
    net->StartHeartbeat();
    net->ConnectToServer(std::move(connected));
    return net;
}

TcpNet::~TcpNet() {
    {
        std::lock_guard guard(heartbeatLock);
        stopping = true;
    }
    heartbeatWake.notify_all();
    if (heartBeat.joinable()) heartBeat.join();
    // The socket goes first: once it is destroyed none of its completions runs, so none can reach this object.
    std::unique_ptr<platform::TcpSocket> socket;
    {
        std::lock_guard guard(lock);
        if (lastComponent) socket = std::move(lastComponent->socket);
    }
    socket.reset();
}

void TcpNet::StartHeartbeat() {
    heartBeat = std::thread([this] {
        std::unique_lock guard(heartbeatLock);
        while (!stopping) {
            heartbeatWake.wait_for(guard, options.heartbeatWake, [this] { return stopping; });
            if (stopping) break;
            guard.unlock();
            CheckHearBeat();
            guard.lock();
        }
    });
}

std::shared_ptr<TcpNet::Updater> TcpNet::Current() const {
    std::lock_guard guard(lock);
    return lastComponent;
}

std::string TcpNet::GetNetUrl() const { return Addr + ":" + std::to_string(Port); }

void TcpNet::ChangeAddrPort(std::string addr, int32_t port) {
    Addr = std::move(addr);
    Port = port;
}

void TcpNet::ConnectToServer(Callback onConnected) {
    if (Addr.empty()) {
        CurrentPresenter().QuitApplication();
        return;
    }
    if (!platform::ParseIpLiteral(Addr)) throw ConnectError("not an IP address: " + Addr);
    if (Port < 0 || Port > 65535) throw ConnectError("not a port: " + std::to_string(Port));
    auto updater = Current();
    if (!updater) return;
    auto socket = std::make_unique<platform::TcpSocket>();
    auto* raw = socket.get();
    updater->connected = std::move(onConnected);
    updater->connectStartedAt = platform::CurrentClock().RealSeconds();
    {
        std::lock_guard guard(lock);
        updater->socket = std::move(socket);
    }
    const std::weak_ptr<Updater> weak = updater;
    const auto url = GetNetUrl();
    const auto error = raw->ConnectAsync(Addr, static_cast<uint16_t>(Port), [this, weak, raw, url](std::error_code e) {
        const auto attempt = weak.lock();
        if (!attempt) return;
        attempt->connectDone = true;
        if (!e) {
            raw->SetNoDelay(true);
            ReceiveMsgFromServer(attempt, raw, url, 0);
            attempt->armed = true;
            platform::log::Info("服务器连接成功");
        } else if (e != std::errc::operation_canceled) {
            attempt->connectError = true;
            platform::log::Info("({})连接失败", url);
        }
    });
    if (error) {
        // Reported as one loss on the next tick, when the owner has had the chance to set its disconnect callback.
        platform::log::Info("连接超时，服务器没有响应！线程终结");
        platform::log::Error("{}\n{}", error.message(), url);
        updater->connectDone = true;
        updater->connectError = true;
    }
}

void TcpNet::ReceiveMsgFromServer(const std::shared_ptr<Updater>& updater, platform::TcpSocket* socket,
                                  const std::string& url, std::size_t index) {
    const std::weak_ptr<Updater> weak = updater;
    socket->ReceiveAsync(buffer, index, [this, weak, socket, url, index](std::error_code error, std::size_t received) {
        const auto attempt = weak.lock();
        if (!attempt) return;
        if (error || received == 0) {
            // Our own close cancels; anything else, the peer's close included, is the end of this connection.
            if (error != std::errc::operation_canceled) attempt->connectError = true;
            return;
        }
        const auto cut = ReadBuffer(buffer, index + received, [this](int32_t msgId, std::span<const uint8_t> payload) {
            auto record = ReceiveData::GetOne();
            record->MsgId = msgId;
            if (payload.empty())
                record->data.emplace();
            else
                record->data = UtilsExtend::DecryptFromBytes(payload, keys.key, keys.iv);
            std::lock_guard guard(queueLock);
            receiveQueue.push_back(std::move(record));
        });
        if (cut.oversize) {
            platform::log::Error("a frame longer than the receive buffer arrived from {}", url);
            attempt->connectError = true;
            return;
        }
        ReceiveMsgFromServer(attempt, socket, url, cut.kept);
    });
}

void TcpNet::SendDataToServer(std::span<const uint8_t> bytes) {
    std::lock_guard guard(lock);
    if (!lastComponent || !lastComponent->socket) return;
    if (!lastComponent->socket->Connected()) {
        lastComponent->connectError = true;
        return;
    }
    if (const auto error = lastComponent->socket->Send(bytes)) {
        platform::log::Warning("send to {} failed: {}", GetNetUrl(), error.message());
        lastComponent->connectError = true;
    }
}

void TcpNet::CheckHearBeat() {
    std::lock_guard guard(lock);
    // Nothing goes before the connection is up: a heartbeat during a slow connect would report a false loss.
    if (!lastComponent || !lastComponent->socket || !lastComponent->socket->Connected()) return;
    const auto now = UtilsExtend::CurTimeOfSeconds();
    if (now - lastSendSec < static_cast<int64_t>(kHeartbeatPeriodSeconds)) return;
    lastSendSec = now;
    if (lastComponent->socket->Send(heartBeatBytes)) lastComponent->connectError = true;
}

bool TcpNet::IsConnected() const {
    std::lock_guard guard(lock);
    return lastComponent && lastComponent->socket && lastComponent->socket->Connected();
}

std::size_t TcpNet::QueuedFrames() {
    std::lock_guard guard(queueLock);
    return receiveQueue.size();
}

void TcpNet::RegistFunc(int32_t msgId, RawHandler func_) { invokeFuncPool[msgId] = std::move(func_); }

void TcpNet::OnDisconnected(Callback call) {
    disEvent = std::move(call);
    if (auto updater = Current()) updater->disconnected = disEvent;
}

void TcpNet::Reconnect(Callback connted) {
    if (IsConnected()) return;
    CloseAll();
    auto updater = std::make_shared<Updater>();
    updater->disconnected = disEvent;
    {
        std::lock_guard guard(lock);
        lastComponent = updater;
    }
    ConnectToServer(std::move(connted));
}

void TcpNet::CloseAll() {
    std::unique_ptr<platform::TcpSocket> socket;
    {
        std::lock_guard guard(lock);
        if (!lastComponent || !lastComponent->socket) return;
        socket = std::move(lastComponent->socket);
        lastComponent.reset();
    }
    if (const auto error = socket->Shutdown())
        platform::log::Warning("shutting down {}: {}", GetNetUrl(), error.message());
    socket->Close();
    socket.reset();
    platform::log::Info("network is closed!");
}

void TcpNet::ReportLoss(Updater& updater) {
    // What the server sent before it went, its last notice above all, is handed on before the loss is reported.
    if (updater.armed.exchange(false)) {
        updater.init = true;
        if (auto connected = updater.connected) connected();
    }
    if (updater.init) StartToReadMsg();
    auto disconnected = std::move(updater.disconnected);
    updater.disconnected = nullptr;
    if (disconnected) disconnected();
}

void TcpNet::Dispatch() {
    const auto updater = Current();  // kept for the whole step, even when a handler closes or reopens
    if (!updater) return;
    if (!updater->connectDone && updater->socket &&
        platform::CurrentClock().RealSeconds() - updater->connectStartedAt >= kConnectTimeoutSeconds) {
        platform::log::Info("({})连接失败", GetNetUrl());
        std::unique_ptr<platform::TcpSocket> socket;
        {
            std::lock_guard guard(lock);
            socket = std::move(updater->socket);
        }
        socket.reset();
        updater->connectDone = true;
        updater->connectError = true;
    }
    if (updater->connectError.exchange(false)) return ReportLoss(*updater);
    bool live = false;
    {
        std::lock_guard guard(lock);
        live = updater->socket && updater->socket->Connected();
    }
    if (updater->init && !live) return ReportLoss(*updater);
    if (!live) return;
    updater->init = true;
    if (updater->armed.exchange(false)) {
        if (auto connected = updater->connected) connected();
    }
    StartToReadMsg();
}

void TcpNet::StartToReadMsg() {
    std::size_t count = 0;
    {
        std::lock_guard guard(queueLock);
        count = receiveQueue.size();
    }
    for (std::size_t i = 0; i < count; ++i) {
        ReturnToPool taken;
        {
            std::lock_guard guard(queueLock);
            if (receiveQueue.empty()) continue;
            taken.record = std::move(receiveQueue.front());
            receiveQueue.pop_front();
        }
        if (auto invoke = dataReceiveInvoke) invoke();
        const auto msgId = taken.record->MsgId;
        if (msgId == heartBeatId) continue;
        const auto handler = invokeFuncPool.find(msgId);
        if (handler == invokeFuncPool.end()) {
            platform::log::Warning("消息id ->{} 没有注册", msgId);
            continue;
        }
        const auto func = handler->second;  // a handler may register its own replacement
        func(*taken.record);
    }
}

void TcpNet::OnApplicationFocus(bool focus) {
    if (!focus) return;
    std::lock_guard guard(lock);
    if (!lastComponent || !lastComponent->socket || !lastComponent->socket->Connected()) return;
    if (lastComponent->socket->Send(heartBeatBytes)) lastComponent->connectError = true;
}

}  // namespace net
