/*
 * Answers the login service's five requests through a handler table that LoginHandlers hands to
 * the service. Sign-in stores the account id in the connection's session, and the server choice
 * reads it back, so a client must sign in before choosing on the same connection. Accounts, roles,
 * tokens and ports belong to the World; the handlers here only copy its results into answers.
 */
#include "login/login_server.h"

#include "world/world.h"

namespace sandbox {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr const char* kBulletin =
    "少侠，欢迎来到江湖！\n"
    "本服为<color=red>单机试玩服</color>：账号与角色只保存在这台电脑上。\n"
    "祝你刀剑如梦，早日名动天下。";

// Looks the account up by the session's id, which SignIn sets; a session whose id matches no
// account is refused, so callers get a reference without a null check.
AccountRecord& SignedIn(Exchange& exchange) {
    auto* account = exchange.world.Account(exchange.session.accountId);
    if (!account) throw Refusal(Fault::NotSignedIn, "请先登录", 2);
    return *account;
}

void SignIn(Exchange& exchange, const LoginSer::ReqLoginToSer& request) {
    auto& account = exchange.world.SignIn(request.Account.str(), request.Pwd.str());
    exchange.session.accountId = account.Id;
    LoginSer::ResLoginToSer answer;
    answer.IdChecked = true;
    answer.AccountId = account.Id;
    for (const auto& server : World::GameServers()) {
        auto info = Shared<LoginSer::ServerInfo>::Make();
        info->Uid = Text(server.uid);
        info->Name = Text(server.name);
        info->State = server.state;
        info->Index = server.index;
        info->Recommend = server.index == 1;
        const auto roles = exchange.world.RolesOf(account.Id, server.uid);
        // The first role found stands for the whole server in the list; with no role, the name and
        // level keep their defaults.
        if (!roles.empty()) {
            info->RoleName = roles.front()->Player->Name;
            info->Level = roles.front()->Player->Level;
        }
        answer.ServerList.push_back(info);
    }
    exchange.Reply(answer);
}

void ChooseServer(Exchange& exchange, const LoginSer::ReqChooseGameSer& request) {
    const auto& account = SignedIn(exchange);
    const auto& server = World::ChooseServer(request.ChooseUid.str());
    LoginSer::ResChooseGameSer answer;
    answer.Addr = kLoopback;
    answer.Port = exchange.world.GamePort();
    // The token is issued for this account together with the chosen server's uid, not for the
    // account alone.
    answer.Token = Text(exchange.world.IssueToken(account.Id, server.uid));
    answer.ChatAddr = kLoopback;
    answer.ChatPort = exchange.world.ChatPort();
    exchange.Reply(answer);
}

void SignUp(Exchange& exchange, const LoginSer::ReqRegisterNewUser& request) {
    exchange.world.Register(request.Account.str(), request.Pwd.str(), request.DeviceId.str(), request.Platform.str());
    LoginSer::ResRegisterNewUser answer;
    // Reached only when Register returned; an exception from it skips the answer.
    answer.Succeed = true;
    exchange.Reply(answer);
}

void ChangePassword(Exchange& exchange, const LoginSer::ReqChangePwd& request) {
    // The account comes from the request, not the session, so this works without signing in first.
    exchange.world.ChangePassword(request.Account.str(), request.OldPwd.str(), request.NewPwd.str());
    LoginSer::ResChangePwd answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

void Bulletin(Exchange& exchange, const LoginSer::ReqBulletin&) {
    LoginSer::ResBulletin answer;
    answer.Line = kBulletin;
    exchange.Reply(answer);
}

}  // namespace

const HandlerTable& LoginHandlers() {
    // Built once, on the first call; being static, it outlives every service that holds the
    // reference.
    static const HandlerTable table = [] {
        HandlerTable handlers;
        using Id = LoginSer::MsgId;
        handlers.On<LoginSer::ReqLoginToSer>(Id::LoginToSer, SignIn);
        handlers.On<LoginSer::ReqChooseGameSer>(Id::ChooseGameSer, ChooseServer);
        handlers.On<LoginSer::ReqRegisterNewUser>(Id::RegisterNewUser, SignUp);
        handlers.On<LoginSer::ReqChangePwd>(Id::ChangePwd, ChangePassword);
        handlers.On<LoginSer::ReqBulletin>(Id::Bulletin, Bulletin);
        return handlers;
    }();
    return table;
}

}  // namespace sandbox
