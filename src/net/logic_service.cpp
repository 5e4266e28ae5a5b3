/*
 * Keeps the game connection and turns what arrives on it into changes of ServerData, windows and
 * bus events. InitSer opens the connection; once it is up, the push handlers are registered and
 * then the login is sent. A request checks net, sends, and registers the handler of its answer
 * under the same message id. After a loss that the player agrees to mend, ReEnter gets a token
 * through LoginService and logs in again, and OnReLogin selects the held role once more.
 */
#include "net/logic_service.h"

#include <utility>
#include <vector>

#include "net/error_msg.h"
#include "net/login_service.h"
#include "net/presenter.h"
#include "net/server_data.h"
#include "net/skill_change.h"
#include "net/socket_tcp.h"
#include "platform/log.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"
#include "tables/records/world.h"
#include "toolkit/event_manager.h"

namespace {

// The present elements of a list from the server; absent ones are logged and skipped.
template <class T>
Serializer::List<Shared<T>> Present(const Serializer::List<Shared<T>>& list, std::string_view what) {
    // The push handlers can dereference each element of the result without a test, and the
    // server's order is kept. A list of nothing but absent entries gives an empty list, not a
    // failure.
    Serializer::List<Shared<T>> present;
    present.reserve(list.size());
    for (const auto& element : list) {
        if (element)
            present.push_back(element);
        else
            platform::log::Warning("an empty entry of {} was skipped", what);
    }
    return present;
}

Serializer::Map<Text, bool> UidMap(std::span<const std::string> uids) {
    Serializer::Map<Text, bool> map;
    // The uids are the keys, so a uid given twice is sent once: a, b, a makes two entries.
    for (const auto& uid : uids) map[Text(uid)] = false;
    return map;
}

}  // namespace

void LogicService::Awake() { instance = this; }

void LogicService::OnDestroy() {
    // Another session may have taken the slot in its own Awake; only the one that holds it clears
    // it.
    if (instance == this) instance = nullptr;
    // InitSer gave ServerData a raw pointer to this connection, so it has to be withdrawn before
    // net lets go of the object.
    if (net) ServerData::UseGameConnection(nullptr);
}

void LogicService::InitSer(std::string addr_, int32_t port_, std::string token, Answer<LogicSer::ResLogin> connected) {
    addr = std::move(addr_);
    port = port_;
    if (net) net->CloseAll();
    // The flag speaks of the connection, not of the session: a new connection starts without
    // handlers, and a flag left true would keep them from being registered on it.
    handlersRegistered = false;
    try {
        net = net::SocketTcp::NewInstance(addr, port, GetNode(),
                                          [this, token = std::move(token), connected = std::move(connected)] {
                                              // The handlers go in before the login is sent, so a
                                              // push that follows the login finds them in place.
                                              RegisterConnectionHandlers();
                                              LoginToSer(token, connected);
                                              if (const auto call = NetConnected) call();
                                          });
    } catch (const net::ConnectError& error) {
        // The address came from the login server; an unusable one is shown, not followed.
        platform::log::Error("the game server cannot be reached: {}", error.what());
        // net may still hold the earlier, closed connection at this point. With it reset, later
        // requests stop at net::HasConnection with a warning, and ServerData must drop its raw
        // pointer along with it.
        net.reset();
        ServerData::UseGameConnection(nullptr);
        Extend::ShowConnectFailure(error.what());
        return;
    }
    ServerData::UseGameConnection(net.get());
    Extend::RegisterErrorMsg(
        net, [this] { ReEnter(); }, true);
}

void LogicService::RegisterConnectionHandlers() {
    // The first connect and each re-entry both come through here; on a connection that already has
    // its handlers the second call does nothing.
    if (handlersRegistered) return;
    handlersRegistered = true;
    RegistNotify();
    net->RegistFunc<LogicSer::ResMailList>(LogicSer::MsgId::MailList,
                                           [](const Shared<LogicSer::ResMailList>& list) { OnMailList(*list); });
}

void LogicService::LoginToSer(std::string token, Answer<LogicSer::ResLogin> res) {
    if (!net::HasConnection(net, "the game login")) return;
    // The filler moves token out through a reference to the parameter, so it has to run before
    // this function returns.
    net->SendDataToServer<LogicSer::ReqLogin>(
        LogicSer::MsgId::Login, [&](LogicSer::ReqLogin& req) { req.Token = Text(std::move(token)); }, true);
    net->RegistFunc<LogicSer::ResLogin>(LogicSer::MsgId::Login, std::move(res));
}

void LogicService::CreateRole(const std::function<void(LogicSer::ReqCreateNewRole&)>& req,
                              Answer<LogicSer::ResCreateNewRole> res) {
    if (!net::HasConnection(net, "the role creation")) return;
    net->SendDataToServer<LogicSer::ReqCreateNewRole>(LogicSer::MsgId::CreateNewRole, req, true);
    net->RegistFunc<LogicSer::ResCreateNewRole>(LogicSer::MsgId::CreateNewRole, std::move(res));
}

void LogicService::ReadMail(Answer<LogicSer::ResReadMail> res, std::span<const std::string> uids) {
    if (!net::HasConnection(net, "the mail reading")) return;
    net->SendAndListen<LogicSer::ReqReadMail, LogicSer::ResReadMail>(
        LogicSer::MsgId::ReadMail, [&](LogicSer::ReqReadMail& req) { req.MailUidList = UidMap(uids); }, std::move(res),
        true);
}

void LogicService::TakeMailReward(Answer<LogicSer::ResTakeRewardMail> res, std::span<const std::string> uids) {
    if (!net::HasConnection(net, "the mail reward request")) return;
    net->SendAndListen<LogicSer::ReqTakeRewardMail, LogicSer::ResTakeRewardMail>(
        LogicSer::MsgId::TakeRewardMail, [&](LogicSer::ReqTakeRewardMail& req) { req.MailUidList = UidMap(uids); },
        std::move(res), true);
}

void LogicService::DeleteMail(Answer<LogicSer::ResDeleteMail> res, std::span<const std::string> uids) {
    if (!net::HasConnection(net, "the mail deletion")) return;
    net->SendAndListen<LogicSer::ReqDeleteMail, LogicSer::ResDeleteMail>(
        LogicSer::MsgId::DeleteMail, [&](LogicSer::ReqDeleteMail& req) { req.MailUidList = UidMap(uids); },
        std::move(res), true);
}

void LogicService::FindBattleDataByUid(std::string uid,
                                       std::function<void(const Shared<LogicSer::CleanBattleData>&)> call) {
    if (!net::HasConnection(net, "the battle record request")) return;
    net->SendDataToServer<LogicSer::ReqWatchBattleHistory>(
        LogicSer::MsgId::WatchBattleHistory,
        [&](LogicSer::ReqWatchBattleHistory& req) { req.HexUid = Text(std::move(uid)); });
    // The battle travels as encoded bytes inside the answer's Data, hence the second decode here.
    // Unreadable bytes and an empty battle both end in this handler, so call never receives a null
    // battle and no decode error leaves it.
    net->RegistFunc<LogicSer::ResWatchBattleHistory>(
        LogicSer::MsgId::WatchBattleHistory,
        [call = std::move(call)](const Shared<LogicSer::ResWatchBattleHistory>& res) {
            Shared<LogicSer::CleanBattleData> battle;
            try {
                battle = Proto::Unmarshal<LogicSer::CleanBattleData>(
                    std::span<const uint8_t>(res->Data.data(), res->Data.size()));
            } catch (const Serializer::DecodeError& error) {
                platform::log::Error("a recorded battle could not be read: {}", error.what());
                return;
            }
            if (!battle) {
                platform::log::Warning("the server sent an empty recorded battle");
                return;
            }
            if (call) call(battle);
        });
}

void LogicService::ListenZeroTimeNotify(Answer<LogicSer::ZeroOClockTimeNotify> action) {
    if (!net::HasConnection(net, "the midnight listener")) return;
    net->RegistFunc<LogicSer::ZeroOClockTimeNotify>(LogicSer::MsgId::ZeroOClockTimeNotify, std::move(action));
}

void LogicService::ListenItemChangeNotify(Answer<LogicSer::ItemChangeNotify> action) {
    if (!net::HasConnection(net, "the item-change listener")) return;
    net->RegistFunc<LogicSer::ItemChangeNotify>(LogicSer::MsgId::ItemChangeNotify, std::move(action));
}

void LogicService::RegistNotify() {
    net->RegistFunc<LogicSer::ZeroOClockTimeNotify>(LogicSer::MsgId::ZeroOClockTimeNotify,
                                                    [](const auto&) { OnZeroTime(); });
    net->RegistFunc<LogicSer::ItemChangeNotify>(
        LogicSer::MsgId::ItemChangeNotify, [](const Shared<LogicSer::ItemChangeNotify>& push) { OnItemChange(*push); });
    net->RegistFunc<LogicSer::NewMailNotify>(LogicSer::MsgId::NewMailNotify,
                                             [](const Shared<LogicSer::NewMailNotify>& push) { OnNewMail(*push); });
    net->RegistFunc<LogicSer::AttributeNotify>(
        LogicSer::MsgId::AttributeNotify, [](const Shared<LogicSer::AttributeNotify>& push) { OnAttribute(*push); });
    net->RegistFunc<LogicSer::EventTriggerNotify>(
        LogicSer::MsgId::EventTriggerNotify,
        [](const Shared<LogicSer::EventTriggerNotify>& push) { OnEventTrigger(*push); });
}

void LogicService::OnZeroTime() {
    // Reset comes before the event, so whoever listens to ZeroTime_Out reads data that has already
    // been reset.
    ServerData::ResetData();
    EventManager::Invoke(EventManager::EType::ZeroTime_Out);
}

void LogicService::OnItemChange(const LogicSer::ItemChangeNotify& notify) {
    const auto items = Present(notify.List, "an item change");
    // The window is asked for before ReadItemChange applies the change. Without Show the change is
    // applied all the same, only without a window.
    if (notify.Show) net::CurrentPresenter().ItemShowWindows(items, kGainTitle, nullptr);
    ServerData::ReadItemChange(items);
}

void LogicService::OnNewMail(const LogicSer::NewMailNotify& notify) {
    // New mails go behind those already held, whereas OnMailList replaces the whole box. The event
    // below is raised even if each entry of the push was skipped.
    for (const auto& mail : Present(notify.MailList, "a new-mail push")) ServerData::mailBox.push_back(mail);
    EventManager::Invoke(EventManager::EType::NewMail_Received);
}

void LogicService::OnAttribute(const LogicSer::AttributeNotify& notify) {
    if (!notify.Total) {
        platform::log::Warning("an attribute push without attributes was skipped");
        return;
    }
    // ShowBattleCnt runs while ServerData still holds the earlier attributes; the new ones are
    // stored only afterwards.
    if (notify.Show) net::CurrentPresenter().ShowBattleCnt(*notify.Total);
    ServerData::SetRoleAttribute(notify.Total);
}

void LogicService::OnEventTrigger(const LogicSer::EventTriggerNotify& notify) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::GameEventTrigger>(notify.Cnf);
    // An id without a row, or a row without a skill change, skips only the swap; the reward below
    // is shown either way.
    if (row && !row->SkillChange.empty()) ChangeSkills(row->SkillChange);
    // Shared ownership, because the closing callback can run long after this function has returned
    // and must still find the list that the window showed.
    auto reward = std::make_shared<Serializer::List<Shared<LogicSer::Item>>>(Present(notify.Reward, "an event reward"));
    // The reward reaches the bag only when the player closes its window.
    net::CurrentPresenter().ItemShowWindows(*reward, notify.Msg.str(),
                                            [reward] { ServerData::ReadItemChange(*reward); });
}

void LogicService::ChangeSkills(std::string_view skillChange) {
    const auto change = net::SkillChangeOf(skillChange);
    const auto& role = ServerData::GetRoleData();
    // With no role held, or a text that yields no change, nothing is touched, so the three places
    // below change together or not at all.
    if (!role || !change) return;
    net::SwapSkill(role->SkillList, change->from, change->to);
    net::SwapSkill(role->PosSkill, change->from, change->to);
    for (auto it = ServerData::posSkillList.begin(); it != ServerData::posSkillList.end(); ++it) {
        // One pass with an else swaps both ways. With from 3 and to 7, an entry of 3 becomes 7 and
        // an entry of 7 becomes 3; two separate tests would turn the 3 into 7 and straight back
        // into 3. The keys, and so the positions, stay as they are.
        if (it->second == change->from)
            it.value() = change->to;
        else if (it->second == change->to)
            it.value() = change->from;
    }
}

void LogicService::OnMailList(const LogicSer::ResMailList& list) {
    ServerData::mailBox.clear();
    for (const auto& mail : Present(list.MailList, "the mail list")) ServerData::mailBox.push_back(mail);
}

void LogicService::ReEnter() {
    // A first connect that failed registered no pushes: the first one that succeeds does.
    RegisterConnectionHandlers();
    auto* login = LoginService::GetInstance();
    if (!login) {
        platform::log::Error("no login session to sign in again with");
        return;
    }
    // LoginService signs in with the stored account and picks the stored server on a new login
    // connection, then hands back the token. That connection has served its purpose by then and is
    // closed before the game login goes out on net.
    login->ConnectToLogin(GetNode(), [this](const std::string& token) {
        if (auto* session = LoginService::GetInstance()) session->CloseNet();
        net->SendDataToServer<LogicSer::ReqLogin>(
            LogicSer::MsgId::Login, [&](LogicSer::ReqLogin& req) { req.Token = Text(token); }, true);
        net->RegistFunc<LogicSer::ResLogin>(LogicSer::MsgId::Login,
                                            [this](const Shared<LogicSer::ResLogin>& res) { OnReLogin(*res); });
    });
}

void LogicService::OnReLogin(const LogicSer::ResLogin& res) {
    auto& presenter = net::CurrentPresenter();
    const auto& role = ServerData::GetRoleData();
    // Without a held role, or with no Info in the answer, there is nothing to re-enter. The battle
    // is stopped before the data is cleared, and the entry screens come last, when the old role is
    // gone.
    if (!role || !res.Info) {
        presenter.StopBattleForNow();
        ServerData::ClearData();
        presenter.ShowEntryScreens();
        return;
    }
    const auto uuid = role->UUID;
    net->SendDataToServer<LogicSer::ReqSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame,
        [uuid](LogicSer::ReqSelectRoleEnterGame& req) { req.SelectRoleUid = uuid; });
    net->RegistFunc<LogicSer::ResSelectRoleEnterGame>(
        LogicSer::MsgId::SelectRoleEnterGame, [](const Shared<LogicSer::ResSelectRoleEnterGame>& answer) {
            // An answer without PlayerInfo leaves the held role as it was instead of replacing it
            // with null.
            if (!answer->PlayerInfo) {
                platform::log::Warning("the re-entered role arrived empty and was skipped");
                return;
            }
            ServerData::SetRoleData(answer->PlayerInfo);
        });
    net->SendDataToServer<LogicSer::ReqSelfMenPaiData>(LogicSer::MsgId::SelfMenPaiData);
    net->SendDataToServer<LogicSer::ReqGetStorageData>(LogicSer::MsgId::GetStorageData);
    // The answer goes to OnMailList through the handler that RegisterConnectionHandlers set, so
    // the box is refilled from scratch. The event and the toast below do not wait for the answers
    // to these requests.
    net->SendDataToServer<LogicSer::ReqMailList>(LogicSer::MsgId::MailList);
    EventManager::Invoke(kDisconnectEvent);
    presenter.Fly(kReconnected);
}
