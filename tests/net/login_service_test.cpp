// The login session against a scripted login server: sign-in with the ordered server list, the server choice that
// hands the chat endpoint on, sign-up, password change, the reopened connection and the endpoint choice.
#include <gtest/gtest.h>

#include "net/session_fixture.h"

namespace {

using sessiontest::SessionTest;

// State 2 marks the full servers in the ordering tests; the cases use 0 for the others.
Shared<LoginSer::ServerInfo> Server(const char* uid, int32_t state, int32_t index) {
    auto info = Shared<LoginSer::ServerInfo>::Make();
    info->Uid = Text(uid);
    info->State = state;
    info->Index = index;
    return info;
}

// Joins the uids, so with one-letter uids a whole ordering compares as one short string.
std::string Order(const Serializer::List<Shared<LoginSer::ServerInfo>>& list) {
    std::string order;
    for (const auto& info : list) order += info->Uid.str();
    return order;
}

// Servers go by Index, and within one Index those with State 2 come last: A at 2, B full at 1 and
// C at 1 give "CBA". Full servers of one Index do not always keep their input order. A and B alone
// stay "AB", but with C behind them they come out as "CBA", where a stable sort would give "CAB",
// so swapping the algorithm breaks the second case.
TEST(ServerListOrder, ByIndexWithFullServersAfterTheOthersOfTheirIndex) {
    struct Case {
        std::vector<std::tuple<const char*, int32_t, int32_t>> entries;  // uid, State, Index
        const char* expected;
    };
    const std::vector<Case> cases = {
        {{{"A", 0, 2}, {"B", 2, 1}, {"C", 0, 1}}, "CBA"},
        {{{"A", 2, 1}, {"B", 2, 1}, {"C", 0, 1}}, "CBA"},
        {{{"A", 2, 1}, {"B", 2, 1}}, "AB"},
        {{{"A", 2, 1}, {"B", 2, 1}, {"C", 2, 1}}, "ABC"},
        {{{"A", 0, 3}, {"B", 0, 2}, {"C", 0, 1}, {"D", 0, 0}}, "DCBA"},
        {{{"A", 0, 1}}, "A"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        Serializer::List<Shared<LoginSer::ServerInfo>> list;
        for (const auto& [uid, state, index] : c.entries) list.push_back(Server(uid, state, index));
        LoginService::SortServerList(list);
        EXPECT_EQ(Order(list), c.expected);
    }
}

// The empty entry is kept, not removed: the list still has three entries, with the empty one in
// front and the others behind it by Index.
TEST(ServerListOrder, AnEmptyEntryDoesNotStopTheOrdering) {
    Serializer::List<Shared<LoginSer::ServerInfo>> list = {Server("B", 0, 2), {}, Server("A", 0, 1)};
    LoginService::SortServerList(list);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FALSE(list[0]);
    EXPECT_EQ(list[1]->Uid, "A");
    EXPECT_EQ(list[2]->Uid, "B");
}

TEST_F(SessionTest, SignInStoresThePairOrdersTheListAndTheChoiceHandsTheChatEndpointOn) {
    auto& session = MakeLoginService();
    EXPECT_EQ(LoginService::GetInstance(), &session);
    EXPECT_EQ(LoginService::port, login.Port());
    ASSERT_TRUE(login.Accept());
    int connected = 0;
    // Has to be set before the pump that handles the new connection, or the event would pass with
    // nobody to count it.
    session.NetConnected = [&] { ++connected; };
    ASSERT_TRUE(PumpUntil([&] { return connected == 1; }));

    std::string order;
    session.LoginToServer("zhang", "secret",
                          [&](const Shared<LoginSer::ResLoginToSer>& res) { order = Order(res->ServerList); });
    const auto signIn = Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer);
    ASSERT_TRUE(signIn);
    EXPECT_EQ(signIn->Account, "zhang");
    EXPECT_EQ(signIn->Pwd, "secret");
    EXPECT_EQ(signIn->Version, 107);
    // Checked before the server has answered: the pair is stored when the sign-in is sent, which
    // is what lets a connection lost in between sign in again.
    EXPECT_EQ(LoginService::account, "zhang");
    EXPECT_EQ(LoginService::pwd, "secret");
    LoginSer::ResLoginToSer list;
    list.ServerList = {Server("A", 0, 2), Server("B", 2, 1), {}, Server("C", 0, 1)};  // an empty entry is skipped
    login.Send(LoginSer::MsgId::LoginToSer, list);
    ASSERT_TRUE(PumpUntil([&] { return !order.empty(); }));
    EXPECT_EQ(order, "CBA");

    std::string chatSeenByChoice;
    // The chat endpoint is read inside the callback and not after it, to prove that it is stored
    // before the caller hears of the answer. A caller may therefore use ChatService straight away.
    session.SwitchToServer("C", [&](const Shared<LoginSer::ResChooseGameSer>& res) {
        chatSeenByChoice = ChatService::addr_old + ":" + std::to_string(ChatService::port_old);
        EXPECT_EQ(res->Token, "tok");
    });
    EXPECT_EQ(presenter.OpenMasks(), 1);  // the server choice waits under the mask
    const auto choice = Expect<LoginSer::ReqChooseGameSer>(login, LoginSer::MsgId::ChooseGameSer);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->ChooseUid, "C");
    // The chosen uid is likewise stored on sending, before any answer; the re-login chain repeats
    // the choice with it.
    EXPECT_EQ(LoginService::ChooseUid, "C");
    LoginSer::ResChooseGameSer chosen;
    chosen.Addr = Text("127.0.0.1");
    chosen.Port = 7001;
    chosen.Token = Text("tok");
    chosen.ChatAddr = Text("127.0.0.2");
    chosen.ChatPort = 7002;
    login.Send(LoginSer::MsgId::ChooseGameSer, chosen);
    ASSERT_TRUE(PumpUntil([&] { return !chatSeenByChoice.empty(); }));
    EXPECT_EQ(chatSeenByChoice, "127.0.0.2:7002");
    EXPECT_EQ(presenter.OpenMasks(), 0);
    EXPECT_TRUE(presenter.questions.empty());
}

TEST_F(SessionTest, SignUpAndPasswordChangeSendTheirFieldsAndHandTheAnswersOn) {
    auto& session = MakeLoginService();
    ASSERT_TRUE(Connect(login, session.net));
    int answers = 0;
    // Adding Succeed makes the count rise by 1 for a successful answer and by 0 for a failed one,
    // so the wait below also checks that the flag arrives.
    session.CreateAccount("wang", "pw1",
                          [&](const Shared<LoginSer::ResRegisterNewUser>& res) { answers += res->Succeed; });
    const auto signUp = Expect<LoginSer::ReqRegisterNewUser>(login, LoginSer::MsgId::RegisterNewUser);
    ASSERT_TRUE(signUp);
    EXPECT_EQ(signUp->Account, "wang");
    EXPECT_EQ(signUp->Pwd, "pw1");
    // Platform and device id are not arguments of CreateAccount; the session adds them to the
    // request itself.
    EXPECT_EQ(signUp->Platform, "Linux");
    EXPECT_EQ(signUp->DeviceId, "device-1");
    LoginSer::ResRegisterNewUser registered;
    registered.Succeed = true;
    login.Send(LoginSer::MsgId::RegisterNewUser, registered);
    ASSERT_TRUE(PumpUntil([&] { return answers == 1; }));

    session.ChangePwd("wang", "pw1", "pw2", [&](const Shared<LoginSer::ResChangePwd>&) { ++answers; });
    const auto change = Expect<LoginSer::ReqChangePwd>(login, LoginSer::MsgId::ChangePwd);
    ASSERT_TRUE(change);
    EXPECT_EQ(change->OldPwd, "pw1");
    EXPECT_EQ(change->NewPwd, "pw2");
    // The answer has no fields set and still has to reach the handler, which raises the count from
    // 1 to 2.
    login.Send(LoginSer::MsgId::ChangePwd, LoginSer::ResChangePwd{});
    ASSERT_TRUE(PumpUntil([&] { return answers == 2; }));
    // Neither stores a pair for the re-login.
    EXPECT_TRUE(LoginService::account.empty());
}

TEST_F(SessionTest, TheDevelopmentDesktopUsesTheLocalServer) {
    // Both switches are static and have to be set before MakeLoginService, since the endpoint is
    // chosen while the session is made. The scripted server's port is then not used, and the test
    // checks the choice without needing a connection.
    LoginService::useDefault = true;
    LoginService::environment.developmentDesktop = true;
    MakeLoginService();
    EXPECT_EQ(LoginService::addr, "127.0.0.1");
    EXPECT_EQ(LoginService::port, 7500);
}

TEST_F(SessionTest, AFirstLoginConnectionReopenedBeforeAnySignInSendsNothing) {
    MakeLoginService();
    ASSERT_TRUE(login.Accept());
    // The connection must be established before the drop, so that the test covers a loss and not a
    // failed first connect.
    ASSERT_TRUE(PumpUntil([&] { return LoginService::GetInstance()->net->Net().IsConnected(); }));
    login.Drop();
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    EXPECT_EQ(presenter.questions[0].text, "链接断开，是否重新链接");
    presenter.questions[0].first();
    ASSERT_TRUE(login.Accept());
    ASSERT_TRUE(PumpUntil([&] { return LoginService::GetInstance()->net->Net().IsConnected(); }));
    // Without a stored pair the reopened connection has nothing to sign in with. Twenty ticks
    // leave time for a wrongly sent request to go out before the server is checked.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_TRUE(login.Quiet());
}

TEST_F(SessionTest, AReopenedLoginConnectionSignsInAgainWithTheStoredPair) {
    auto& session = MakeLoginService();
    ASSERT_TRUE(Connect(login, session.net));
    int lists = 0;
    session.LoginToServer("zhang", "secret", [&](const auto&) { ++lists; });
    ASSERT_TRUE(Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer));
    // The drop comes after the request arrived but before any answer, so the first sign-in stays
    // unanswered and lists is still 0.
    login.Drop();
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    presenter.questions[0].first();
    ASSERT_TRUE(login.Accept());
    const auto again = Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Account, "zhang");
    EXPECT_EQ(again->Pwd, "secret");
    // The answer goes to the last sign-in's handler.
    login.Send(LoginSer::MsgId::LoginToSer, LoginSer::ResLoginToSer{});
    // The handler given to LoginToServer outlives the lost connection: the one answer, sent on the
    // second connection, raises its count to 1.
    ASSERT_TRUE(PumpUntil([&] { return lists == 1; }));
}

TEST_F(SessionTest, TheConnectionOfReConnectShowsARefusalAndALossAsksThenLeadsBackWithoutSigningIn) {
    auto& session = MakeLoginService();
    ASSERT_TRUE(Connect(login, session.net));
    // The first connection is closed on purpose and ReConnect opens another with its own connected
    // handler. The rest of the test is about that second connection, which handles a loss
    // differently.
    session.CloseNet();
    int connected = 0;
    session.ReConnect([&] { ++connected; });
    ASSERT_TRUE(login.Accept());
    ASSERT_TRUE(PumpUntil([&] { return connected == 1; }));
    // This stores a pair, as any sign-in does. The quiet server after the reopening therefore
    // shows that it is the connection of ReConnect that does not sign in again, and not that a
    // pair was lacking.
    session.LoginToServer("zhang", "wrong", [](const auto&) { ADD_FAILURE() << "a refused sign-in has no answer"; });
    ASSERT_TRUE(Expect<LoginSer::ReqLoginToSer>(login, LoginSer::MsgId::LoginToSer));
    login.SendError(2000, 1, "密码错误");
    ASSERT_TRUE(PumpUntil([&] { return !presenter.toasts.empty(); }));
    EXPECT_EQ(presenter.toasts[0], "<color=red>密码错误</color>");
    // Confirmed, the lost connection is reopened and leads back as its first connect did, with nothing sent: the
    // player signs in anew.
    login.Drop();
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    EXPECT_EQ(presenter.questions[0].text, "链接断开，是否重新链接");
    presenter.questions[0].first();
    ASSERT_TRUE(login.Accept());
    // The handler given to ReConnect runs again on the reopened connection, so it has to bear more
    // than one call.
    ASSERT_TRUE(PumpUntil([&] { return connected == 2; }));
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(login.Quiet());
    login.Drop();
    // The presenter keeps the answered question, so the new one is at index 1. Its second button
    // quits instead of reopening.
    ASSERT_TRUE(PumpUntil([&] { return presenter.questions.size() == 2; }));
    presenter.questions[1].second();
    EXPECT_EQ(presenter.quits, 1);
}

}  // namespace
