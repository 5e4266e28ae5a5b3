// The chat session against a scripted chat server: joining for the role, the kept lines in time order, the player's
// own lines, the red dot, and the reconnect 5 s after a loss without a question.
#include <gtest/gtest.h>

#include "net/session_fixture.h"

namespace {

using sessiontest::SessionTest;

// A join carries this id as the text "777", and a line whose SelfUid is "777" counts as the
// player's own.
constexpr int64_t kRoleUid = 777;

// The default sender "1" is not the role under test, so a line made without a third argument never
// triggers the ListenSelfChat callback.
Shared<Chat::ResChat> Line(int64_t time, const char* text, const char* from = "1") {
    auto line = Shared<Chat::ResChat>::Make();
    line->Time = time;
    line->Msg = Text(text);
    line->SelfUid = Text(from);
    return line;
}

class ChatSession : public SessionTest {
  protected:
    // The chat page's part: start the session and listen.
    ChatService& StartWithRole() {
        // The role and the address have to be set before StartServer: without an address or with
        // port 0 no connection is opened, and without a role the connection opens but no join is
        // sent.
        ServerData::SetRoleData(Role(kRoleUid, 1));
        ChatService::InitSer("127.0.0.1", chat.Port());
        auto& session = MakeChatService();
        session.StartServer();
        session.ListenSelfChat([this] { calls.push_back("self"); });
        session.ListenChat([this](const ChatService::Lines& lines) {
            calls.push_back("list");
            passed = lines.size();
        });
        return session;
    }

    // An ASSERT that fails here returns from this helper only; the calling test records the
    // failure and runs on.
    void Join() {
        ASSERT_TRUE(chat.Accept());
        const auto join = Expect<Chat::ReqAssignToServer>(chat, Chat::MsgId::AssignToServer);
        ASSERT_TRUE(join);
        EXPECT_EQ(join->UserId, "777");
    }

    // Both callbacks append to one list, so a test can check their order as well as their number.
    std::vector<std::string> calls;
    // Size of the latest list handed to the listener; each call overwrites it.
    std::size_t passed = 0;
};

TEST_F(ChatSession, NothingOpensBeforeAServerChoiceOrWithPortZero) {
    auto& session = MakeChatService();
    session.StartServer();
    EXPECT_FALSE(session.net);
    ChatService::InitSer("127.0.0.1", 0);
    session.StartServer();
    EXPECT_FALSE(session.net);
}

TEST_F(ChatSession, AJoinWithoutARoleSendsNothing) {
    ChatService::InitSer("127.0.0.1", chat.Port());
    auto& session = MakeChatService();
    session.StartServer();
    ASSERT_TRUE(Connect(chat, session.net));
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(chat.Quiet());
}

TEST_F(ChatSession, TheHistoryIsPassedWholeThenTheNewestFiftyAreKept) {
    auto& session = StartWithRole();
    Join();
    Chat::ResAssignToServer history;
    // 37 and 80 share no factor, so the times come out of order as 0, 37, 74, 31 and so on, and
    // only a sort can put them right.
    for (int i = 0; i < 80; ++i) history.HistoryChat.push_back(Line((i * 37) % 80, "old"));  // every time once
    history.HistoryChat.push_back({});                                                       // an empty line
    chat.Send(Chat::MsgId::AssignToServer, history);
    // 81 entries were sent; the count of 80 shows that the empty one was dropped.
    ASSERT_TRUE(PumpUntil([&] { return passed == 80; }));
    // Time 0 at index 0 also shows that the list has not been cut yet: the newest fifty would
    // begin at 30.
    for (std::size_t i = 0; i < session.hisChat.size(); ++i) EXPECT_EQ(session.hisChat[i]->Time, int64_t(i));

    chat.Send(Chat::MsgId::Chat, *Line(100, "new"));
    ASSERT_TRUE(PumpUntil([&] { return passed == 50; }));
    // The new line makes 81, and keeping 50 drops the 31 oldest, times 0 to 30. What stays is 31
    // to 79, which is 49 lines, plus the one at 100.
    EXPECT_EQ(session.hisChat.front()->Time, 31);
    EXPECT_EQ(session.hisChat.back()->Msg, "new");
    EXPECT_EQ(presenter.redDots, 0);  // the combat view shows: no dot
}

TEST_F(ChatSession, LinesOfEqualTimeKeepTheirOrderAndTheOwnLineIsReportedFirst) {
    auto& session = StartWithRole();
    Join();
    presenter.muted = true;
    chat.Send(Chat::MsgId::Chat, *Line(5, "a"));
    chat.Send(Chat::MsgId::Chat, *Line(5, "b", "777"));
    ASSERT_TRUE(PumpUntil([&] { return session.hisChat.size() == 2; }));
    EXPECT_EQ(session.hisChat[0]->Msg, "a");
    EXPECT_EQ(session.hisChat[1]->Msg, "b");
    // Line "a" comes from "1" and gives one "list"; line "b" comes from the role and gives "self"
    // before its "list".
    EXPECT_EQ(calls, (std::vector<std::string>{"list", "self", "list"}));
    EXPECT_EQ(presenter.redDots, 2);

    session.SendChatMsg([](Chat::ReqChat& req) {
        req.Kind = 1;
        req.Msg = Text("你好");
    });
    const auto sent = Expect<Chat::ReqChat>(chat, Chat::MsgId::Chat);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->Msg, "你好");
    EXPECT_EQ(presenter.OpenMasks(), 0);  // no wait mask for a line
}

TEST_F(ChatSession, ALossReconnectsAfterFiveSecondsUnderAMaskAndRejoins) {
    auto& session = StartWithRole();
    Join();
    chat.Drop();
    // The clock moves only once the mask is up, so the five seconds are counted from a loss the
    // client has noticed.
    ASSERT_TRUE(PumpUntil([&] { return presenter.masks.size() == 1; }));
    EXPECT_EQ(presenter.masks[0].text, "Reconnecting...");
    EXPECT_EQ(presenter.masks[0].life, 5);
    clock.Advance(4.9);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_FALSE(presenter.masks[0].ended);
    clock.Advance(0.1);
    Tick();
    EXPECT_TRUE(presenter.masks[0].ended);
    ASSERT_TRUE(chat.Accept());
    const auto rejoin = Expect<Chat::ReqAssignToServer>(chat, Chat::MsgId::AssignToServer);
    ASSERT_TRUE(rejoin);
    EXPECT_EQ(rejoin->UserId, "777");
    EXPECT_TRUE(presenter.questions.empty());
    // The handlers of the first join serve the reopened connection.
    Chat::ResAssignToServer history;
    history.HistoryChat = {Line(1, "again")};
    chat.Send(Chat::MsgId::AssignToServer, history);
    ASSERT_TRUE(PumpUntil([&] { return session.hisChat.size() == 1 && session.hisChat[0]->Msg == "again"; }));
}

TEST_F(ChatSession, AServerThatStaysDownGetsANewAttemptEveryFiveSeconds) {
    StartWithRole();
    Join();
    // Listening stops before the drop, so that no reconnect can find the server up.
    chat.StopListening();
    chat.Drop();
    for (std::size_t attempt = 1; attempt <= 3; ++attempt) {
        // Ended masks stay in the vector, so its size counts the attempts: the third failure needs
        // three masks.
        ASSERT_TRUE(PumpUntil([&] { return presenter.masks.size() == attempt; }));
        clock.Advance(5);
        Tick();
    }
    EXPECT_TRUE(presenter.questions.empty());
}

TEST_F(ChatSession, ALevelThreeNoticeBeforeTheServersCloseIsNoLossToReopenAfter) {
    auto& session = StartWithRole();
    Join();
    chat.SendError(0, 3, "服务器维护");
    chat.Drop();
    ASSERT_TRUE(QueuedBeforeTheClose(session.net, 1));
    for (int i = 0; i < 10; ++i) Tick();
    // This is the full reconnect delay; had the close counted as a loss, a mask would have
    // appeared and a new connection would reach the server below.
    clock.Advance(5);
    for (int i = 0; i < 10; ++i) Tick();
    EXPECT_TRUE(presenter.masks.empty());
    ASSERT_EQ(presenter.questions.size(), 1u);
    EXPECT_EQ(presenter.questions[0].text, "服务器维护");
    EXPECT_FALSE(chat.Accept(std::chrono::milliseconds(200)));
}

TEST_F(ChatSession, AFirstConnectThatFailsLeavesTheJoinToTheFirstThatSucceeds) {
    sessiontest::ScriptedServer dead;
    ServerData::SetRoleData(Role(kRoleUid, 1));
    ChatService::InitSer("127.0.0.1", dead.Port());
    // The port is read while the server still listens and is closed afterwards, so the first
    // connect goes to an address where nobody answers.
    dead.StopListening();
    auto& session = MakeChatService();
    session.StartServer();
    std::size_t passedLines = 0;
    session.ListenChat([&](const ChatService::Lines& lines) { passedLines = lines.size(); });
    ASSERT_TRUE(PumpUntil([&] { return presenter.masks.size() == 1; }));
    // The address changes during the wait, before the clock reaches the retry, so the second
    // attempt goes to the live server.
    session.net->ChangeAddrPort("127.0.0.1", chat.Port());
    clock.Advance(5);
    Tick();
    Join();
    Chat::ResAssignToServer history;
    history.HistoryChat = {Line(1, "hello"), Line(2, "world")};
    chat.Send(Chat::MsgId::AssignToServer, history);
    ASSERT_TRUE(PumpUntil([&] { return passedLines == 2; }));
}

}  // namespace
