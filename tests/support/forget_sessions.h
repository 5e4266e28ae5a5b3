// The client state the sessions keep in statics, forgotten between two games of one test process.
#pragma once

#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/login_service.h"
#include "net/server_data.h"

namespace driver {

inline void ForgetSessions() {
    ServerData::UseGameConnection(nullptr);
    ServerData::ClearData();
    ServerData::userInfo = {};
    LoginService::account.clear();
    LoginService::pwd.clear();
    LoginService::ChooseUid.clear();
    ChatService::addr_old.clear();
    ChatService::port_old = 0;
    LoginService::instace = nullptr;
    LogicService::instance = nullptr;
    ChatService::instance = nullptr;
}

}  // namespace driver
