/*
 * Frames encoded requests, hands them to the TcpNet and keeps callbacks waiting per message id. A
 * request sent with needWait opens a mask and leaves a waiter that closes it; the handler
 * installed by RegistFunc releases the waiters of an id as soon as a frame of that id arrives,
 * even one that cannot be decrypted.
 */
#include "net/socket_tcp.h"

#include <stdexcept>

#include "net/presenter.h"
#include "toolkit/number_format.h"

namespace net {

bool HasConnection(const std::shared_ptr<SocketTcp>& connection, std::string_view what) {
    if (connection) return true;
    platform::log::Warning("{} not sent: there is no connection", what);
    return false;
}

std::unique_ptr<SocketTcp> SocketTcp::NewInstance(std::string addr, int32_t port, engine::Node& trans,
                                                  TcpNet::Callback connected) {
    return NewInstance(std::move(addr), port, trans, std::move(connected), TcpNet::defaults);
}

std::unique_ptr<SocketTcp> SocketTcp::NewInstance(std::string addr, int32_t port, engine::Node& trans,
                                                  TcpNet::Callback connected, TcpNet::Options options) {
    return std::unique_ptr<SocketTcp>(
        new SocketTcp(TcpNet::NewInstance(std::move(addr), port, trans, std::move(connected), options)));
}

SocketTcp::SocketTcp(std::shared_ptr<TcpNet> net) : netSupport(std::move(net)) {}

// The length counts the id and the payload but not itself: a 16-byte payload gives a length of 20
// in a frame of 24 bytes.
std::vector<uint8_t> SocketTcp::BuildFrame(int32_t msgId, std::span<const uint8_t> encrypted) {
    std::vector<uint8_t> frame;
    frame.reserve(TCPDataLen + TCPMsgIdLen + encrypted.size());
    const auto length = UtilsExtend::IntoBytesBigEnd(static_cast<int32_t>(TCPMsgIdLen + encrypted.size()));
    const auto id = UtilsExtend::IntoBytesBigEnd(msgId);
    frame.insert(frame.end(), length.begin(), length.end());
    frame.insert(frame.end(), id.begin(), id.end());
    frame.insert(frame.end(), encrypted.begin(), encrypted.end());
    return frame;
}

void SocketTcp::SendFrame(int32_t id, const std::vector<uint8_t>& payload, bool needWait) {
    if (needCode) {
        const auto& keys = netSupport->Keys();
        const auto encrypted = UtilsExtend::EncryptFromBytes(payload, keys.key, keys.iv);
        // Thrown before the mask opens, so a request that never left leaves no mask and no waiter
        // behind.
        if (!encrypted)
            throw std::runtime_error("message " + std::to_string(id) + " not sent: the payload key is unusable");
        netSupport->SendDataToServer(BuildFrame(id, *encrypted));
    } else {
        netSupport->SendDataToServer(BuildFrame(id, payload));
    }
    if (!needWait) return;
    // The mask opens after the frame is handed over, also when the send failed; it closes itself after 10 s.
    auto& presenter = CurrentPresenter();
    const auto mask = presenter.Loading(UtilsExtend::ColorText("connecting...", "white"), kWaitMaskSeconds);
    // The error flag is ignored, so an answer and a refusal both close the mask.
    ListenMsgIdWait(id, [mask](bool) { CurrentPresenter().EndMask(mask); });
}

void SocketTcp::InvokeWaitingEvent(int32_t id, bool error) {
    const auto found = waitingEvent.find(id);
    if (found == waitingEvent.end()) return;
    const auto waiters = std::move(found->second);  // a waiter may add new ones for the next answer
    // Erased before the waiters run, because a waiter that calls ListenMsgIdWait can rehash the
    // map and make this iterator invalid.
    waitingEvent.erase(found);
    for (const auto& waiter : waiters) {
        if (waiter) waiter(error);
    }
}

bool SocketTcp::NoticeStands(int32_t id) const {
    const auto found = notices.find(id);
    return found != notices.end() && found->second != 0 && CurrentPresenter().Standing(found->second);
}

}  // namespace net
