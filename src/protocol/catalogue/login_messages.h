// Login-server messages: accounts, bulletin, server list and server choice.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LoginSer {

// Id 2000 (LoginToSer): client to login server.
struct ReqLoginToSer : Serializer::Message<ReqLoginToSer> {
    Text Account;
    Text Pwd;
    int32_t Version = 0;

    auto Fields() { return std::tie(Account, Pwd, Version); }
};

// Record: element of ResLoginToSer.ServerList and ResSDKLogin.ServerList.
struct ServerInfo : Serializer::Message<ServerInfo> {
    Text Uid;
    Text Name;
    int32_t State = 0;
    int32_t OnlineCnt = 0;
    int32_t Index = 0;
    bool Recommend = false;
    bool Last = false;
    Text RoleName;
    int32_t Level = 0;

    auto Fields() { return std::tie(Uid, Name, State, OnlineCnt, Index, Recommend, Last, RoleName, Level); }
};

// Id 2000 (LoginToSer): login server to client.
struct ResLoginToSer : Serializer::Message<ResLoginToSer> {
    ::Serializer::List<Shared<::LoginSer::ServerInfo>> ServerList;
    bool IdChecked = false;
    int32_t AccountId = 0;

    auto Fields() { return std::tie(ServerList, IdChecked, AccountId); }
};

// Id 2001 (ChooseGameSer): client to login server.
struct ReqChooseGameSer : Serializer::Message<ReqChooseGameSer> {
    Text ChooseUid;

    auto Fields() { return std::tie(ChooseUid); }
};

// Id 2001 (ChooseGameSer): login server to client.
struct ResChooseGameSer : Serializer::Message<ResChooseGameSer> {
    Text Addr;
    int32_t Port = 0;
    Text Token;
    Text ChatAddr;
    int32_t ChatPort = 0;

    auto Fields() { return std::tie(Addr, Port, Token, ChatAddr, ChatPort); }
};

// Id 2002 (RegisterNewUser): client to login server.
struct ReqRegisterNewUser : Serializer::Message<ReqRegisterNewUser> {
    Text Account;
    Text Pwd;
    Text DeviceId;
    Text Email;
    Text Platform;

    auto Fields() { return std::tie(Account, Pwd, DeviceId, Email, Platform); }
};

// Id 2002 (RegisterNewUser): login server to client.
struct ResRegisterNewUser : Serializer::Message<ResRegisterNewUser> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2003 (ChangePwd): client to login server.
struct ReqChangePwd : Serializer::Message<ReqChangePwd> {
    Text Account;
    Text OldPwd;
    Text NewPwd;

    auto Fields() { return std::tie(Account, OldPwd, NewPwd); }
};

// Id 2003 (ChangePwd): login server to client.
struct ResChangePwd : Serializer::Message<ResChangePwd> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2004 (Bulletin): client to login server.
struct ReqBulletin : Serializer::Message<ReqBulletin> {
    auto Fields() { return std::tie(); }
};

// Id 2004 (Bulletin): login server to client.
struct ResBulletin : Serializer::Message<ResBulletin> {
    Text Line;

    auto Fields() { return std::tie(Line); }
};

// Id 1999 (SDKLogin): client to login server.
struct ReqSDKLogin : Serializer::Message<ReqSDKLogin> {
    Text UserId;
    Text Sign;
    Text TimeStamp;
    Text Channel;
    Text DeviceId;
    Text Platform;
    int32_t Version = 0;

    auto Fields() { return std::tie(UserId, Sign, TimeStamp, Channel, DeviceId, Platform, Version); }
};

// Id 1999 (SDKLogin): login server to client.
struct ResSDKLogin : Serializer::Message<ResSDKLogin> {
    ::Serializer::List<Shared<::LoginSer::ServerInfo>> ServerList;
    Text Account;
    Text Pwd;

    auto Fields() { return std::tie(ServerList, Account, Pwd); }
};

// Id 2005 (IdCardCheck): client to login server.
struct ReqIdCardCheck : Serializer::Message<ReqIdCardCheck> {
    Text Name;
    Text IdCard;

    auto Fields() { return std::tie(Name, IdCard); }
};

// Id 2005 (IdCardCheck): login server to client.
struct ResIdCardCheck : Serializer::Message<ResIdCardCheck> {
    auto Fields() { return std::tie(); }
};

// Id 12000 (NewClientNotify): pushed by the login server.
struct NewClientNotify : Serializer::Message<NewClientNotify> {
    Text Url;

    auto Fields() { return std::tie(Url); }
};

}  // namespace LoginSer

// Every class above; their reading and writing are compiled once, in login_messages.cpp.
#define LOGINSER_MESSAGES(X)        \
    X(LoginSer::ReqLoginToSer)      \
    X(LoginSer::ServerInfo)         \
    X(LoginSer::ResLoginToSer)      \
    X(LoginSer::ReqChooseGameSer)   \
    X(LoginSer::ResChooseGameSer)   \
    X(LoginSer::ReqRegisterNewUser) \
    X(LoginSer::ResRegisterNewUser) \
    X(LoginSer::ReqChangePwd)       \
    X(LoginSer::ResChangePwd)       \
    X(LoginSer::ReqBulletin)        \
    X(LoginSer::ResBulletin)        \
    X(LoginSer::ReqSDKLogin)        \
    X(LoginSer::ResSDKLogin)        \
    X(LoginSer::ReqIdCardCheck)     \
    X(LoginSer::ResIdCardCheck)     \
    X(LoginSer::NewClientNotify)
LOGINSER_MESSAGES(SERIALIZER_COMPILED_ONCE)
