// The session with the game server: opens the game connection, logs in with the login server's token, registers the
// pushes that change the client state, sends the mail requests and the role creation, and after a lost connection
// that the player chose to reopen brings the role back into the game on its own.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/scene/component.h"
#include "net/socket_tcp.h"
#include "protocol/protocol.h"

class LogicService : public engine::ComponentOf<LogicService> {
  public:
    template <class T>
    using Answer = std::function<void(const Shared<T>&)>;

    // The toast of a re-entry that brought the role back.
    static constexpr std::string_view kReconnected = "重连成功";
    // The title of the item window of a gain the server shows.
    static constexpr std::string_view kGainTitle = "恭喜获得";
    // The bus event raised after a re-entry; the main-line battle clears its pending request on it.
    static constexpr std::string_view kDisconnectEvent = "Disconnect";

    static inline LogicService* instance = nullptr;
    static inline std::string addr;
    static inline int32_t port = 0;

    std::shared_ptr<net::SocketTcp> net;
    std::function<void()> NetConnected;

    static LogicService* GetInstance() { return instance; }

    void Awake() override;
    void OnDestroy() override;

    // Opens the game connection (closing an earlier one) and logs in with the token once it is up.
    void InitSer(std::string addr, int32_t port, std::string token, Answer<LogicSer::ResLogin> connected);
    void LoginToSer(std::string token, Answer<LogicSer::ResLogin> res);
    void CreateRole(const std::function<void(LogicSer::ReqCreateNewRole&)>& req,
                    Answer<LogicSer::ResCreateNewRole> res);
    void ReadMail(Answer<LogicSer::ResReadMail> res, std::span<const std::string> uids);
    void TakeMailReward(Answer<LogicSer::ResTakeRewardMail> res, std::span<const std::string> uids);
    void DeleteMail(Answer<LogicSer::ResDeleteMail> res, std::span<const std::string> uids);
    // Asks for a recorded battle and hands it on decoded; a record that cannot be read is logged and dropped.
    void FindBattleDataByUid(std::string uid, std::function<void(const Shared<LogicSer::CleanBattleData>&)> call);
    void ListenZeroTimeNotify(Answer<LogicSer::ZeroOClockTimeNotify> action);
    void ListenItemChangeNotify(Answer<LogicSer::ItemChangeNotify> action);
    void RegistNotify();

    // The push handlers' rules, callable without a connection.
    static void OnZeroTime();
    static void OnItemChange(const LogicSer::ItemChangeNotify& notify);
    static void OnNewMail(const LogicSer::NewMailNotify& notify);
    static void OnAttribute(const LogicSer::AttributeNotify& notify);
    static void OnEventTrigger(const LogicSer::EventTriggerNotify& notify);
    static void OnMailList(const LogicSer::ResMailList& list);
    // The skill change of an event row: "book#count#book#count" swaps the two books' skills on the role.
    static void ChangeSkills(std::string_view skillChange);

  private:
    // The pushes and the mail-list answer, registered by the first connect that succeeds.
    void RegisterConnectionHandlers();
    void ReEnter();
    void OnReLogin(const LogicSer::ResLogin& res);

    bool handlersRegistered = false;
};
