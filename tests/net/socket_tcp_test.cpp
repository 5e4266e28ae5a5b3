// The typed connection over loopback: requests as the server reads them, answers as the pages get them, waiters.
#include "net/socket_tcp.h"

#include <gtest/gtest.h>

#include "net/net_fixture.h"

namespace {

using LogicSer::MsgId;
using nettest::Bytes;

// Drives one client connection against a loopback server and checks both ends: the bytes a request
// puts on the wire, and which callbacks an incoming frame sets off. SetUp leaves the connection
// accepted and its connect callback already run, so each test starts from an open link. Data going
// out is read from the server with ReadFrame or raw reads. Data coming in is sent with Answer, and
// its handlers are awaited through Tick, which steps the client until a condition holds.
class TypedConnection : public nettest::NetTest {
  protected:
    void SetUp() override {
        NetTest::SetUp();
        socket = net::SocketTcp::NewInstance(
            "127.0.0.1", server.Port(), Owner(), [this] { ++connected; }, QuietHeartbeat());
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(Tick([&] { return connected == 1; }));
    }
    bool Tick(const std::function<bool()>& done) {
        return PumpUntil([&] { Step(); }, done);
    }
    // One whole frame as the server reads it: its id and decrypted payload.
    std::pair<int32_t, Bytes> ReadFrame() {
        // The header is two 32-bit words, length then id, low byte first on the wire whatever the
        // helper's name suggests: E6 07 00 00 reads as 2022. The length counts the id's four
        // bytes, so length minus 4 is the encrypted payload.
        const auto header = server.Read(8);
        // A short header yields id -1, which fails the caller's id check instead of indexing
        // missing bytes.
        if (header.size() != 8) return {-1, {}};
        const auto length = UtilsExtend::BytesToIntBigEnd(header);
        return {UtilsExtend::BytesToIntBigEnd(std::span(header).subspan(4)),
                Decrypt(server.Read(static_cast<std::size_t>(length - 4)))};
    }
    void Answer(int32_t id, const Serializer::ISerializable& message) {
        server.Send(Frame(id, Encrypt(Proto::Marshal(message))));
    }

    std::unique_ptr<net::SocketTcp> socket;
    int connected = 0;
};

TEST_F(TypedConnection, ARequestWithoutFillerIsOneSixteenByteFrame) {
    socket->SendDataToServer<LogicSer::ReqStrengthEquip>(MsgId::StrengthEquip);
    const auto frame = server.Read(16);
    ASSERT_EQ(frame.size(), 16u);
    // 0x0C is 12: four bytes of id plus eight of ciphertext, because the five payload bytes are
    // padded to one cipher block. With the length word that makes 16.
    EXPECT_EQ(Bytes(frame.begin(), frame.begin() + 8), Bytes({0x0C, 0, 0, 0, 0xE6, 0x07, 0, 0}));
    EXPECT_EQ(Decrypt(Bytes(frame.begin() + 8, frame.end())), Bytes({0x01, 0x01, 0, 0, 0}));
    // No wait flag was passed, so no mask goes up.
    EXPECT_TRUE(presenter.masks.empty());
}

TEST_F(TypedConnection, SendAndListenFillsTheRequestAndHandsOnTheAnswer) {
    int32_t level = -1;
    socket->SendAndListen<LogicSer::ReqStrengthEquip, LogicSer::ResStrengthEquip>(
        MsgId::StrengthEquip, [](LogicSer::ReqStrengthEquip& request) { request.EquipUid = 77; },
        [&](const Shared<LogicSer::ResStrengthEquip>& answer) { level = answer->CurStrengthLevel; }, true);
    const auto [id, payload] = ReadFrame();
    EXPECT_EQ(id, 2022);
    EXPECT_EQ(Proto::Unmarshal<LogicSer::ReqStrengthEquip>(payload)->EquipUid, 77);
    // Nothing has ticked since the send, so the mask is raised within the call itself.
    ASSERT_EQ(presenter.masks.size(), 1u);
    EXPECT_EQ(presenter.masks[0].text, "<color=white>connecting...</color>");
    EXPECT_EQ(presenter.masks[0].life, 10);

    LogicSer::ResStrengthEquip answer;
    answer.CurStrengthLevel = 3;
    Answer(2022, answer);
    ASSERT_TRUE(Tick([&] { return level == 3; }));
    EXPECT_TRUE(presenter.masks[0].ended);
}

TEST_F(TypedConnection, OneAnswerReleasesEveryWaiterOfItsId) {
    int answers = 0;
    socket->RegistFunc<LogicSer::ResUsedItem>(MsgId::UseItem, [&](const auto&) { ++answers; });
    socket->SendDataToServer<LogicSer::ReqUsedItem>(MsgId::UseItem, {}, true);
    // Two requests are outstanding, each with its own mask, yet the single answer below must end
    // both.
    socket->SendDataToServer<LogicSer::ReqUsedItem>(MsgId::UseItem, {}, true);
    Answer(2043, LogicSer::ResUsedItem{});
    ASSERT_TRUE(Tick([&] { return answers == 1; }));
    EXPECT_TRUE(presenter.masks.at(0).ended);
    EXPECT_TRUE(presenter.masks.at(1).ended);
    // Waiters are used up by one answer, but a registered handler stays and runs again.
    Answer(2043, LogicSer::ResUsedItem{});
    ASSERT_TRUE(Tick([&] { return answers == 2; }));
}

TEST_F(TypedConnection, ANullMessageArrivesAsADefaultOneAndBadPayloadsReachNoHandler) {
    std::vector<Shared<LogicSer::ResLogin>> answers;
    socket->RegistFunc<LogicSer::ResLogin>(MsgId::Login, [&](const auto& answer) { answers.push_back(answer); });
    std::vector<bool> released;
    socket->ListenMsgIdWait(MsgId::Login, [&](bool error) { released.push_back(error); });
    Bytes stream;
    for (const auto& frame : {Frame(2000, Encrypt({0x00})),                 // a null message
                              Frame(2000, Encrypt({0x03, 0x20, 0, 0, 0})),  // a size word past the end
                              Frame(2000, Bytes{1, 2, 3})}) {               // not decryptable
        stream.insert(stream.end(), frame.begin(), frame.end());
    }
    // All three frames go out in one write, so the client must also split them correctly.
    server.Send(stream);
    LogicSer::ResLogin last;
    last.Info = Shared<LogicSer::AccountInfo>::Make();
    last.Info->MaxRoleCnt = 4;
    Answer(2000, last);
    // The valid answer is sent last as a marker. Frames keep their order, so once it arrives the
    // bad ones have been dealt with, and a count of two means neither reached the handler.
    ASSERT_TRUE(Tick([&] { return answers.size() == 2; }));
    ASSERT_NE(answers[0], nullptr);
    EXPECT_EQ(answers[0]->Info, nullptr);
    EXPECT_EQ(answers[1]->Info->MaxRoleCnt, 4);
    // Four frames carried this id, but the waiter fires once, without the error flag.
    EXPECT_EQ(released, std::vector<bool>{false});
    EXPECT_EQ(Logged("message 2000 dropped: undecodable message"), 1);
    EXPECT_EQ(Logged("message 2000 arrived undecryptable"), 1);
}

TEST_F(TypedConnection, AnErrorNoticeReleasesWaitersWithTheErrorFlag) {
    std::vector<bool> released;
    socket->ListenMsgIdWait(2022, [&](bool error) { released.push_back(error); });
    socket->ListenMsgIdWait(MsgId::StrengthEquip, [&](bool error) { released.push_back(error); });
    socket->InvokeWaitingEvent(2022, true);
    // The first call already removed both waiters, whether added by number or by enum, so this one
    // adds nothing to the list.
    socket->InvokeWaitingEvent(2022, false);
    EXPECT_EQ(released, (std::vector<bool>{true, true}));
}

TEST_F(TypedConnection, TheLastRegistrationServesAlsoAfterAReconnect) {
    int first = 0, second = 0;
    socket->RegistFunc<LogicSer::ResOpenMainBattle>(MsgId::OpenMainBattle, [&](const auto&) { ++first; });
    // Registering the same id again replaces the earlier handler, and the choice must survive
    // CloseAll and Reconnect.
    socket->RegistFunc<LogicSer::ResOpenMainBattle>(MsgId::OpenMainBattle, [&](const auto&) { ++second; });
    socket->CloseAll();
    int reopened = 0;
    socket->Reconnect([&] { ++reopened; });
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(Tick([&] { return reopened == 1; }));
    Answer(2003, LogicSer::ResOpenMainBattle{});
    ASSERT_TRUE(Tick([&] { return second == 1; }));
    EXPECT_EQ(first, 0);
}

TEST_F(TypedConnection, AnUnusableKeyRefusesToSendAndIsNeverLogged) {
    // Five characters cannot form the eight-byte key; the vector has a valid length, so the key
    // alone causes the refusal.
    net::InstallPayloadKeys("short", "vector!!");
    auto other = net::SocketTcp::NewInstance("127.0.0.1", server.Port(), Owner(), {}, QuietHeartbeat());
    EXPECT_THROW(other->SendDataToServer<LogicSer::ReqLogin>(MsgId::Login), std::runtime_error);
    EXPECT_EQ(Logged("short"), 0);
    EXPECT_EQ(Logged("vector!!"), 0);
}

}  // namespace
