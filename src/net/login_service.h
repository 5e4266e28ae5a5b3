// The session with the login server: sign-in, sign-up, password change, bulletin and server choice on the login
// connection, and the self-contained re-login chain that fetches a new token for the game session after a loss.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "net/socket_tcp.h"
#include "protocol/protocol.h"

// What the boot tells the login session about this build and device before the entry screens exist.
struct LoginEnvironment {
    // Whether the client runs in the development environment on a desktop, where the local server is used.
    bool developmentDesktop = false;
    std::string version;       // the application's version text; its digits are sent
    std::string platformName;  // the platform the client runs on
    std::string deviceId;      // the device's unique identifier
};

class LoginService : public engine::ComponentOf<LoginService> {
  public:
    template <class T>
    using Answer = std::function<void(const Shared<T>&)>;

    static inline LoginEnvironment environment;

    static inline LoginService* instace = nullptr;
    static inline std::string addr = "127.0.0.1";
    static inline int32_t port = 7500;
    static inline bool useDefault = true;
    static inline std::string remoteAddr;  // a deployment setting
    static inline int32_t remotePort = 9001;
    // The last server choice and sign-in of this run, kept in memory only for the re-login after a loss.
    static inline std::string ChooseUid;
    static inline std::string account;
    static inline std::string pwd;

    std::shared_ptr<net::SocketTcp> net;
    std::function<void()> NetConnected;

    static LoginService* GetInstance() { return instace; }

    // Opens the login connection as soon as the component exists.
    void Awake() override;
    void OnDestroy() override;

    void LoginToServer(std::string account, std::string pwd, Answer<LoginSer::ResLoginToSer> call);
    void ReqBulletin(Answer<LoginSer::ResBulletin> res);
    void SwitchToServer(std::string serUid, Answer<LoginSer::ResChooseGameSer> res);
    void CreateAccount(std::string account, std::string pwd, Answer<LoginSer::ResRegisterNewUser> call);
    void ChangePwd(std::string account, std::string oldPwd, std::string newPwd, Answer<LoginSer::ResChangePwd> call);

    void CloseNet();
    // Opens a new login connection to addr and port; onConnected runs once it is up.
    void ReConnect(std::function<void()> onConnected);
    // The re-login chain on a connection of its own dispatched on node: sign in with the stored pair, choose the
    // stored server, hand the new token to onconnect, close. It stops where an answer does not come.
    void ConnectToLogin(engine::Node& node, std::function<void(const std::string& token)> onconnect);

    // Orders a server list in place by Index, full servers (State 2) after the others of their Index.
    static void SortServerList(Serializer::List<Shared<LoginSer::ServerInfo>>& list);

  private:
    // A new login connection on node, made net, with the error notices shown; with askOnLoss a loss asks the player,
    // and reopened runs once a confirmed reopen is up.
    void Open(engine::Node& node, std::function<void()> connected, bool askOnLoss, std::function<void()> reopened = {});
    void SendSignIn();
};
