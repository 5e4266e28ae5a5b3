/*
 * Turns two events of a connection, its loss and the server's error notice, into windows and
 * reopen attempts. RegisterErrorMsg makes one Binding per call, shared by the loss handler, the
 * retry timer and the question. Both the loss reaction and a level 3 notice reopen through Reopen,
 * which does nothing once the connection is gone.
 */
#include "net/error_msg.h"

#include <exception>
#include <string>

#include "net/presenter.h"
#include "net/socket_tcp.h"
#include "platform/log.h"
#include "toolkit/number_format.h"
#include "toolkit/task_helper.h"

namespace Extend {

namespace {

// What one connection's failure handling keeps. It holds the connection weakly: a timer or a question may outlive it.
struct Binding {
    // The connection's loss handler holds the Binding, so a shared pointer back would keep both
    // alive for good.
    std::weak_ptr<net::SocketTcp> net;
    std::function<void()> reconnectCall;
    bool needConfirm = false;
    bool show = false;  // the lost-connection question is open
};

void Quit() { net::CurrentPresenter().QuitApplication(); }

// Reopens the connection; a reopen that cannot even begin ends in an alert whose button quits.
void Reopen(const std::weak_ptr<net::SocketTcp>& weak, std::function<void()> connected) {
    const auto connection = weak.lock();
    if (!connection) return;
    try {
        connection->Reconnect(std::move(connected));
    } catch (const std::exception& error) {
        platform::log::Error("reopening {} failed: {}", connection->GetNetUrl(), error.what());
        ShowConnectFailure(error.what());
    }
}

// Looks the call up when the connection is up, not when the reopen is asked for, and runs it from
// a copy. An empty reconnectCall makes this do nothing.
std::function<void()> ReconnectCallOf(const std::shared_ptr<Binding>& binding) {
    return [binding] {
        if (const auto call = binding->reconnectCall) call();
    };
}

void OnLost(const std::shared_ptr<Binding>& binding) {
    auto& presenter = net::CurrentPresenter();
    if (!binding->needConfirm) {
        // The same wait in two units: the timer gets 5000, the mask 5000 / 1000 = 5. The timer
        // ends the mask before it reopens, so an alert from a failed reopen does not appear under
        // it.
        const auto mask = presenter.Loading(kReconnectingMask, kRetryMills / 1000);
        TaskHelper::NewTask(kRetryMills, [binding, mask] {
            net::CurrentPresenter().EndMask(mask);
            Reopen(binding->net, ReconnectCallOf(binding));
        });
        return;
    }
    if (binding->show) return;
    binding->show = true;
    presenter.Confirm(
        kLostQuestion,
        [binding] {
            // Cleared before the reopen, so that a further loss can ask again.
            binding->show = false;
            Reopen(binding->net, ReconnectCallOf(binding));
        },
        Quit);
}

void BindNotice(const std::shared_ptr<net::SocketTcp>& net) {
    const std::weak_ptr<net::SocketTcp> weak = net;
    net->RegistFunc<CommonProtocol::ErrorCode>(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo,
                                               [weak](const Shared<CommonProtocol::ErrorCode>& notice) {
                                                   if (const auto connection = weak.lock())
                                                       ShowErrorNotice(connection, *notice);
                                               });
}

}  // namespace

void ShowConnectFailure(std::string_view reason) {
    net::CurrentPresenter().Alert(std::string("连接失败，请重新登录\n").append(reason), Quit, false);
}

void ShowErrorNotice(const std::shared_ptr<net::SocketTcp>& net, const CommonProtocol::ErrorCode& notice) {
    // Done before the switch, so waiters are released for unlisted levels too, and before level 3
    // closes the connection.
    net->InvokeWaitingEvent(notice.RpcCode, true);
    auto& presenter = net::CurrentPresenter();
    const std::string info = notice.Info;
    // Stays 0 for the passing text of level 1 and for an unlisted level; levels 2 to 4 store their
    // window here for KeepNotice.
    int64_t window = 0;
    switch (notice.Level) {
        case 1: presenter.Fly(UtilsExtend::ColorText(info, "red")); break;
        case 2: window = presenter.Alert(UtilsExtend::ColorText(info, "red"), nullptr, false); break;
        case 3: {
            // Closing is no loss: the question below is the only one the player sees.
            net->CloseAll();
            const std::weak_ptr<net::SocketTcp> weak = net;
            window = presenter.Confirm(
                info, [weak] { Reopen(weak, nullptr); }, Quit);
            break;
        }
        case 4: window = presenter.Alert(info, Quit, false); break;
        default: break;
    }
    net->KeepNotice(notice.RpcCode, window);
}

void RegisterErrorNotice(const std::shared_ptr<net::SocketTcp>& net) { BindNotice(net); }

void RegisterErrorMsg(const std::shared_ptr<net::SocketTcp>& net, std::function<void()> reconnectCall,
                      bool needConfirm) {
    auto binding = std::make_shared<Binding>();
    binding->net = net;
    binding->reconnectCall = std::move(reconnectCall);
    binding->needConfirm = needConfirm;
    net->OnDisconnected([binding] { OnLost(binding); });
    BindNotice(net);
}

}  // namespace Extend
