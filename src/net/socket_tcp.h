// The typed connection to one server: builds, fills, encodes, encrypts and frames requests, decodes each incoming
// payload as the message type registered for its id, and keeps the waiters that close a request's wait mask.
#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "net/tcp_net.h"
#include "platform/log.h"
#include "protocol/protocol.h"

namespace net {

// Any of the four id enumerations, or a plain id.
template <class Id>
concept MessageId = std::is_enum_v<Id> || std::same_as<Id, int32_t>;

class SocketTcp;

// False, with a warning naming what was not sent, while a session has no connection.
bool HasConnection(const std::shared_ptr<SocketTcp>& connection, std::string_view what);

class SocketTcp {
  public:
    static constexpr int32_t TCPMsgIdLen = 4;
    static constexpr int32_t TCPDataLen = 4;
    static constexpr double kWaitMaskSeconds = 10;

    using Waiter = std::function<void(bool error)>;

    // Begins connecting at once, dispatched on trans (see TcpNet::NewInstance).
    static std::unique_ptr<SocketTcp> NewInstance(std::string addr, int32_t port, engine::Node& trans,
                                                  TcpNet::Callback connected);
    static std::unique_ptr<SocketTcp> NewInstance(std::string addr, int32_t port, engine::Node& trans,
                                                  TcpNet::Callback connected, TcpNet::Options options);

    // Sends a new T under the id after val has filled it; with needWait the wait mask shows until the answer or an
    // error notice of that id. Throws when the payload cannot be encrypted (no frame is sent then).
    template <class T, MessageId Id>
    void SendDataToServer(Id msgId_, const std::function<void(T&)>& val = {}, bool needWait = false) {
        T message;
        if (val) val(message);
        SendFrame(static_cast<int32_t>(msgId_), Proto::Marshal(message), needWait);
    }

    // Makes func_ the handler of the id on this connection, replacing any earlier one; it serves every later frame of
    // that id, also after CloseAll and Reconnect. A payload that encodes a null message arrives as a new T.
    template <class T, MessageId Id>
    void RegistFunc(Id msgId, std::function<void(const Shared<T>&)> func_) {
        const auto id = static_cast<int32_t>(msgId);
        netSupport->RegistFunc(id, [this, id, func = std::move(func_)](const TcpNet::ReceiveData& frame) {
            InvokeWaitingEvent(id, false);
            if (!frame.data) {
                platform::log::Warning("message {} arrived undecryptable and was dropped", id);
                return;
            }
            Shared<T> message;
            try {
                message = Proto::Unmarshal<T>(*frame.data);
            } catch (const Serializer::DecodeError& error) {
                platform::log::Error("message {} dropped: {}", id, error.what());
                return;
            }
            if (!message) message = Shared<T>::Make();
            if (func) func(message);
        });
    }

    // Registers the answer's handler before the request leaves, so no answer can miss it.
    template <class T1, class T2, MessageId Id>
    void SendAndListen(Id msgId, const std::function<void(T1&)>& req, std::function<void(const Shared<T2>&)> res,
                       bool needWait = false) {
        RegistFunc<T2>(msgId, std::move(res));
        SendDataToServer<T1>(msgId, req, needWait);
    }
    template <class T1, class T2, MessageId Id>
    void SendAndListen(Id msgId, std::function<void(const Shared<T2>&)> res, bool needWait = false) {
        SendAndListen<T1, T2>(msgId, std::function<void(T1&)>{}, std::move(res), needWait);
    }

    template <MessageId Id>
    void ListenMsgIdWait(Id id, Waiter action) {
        waitingEvent[static_cast<int32_t>(id)].push_back(std::move(action));
    }
    // Calls every waiter of the id in the order they were added, then forgets them.
    void InvokeWaitingEvent(int32_t id, bool error);

    // The window that the error notice of the id's last refusal opened, 0 when it opened none (a toast).
    void KeepNotice(int32_t id, int64_t window) { notices[id] = window; }
    // Whether that window still stands on the screen: what asks again by itself waits until the player has read why
    // it was refused.
    template <MessageId Id>
    bool NoticeStands(Id id) const {
        return NoticeStands(static_cast<int32_t>(id));
    }
    bool NoticeStands(int32_t id) const;

    void OnDisconnected(TcpNet::Callback call) { netSupport->OnDisconnected(std::move(call)); }
    void Reconnect(TcpNet::Callback connted) { netSupport->Reconnect(std::move(connted)); }
    void CloseAll() { netSupport->CloseAll(); }
    void ChangeAddrPort(std::string addr, int32_t port) { netSupport->ChangeAddrPort(std::move(addr), port); }
    void SetReceiveInvoke(TcpNet::Callback call) { netSupport->SetReceiveInvoke(std::move(call)); }
    const std::string& GetNetAddr() const { return netSupport->GetNetAddr(); }
    int32_t GetNetPort() const { return netSupport->GetNetPort(); }
    std::string GetNetUrl() const { return netSupport->GetNetUrl(); }

    TcpNet& Net() { return *netSupport; }

    // The whole frame of one payload: length, id, then the encrypted payload.
    static std::vector<uint8_t> BuildFrame(int32_t msgId, std::span<const uint8_t> encrypted);

  private:
    explicit SocketTcp(std::shared_ptr<TcpNet> net);
    void SendFrame(int32_t id, const std::vector<uint8_t>& payload, bool needWait);

    std::shared_ptr<TcpNet> netSupport;
    // Encrypt outgoing payloads; the servers read nothing else.
    const bool needCode = true;
    std::unordered_map<int32_t, std::vector<Waiter>> waitingEvent;
    std::unordered_map<int32_t, int64_t> notices;
};

}  // namespace net
