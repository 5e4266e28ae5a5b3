/*
 * Runs a TCP connection whose work is split between socket completions, a heartbeat thread and the
 * scene's tick. Completions cut and decrypt incoming frames into receiveQueue; the Updater
 * component drains that queue on the tick and calls the handler registered for each id. Each try
 * to connect is an Attempt shared by the TcpNet and its Updater, and its flags carry the outcome
 * from the completions to the tick, where connects and losses are reported. Placing the Updater
 * creates the Attempt, so it has to come before ConnectToServer.
 */
#include "net/tcp_net.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "net/frame_cutter.h"
#include "net/presenter.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/tcp_socket.h"
#include "toolkit/time_helpers.h"

namespace net {

namespace {

// The pool is shared by all connections: records are taken in receive completions and given back
// after dispatch, so both sides hold this lock.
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

TcpNet::Options TcpNet::defaults{};

TcpNet::Attempt::~Attempt() = default;

TcpNet::TcpNet(std::string addr, int32_t port, Options options)
    : Addr(std::move(addr)),
      Port(port),
      options(options),
      keys(CurrentPayloadKeys()),
      buffer(options.receiveBufferSize) {}

std::shared_ptr<TcpNet> TcpNet::NewInstance(std::string addr, int32_t port, engine::Node& trans, Callback connected) {
    return NewInstance(std::move(addr), port, trans, std::move(connected), defaults);
}

std::shared_ptr<TcpNet> TcpNet::NewInstance(std::string addr, int32_t port, engine::Node& trans, Callback connected,
                                            Options options) {
    std::shared_ptr<TcpNet> net(new TcpNet(std::move(addr), port, options));
    net->StartHeartbeat();
    // The order matters: PlaceUpdater reads obj and needs the shared pointer to exist already for
    // shared_from_this, and ConnectToServer returns without connecting when PlaceUpdater has not
    // set a current attempt.
    net->obj = &trans;
    net->PlaceUpdater();
    net->ConnectToServer(std::move(connected));
    return net;
}

TcpNet::~TcpNet() {
    {
        std::lock_guard guard(heartbeatLock);
        // Set under heartbeatLock so that the thread cannot test the flag, miss the change and
        // then sleep through the notification.
        stopping = true;
    }
    heartbeatWake.notify_all();
    if (heartBeat.joinable()) heartBeat.join();
    // The socket goes first: once it is destroyed none of its completions runs, so none can reach this object.
    // The dispatcher finds its connection gone on its next tick and removes itself.
    std::unique_ptr<platform::TcpSocket> socket;
    {
        std::lock_guard guard(lock);
        if (current) socket = std::move(current->socket);
    }
    socket.reset();
}

void TcpNet::StartHeartbeat() {
    heartBeat = std::thread([this] {
        std::unique_lock guard(heartbeatLock);
        while (!stopping) {
            heartbeatWake.wait_for(guard, options.heartbeatWake, [this] { return stopping; });
            if (stopping) break;
            // Released during the check, so the destructor can set stopping while a heartbeat is
            // being sent; its join then waits for that send to end.
            guard.unlock();
            CheckHearBeat();
            guard.lock();
        }
    });
}

// Hands out a shared copy, so the caller's attempt stays alive even when CloseAll resets current
// in the meantime.
std::shared_ptr<TcpNet::Attempt> TcpNet::Current() const {
    std::lock_guard guard(lock);
    return current;
}

void TcpNet::PlaceUpdater() {
    engine::Node* owner = obj.Get();
    if (!owner) {
        // The owner is gone with its scene: the attempt runs, but nothing is left to dispatch it.
        platform::log::Warning("the connection to {} has no scene object left to dispatch it", GetNetUrl());
        std::lock_guard guard(lock);
        current = std::make_shared<Attempt>();
        lastComponent = nullptr;
        return;
    }
    owner->AddComponent<Updater>()->SetTcp(shared_from_this());
}

std::string TcpNet::GetNetUrl() const { return Addr + ":" + std::to_string(Port); }

void TcpNet::ChangeAddrPort(std::string addr, int32_t port) {
    Addr = std::move(addr);
    Port = port;
}

// An empty address quits the application, and a malformed address or port throws before a socket
// exists. Later failures do not reach the caller directly: they are flagged on the attempt and
// reported by the Updater on a tick.
void TcpNet::ConnectToServer(Callback onConnected) {
    if (Addr.empty()) {
        CurrentPresenter().QuitApplication();
        return;
    }
    if (!platform::ParseIpLiteral(Addr)) throw ConnectError("not an IP address: " + Addr);
    // The range check keeps the cast to uint16_t below from changing the value; 65536 would become
    // 0.
    if (Port < 0 || Port > 65535) throw ConnectError("not a port: " + std::to_string(Port));
    auto attempt = Current();
    if (!attempt) return;
    auto socket = std::make_unique<platform::TcpSocket>();
    auto* raw = socket.get();
    if (auto* updater = lastComponent.Get()) updater->SetOnConnected(std::move(onConnected));
    attempt->connectStartedAt = platform::CurrentClock().RealSeconds();
    {
        std::lock_guard guard(lock);
        attempt->socket = std::move(socket);
    }
    // The completions hold the attempt weakly and do nothing once it is gone. The url is a copy,
    // since ChangeAddrPort may alter Addr and Port before they run.
    const std::weak_ptr<Attempt> weak = attempt;
    const auto url = GetNetUrl();
    const auto error = raw->ConnectAsync(Addr, static_cast<uint16_t>(Port), [this, weak, raw, url](std::error_code e) {
        const auto live = weak.lock();
        if (!live) return;
        live->connectDone = true;
        if (!e) {
            raw->SetNoDelay(true);
            ReceiveMsgFromServer(live, raw, url, 0);
            // The completion only raises this flag; the Updater sees it on a tick and calls the
            // connected callback there.
            live->armed = true;
            platform::log::Info("服务器连接成功");
        } else if (e != std::errc::operation_canceled) {
            live->connectError = true;
            platform::log::Info("({})连接失败", url);
        }
    });
    if (error) {
        // Reported as one loss on the next tick, when the owner has had the chance to set its disconnect callback.
        platform::log::Info("连接超时，服务器没有响应！线程终结");
        platform::log::Error("{}\n{}", error.message(), url);
        // Without this the time-out branch in Update would later raise connectError a second time
        // for the same attempt.
        attempt->connectDone = true;
        attempt->connectError = true;
    }
}

// Reads once, then starts the next read from its own completion. The index is the number of bytes
// of an unfinished frame already in the buffer. With 10 bytes waiting and 30 received, 40 are
// examined; if one frame of 24 is cut out and the other 16 are incomplete, the next read starts at
// index 16.
void TcpNet::ReceiveMsgFromServer(const std::shared_ptr<Attempt>& attempt, platform::TcpSocket* socket,
                                  const std::string& url, std::size_t index) {
    const std::weak_ptr<Attempt> weak = attempt;
    socket->ReceiveAsync(buffer, index, [this, weak, socket, url, index](std::error_code error, std::size_t received) {
        const auto live = weak.lock();
        if (!live) return;
        if (error || received == 0) {
            // Our own close cancels; anything else, the peer's close included, is the end of this connection.
            if (error != std::errc::operation_canceled) live->connectError = true;
            return;
        }
        const auto cut = ReadBuffer(buffer, index + received, [this](int32_t msgId, std::span<const uint8_t> payload) {
            auto record = ReceiveData::GetOne();
            record->MsgId = msgId;
            // An empty payload still gets an engaged, empty data, because the handler made by
            // SocketTcp::RegistFunc takes missing data as undecryptable and drops the message.
            if (payload.empty())
                record->data.emplace();
            else if (needCode)
                record->data = UtilsExtend::DecryptFromBytes(payload, keys.key, keys.iv);
            else
                record->data.emplace(payload.begin(), payload.end());
            std::lock_guard guard(queueLock);
            receiveQueue.push_back(std::move(record));
        });
        if (cut.oversize) {
            platform::log::Error("a frame longer than the receive buffer arrived from {}", url);
            // No further read is started after this; frames cut before the oversized one stay
            // queued, and ReportLoss still hands them on.
            live->connectError = true;
            return;
        }
        ReceiveMsgFromServer(live, socket, url, cut.len);
    });
}

// A failure is not returned to the caller but flagged for the next tick. With no attempt or no
// socket the bytes are dropped without a flag. Holding the lock through the send keeps a heartbeat
// from the other thread out of the middle of a frame.
void TcpNet::SendDataToServer(std::span<const uint8_t> bytes) {
    std::lock_guard guard(lock);
    if (!current || !current->socket) return;
    if (!current->socket->Connected()) {
        current->connectError = true;
        return;
    }
    if (const auto error = current->socket->Send(bytes)) {
        platform::log::Warning("send to {} failed: {}", GetNetUrl(), error.message());
        current->connectError = true;
    }
}

void TcpNet::CheckHearBeat() {
    std::lock_guard guard(lock);
    // Nothing goes before the connection is up: a heartbeat during a slow connect would report a false loss.
    if (!current || !current->socket || !current->socket->Connected()) return;
    const auto now = UtilsExtend::CurTimeOfSeconds();
    // The thread may wake more often than the period; early wakes end here. Only this method moves
    // lastSendSec, so requests and SendHeartbeatNow do not postpone the next heartbeat.
    if (now - lastSendSec < static_cast<int64_t>(kHeartbeatPeriodSeconds)) return;
    lastSendSec = now;
    if (current->socket->Send(heartBeatBytes)) current->connectError = true;
}

void TcpNet::SendHeartbeatNow() {
    std::lock_guard guard(lock);
    if (!current || !current->socket || !current->socket->Connected()) return;
    if (current->socket->Send(heartBeatBytes)) current->connectError = true;
}

bool TcpNet::IsConnected() const {
    std::lock_guard guard(lock);
    return current && current->socket && current->socket->Connected();
}

std::size_t TcpNet::QueuedFrames() {
    std::lock_guard guard(queueLock);
    return receiveQueue.size();
}

void TcpNet::RegistFunc(int32_t msgId, RawHandler func_) { invokeFuncPool[msgId] = std::move(func_); }

void TcpNet::OnDisconnected(Callback call) {
    // Kept here as well as in the Updater, because Reconnect places a new Updater and has to give
    // it the same callback.
    disEvent = std::move(call);
    if (auto* updater = lastComponent.Get()) updater->ListenDisConnected(disEvent);
}

void TcpNet::Reconnect(Callback connted) {
    if (IsConnected()) return;
    // The new Updater gets the disconnect callback before the connect starts, so that even an
    // immediate failure is reported to the owner.
    CloseAll();
    PlaceUpdater();
    OnDisconnected(disEvent);
    ConnectToServer(std::move(connted));
}

void TcpNet::CloseAll() {
    std::unique_ptr<platform::TcpSocket> socket;
    {
        std::lock_guard guard(lock);
        if (!current) return;
        socket = std::move(current->socket);
        // With current empty, the Updater's comparison with its own attempt fails, which keeps a
        // deliberate close from being reported as a loss.
        current.reset();
    }
    // Removed at the end of the tick, so that a dispatch step running now still hands on the frames it has taken.
    if (auto* updater = lastComponent.Get()) engine::Node::DestroyComponent(updater);
    lastComponent = nullptr;
    // An attempt that timed out has dropped its socket already; its dispatcher goes all the same, or every
    // reopen after a time-out would leave one behind.
    if (!socket) return;
    if (const auto error = socket->Shutdown())
        platform::log::Warning("shutting down {}: {}", GetNetUrl(), error.message());
    socket->Close();
    socket.reset();
    platform::log::Info("network is closed!");
}

// Handles only the frames queued at the start: with 3 waiting and 2 more arriving while handlers
// run, 3 are dispatched and 2 wait for the next call. A steady stream therefore cannot hold up the
// tick.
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
        // Runs for each frame taken, heartbeats and unregistered ids included, so it signals that
        // the server is sending at all.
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

void TcpNet::Updater::SetTcp(const std::shared_ptr<TcpNet>& net) {
    tcp = net;
    init = false;
    attempt = std::make_shared<Attempt>();
    {
        std::lock_guard guard(net->lock);
        // Replacing current also silences an older Updater, whose attempt no longer matches.
        net->current = attempt;
    }
    net->lastComponent = this;
    engine::Node& node = GetNode();
    if (engine::Scene* scene = engine::Scene::Current(); scene && node.Parent() == &scene->Root())
        scene->KeepAcrossScenes(node);
}

void TcpNet::Updater::ConnectedFailed() {
    if (attempt) attempt->connectError = true;
}

void TcpNet::Updater::ReportLoss(TcpNet& net) {
    // What the server sent before it went, its last notice above all, is handed on before the loss is reported.
    if (attempt->armed.exchange(false)) {
        init = true;
        if (auto call = connected) call();
    }
    if (init) net.StartToReadMsg();
    // A notice that closed the connection (level 3) ends this attempt on purpose: that is no loss.
    if (net.Current() != attempt) return;
    // Moved out before the call, so each loss callback runs once and may itself reconnect or set
    // another.
    auto call = std::move(disconnected);
    disconnected = nullptr;
    if (call) call();
}

void TcpNet::Updater::Update() {
    const auto net = tcp.lock();  // kept for the whole step, even when a handler closes or drops the connection
    if (!net) {
        engine::Node::DestroyComponent(this);
        return;
    }
    if (!attempt || net->Current() != attempt) return;  // closed: a later attempt, if any, has its own dispatcher
    const auto held = attempt;
    if (!held->connectDone && held->socket &&
        platform::CurrentClock().RealSeconds() - held->connectStartedAt >= kConnectTimeoutSeconds) {
        platform::log::Info("({})连接失败", net->GetNetUrl());
        std::unique_ptr<platform::TcpSocket> socket;
        {
            std::lock_guard guard(net->lock);
            // Taking the socket away under the lock makes SendDataToServer and the heartbeat stop
            // at their null checks.
            socket = std::move(held->socket);
        }
        socket.reset();
        held->connectDone = true;
        held->connectError = true;
    }
    if (held->connectError.exchange(false)) return ReportLoss(*net);
    bool live = false;
    {
        std::lock_guard guard(net->lock);
        live = held->socket && held->socket->Connected();
    }
    // A socket that is down without a flagged error counts as a loss only after it has been up;
    // before that it is still connecting.
    if (init && !live) return ReportLoss(*net);
    if (!live) return;
    init = true;
    // The connected callback runs before the queue is read, so handlers it registers also serve
    // frames that have already arrived.
    if (held->armed.exchange(false)) {
        if (auto call = connected) call();
    }
    net->StartToReadMsg();
}

void TcpNet::Updater::OnApplicationFocus(bool focus) {
    if (!focus) return;
    // A failed send flags the loss for the next Update, without waiting for the heartbeat period
    // to pass.
    if (const auto net = tcp.lock(); net && net->Current() == attempt) net->SendHeartbeatNow();
}

void TcpNet::Updater::OnApplicationQuit() {
    // The comparison keeps an Updater that is waiting for removal from closing a later connection.
    if (const auto net = tcp.lock(); net && net->Current() == attempt) net->CloseAll();
}

}  // namespace net
