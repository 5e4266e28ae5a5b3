// The game session against scripted login and game servers: the way from sign-in to game entry for an account with
// and without roles, the pushes that change the client state, error notices by level, and a lost game connection
// brought back by the re-entry chain.
#include <gtest/gtest.h>

#include "net/session_fixture.h"
#include "tables/config_manager.h"
#include "tables/records/economy.h"

namespace {

using sessiontest::BusCounts;
using sessiontest::SessionTest;

// The role uid the scripted server lists in the game login, expected back in the entry request
// after sign-in and again after a reconnect.
constexpr int64_t kRoleUid = 4242;

// Item 3000 with ChangeType::Add is what moves ServerData::goldCnt when the client books it:
// Gold(50) and later Gold(7) take the count from gold to gold + 57 in PushesChangeTheClientState.
Shared<LogicSer::Item> Gold(int64_t count) {
    auto item = Shared<LogicSer::Item>::Make();
    item->ItemUUID = 3000;
    item->ItemId = 3000;
    item->Count = count;
    item->ChangeType = LogicSer::ChangeType::Add;
    return item;
}

// Only the id is filled in, because the tests tell mails apart by MailId alone.
Shared<LogicSer::Mail> Mail(const char* id) {
    auto mail = Shared<LogicSer::Mail>::Make();
    mail->MailId = Text(id);
    return mail;
}

// The helpers build on one another: SignInAndLogIn comes first, EnterRole needs its game
// connection, and LoseAndConfirm followed by AnswerReLogin replays the loss. An ASSERT_ in a
// helper returns from that helper alone, which is why they return void; the test body goes on
// after a failed one, so the first reported failure is the one to read.
class GameSession : public SessionTest {
  protected:
    // Signs in, chooses the game server and logs in on it, as the entry pages do; the account has roles or none.
    void SignInAndLogIn(bool withRole) {
        auto& loginSession = MakeLoginService();
        ASSERT_TRUE(Connect(login, loginSession.net));
        bool listed = false;
        // This pair and the uid "s1" below have to match what AnswerReLogin expects, since the
        // re-login chain sends them again without the player's help.
        loginSession.LoginToServer("zhang", "secret", [&](const auto&) { listed = true; });
        ASSERT_TRUE(Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer));
        login.Send(LoginSer::MsgId::LoginToSer, LoginSer::ResLoginToSer{});
        ASSERT_TRUE(PumpUntil([&] { return listed; }));
        // Keeps the server's whole answer alive beyond the callback, because InitSer further down
        // takes its address, port and token from it.
        Shared<LoginSer::ResChooseGameSer> chosen;
        loginSession.SwitchToServer("s1", [&](const auto& res) { chosen = res; });
        ASSERT_TRUE(Expect<LoginSer::ReqChooseGameSer>(login, LoginSer::MsgId::ChooseGameSer));
        LoginSer::ResChooseGameSer answer;
        answer.Addr = Text("127.0.0.1");
        // The port is that of the scripted game server, so the connection InitSer opens arrives at
        // the fixture's own game object.
        answer.Port = game.Port();
        answer.Token = Text("first-token");
        login.Send(LoginSer::MsgId::ChooseGameSer, answer);
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(chosen); }));

        auto& session = MakeLogicService();
        Shared<LogicSer::ResLogin> loggedIn;
        // The callback does what the entry pages do with the answer: it keeps the account record
        // and closes the login connection. The closing matters to the reconnect tests, where the
        // chain has to open a new login connection that AnswerReLogin accepts.
        session.InitSer(chosen->Addr, chosen->Port, chosen->Token, [&](const auto& res) {
            loggedIn = res;
            ServerData::userInfo = res->Info;
            LoginService::GetInstance()->CloseNet();
        });
        // No answer has been handled yet, so there is no account name; the record is set in the
        // callback above and not when the login is sent.
        EXPECT_EQ(ServerData::AccountName(), "");
        ASSERT_TRUE(game.Accept());
        const auto gameLogin = Expect<LogicSer::ReqLogin>(game, LogicSer::MsgId::Login);
        ASSERT_TRUE(gameLogin);
        EXPECT_EQ(gameLogin->Token, "first-token");
        // The login waits under one mask until its answer is handled; the check after the pump
        // sees it released.
        EXPECT_EQ(presenter.OpenMasks(), 1);
        LogicSer::ResLogin res;
        res.Info = Shared<LogicSer::AccountInfo>::Make();
        res.Info->AccountName = Text("zhang");
        if (withRole) {
            auto role = Shared<LogicSer::RoleBaseInfo>::Make();
            role->RoleUid = kRoleUid;
            res.Info->Roles.push_back(role);
        }
        game.Send(LogicSer::MsgId::Login, res);
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(loggedIn); }));
        EXPECT_EQ(presenter.OpenMasks(), 0);
        EXPECT_EQ(loggedIn->Info->Roles.size(), withRole ? 1u : 0u);
    }

    // Enters with the role, as the entry pages do.
    void EnterRole(int32_t level) {
        auto& net = *LogicService::GetInstance()->net;
        // The handler is registered after the request goes out. That is early enough here, because
        // the scripted server sends its answer further down, after it has read the request.
        net.SendDataToServer<LogicSer::ReqSelectRoleEnterGame>(
            LogicSer::MsgId::SelectRoleEnterGame, [](auto& req) { req.SelectRoleUid = kRoleUid; }, true);
        net.RegistFunc<LogicSer::ResSelectRoleEnterGame>(
            LogicSer::MsgId::SelectRoleEnterGame,
            [](const Shared<LogicSer::ResSelectRoleEnterGame>& res) { ServerData::SetRoleData(res->PlayerInfo); });
        const auto entry = Expect<LogicSer::ReqSelectRoleEnterGame>(game, LogicSer::MsgId::SelectRoleEnterGame);
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->SelectRoleUid, kRoleUid);
        LogicSer::ResSelectRoleEnterGame answer;
        answer.PlayerInfo = Role(kRoleUid, level);
        game.Send(LogicSer::MsgId::SelectRoleEnterGame, answer);
        // The wait ends as soon as there is role data of any kind, so it proves the entry only
        // when none was set before the call.
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(ServerData::GetRoleData()); }));
    }

    // Drops the game connection and confirms the question; the reopened connection is accepted.
    void LoseAndConfirm() {
        // The server's side closes, and the client has to notice the loss by itself. Exactly one
        // question may come of it, however many ticks pass while waiting.
        game.Drop();
        ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
        ASSERT_EQ(presenter.questions.size(), 1u);
        EXPECT_EQ(presenter.questions[0].text, "链接断开，是否重新链接");
        // first is the confirming button and reopens the game connection; second, used in other
        // tests, quits. The game server is reached before the login server, so this accept has to
        // precede AnswerReLogin.
        presenter.questions[0].first();
        ASSERT_TRUE(game.Accept());
    }

    // Plays the login server's side of the re-login chain; returns the new token.
    void AnswerReLogin(const char* token) {
        // The login connection was closed during SignInAndLogIn, so the chain has to open a fresh
        // one before it can sign in.
        ASSERT_TRUE(AcceptWhileTicking(login));
        const auto signIn = Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer);
        ASSERT_TRUE(signIn);
        // The account and password come from the pair LoginService stored at the first sign-in;
        // nothing in the test hands them over again.
        EXPECT_EQ(signIn->Account, "zhang");
        EXPECT_EQ(signIn->Pwd, "secret");
        login.Send(LoginSer::MsgId::LoginToSer, LoginSer::ResLoginToSer{});
        const auto choice = Expect<LoginSer::ReqChooseGameSer>(login, LoginSer::MsgId::ChooseGameSer);
        ASSERT_TRUE(choice);
        EXPECT_EQ(choice->ChooseUid, "s1");
        // Address and port stay unset, as the game connection is already reopened and the chain
        // needs just the new token. The chat address is filled in so that a test can prove the
        // chain does not take it over.
        LoginSer::ResChooseGameSer answer;
        answer.Token = Text(token);
        answer.ChatAddr = Text("10.0.0.9");
        login.Send(LoginSer::MsgId::ChooseGameSer, answer);
    }
};

// The plain path in full: the uid and level checked at the end come from the role sent in the
// entry answer, not from the role listed at login, which carries a uid alone.
TEST_F(GameSession, AnAccountWithARoleEntersTheGame) {
    SignInAndLogIn(true);
    EXPECT_EQ(ServerData::AccountName(), "zhang");
    EnterRole(3);
    EXPECT_EQ(ServerData::UUID(), kRoleUid);
    EXPECT_EQ(ServerData::GetRoleData()->Level, 3);
}

TEST_F(GameSession, AnAccountWithoutRolesCreatesOne) {
    SignInAndLogIn(false);
    Shared<LogicSer::ResCreateNewRole> created;
    // CreateRole lets the caller fill the request through its first argument and hands the answer
    // to the second. The mask count goes to 1 with the request and back to 0 with the answer.
    LogicService::GetInstance()->CreateRole([](LogicSer::ReqCreateNewRole& req) { req.Name = Text("阿飞"); },
                                            [&](const auto& res) { created = res; });
    EXPECT_EQ(presenter.OpenMasks(), 1);
    const auto request = Expect<LogicSer::ReqCreateNewRole>(game, LogicSer::MsgId::CreateNewRole);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->Name, "阿飞");
    LogicSer::ResCreateNewRole answer;
    answer.Info = Shared<LogicSer::AccountInfo>::Make();
    answer.Info->Roles.push_back(Shared<LogicSer::RoleBaseInfo>::Make());
    game.Send(LogicSer::MsgId::CreateNewRole, answer);
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(created); }));
    EXPECT_EQ(created->Info->Roles.size(), 1u);
    EXPECT_EQ(presenter.OpenMasks(), 0);
}

TEST_F(GameSession, ARefusedGameLoginReleasesTheMaskAndReachesNobody) {
    auto& session = MakeLogicService();
    bool answered = false;
    session.InitSer("127.0.0.1", game.Port(), "stale", [&](const auto&) { answered = true; });
    ASSERT_TRUE(game.Accept());
    ASSERT_TRUE(Expect<LogicSer::ReqLogin>(game, LogicSer::MsgId::Login));
    // The code 2000 ties the notice to the waiting login, which is why the mask is released though
    // no login answer ever comes. Level 2 makes it an alert with the text in red.
    game.SendError(2000, 2, "令牌无效");
    ASSERT_TRUE(PumpUntil([&] { return !presenter.alerts.empty(); }));
    EXPECT_EQ(presenter.OpenMasks(), 0);
    EXPECT_EQ(presenter.alerts[0].text, "<color=red>令牌无效</color>");
    EXPECT_FALSE(presenter.alerts[0].maskClose);
    // The login callback must stay silent on a refusal, because the entry pages would otherwise go
    // on with an account that was never logged in.
    EXPECT_FALSE(answered);
}

TEST_F(GameSession, AnUnusableAddressFromTheLoginServerIsShownAndNothingIsSent) {
    auto& session = MakeLogicService();
    // The host is a name and not a numeric address, and InitSer turns it down at once: the alert
    // is there on the next line without a single tick. No net object is left behind.
    session.InitSer("game.example", 7001, "token",
                    [](const auto&) { ADD_FAILURE() << "no login without a connection"; });
    ASSERT_EQ(presenter.alerts.size(), 1u);
    // rfind with start position 0 can match at the very beginning alone, so this is a starts-with
    // test; whatever follows the line break is left open.
    EXPECT_EQ(presenter.alerts[0].text.rfind("连接失败，请重新登录\n", 0), 0u);
    EXPECT_FALSE(session.net);
    // With no net the request is dropped with a log line instead of dereferencing an empty handle.
    session.CreateRole([](auto&) {}, [](const auto&) {});
    EXPECT_EQ(Logged("the role creation not sent"), 1);
    presenter.alerts[0].first();
    EXPECT_EQ(presenter.quits, 1);
}

TEST_F(GameSession, ErrorNoticesAreShownByTheirLevel) {
    // One row is one notice and what it must cause. quitsOnButton counts the quits after pressing
    // the alert's first button, if it has one; maskReleased tells whether the notice's rpcCode
    // belongs to the waiting request.
    struct Case {
        int32_t level;
        int32_t rpcCode;
        int toasts, alerts, questions, quitsOnButton;
        bool maskReleased;
    };
    // Level 1 gives a toast, 2 an alert, 4 an alert whose button quits; 0 and 5 show nothing, yet
    // still release the mask. The last row has rpcCode 0, which names no request: the toast
    // appears and the mask stays. Level 3 is tested on its own below, because it closes the
    // connection the cases share.
    const std::vector<Case> cases = {
        {1, 2001, 1, 0, 0, 0, true}, {2, 2001, 0, 1, 0, 0, true}, {4, 2001, 0, 1, 0, 1, true},
        {0, 2001, 0, 0, 0, 0, true}, {5, 2001, 0, 0, 0, 0, true}, {1, 0, 1, 0, 0, 0, false},
    };
    SignInAndLogIn(true);
    auto& session = *LogicService::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << ", rpc " << c.rpcCode);
        // The session and the presenter serve all the cases, so what the last one recorded has to
        // go first, or its toast would be counted again.
        presenter.toasts.clear();
        presenter.alerts.clear();
        presenter.quits = 0;
        // Opens the mask the notice may release. Its answer handler must not run in any case, not
        // even when the notice carries the request's code.
        session.CreateRole([](auto&) {}, [](const auto&) { ADD_FAILURE() << "a refused request has no answer"; });
        ASSERT_TRUE(Expect<LogicSer::ReqCreateNewRole>(game, LogicSer::MsgId::CreateNewRole));
        const auto masks = presenter.masks.size();
        game.SendError(c.rpcCode, c.level, "名字已被占用");
        // Handled once the mask is released, or, with nothing to release, once the toast shows.
        ASSERT_TRUE(PumpUntil([&] { return c.maskReleased ? presenter.OpenMasks() == 0 : !presenter.toasts.empty(); }));
        // Extra ticks after the awaited effect give a second toast or alert the chance to show up,
        // so the counts below are exact and not merely minimums.
        for (int i = 0; i < 10; ++i) Tick();
        EXPECT_EQ(presenter.masks.back().ended, c.maskReleased);
        EXPECT_EQ(presenter.masks.size(), masks);
        EXPECT_EQ(static_cast<int>(presenter.toasts.size()), c.toasts);
        EXPECT_EQ(static_cast<int>(presenter.alerts.size()), c.alerts);
        EXPECT_TRUE(presenter.questions.empty());
        if (c.toasts) {
            EXPECT_EQ(presenter.toasts[0], "<color=red>名字已被占用</color>");
        }
        if (c.alerts) {
            // Level 4 shows the server's text as it came, while level 2 wraps it in the red colour
            // tag.
            EXPECT_EQ(presenter.alerts[0].text, c.level == 4 ? "名字已被占用" : "<color=red>名字已被占用</color>");
            // The button's handler may be empty, as an alert that does nothing on confirmation
            // needs none, so it is tested before the call.
            if (presenter.alerts[0].first) presenter.alerts[0].first();
            EXPECT_EQ(presenter.quits, c.quitsOnButton);
        }
        // Release what the case left waiting, so that the next one starts clean.
        session.net->InvokeWaitingEvent(2001, false);
    }
}

TEST_F(GameSession, ALevelThreeNoticeClosesAndAsksThenReopensWithoutLoggingIn) {
    SignInAndLogIn(true);
    auto& session = *LogicService::GetInstance();
    game.SendError(0, 3, "服务器维护");
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    EXPECT_EQ(presenter.questions[0].text, "服务器维护");
    // The client itself closes the connection on a level 3 notice; the scripted server has not
    // dropped it.
    EXPECT_FALSE(session.net->Net().IsConnected());
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_EQ(presenter.questions.size(), 1u);  // the close is no loss
    presenter.questions[0].first();
    // Confirming reopens the connection but, unlike after a loss, starts no re-login: ten ticks
    // later the server has still received nothing.
    ASSERT_TRUE(Connect(game, session.net));
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(game.Quiet());
    // The recorded question keeps both its handlers, so the second button can be tried after the
    // first within one test.
    presenter.questions[0].second();
    EXPECT_EQ(presenter.quits, 1);
}

TEST_F(GameSession, ALevelThreeNoticeAndThenTheServersCloseAskOnlyTheNoticesQuestion) {
    SignInAndLogIn(true);
    auto& session = *LogicService::GetInstance();
    // The server closes right behind its notice, so the client has two reasons to ask. The notice
    // has to win: one question with its text, and none with the lost-connection text
    // LoseAndConfirm expects.
    game.SendError(0, 3, "服务器维护");
    game.Drop();
    ASSERT_TRUE(QueuedBeforeTheClose(session.net, 1));
    for (int i = 0; i < 10; ++i) Tick();
    ASSERT_EQ(presenter.questions.size(), 1u);
    EXPECT_EQ(presenter.questions[0].text, "服务器维护");
}

TEST_F(GameSession, PushesChangeTheClientState) {
    SignInAndLogIn(true);
    EnterRole(3);
    // Later counts are compared with this one, so the test does not depend on the gold the entered
    // role brings along.
    const auto gold = ServerData::goldCnt;

    LogicSer::ItemChangeNotify change;
    // The second entry is an empty handle. It is logged and left out: the window shows 1 item, and
    // the 50 gold of the first entry still arrives.
    change.List = {Gold(50), {}};
    change.Show = true;
    game.Send(LogicSer::MsgId::ItemChangeNotify, change);
    ASSERT_TRUE(PumpUntil([&] { return ServerData::goldCnt == gold + 50; }));
    ASSERT_EQ(presenter.itemWindows.size(), 1u);  // still open: the bag changed before it closes
    EXPECT_EQ(presenter.itemWindows[0].title, "恭喜获得");
    EXPECT_EQ(presenter.itemWindows[0].items, 1u);
    EXPECT_EQ(Logged("empty entry of an item change"), 1);

    LogicSer::EventTriggerNotify trigger;
    trigger.Msg = Text("奇遇");
    trigger.Reward = {Gold(7)};
    trigger.Cnf = -1;  // no such row: no skill changes, the window and reward still follow
    game.Send(LogicSer::MsgId::EventTriggerNotify, trigger);
    ASSERT_TRUE(PumpUntil([&] { return presenter.itemWindows.size() == 2; }));
    EXPECT_EQ(presenter.itemWindows[1].title, "奇遇");
    // An event's reward is held back until its window closes: the count stays at gold + 50 with
    // the window open and reaches gold + 57 once after runs. Booking it on arrival would fail
    // here.
    EXPECT_EQ(ServerData::goldCnt, gold + 50);
    presenter.itemWindows[1].after();
    EXPECT_EQ(ServerData::goldCnt, gold + 57);

    LogicSer::NewMailNotify first, second;
    first.MailList = {Mail("m1")};
    // New mails are appended and empty entries dropped: m1, then m2 and an empty one, leave two
    // mails in order. The bus event comes once per push, so two pushes give a count of 2.
    second.MailList = {Mail("m2"), {}};
    game.Send(LogicSer::MsgId::NewMailNotify, first);
    game.Send(LogicSer::MsgId::NewMailNotify, second);
    ASSERT_TRUE(PumpUntil([&] { return BusCounts::newMail == 2; }));
    ASSERT_EQ(ServerData::mailBox.size(), 2u);
    EXPECT_EQ(ServerData::mailBox[1]->MailId, "m2");
    LogicSer::ResMailList list;
    // A full list replaces the box instead of adding to it. The size falls from 2 to 1, so the
    // wait cannot be met before the answer is handled.
    list.MailList = {Mail("m9")};
    game.Send(LogicSer::MsgId::MailList, list);
    ASSERT_TRUE(PumpUntil([&] { return ServerData::mailBox.size() == 1; }));
    EXPECT_EQ(ServerData::mailBox[0]->MailId, "m9");

    game.Send(LogicSer::MsgId::AttributeNotify, LogicSer::AttributeNotify{});  // no attributes: skipped
    LogicSer::AttributeNotify attributes;
    attributes.Total = Shared<LogicSer::Attribute>::Make();
    attributes.Total->Hp = 777;
    attributes.Show = true;
    game.Send(LogicSer::MsgId::AttributeNotify, attributes);
    ASSERT_TRUE(PumpUntil([&] { return !presenter.powerShows.empty(); }));
    // The braces make a vector with the single element 777. It also shows that the push without
    // attributes before it displayed nothing.
    EXPECT_EQ(presenter.powerShows, std::vector<int64_t>{777});
    EXPECT_EQ(ServerData::GetRoleAttribute()->Hp, 777);
    EXPECT_EQ(Logged("attribute push without attributes"), 1);

    game.Send(LogicSer::MsgId::ZeroOClockTimeNotify, LogicSer::ZeroOClockTimeNotify{});
    ASSERT_TRUE(PumpUntil([&] { return BusCounts::zeroTime == 1; }));
}

TEST_F(GameSession, MailRequestsCarryTheUidsAndListenFirst) {
    SignInAndLogIn(true);
    auto& session = *LogicService::GetInstance();
    std::vector<std::string> read;
    const std::vector<std::string> uids = {"m1", "m2"};
    // No RegistFunc is needed here as in EnterRole: ReadMail takes the answer handler and does the
    // listening itself.
    session.ReadMail(
        [&](const Shared<LogicSer::ResReadMail>& res) {
            for (const auto& uid : res->MailUidList) read.push_back(uid);
        },
        uids);
    const auto request = Expect<LogicSer::ReqReadMail>(game, LogicSer::MsgId::ReadMail);
    ASSERT_TRUE(request);
    ASSERT_EQ(request->MailUidList.size(), 2u);
    // The uids travel as pairs of uid and flag, and the flag goes out as false.
    EXPECT_EQ(request->MailUidList.begin()->first, "m1");
    EXPECT_FALSE(request->MailUidList.begin()->second);
    LogicSer::ResReadMail answer;
    answer.MailUidList = {Text("m1"), Text("m2")};
    game.Send(LogicSer::MsgId::ReadMail, answer);
    ASSERT_TRUE(PumpUntil([&] { return read.size() == 2; }));
}

TEST_F(GameSession, ALostConnectionIsBroughtBackWithTheRoleAndTheStateRefreshed) {
    SignInAndLogIn(true);
    EnterRole(3);
    // Holds the record of the first login so that it can be compared after the re-login; the
    // answer below carries a different account name, which would show if the record were replaced.
    const auto account = ServerData::userInfo;
    LoseAndConfirm();
    AnswerReLogin("second-token");
    const auto again = Expect<LogicSer::ReqLogin>(game, LogicSer::MsgId::Login);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Token, "second-token");
    LogicSer::ResLogin res;
    res.Info = Shared<LogicSer::AccountInfo>::Make();
    res.Info->AccountName = Text("someone else");
    game.Send(LogicSer::MsgId::Login, res);

    // The re-entry uses the uid of the role held on the client, as the login answer above lists no
    // role. The requests for the other state follow it on the same connection.
    const auto entry = Expect<LogicSer::ReqSelectRoleEnterGame>(game, LogicSer::MsgId::SelectRoleEnterGame);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->SelectRoleUid, kRoleUid);
    EXPECT_TRUE(Expect<LogicSer::ReqSelfMenPaiData>(game, LogicSer::MsgId::SelfMenPaiData));
    EXPECT_TRUE(Expect<LogicSer::ReqGetStorageData>(game, LogicSer::MsgId::GetStorageData));
    EXPECT_TRUE(Expect<LogicSer::ReqMailList>(game, LogicSer::MsgId::MailList));
    EXPECT_EQ(BusCounts::disconnect, 1);
    EXPECT_EQ(presenter.toasts, std::vector<std::string>{"重连成功"});
    EXPECT_EQ(ServerData::userInfo, account);  // the re-login keeps the account record
    EXPECT_EQ(ChatService::addr_old, "");      // nor does it take the chat address over

    game.Send(LogicSer::MsgId::SelectRoleEnterGame, LogicSer::ResSelectRoleEnterGame{});  // empty: skipped
    LogicSer::ResSelectRoleEnterGame refreshed;
    refreshed.PlayerInfo = Role(kRoleUid, 9);
    game.Send(LogicSer::MsgId::SelectRoleEnterGame, refreshed);
    LogicSer::ResMailList mails;
    mails.MailList = {Mail("m5")};
    // The mail list goes out last on purpose. Messages on one connection are handled in order, so
    // a filled mailbox proves that both entry answers before it have been handled too.
    game.Send(LogicSer::MsgId::MailList, mails);
    ASSERT_TRUE(PumpUntil([&] { return ServerData::mailBox.size() == 1; }));
    EXPECT_EQ(ServerData::GetRoleData()->Level, 9);
    EXPECT_EQ(Logged("re-entered role arrived empty"), 1);
    // With a role the player stays in the game: no entry screens, and the toast above is the one
    // sign of the reconnect.
    EXPECT_EQ(presenter.entryScreens, 0);
    EXPECT_EQ(presenter.OpenMasks(), 0);
}

TEST_F(GameSession, ALostConnectionWithoutARoleReturnsToTheEntryScreens) {
    SignInAndLogIn(false);
    LoseAndConfirm();
    AnswerReLogin("second-token");
    ASSERT_TRUE(Expect<LogicSer::ReqLogin>(game, LogicSer::MsgId::Login));
    LogicSer::ResLogin res;
    res.Info = Shared<LogicSer::AccountInfo>::Make();
    // The account record is there, but no role was ever entered, so the chain has nothing to
    // re-enter. It stops the battle and opens the entry screens, without the toast or the
    // disconnect event of a completed return.
    game.Send(LogicSer::MsgId::Login, res);
    ASSERT_TRUE(PumpUntil([&] { return presenter.entryScreens == 1; }));
    EXPECT_EQ(presenter.battleStops, 1);
    EXPECT_FALSE(ServerData::GetRoleData());
    EXPECT_EQ(BusCounts::disconnect, 0);
    EXPECT_TRUE(presenter.toasts.empty());
    // The ticks would bring out a late role entry or state request; the quiet server proves that
    // none was sent.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(game.Quiet());
}

TEST_F(GameSession, AReLoginWithoutAnAccountRecordForgetsTheRole) {
    SignInAndLogIn(true);
    EnterRole(3);
    LoseAndConfirm();
    AnswerReLogin("second-token");
    ASSERT_TRUE(Expect<LogicSer::ReqLogin>(game, LogicSer::MsgId::Login));
    // The answer has no Info at all. In contrast to the reconnect test above, where an Info keeps
    // the role entered, the client drops the role here and returns to the entry screens.
    game.Send(LogicSer::MsgId::Login, LogicSer::ResLogin{});
    ASSERT_TRUE(PumpUntil([&] { return presenter.entryScreens == 1; }));
    EXPECT_FALSE(ServerData::GetRoleData());
}

TEST_F(GameSession, TheReLoginChainShowsTheLoginServersRefusal) {
    SignInAndLogIn(true);
    EnterRole(3);
    LoseAndConfirm();
    ASSERT_TRUE(AcceptWhileTicking(login));
    ASSERT_TRUE(Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer));
    // The level 2 notice arrives on the login connection the chain opened, so that connection must
    // have its own error handling in place and not rely on the one used at sign-in.
    login.SendError(2000, 2, "密码已修改");
    ASSERT_TRUE(PumpUntil([&] { return !presenter.alerts.empty(); }));
    EXPECT_EQ(presenter.alerts[0].text, "<color=red>密码已修改</color>");
    // The chain stops there: no server choice follows.
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(login.Quiet());
}

TEST_F(GameSession, AFirstConnectThatFailsLeavesThePushesToTheFirstThatSucceeds) {
    sessiontest::ScriptedServer dead;
    const auto deadPort = dead.Port();
    // The server is created to get a port number and then stops listening, so a connect to that
    // port is refused and the client asks its question.
    dead.StopListening();
    auto& loginSession = MakeLoginService();
    ASSERT_TRUE(Connect(login, loginSession.net));
    auto& session = MakeLogicService();
    session.InitSer("127.0.0.1", deadPort, "token", [](const auto&) {});
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    // The address has to change before the question is confirmed, because the confirmation retries
    // with the address the net holds at that moment.
    session.net->ChangeAddrPort("127.0.0.1", game.Port());  // the server is back
    presenter.questions[0].first();
    ASSERT_TRUE(game.Accept());
    ASSERT_TRUE(PumpUntil([&] { return session.net->Net().IsConnected(); }));
    LogicSer::NewMailNotify push;
    push.MailList = {Mail("m1")};
    game.Send(LogicSer::MsgId::NewMailNotify, push);
    ASSERT_TRUE(PumpUntil([&] { return ServerData::mailBox.size() == 1; }));
    // The log text is that of a message without a registered handler. A count of 0 shows that the
    // push handlers were in place on the first connection that succeeded, though it was not the
    // first attempt.
    EXPECT_EQ(Logged("没有注册"), 0);
}

// Two skill books of the shipped goods table that teach different skills.
std::pair<const PlanTable::Stuff*, const PlanTable::Stuff*> TwoBooks() {
    const PlanTable::Stuff* first = nullptr;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Stuff>()) {
        // A skill book is a row with ItemType 1 and a skill. Comparing later books with the first
        // one is enough: if any two teach different skills, one of them differs from the first.
        if (row->ItemType != 1 || row->SkillId == 0) continue;
        if (!first)
            first = row;
        else if (row->SkillId != first->SkillId)
            return {first, row};
    }
    throw std::logic_error("the goods table has no two skill books");
}

// Runs on the plain SessionTest, as ChangeSkills is static and works on ServerData alone; no
// server has to be scripted.
TEST_F(SessionTest, AnEventsSkillChangeSwapsTheSkillsOfItsTwoBooks) {
    const auto [bookA, bookB] = TwoBooks();
    const auto a = bookA->SkillId, b = bookB->SkillId;
    // The format is book, count, book, count, joined by '#': ids 11 and 12 would give "11#1#12#1".
    // The parts name goods, and the skills are looked up through them.
    const auto change = std::to_string(bookA->Id) + "#1#" + std::to_string(bookB->Id) + "#1";
    const auto skill = [](int32_t id) {
        auto info = Shared<LogicSer::SkillInfo>::Make();
        info->SkillId = id;
        return info;
    };
    const auto ids = [] {
        std::vector<int32_t> out;
        for (const auto& info : ServerData::GetRoleData()->SkillList) out.push_back(info->SkillId);
        return out;
    };
    struct Case {
        std::vector<int32_t> learnt;
        std::string change;
        std::vector<int32_t> expected;
    };
    const std::vector<Case> cases = {
        {{a, 5}, change, {b, 5}},                               // the first book's skill becomes the second's
        {{a, b}, change, {b, a}},                               // both learnt: exchanged, never one twice
        {{5}, change, {5}},                                     // neither learnt: nothing
        {{a}, std::to_string(bookA->Id) + "#1", {a}},           // a book and a count: nothing
        {{a}, "x#1#" + std::to_string(bookB->Id) + "#1", {a}},  // a part that is no number names no book
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        auto role = Role(kRoleUid, 1);
        for (const auto id : c.learnt) role->SkillList.push_back(skill(id));
        // The skill is placed in a position both in the role and in posSkillList, and both have to
        // follow the swap. With {a, b} learnt the position holds a before the change and b after
        // it, just as the first list entry does.
        auto pos = Shared<LogicSer::PosSkill>::Make();
        pos->SkillId = c.learnt.front();
        role->PosSkill.push_back(pos);
        ServerData::SetRoleData(role);
        ServerData::posSkillList[0] = c.learnt.front();
        LogicService::ChangeSkills(c.change);
        EXPECT_EQ(ids(), c.expected);
        EXPECT_EQ(role->PosSkill[0]->SkillId, c.expected.front());
        EXPECT_EQ(ServerData::posSkillList[0], c.expected.front());
    }
}

}  // namespace
