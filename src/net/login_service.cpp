/*
 * Talks to the login server: signs in and up, fetches the bulletin, and picks the game server. Its
 * connections are made by Open, which stores them in net and decides how a loss is treated.
 * LoginToServer and SwitchToServer leave the account pair and ChooseUid in static fields, and
 * ConnectToLogin replays them to get a token without the player, so it needs an earlier sign-in
 * and server choice.
 */
#include "net/login_service.h"

#include <exception>
#include <utility>

#include "net/chat_service.h"
#include "net/error_msg.h"
#include "net/socket_tcp.h"
#include "platform/log.h"
#include "toolkit/number_format.h"

namespace {

constexpr int32_t kFullServer = 2;

// The digits of the version text; a text whose digits do not make a number sends 0.
int32_t VersionNumber() {
    try {
        // A failed conversion ends here, because this runs while a sign-in request is being filled
        // and must not break it off.
        return UtilsExtend::FindDigit(LoginService::environment.version);
    } catch (const std::exception& error) {
        platform::log::Warning("the version text \"{}\" has no usable number: {}", LoginService::environment.version,
                               error.what());
        return 0;
    }
}

}  // namespace

void LoginService::Awake() {
    instace = this;
    // The default address is kept only when both flags hold; if either is false, the remote pair
    // replaces it.
    if (!(useDefault && environment.developmentDesktop)) {
        addr = remoteAddr;
        port = remotePort;
    }
    Open(
        GetNode(),
        [this] {
            if (const auto call = NetConnected) call();
        },
        true,
        [] {
            // Looks the session up when the reopen succeeds instead of holding this, so nothing is
            // sent once OnDestroy has cleared the slot.
            if (instace) instace->SendSignIn();
        });
}

void LoginService::OnDestroy() {
    if (instace == this) instace = nullptr;
}

void LoginService::Open(engine::Node& node, std::function<void()> connected, bool askOnLoss,
                        std::function<void()> reopened) {
    try {
        net = net::SocketTcp::NewInstance(addr, port, node, std::move(connected));
    } catch (const net::ConnectError& error) {
        platform::log::Error("the login server cannot be reached: {}", error.what());
        // Otherwise net would still point at the previous connection, and later requests would go
        // to it instead of being refused by net::HasConnection.
        net.reset();
        Extend::ShowConnectFailure(error.what());
        return;
    }
    // Every login connection shows the server's error notices, or a refused sign-in would show nothing.
    if (askOnLoss)
        Extend::RegisterErrorMsg(net, std::move(reopened), true);
    else
        Extend::RegisterErrorNotice(net);
}

void LoginService::SendSignIn() {
    // After a reopen the stored pair signs in again; its answer goes to the handler of the last sign-in.
    if (account.empty() || !net) return;
    net->SendDataToServer<LoginSer::ReqLoginToSer>(LoginSer::MsgId::LoginToSer, [](LoginSer::ReqLoginToSer& req) {
        req.Account = Text(account);
        req.Pwd = Text(pwd);
        req.Version = VersionNumber();
    });
}

void LoginService::LoginToServer(std::string account_, std::string pwd_, Answer<LoginSer::ResLoginToSer> call) {
    if (!net::HasConnection(net, "the sign-in")) return;
    net->SendDataToServer<LoginSer::ReqLoginToSer>(LoginSer::MsgId::LoginToSer, [&](LoginSer::ReqLoginToSer& req) {
        // Stored while the request is filled, before any answer, because SendSignIn and
        // ConnectToLogin send the pair again. The parameters are empty after the moves, so the
        // request is built from the stored strings.
        account = std::move(account_);
        pwd = std::move(pwd_);
        req.Account = Text(account);
        req.Pwd = Text(pwd);
        req.Version = VersionNumber();
    });
    net->RegistFunc<LoginSer::ResLoginToSer>(
        LoginSer::MsgId::LoginToSer, [call = std::move(call)](const Shared<LoginSer::ResLoginToSer>& res) {
            // Absent entries go before the sort and the callback, so call can dereference each
            // entry of the list.
            const auto empty = std::erase_if(res->ServerList, [](const auto& info) { return !info; });
            if (empty > 0) platform::log::Warning("{} empty entries of the server list were skipped", empty);
            SortServerList(res->ServerList);
            if (call) call(res);
        });
}

void LoginService::ReqBulletin(Answer<LoginSer::ResBulletin> res) {
    if (!net::HasConnection(net, "the bulletin request")) return;
    net->SendDataToServer<LoginSer::ReqBulletin>(LoginSer::MsgId::Bulletin);
    net->RegistFunc<LoginSer::ResBulletin>(LoginSer::MsgId::Bulletin, std::move(res));
}

void LoginService::SwitchToServer(std::string serUid, Answer<LoginSer::ResChooseGameSer> res) {
    if (!net::HasConnection(net, "the server choice")) return;
    net->SendDataToServer<LoginSer::ReqChooseGameSer>(
        LoginSer::MsgId::ChooseGameSer,
        [&](LoginSer::ReqChooseGameSer& req) {
            // Kept for ConnectToLogin, which picks the same server again after the game connection
            // was lost.
            ChooseUid = std::move(serUid);
            req.ChooseUid = Text(ChooseUid);
        },
        true);
    net->RegistFunc<LoginSer::ResChooseGameSer>(
        LoginSer::MsgId::ChooseGameSer, [res = std::move(res)](const Shared<LoginSer::ResChooseGameSer>& answer) {
            // The chat endpoint is set before res runs, so res may start the chat at once.
            ChatService::InitSer(answer->ChatAddr, answer->ChatPort);
            if (res) res(answer);
        });
}

void LoginService::CreateAccount(std::string account_, std::string pwd_, Answer<LoginSer::ResRegisterNewUser> call) {
    if (!net::HasConnection(net, "the sign-up")) return;
    net->SendDataToServer<LoginSer::ReqRegisterNewUser>(LoginSer::MsgId::RegisterNewUser,
                                                        [&](LoginSer::ReqRegisterNewUser& req) {
                                                            req.Account = Text(std::move(account_));
                                                            req.Pwd = Text(std::move(pwd_));
                                                            // Platform and device come from the environment, not
                                                            // from the caller. Signing up leaves the stored
                                                            // account pair alone; LoginToServer is what sets it.
                                                            req.Platform = Text(environment.platformName);
                                                            req.DeviceId = Text(environment.deviceId);
                                                        });
    net->RegistFunc<LoginSer::ResRegisterNewUser>(LoginSer::MsgId::RegisterNewUser, std::move(call));
}

void LoginService::ChangePwd(std::string account_, std::string oldPwd, std::string newPwd,
                             Answer<LoginSer::ResChangePwd> call) {
    if (!net::HasConnection(net, "the password change")) return;
    net->SendDataToServer<LoginSer::ReqChangePwd>(LoginSer::MsgId::ChangePwd, [&](LoginSer::ReqChangePwd& req) {
        req.Account = Text(std::move(account_));
        req.OldPwd = Text(std::move(oldPwd));
        req.NewPwd = Text(std::move(newPwd));
    });
    net->RegistFunc<LoginSer::ResChangePwd>(LoginSer::MsgId::ChangePwd, std::move(call));
}

void LoginService::CloseNet() {
    // net stays set after closing, so net::HasConnection, which tests only the pointer, still
    // answers true.
    if (net) net->CloseAll();
}

void LoginService::ReConnect(std::function<void()> onConnected) {
    // A loss asks, as on the first connection: the sign-in page this connection leads back to has no other way to
    // the server, and after a refused entry the login node shows nothing to tap until it is up. A confirmed reopen
    // leads back to the sign-in page as the first connect does, where the player signs in anew.
    auto leadBack = onConnected;
    // leadBack has to be a copy of its own, because onConnected is moved away in this call.
    Open(GetNode(), std::move(onConnected), true, std::move(leadBack));
}

// Opens without the loss question, since this connection serves only to fetch a token. If it
// cannot be opened, Open shows the alert and onconnect gets no token.
void LoginService::ConnectToLogin(engine::Node& node, std::function<void(const std::string& token)> onconnect) {
    // Shared by the three nested callbacks below, so copying one of them does not copy the
    // caller's function.
    auto done = std::make_shared<std::function<void(const std::string&)>>(std::move(onconnect));
    Open(
        node,
        [this, done] {
            // Each step is sent from the answer to the one before: the sign-in, then the server
            // choice, then the token. net is read when a step runs, so it must still be the
            // connection that Open stored.
            net->SendDataToServer<LoginSer::ReqLoginToSer>(LoginSer::MsgId::LoginToSer,
                                                           [](LoginSer::ReqLoginToSer& req) {
                                                               req.Account = Text(account);
                                                               req.Pwd = Text(pwd);
                                                               req.Version = VersionNumber();
                                                           });
            net->RegistFunc<LoginSer::ResLoginToSer>(LoginSer::MsgId::LoginToSer, [this, done](const auto&) {
                net->SendDataToServer<LoginSer::ReqChooseGameSer>(
                    LoginSer::MsgId::ChooseGameSer,
                    [](LoginSer::ReqChooseGameSer& req) { req.ChooseUid = Text(ChooseUid); });
                net->RegistFunc<LoginSer::ResChooseGameSer>(
                    LoginSer::MsgId::ChooseGameSer, [this, done](const Shared<LoginSer::ResChooseGameSer>& answer) {
                        if (*done) (*done)(answer->Token);
                        CloseNet();
                    });
            });
        },
        false);
}

void LoginService::SortServerList(Serializer::List<Shared<LoginSer::ServerInfo>>& list) {
    const auto n = list.size();
    // An absent entry counts as State 0 and Index 0, so the sort also copes with a list that still
    // has some.
    const auto state = [](const Shared<LoginSer::ServerInfo>& info) { return info ? info->State : 0; };
    const auto index = [](const Shared<LoginSer::ServerInfo>& info) { return info ? info->Index : 0; };
    // At most n passes, so the loop ends whatever the entries hold. With no entry in state 2,
    // indexes 3, 1, 2 become 1, 2, 3 in the first pass, and the second finds nothing to exchange
    // and stops.
    for (std::size_t pass = 0; pass < n; ++pass) {
        bool exchanged = false;
        // Written as k + 1 < n because n is unsigned: for an empty list n - 1 would wrap to a huge
        // number.
        for (std::size_t k = 0; k + 1 < n; ++k) {
            if (state(list[k]) == kFullServer) {
                std::swap(list[k], list[k + 1]);
                exchanged = true;
            }
            // The strict comparison makes no exchange between entries of equal Index.
            if (index(list[k]) > index(list[k + 1])) {
                std::swap(list[k], list[k + 1]);
                exchanged = true;
            }
        }
        if (!exchanged) break;
    }
}
