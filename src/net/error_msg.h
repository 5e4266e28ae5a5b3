// The failure handling that each session binds to its connection: what the player sees when the connection is lost,
// how it is reopened, and how the servers' error notices are shown by their level.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "protocol/protocol.h"

namespace net {
class SocketTcp;
}

namespace Extend {

// The lost-connection text of the sessions that ask before reconnecting.
inline constexpr std::string_view kLostQuestion = "链接断开，是否重新链接";
inline constexpr std::string_view kReconnectingMask = "Reconnecting...";
inline constexpr double kRetryMills = 5000;

// Binds a loss reaction and the error notice (id 100) to the connection for as long as it lives. With needConfirm a
// loss asks the player, one question at a time, and a confirmed reopen runs reconnectCall once connected; without,
// the connection is reopened 5 s after each loss under a mask.
void RegisterErrorMsg(const std::shared_ptr<net::SocketTcp>& net, std::function<void()> reconnectCall,
                      bool needConfirm);

// Binds only the error notice: for connections that a session opens for a short errand.
void RegisterErrorNotice(const std::shared_ptr<net::SocketTcp>& net);

// A connection that cannot even be opened: the alert "连接失败，请重新登录" with the reason; its button quits.
void ShowConnectFailure(std::string_view reason);

// The reaction to one error notice received on the connection: its waiters are released, then its level decides.
void ShowErrorNotice(const std::shared_ptr<net::SocketTcp>& net, const CommonProtocol::ErrorCode& notice);

}  // namespace Extend
