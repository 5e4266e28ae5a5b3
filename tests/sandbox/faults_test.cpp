// The fault controls a test has over the servers: a refusal at a chosen level, an answer held until released or for
// a while of game time, a dropped connection, which the client's reconnect then restores.
#include <gtest/gtest.h>

#include "sandbox/sandbox_fixture.h"

namespace {

using sandbox::ServerKind;
using sandboxtest::SandboxTest;
using Id = LogicSer::MsgId;

TEST_F(SandboxTest, ARefusalAnswersTheChosenRequestsWithTheErrorNotice) {
    ASSERT_TRUE(NewRoleInGame());
    // The last argument limits the refusal to one request, so the second Ask below gets its
    // answer. The login refusal further down leaves this count out.
    servers->Faults().Refuse(ServerKind::Game, static_cast<int32_t>(Id::GetStorageData), 1, "仓库整理中", 1);
    using Storage = LogicSer::ReqGetStorageData;
    EXPECT_FALSE((Ask<Storage, LogicSer::ResGetStorageData>(Id::GetStorageData)));
    EXPECT_EQ(LastShown(), "仓库整理中");
    EXPECT_TRUE((Ask<Storage, LogicSer::ResGetStorageData>(Id::GetStorageData))) << "the refusal was for one request";

    servers->Faults().Refuse(ServerKind::Login, static_cast<int32_t>(LoginSer::MsgId::Bulletin), 2, "公告维护");
    EXPECT_FALSE(Await<LoginSer::ResBulletin>([&](auto done) { Login().ReqBulletin(done); }));
    EXPECT_EQ(LastShown(), "公告维护");
    // The level 2 notice must arrive as an alert; LastShown alone would not tell which way it was
    // shown.
    ASSERT_FALSE(presenter.alerts.empty());
}

TEST_F(SandboxTest, AHeldAnswerWaitsForItsReleaseOrItsTimeAndKeepsTheOrder) {
    ASSERT_TRUE(NewRoleInGame());
    auto& faults = servers->Faults();
    // Without a duration the hold lasts until Release. Only the InstanceData answer is held, yet
    // the PkBattleData answer sent for after it must wait behind it, so the order stays 1, 2.
    faults.Hold(ServerKind::Game, static_cast<int32_t>(Id::InstanceData));
    std::vector<int> order;
    Game().net->SendAndListen<LogicSer::ReqInstanceData, LogicSer::ResInstanceData>(
        Id::InstanceData, [&](const auto&) { order.push_back(1); });
    Game().net->SendAndListen<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(
        Id::PkBattleData, [&](const auto&) { order.push_back(2); });
    // An expected timeout: neither answer may arrive, so the wait is kept short and always runs
    // its full length.
    EXPECT_FALSE(PumpUntil([&] { return !order.empty(); }, std::chrono::milliseconds(200)));
    faults.Release(ServerKind::Game, static_cast<int32_t>(Id::InstanceData));
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2}));

    faults.Hold(ServerKind::Game, static_cast<int32_t>(Id::PkBattleData), 30);
    bool answered = false;
    Game().net->SendAndListen<LogicSer::ReqPkBattleData, LogicSer::ResPkBattleData>(
        Id::PkBattleData, [&](const auto&) { answered = true; });
    EXPECT_FALSE(PumpUntil([&] { return answered; }, std::chrono::milliseconds(200)));
    // The hold of 30 runs on the fixture's clock, so the 200 ms pump above does not end it, and
    // advancing by 31 takes it past its end.
    clock.Advance(31);
    EXPECT_TRUE(PumpUntil([&] { return answered; }));
}

TEST_F(SandboxTest, ADroppedGameConnectionIsRestoredByTheClientsReconnect) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    LoginService::instace->CloseNet();  // as the server choice does once the game login is answered
    // The change is made to the server's record alone, so the client can only come to show 777 by
    // receiving the player again.
    WithRole(role->UUID, [](sandbox::RoleRecord& record) { record.Player->Package->Items[3000]->Count = 777; });

    // DropOn waits for the named request and cuts the connection when it comes, whereas Drop at
    // the end of the test needs no request.
    servers->Faults().DropOn(ServerKind::Game, static_cast<int32_t>(Id::GetStorageData));
    Game().net->SendDataToServer<LogicSer::ReqGetStorageData>(Id::GetStorageData);
    ASSERT_TRUE(PumpUntil([&] { return !presenter.questions.empty(); }));
    EXPECT_EQ(presenter.questions.back().text, "链接断开，是否重新链接");
    // Calling the question's first choice accepts the offer to reconnect, as a player would by
    // pressing it.
    presenter.questions.back().first();
    ASSERT_TRUE(PumpUntil([&] {
        return std::find(presenter.toasts.begin(), presenter.toasts.end(), "重连成功") != presenter.toasts.end();
    }));
    // The re-entry refreshed the client's copy from the server's.
    ASSERT_TRUE(PumpUntil([] { return ServerData::goldCnt == 777; }));
    EXPECT_EQ(ServerData::GetRoleData()->UUID, role->UUID);

    servers->Faults().Drop(ServerKind::Game);
    // The first question stays in the list, so a count of two means that the restored connection
    // was dropped and noticed in its turn.
    ASSERT_TRUE(PumpUntil([&] { return presenter.questions.size() == 2; }));
}

}  // namespace
