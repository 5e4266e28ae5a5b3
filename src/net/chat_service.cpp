/*
 * Keeps the chat connection and a time-ordered list of recent lines. Connecting leads to a join
 * request, whose answer replaces the whole list with the server's history; later lines are added
 * one at a time. Each change hands the full list to one listener. The address must be set before
 * the server is started, and a reconnect joins again without registering the handlers twice.
 */
#include "net/chat_service.h"

#include <algorithm>
#include <string>

#include "net/error_msg.h"
#include "net/presenter.h"
#include "net/server_data.h"
#include "net/socket_tcp.h"
#include "platform/log.h"

void ChatService::InitSer(std::string addr, int32_t port) {
    addr_old = std::move(addr);
    port_old = port;
}

void ChatService::Awake() { instance = this; }

void ChatService::OnDestroy() {
    // Another service may have taken the place since; only the one still registered clears it.
    if (instance == this) instance = nullptr;
}

void ChatService::StartServer() {
    if (addr_old.empty() || port_old <= 0) return;
    // A new socket has no handlers yet, so the flag left by an earlier one must not make Rejoin
    // skip the registration.
    handlersRegistered = false;
    try {
        net = net::SocketTcp::NewInstance(addr_old, port_old, GetNode(), [this] { Join(); });
    } catch (const net::ConnectError& error) {
        // The address came from the login server; the chat stays idle rather than follow an unusable one.
        platform::log::Error("the chat server cannot be reached: {}", error.what());
        // With the socket dropped, SendChatMsg finds no connection and returns.
        net.reset();
        return;
    }
    Extend::RegisterErrorMsg(
        net, [this] { Rejoin(); }, false);
}

void ChatService::Join() {
    const auto& role = ServerData::GetRoleData();
    // Without a role there is no user id to join with. The flag stays false, so a later reconnect
    // tries the full join again.
    if (!role) return;
    net->SendDataToServer<Chat::ReqAssignToServer>(Chat::MsgId::AssignToServer, [&](Chat::ReqAssignToServer& req) {
        req.UserId = Text(std::to_string(role->UUID));
    });
    RegisterLineHandlers();
}

void ChatService::Rejoin() {
    // A first connect that failed registered nothing; the first join that succeeds does.
    if (!handlersRegistered) return Join();
    net->SendDataToServer<Chat::ReqAssignToServer>(Chat::MsgId::AssignToServer, [](Chat::ReqAssignToServer& req) {
        req.UserId = Text(std::to_string(ServerData::UUID()));
    });
}

void ChatService::RegisterLineHandlers() {
    handlersRegistered = true;
    net->RegistFunc<Chat::ResAssignToServer>(Chat::MsgId::AssignToServer,
                                             [this](const Shared<Chat::ResAssignToServer>& res) { OnHistory(*res); });
    net->RegistFunc<Chat::ResChat>(Chat::MsgId::Chat, [this](const Shared<Chat::ResChat>& line) { OnLine(line); });
}

void ChatService::OnHistory(const Chat::ResAssignToServer& history) {
    // The history is collected apart and moved in whole, so a rejoin replaces the old lines
    // instead of doubling them.
    Lines lines;
    for (const auto& line : history.HistoryChat) {
        if (line)
            lines.push_back(line);
        else
            platform::log::Warning("an empty line of the chat history was skipped");
    }
    sortChat(lines);
    hisChat = std::move(lines);
    Changed();
}

void ChatService::OnLine(const Shared<Chat::ResChat>& line) {
    if (line->SelfUid.str() == std::to_string(ServerData::UUID())) {
        // The callback is copied before the call, so it can replace or clear the member while it
        // runs. Changed does the same.
        if (const auto call = selfSend) call();
    }
    hisChat.push_back(line);
    sortChat(hisChat);
    // Trimming follows the sort, so the lines dropped from the front are the oldest by time, not
    // by arrival. A late line older than all the others in a full list is itself the one removed.
    if (hisChat.size() > kKeptLines)
        hisChat.erase(hisChat.begin(), hisChat.begin() + static_cast<std::ptrdiff_t>(hisChat.size() - kKeptLines));
    Changed();
    auto& presenter = net::CurrentPresenter();
    // The red dot is set for any line, the player's own included, while the presenter reports the
    // main battle muted.
    if (presenter.MainBattleMuted()) presenter.SetCombatRedDot();
}

void ChatService::Changed() {
    if (const auto call = chatcall) call(hisChat);
}

void ChatService::SendChatMsg(const std::function<void(Chat::ReqChat&)>& req) {
    if (!net::HasConnection(net, "the chat line")) return;
    net->SendDataToServer<Chat::ReqChat>(Chat::MsgId::Chat, req);
}

void ChatService::sortChat(Lines& list) {
    // A stable order by time: equal times keep their arrival order.
    std::stable_sort(list.begin(), list.end(),
                     [](const Shared<Chat::ResChat>& a, const Shared<Chat::ResChat>& b) { return a->Time < b->Time; });
}
