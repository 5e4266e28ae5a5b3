// The transport over real loopback sockets: framing, damage, losses, reconnects and the heartbeat.
#include "net/tcp_net.h"

#include <gtest/gtest.h>

#include "net/net_fixture.h"

namespace {

using nettest::Bytes;
using Net = net::TcpNet;

// Tests wait in two ways. Tick steps the scene until a condition holds, so queued frames and
// losses reach the callbacks; PumpUntil with an empty step lets the sockets progress while frames
// stay queued. The second is how a test fixes what is already waiting before the next tick.
class Transport : public nettest::NetTest {
  protected:
    // The loss callback can be set after the connect has started because losses are reported on a
    // tick, and none runs in between. The callbacks capture the fixture, so the connection must
    // not outlive it.
    std::shared_ptr<Net> Open(Net::Options options = QuietHeartbeat()) {
        auto connection = Net::NewInstance(
            "127.0.0.1", server.Port(), Owner(), [this] { ++connected; }, options);
        connection->OnDisconnected([this] {
            ++disconnected;
            order.push_back("lost");
        });
        return connection;
    }
    // Opens, accepts and ticks until the connection reports itself up.
    std::shared_ptr<Net> OpenConnected() {
        // Waits for the count to be exactly 1, so it suits the first connection of a test only.
        // EXPECT is used because ASSERT cannot return from a function that has a result.
        auto connection = Open();
        EXPECT_TRUE(server.Accept());
        EXPECT_TRUE(PumpUntil([&] { Step(); }, [&] { return connected == 1; }));
        return connection;
    }
    // The payload is kept as an optional: no value means the frame arrived but could not be
    // decrypted, while an empty value is a valid payload of no bytes.
    void Record(Net& connection, int32_t id) {
        connection.RegistFunc(id, [this, id](const Net::ReceiveData& frame) {
            order.push_back(std::to_string(id));
            payloads.push_back(frame.data);
        });
    }
    bool Tick(const std::function<bool()>& done) {
        return PumpUntil([&] { Step(); }, done);
    }
    // Counts the dispatchers under the owner, those of every connection opened on it, so a leaked
    // one shows up as a number too high.
    std::size_t Dispatchers() {
        std::vector<Net::Updater*> found;
        Owner().GetComponentsInChildren(found, true);
        return found.size();
    }
    // Connections that fill the listener's queue, so that a further connect to it stays unanswered.
    std::vector<std::shared_ptr<Net>> FillTheQueueOf(nettest::LoopbackServer& full) {
        // The caller must hold the returned connections: dropping one ends it, and the queue might
        // no longer be full.
        std::vector<std::shared_ptr<Net>> fillers;
        for (int i = 0; i < 3; ++i)
            fillers.push_back(Net::NewInstance("127.0.0.1", full.Port(), Owner(), {}, QuietHeartbeat()));
        // Nothing is accepted here; the steps only give the three connects time to take their
        // places in the queue.
        for (int i = 0; i < 20; ++i) Step();
        return fillers;
    }

    int connected = 0;
    int disconnected = 0;
    std::vector<std::string> order;
    std::vector<std::optional<Bytes>> payloads;
};

TEST_F(Transport, SplitAndMergedFramesArriveWholeAndInOrder) {
    auto connection = OpenConnected();
    Record(*connection, 2022);
    Record(*connection, 3003);
    const auto first = Frame(2022, Encrypt({1, 2, 3}));
    // The first cut falls inside the 8-byte header, the second at byte 13, five bytes into the
    // payload, so both parts of a frame have to be pieced together.
    server.Send(Bytes(first.begin(), first.begin() + 3));
    server.Send(Bytes(first.begin() + 3, first.begin() + 13));
    server.Send(Bytes(first.begin() + 13, first.end()));
    auto merged = Frame(3003, Encrypt({4}));
    const auto third = Frame(2022, Encrypt({}));
    // Two whole frames go out in one send, so the receiver has to carry on after the first instead
    // of dropping the rest.
    merged.insert(merged.end(), third.begin(), third.end());
    server.Send(merged);
    ASSERT_TRUE(Tick([&] { return payloads.size() == 3; }));
    EXPECT_EQ(order, (std::vector<std::string>{"2022", "3003", "2022"}));
    EXPECT_EQ(payloads[0], Bytes({1, 2, 3}));
    EXPECT_EQ(payloads[1], Bytes({4}));
    // An encrypted empty payload arrives as a present, empty value, not as a missing one.
    EXPECT_EQ(payloads[2], Bytes{});
    // Further steps give a repeated connect callback or a false loss the chance to show.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(connected, 1);
    EXPECT_EQ(disconnected, 0);
}

TEST_F(Transport, DamagedFramesAreSteppedOverOrArriveWithoutPayload) {
    auto connection = OpenConnected();
    Record(*connection, 2022);
    int invoked = 0;
    connection->SetReceiveInvoke([&] { ++invoked; });
    Bytes stream;
    for (const auto& frame : {Frame(10, {}),                      // a heartbeat: no handler, no warning
                              Frame(4242, Encrypt({9})),          // no handler: one warning
                              Frame(2022, Bytes{1, 2, 3, 4, 5}),  // not a whole cipher block
                              Frame(2022, Encrypt({7}))})
        stream.insert(stream.end(), frame.begin(), frame.end());
    server.Send(stream);
    // Frames are handled in order, so the arrival of the last, intact one proves that the three
    // before it did not stall the stream.
    ASSERT_TRUE(Tick([&] { return payloads.size() == 2; }));
    EXPECT_FALSE(payloads[0].has_value());
    EXPECT_EQ(payloads[1], Bytes({7}));
    // The receive callback runs for all four frames, including the heartbeat and the id without a
    // handler, though only two payloads were recorded.
    EXPECT_EQ(invoked, 4);
    EXPECT_EQ(Logged("消息id ->4242 没有注册"), 1);
    EXPECT_EQ(Logged("消息id ->10"), 0);
    // A failed decryption must not write the key to the log.
    EXPECT_EQ(Logged(nettest::kTestKey), 0);
    EXPECT_EQ(disconnected, 0);

    // Bytes out of step with the frames end the connection instead of leaving it waiting for ever.
    server.Send({0, 0, 0, 0, 0x0C, 0, 0, 0, 0xE6, 0x07, 0, 0});
    // Read little-endian, 0x0C is 12 and 0xE6 0x07 is 2022, here four zero bytes later than a
    // frame would have them. No later data could repair the alignment, so a loss is the expected
    // end.
    ASSERT_TRUE(Tick([&] { return disconnected == 1; }));
}

TEST_F(Transport, TheServersLastNoticeIsHandedOnBeforeTheLoss) {
    auto connection = OpenConnected();
    Record(*connection, 100);
    server.Send(Frame(100, Encrypt({1})));
    server.CloseClient();
    ASSERT_TRUE(Tick([&] { return disconnected == 1; }));
    // One shared list holds frames and losses, which is what makes their relative order testable.
    EXPECT_EQ(order, (std::vector<std::string>{"100", "lost"}));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(disconnected, 1);
}

TEST_F(Transport, ALastNoticeThatClosesTheConnectionLeavesNoLossToReport) {
    auto connection = OpenConnected();
    // The connection is captured by reference: a copied shared pointer stored in its own handler
    // would keep the connection alive for ever.
    connection->RegistFunc(100, [&](const Net::ReceiveData&) {
        order.push_back("100");
        connection->CloseAll();
    });
    server.Send(Frame(100, Encrypt({3})));
    server.CloseClient();
    // Both the notice and the server's close are in before the tick that hands the notice on.
    ASSERT_TRUE(PumpUntil([] {}, [&] { return connection->QueuedFrames() == 1 && !connection->IsConnected(); }));
    // The loss is already known but no tick has reported it. The first step runs the handler,
    // whose CloseAll must also cancel that report.
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(order, (std::vector<std::string>{"100"}));
    EXPECT_EQ(disconnected, 0);
    EXPECT_EQ(Dispatchers(), 0u);
}

TEST_F(Transport, AFrameLongerThanTheBufferEndsTheConnection) {
    Net::Options options = QuietHeartbeat();
    options.receiveBufferSize = 64;
    auto connection = Open(options);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(Tick([&] { return connected == 1; }));
    // 100 payload bytes and the 8-byte header make 108, which can never fit into 64. The payload
    // needs no encryption because the frame is given up before it is complete.
    server.Send(Frame(2022, Bytes(100, 1)));
    ASSERT_TRUE(Tick([&] { return disconnected == 1; }));
    EXPECT_EQ(Logged("longer than the receive buffer"), 1);
}

TEST_F(Transport, ReconnectKeepsHandlersAndFramesStillQueued) {
    auto connection = OpenConnected();
    Record(*connection, 2002);
    connection->Reconnect([] { FAIL() << "a live connection is not reopened"; });
    server.Send(Frame(2002, Encrypt({5})));
    // No step runs here, so the frame is received but stays in the queue when the connection is
    // closed.
    ASSERT_TRUE(PumpUntil([] {}, [&] { return connection->QueuedFrames() == 1; }));
    connection->CloseAll();
    Step();
    // Closing stops delivery without emptying the queue; the frame comes out only once the
    // connection is open again.
    EXPECT_TRUE(payloads.empty());
    EXPECT_EQ(disconnected, 0);  // closing is no loss

    int reopened = 0;
    connection->Reconnect([&] { ++reopened; });
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(Tick([&] { return reopened == 1 && payloads.size() == 1; }));
    EXPECT_EQ(payloads[0], Bytes({5}));
    server.Send(Frame(2002, Encrypt({6})));
    ASSERT_TRUE(Tick([&] { return payloads.size() == 2; }));
    // The callback given to Reconnect takes the place of the original one, which is not called a
    // second time.
    EXPECT_EQ(connected, 1);
}

TEST_F(Transport, EachConnectAttemptHasItsOwnDispatcherOnTheOwnersObject) {
    auto connection = OpenConnected();
    EXPECT_EQ(Dispatchers(), 1u);
    EXPECT_EQ(Owner().Parent(), &scene->PersistentRoot());  // a root object outlives the scene it was opened in

    // A failure marked on the dispatcher is one loss, reported on the next tick.
    Owner().GetComponent<Net::Updater>()->ConnectedFailed();
    // The first step reports the failure and the second shows that it is not reported again.
    Step();
    Step();
    EXPECT_EQ(disconnected, 1);

    connection->CloseAll();
    Step();
    // The count is read after a step, which gives the closed attempt's dispatcher the tick in
    // which it goes away.
    EXPECT_EQ(Dispatchers(), 0u);
    connection->Reconnect([] {});
    // The new dispatcher exists as soon as Reconnect returns, before the server has accepted
    // anything.
    EXPECT_EQ(Dispatchers(), 1u);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(Tick([&] { return connection->IsConnected(); }));

    connection.reset();  // dropping the connection ends its dispatch
    Step();
    EXPECT_EQ(Dispatchers(), 0u);
}

TEST_F(Transport, AHandlerMayCloseTheConnectionAndReplaceItself) {
    auto connection = OpenConnected();
    int second = 0;
    // The handler is replaced while it is still running, so the transport has to keep the running
    // one alive until it returns. The inner handler refers to the test's own counter and not to
    // anything the outer one owns.
    connection->RegistFunc(2022, [&](const Net::ReceiveData&) {
        connection->RegistFunc(2022, [&](const Net::ReceiveData&) { ++second; });
        connection->CloseAll();
    });
    auto both = Frame(2022, Encrypt({1}));
    const auto again = Frame(2022, Encrypt({2}));
    both.insert(both.end(), again.begin(), again.end());
    server.Send(both);
    // Both frames must be queued before the step, so that a single tick takes them together and
    // the close happens between them.
    ASSERT_TRUE(PumpUntil([] {}, [&] { return connection->QueuedFrames() == 2; }));
    Step();
    EXPECT_EQ(second, 1);  // the frame already taken in that tick still reaches the new handler
    EXPECT_FALSE(connection->IsConnected());
}

TEST_F(Transport, ARefusedConnectIsOneLossHeardByACallbackSetAfterwards) {
    server.StopListening();
    // Nothing listens on the port any more, so the connect fails at once, possibly before the next
    // line sets the loss callback. The loss waits for a tick and is still heard.
    auto connection = Net::NewInstance(
        "127.0.0.1", server.Port(), Owner(), [this] { ++connected; }, QuietHeartbeat());
    connection->OnDisconnected([this] { ++disconnected; });
    ASSERT_TRUE(Tick([&] { return disconnected == 1; }));
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(connected, 0);
}

TEST_F(Transport, AddressesMustBeLiteralsAndAnEmptyOneQuits) {
    // A host name is refused by NewInstance itself, with an exception and not as a later loss.
    EXPECT_THROW(Net::NewInstance("game.example", 9000, Owner(), {}, QuietHeartbeat()), net::ConnectError);
    // An empty address does not throw; it asks the presenter to quit, which here only counts the
    // request.
    auto connection = Net::NewInstance("", 9000, Owner(), {}, QuietHeartbeat());
    EXPECT_EQ(presenter.quits, 1);
    auto v6 = Net::NewInstance("::1", 9000, Owner(), {}, QuietHeartbeat());
    // The port is appended with a plain colon, without brackets around the IPv6 address.
    EXPECT_EQ(v6->GetNetUrl(), "::1:9000");
}

TEST_F(Transport, HeartbeatsKeepAFixedPeriodOfTheClock) {
    auto connection = OpenConnected();
    // The first check sends at once; the period of 15 seconds runs from there, so 14 seconds bring
    // nothing and one more brings the second heartbeat.
    connection->CheckHearBeat();
    EXPECT_EQ(server.Read(8), Bytes(Net::heartBeatBytes.begin(), Net::heartBeatBytes.end()));
    clock.Advance(14);
    connection->CheckHearBeat();
    EXPECT_TRUE(server.Quiet(std::chrono::milliseconds(50)));
    clock.Advance(1);
    connection->CheckHearBeat();
    EXPECT_EQ(server.Read(8).size(), 8u);
    clock.SetWall(clock.WallSeconds() - 100);  // the device's clock set back: nothing until 15 s past the last
    // The last heartbeat now lies 100 seconds in the future, an elapsed time of -100, which is
    // below 15, so none is due.
    connection->CheckHearBeat();
    EXPECT_TRUE(server.Quiet(std::chrono::milliseconds(50)));
    scene->BroadcastFocus(true);  // regaining focus sends one at once
    EXPECT_EQ(server.Read(8).size(), 8u);
    EXPECT_EQ(disconnected, 0);
}

TEST_F(Transport, HeartbeatsFromTheirThreadNeverInterleaveWithFrames) {
    Net::Options options;
    // The heartbeat thread wakes every millisecond while the loop moves the clock by a full period
    // each round, so heartbeats keep falling due while frames are being sent.
    options.heartbeatWake = std::chrono::milliseconds(1);
    auto connection = Open(options);
    ASSERT_TRUE(server.Accept());
    ASSERT_TRUE(Tick([&] { return connected == 1; }));
    const auto frame = Frame(2022, Encrypt(Bytes(200, 3)));
    for (int i = 0; i < 50; ++i) {
        clock.Advance(15);
        connection->SendDataToServer(frame);
        Step();
    }
    int frames = 0, heartbeats = 0;
    while (frames < 50) {
        // Each pass reads 8 bytes, either a whole heartbeat or the header of the known frame. A
        // heartbeat written into the middle of a frame would break one of the comparisons below.
        const auto header = server.Read(8);
        ASSERT_EQ(header.size(), 8u);
        if (header == Bytes(Net::heartBeatBytes.begin(), Net::heartBeatBytes.end())) {
            ++heartbeats;
            continue;
        }
        ASSERT_EQ(header, Bytes(frame.begin(), frame.begin() + 8));
        ASSERT_EQ(server.Read(frame.size() - 8), Bytes(frame.begin() + 8, frame.end()));
        ++frames;
    }
    // How many heartbeats the thread fits in depends on timing, so one is enough. If none came
    // before the last frame, bytes arriving within 200 ms count instead: 0 + 1.
    EXPECT_GE(heartbeats + static_cast<int>(!server.Quiet(std::chrono::milliseconds(200))), 1);
    EXPECT_EQ(disconnected, 0);
}

TEST_F(Transport, NoHeartbeatBeforeTheConnectAndATenSecondConnectIsALoss) {
    nettest::LoopbackServer full(0);
    const auto fillers = FillTheQueueOf(full);
    auto connection = Net::NewInstance(
        "127.0.0.1", full.Port(), Owner(), [this] { ++connected; }, QuietHeartbeat());
    connection->OnDisconnected([this] { ++disconnected; });
    Step();
    // Without a connect left pending there is no timeout to test, so the test is skipped and not
    // failed.
    if (connection->IsConnected()) GTEST_SKIP() << "this kernel answered the connect at once";
    // Neither a due heartbeat nor regained focus may write to the unfinished connection or turn it
    // into a loss.
    connection->CheckHearBeat();
    scene->BroadcastFocus(true);
    // 9.5 seconds stay under the limit and the next half second reaches exactly 10, which already
    // counts as a timeout.
    clock.Advance(9.5);
    Step();
    EXPECT_EQ(disconnected, 0);
    clock.Advance(0.5);
    Step();
    EXPECT_EQ(disconnected, 1);
    for (int i = 0; i < 10; ++i) Step();
    EXPECT_EQ(disconnected, 1);
    EXPECT_EQ(connected, 0);
}

// A server that never answers: each reopen, as the chat session's every five seconds, replaces the timed-out
// attempt's dispatcher instead of adding one.
TEST_F(Transport, ReopeningAfterConnectTimeOutsKeepsOneDispatcher) {
    nettest::LoopbackServer full(0);
    const auto fillers = FillTheQueueOf(full);
    // The fillers have dispatchers under the same owner, so the test compares with this number and
    // not with 1.
    const auto before = Dispatchers();
    auto connection = Net::NewInstance(
        "127.0.0.1", full.Port(), Owner(), [this] { ++connected; }, QuietHeartbeat());
    connection->OnDisconnected([this] { ++disconnected; });
    Step();
    if (connection->IsConnected()) GTEST_SKIP() << "this kernel answered the connect at once";
    for (int attempt = 1; attempt <= 3; ++attempt) {
        SCOPED_TRACE(attempt);
        clock.Advance(Net::kConnectTimeoutSeconds);
        Step();
        // The count runs on across the rounds: one loss for each attempt, so 3 after the third.
        EXPECT_EQ(disconnected, attempt);
        connection->Reconnect([this] { ++connected; });
        // The step lets the timed-out attempt's dispatcher go before the count is taken.
        Step();
        EXPECT_EQ(Dispatchers(), before + 1);
    }
    EXPECT_EQ(connected, 0);
}

}  // namespace
