// The client state on the game connection: the automatic decompose it sends and the sect-seat push it hears.
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "net/loopback_server.h"
#include "net/payload_cipher.h"
#include "net/server_data.h"
#include "net/socket_tcp.h"
#include "net/state_fixture.h"
#include "platform/cipher.h"
#include "protocol/byte_order.h"

namespace {

using LogicSer::MenPaiPersonType;
using statetest::EventCounts;
using statetest::MakePiece;
using Bytes = std::vector<uint8_t>;

// Tests the client state's two dealings with the game connection: the decompose request it sends
// by itself and the seat push it receives. StateOnConnection opens a SocketTcp to its own loopback
// server, waits for the connect callback and hands the connection to ServerData. Requests are then
// read back with ReadFrame, while a message sent with Push reaches the state only as Pump steps
// the scene. SeatPush skips the wire and calls the push handler directly to go through the ways
// two members can change places.
constexpr const char* kKey = "t3stK3y!";
constexpr const char* kIv = "t3stIv00";

class StateOnConnection : public statetest::StateTest {
  protected:
    // The order matters: the keys are installed before the connection opens, and the state gets
    // the connection only after the connect callback has been seen.
    void SetUp() override {
        StateTest::SetUp();
        net::InstallPayloadKeys(kKey, kIv);
        net::TcpNet::Options options;
        // An hour between wakes keeps the heartbeat out of a test that lasts seconds, where its
        // frames could mix with those ReadFrame waits for.
        options.heartbeatWake = std::chrono::hours(1);
        connection = net::SocketTcp::NewInstance(
            "127.0.0.1", server.Port(), Owner(), [this] { ++connected; }, options);
        ASSERT_TRUE(server.Accept());
        ASSERT_TRUE(Pump([&] { return connected == 1; }));
        ServerData::UseGameConnection(connection.get());
    }
    void TearDown() override {
        // The state lets go of its raw pointer before the connection is destroyed; the other way
        // round it would be left dangling.
        ServerData::UseGameConnection(nullptr);
        connection.reset();
        StateTest::TearDown();
    }

    // Dispatches frames until the condition holds; a bounded busy wait, never a sleep.
    bool Pump(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            Step();
            std::this_thread::yield();
        }
        return true;
    }
    // DES takes a key and an iv of 8 bytes each, so exactly 8 characters are copied and the text
    // must hold at least that many.
    static Bytes Key(const char* text) { return Bytes(text, text + 8); }
    // One tick: the connection's dispatcher takes its step on the scene object it was opened on.
    void Step() {
        scene->RunStarts();
        scene->RunUpdates();
        scene->EndFrame();
    }
    // Makes a new node on each call; SetUp calls it once, for the one connection.
    engine::Node& Owner() { return *engine::Node::Create("game", &scene->Root()); }

    // The next frame as the server reads it: its id and decrypted payload.
    std::pair<int32_t, Bytes> ReadFrame(std::chrono::milliseconds timeout = std::chrono::seconds(5)) {
        const auto header = server.Read(8, timeout);
        // An incomplete header within the timeout gives the id -1, which the tests read as
        // "nothing was sent".
        if (header.size() != 8) return {-1, {}};
        // The length includes the 4 id bytes already read with the header, so a length of 20
        // leaves 16 bytes of encrypted payload.
        const auto length = UtilsExtend::BytesToIntBigEnd(header);
        const auto body = server.Read(static_cast<std::size_t>(length - 4));
        return {UtilsExtend::BytesToIntBigEnd(std::span(header).subspan(4)),
                platform::crypto::DesCbcDecrypt(body, Key(kKey), Key(kIv)).value_or(Bytes{})};
    }
    void Push(int32_t id, const Serializer::ISerializable& message) {
        const auto payload = *platform::crypto::DesCbcEncrypt(Proto::Marshal(message), Key(kKey), Key(kIv));
        const auto length = static_cast<uint32_t>(4 + payload.size());
        // Length and id go out low byte first; the id 3002 is sent as BA 0B 00 00.
        Bytes frame = {uint8_t(length), uint8_t(length >> 8), uint8_t(length >> 16), uint8_t(length >> 24),
                       uint8_t(id),     uint8_t(id >> 8),     uint8_t(id >> 16),     uint8_t(id >> 24)};
        frame.insert(frame.end(), payload.begin(), payload.end());
        server.Send(frame);
    }

    static Shared<LogicSer::MenPaiPerson> Person(int64_t roleId, MenPaiPersonType type, const char* name) {
        auto person = Shared<LogicSer::MenPaiPerson>::Make();
        person->RoleId = roleId;
        person->TypeOfPerson = type;
        person->Name = Text(name);
        return person;
    }

    // Declared ahead of the connection, so the scene and the server are destroyed after it.
    std::optional<engine::Scene> scene{std::in_place};
    nettest::LoopbackServer server;
    std::unique_ptr<net::SocketTcp> connection;
    int connected = 0;
};

// The rule looks over the whole bag, not only the gains: piece 1, held before, is sent together
// with the new 7 and 8. A piece goes when its quality is switched on, its level is below the limit
// of 10 and it is not strengthened. The switches set here choose qualities 1 and 3.
TEST_F(StateOnConnection, NewEquipmentSendsEveryUnstrengthenedLowPieceOfAChosenQualityForDecompose) {
    EnterRole();
    ServerData::takPart_minLevel(10);
    ServerData::takePart_fanpin(true);
    ServerData::takePart_jingpin(true);
    const int32_t sword = statetest::AnyEquipmentId();
    // The pieces are put straight into the stored bag, so the first call that can start a
    // decompose is the one under test.
    auto& bag = *ServerData::GetRoleData()->Package;
    bag.EquipList.insert_or_assign(1, MakePiece(1, sword, 1, 3));     // older, meets the test
    bag.EquipList.insert_or_assign(2, MakePiece(2, sword, 1, 3, 1));  // strengthened: never
    bag.EquipList.insert_or_assign(3, MakePiece(3, sword, 2, 3));     // quality 2 not chosen
    bag.EquipList.insert_or_assign(4, MakePiece(4, sword, 4, 1));     // quality 4: never
    bag.EquipList.insert_or_assign(5, MakePiece(5, sword, 0, 1));     // quality 0: never
    bag.EquipList.insert_or_assign(6, MakePiece(6, sword, 3, 10));    // not below the level
    // Level 9 is the highest that passes a limit of 10; piece 6 above, at exactly 10, does not.
    const Shared<LogicSer::Item> gains[] = {MakePiece(7, sword, 1, 9), MakePiece(8, sword, 3, 2)};

    ServerData::AddItemToPackage(gains, false);

    const auto [id, payload] = ReadFrame();
    ASSERT_EQ(id, 2023);
    const auto request = Proto::Unmarshal<LogicSer::ReqTakePartEquip>(payload);
    EXPECT_EQ(std::vector<int64_t>(request->ItemUid.begin(), request->ItemUid.end()), (std::vector<int64_t>{1, 7, 8}));
    EXPECT_TRUE(request->IsAuto);
    EXPECT_EQ(bag.EquipList.size(), 8u) << "the pieces stay until the server removes them";
    // The false given to AddItemToPackage turns the goods animation off, so no flight is recorded.
    EXPECT_TRUE(presenter.flights.empty());
}

// The piece has quality 1 and level 0. Its quality is not switched on, and 0 is not below the
// default limit of 0 either.
TEST_F(StateOnConnection, WithTheDefaultSwitchesNothingIsDecomposed) {
    EnterRole();
    const Shared<LogicSer::Item> gains[] = {MakePiece(7, statetest::AnyEquipmentId(), 1, 0)};
    ServerData::AddItemToPackage(gains, false);
    // Proves that the gain was stored, so the silence on the wire is not just a gain that was
    // ignored.
    EXPECT_EQ(EventCounts::equipChanged, 1);
    // That nothing was sent can only be shown by waiting; 200 ms keeps the test short.
    EXPECT_EQ(ReadFrame(std::chrono::milliseconds(200)).first, -1);
}

// Follows one push all the way: encrypted, framed, dispatched by a step and applied to the stored
// page. Player 900 rises from GuilderMenTu to GuilderHufa while member 31 goes the other way.
TEST_F(StateOnConnection, TheSeatPushIsHeardOnceTheSectPageDataIsStored) {
    auto role = EnterRole(900);
    // The role and ServerData::menPaiData are given the same new record.
    ServerData::menPaiData = role->RoleMenPaiData = Shared<LogicSer::MenPaiData>::Make();
    auto page = Shared<LogicSer::ResSelfMenPaiData>::Make();
    page->PersonList.insert_or_assign(900, Person(900, MenPaiPersonType::GuilderMenTu, "我"));
    page->PersonList.insert_or_assign(31, Person(31, MenPaiPersonType::GuilderHufa, "护法"));
    ServerData::menPaiPageData(page);

    LogicSer::MenPaiReplaceNotify notify;
    notify.BeforeUid = 900;
    notify.NowPerson = Person(900, MenPaiPersonType::GuilderHufa, "我");
    notify.ReplacePerson = Person(31, MenPaiPersonType::GuilderMenTu, "护法");
    Push(3002, notify);
    // Send returns before the client has handled anything, so the test waits for the event before
    // it looks at the list.
    ASSERT_TRUE(Pump([] { return EventCounts::seatChanged == 1; }));

    EXPECT_EQ(page->PersonList.at(900)->TypeOfPerson, MenPaiPersonType::GuilderHufa);
    EXPECT_EQ(page->PersonList.at(31)->TypeOfPerson, MenPaiPersonType::GuilderMenTu);
    // The player's own level follows because 900 is one of the two members in the push; for an
    // uninvolved player it stays, as the cases further down show.
    EXPECT_EQ(ServerData::menPaiData->MenPaiLv, MenPaiPersonType::GuilderHufa);
}

class SeatPush : public statetest::StateTest {
  protected:
    static Shared<LogicSer::MenPaiPerson> Person(int64_t roleId, MenPaiPersonType type) {
        auto person = Shared<LogicSer::MenPaiPerson>::Make();
        person->RoleId = roleId;
        person->TypeOfPerson = type;
        return person;
    }
};

// Each case starts with member 5 as GuilderHufa and 20 as GuilderMenTu, each under its own id.
// Where BeforeUid is the new holder's own id, or is not listed, both members end up under their
// own ids. Where it is another listed key, the keys cross: 5 then holds member 20 and 20 holds
// member 5.
TEST_F(SeatPush, TheNewHolderAndTheReplacedMemberChangePlaces) {
    using T = MenPaiPersonType;
    const struct {
        const char* name;
        int64_t beforeUid;
        int64_t nowId;
        T nowType;
        int64_t replacedId;
        int64_t self;
        std::vector<std::pair<int64_t, int64_t>> listAfter;  // key and the role id stored under it
        // A player who is neither of the two, such as 99, keeps the GuilderMain set before the
        // push.
        T selfLevelAfter;
    } cases[] = {
        {"the player takes a seat", 20, 20, T::GuilderHufa, 5, 20, {{5, 5}, {20, 20}}, T::GuilderHufa},
        {"the player is pushed down", 20, 20, T::GuilderHufa, 30, 30, {{5, 5}, {20, 20}, {30, 30}}, T::GuilderMenTu},
        // The holder comes in under the seat's old key; the one it replaced goes under the holder's id.
        {"a seat held under another key", 5, 20, T::GuilderHufa, 5, 99, {{5, 20}, {20, 5}}, T::GuilderMain},
        {"a seat nobody listed",
         77,
         40,
         T::GuilderShizhe,
         41,
         99,
         {{5, 5}, {20, 20}, {40, 40}, {41, 41}},
         T::GuilderMain},
    };
    for (const auto& c : cases) {
        EnterRole(c.self);
        ServerData::menPaiData = Shared<LogicSer::MenPaiData>::Make();
        ServerData::menPaiData->MenPaiLv = T::GuilderMain;
        auto page = Shared<LogicSer::ResSelfMenPaiData>::Make();
        page->PersonList.insert_or_assign(5, Person(5, T::GuilderHufa));
        page->PersonList.insert_or_assign(20, Person(20, T::GuilderMenTu));
        // Only the case that replaces 30 needs a third member in the list.
        if (c.replacedId == 30) page->PersonList.insert_or_assign(30, Person(30, T::GuilderHufa));
        ServerData::menPaiPageData(page);
        LogicSer::MenPaiReplaceNotify notify;
        notify.BeforeUid = c.beforeUid;
        notify.NowPerson = Person(c.nowId, c.nowType);
        notify.ReplacePerson = Person(c.replacedId, T::GuilderMenTu);

        ServerData::OnMenPaiReplace(notify);

        std::vector<std::pair<int64_t, int64_t>> list;
        for (const auto& [key, person] : page->PersonList) list.emplace_back(key, person->RoleId);
        // Sorted before comparing, so the test does not depend on the order in which the map is
        // walked.
        std::sort(list.begin(), list.end());
        EXPECT_EQ(list, c.listAfter) << c.name;
        EXPECT_EQ(ServerData::menPaiData->MenPaiLv, c.selfLevelAfter) << c.name;
    }
    // The count runs on through the loop: one event per case, the unlisted seat included.
    EXPECT_EQ(EventCounts::seatChanged, 4);
}

// ReplacePerson is left unset in both calls. The first stops for want of page data, the second at
// the missing member, and neither raises the event.
TEST_F(SeatPush, APushWithoutPageDataOrWithoutItsMembersChangesNothing) {
    EnterRole(20);
    LogicSer::MenPaiReplaceNotify notify;
    notify.BeforeUid = 5;
    notify.NowPerson = Person(20, MenPaiPersonType::GuilderHufa);
    ServerData::OnMenPaiReplace(notify);  // no page data yet
    EXPECT_EQ(EventCounts::seatChanged, 0);

    auto page = Shared<LogicSer::ResSelfMenPaiData>::Make();
    page->PersonList.insert_or_assign(5, Person(5, MenPaiPersonType::GuilderHufa));
    ServerData::menPaiPageData(page);
    ServerData::OnMenPaiReplace(notify);  // the replaced member is absent
    EXPECT_EQ(page->PersonList.at(5)->RoleId, 5);
    EXPECT_EQ(EventCounts::seatChanged, 0);
    // A count of 1 also shows that the first call ended before it reached this warning.
    EXPECT_EQ(Logged(platform::log::Level::Warning, "without both members"), 1);
}

}  // namespace
