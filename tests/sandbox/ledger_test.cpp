// What the game server tells of a change before it answers: costs and gains as the item-change push with the
// currencies under their own uids, new totals as the attribute push, and the day's turn at midnight.
#include <gtest/gtest.h>

#include <ctime>

#include "sandbox/sandbox_fixture.h"
#include "tables/item_kind.h"

namespace {

using sandboxtest::BusCounts;
using sandboxtest::SandboxTest;
using Id = LogicSer::MsgId;

// Builds a mail with one SimpleItem per pair of item id and count. The tests put it straight into
// the server's record, and the id given here is the one they later pass to TakeMailReward.
Shared<LogicSer::Mail> Letter(const char* id, std::vector<std::pair<int32_t, int64_t>> items) {
    auto mail = Shared<LogicSer::Mail>::Make();
    mail->MailId = Text(id);
    mail->Title = Text("测试");
    for (const auto& [itemId, count] : items) {
        auto item = Shared<LogicSer::SimpleItem>::Make();
        item->ItemId = itemId;
        item->Count = count;
        mail->ItemList.push_back(item);
    }
    return mail;
}

TEST_F(SandboxTest, AttachmentsArePushedAsGainsBeforeTheAnswerAndOnlyOnce) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    WithRole(role->UUID, [](sandbox::RoleRecord& record) {
        record.Mails.push_back(Letter("gift", {{3000, 250}, {3001, 40}, {9998, 3}}));
    });
    // Gold is compared with what the role held before, while diamonds are expected to be exactly
    // 40, so the test relies on a new role having none.
    const auto gold = ServerData::goldCnt;
    // Filled inside the answer's callback, so they hold the client's totals at that very moment.
    // Reading them after PumpUntil would also pass if the gains arrived later than the answer.
    std::optional<int64_t> goldWhenAnswered, diamondsWhenAnswered;
    std::vector<std::string> taken;
    Game().TakeMailReward(
        [&](const Shared<LogicSer::ResTakeRewardMail>& res) {
            goldWhenAnswered = ServerData::goldCnt;
            diamondsWhenAnswered = ServerData::diamondCnt;
            for (const auto& id : res->MailUidList) taken.push_back(id.str());
        },
        std::vector<std::string>{"gift"});
    ASSERT_TRUE(PumpUntil([&] { return goldWhenAnswered.has_value(); }));
    EXPECT_EQ(*goldWhenAnswered, gold + 250);
    EXPECT_EQ(*diamondsWhenAnswered, 40);
    EXPECT_EQ(taken, std::vector<std::string>{"gift"});
    ASSERT_FALSE(presenter.itemWindows.empty());
    EXPECT_EQ(presenter.itemWindows.back().title, "恭喜获得");
    EXPECT_TRUE(ServerData::CheckItemEnough(9998, 3));

    // A second take finds the attachments gone.
    taken.clear();
    // The second take still gets an answer, so the proof is that no further item window opens and
    // gold stays at the first total plus 250.
    const auto windows = presenter.itemWindows.size();
    bool answered = false;
    Game().TakeMailReward([&](const Shared<LogicSer::ResTakeRewardMail>&) { answered = true; },
                          std::vector<std::string>{"gift"});
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    EXPECT_EQ(presenter.itemWindows.size(), windows);
    EXPECT_EQ(ServerData::goldCnt, gold + 250);
}

TEST_F(SandboxTest, ABoxThatNamesADropGroupGivesWhatTheGroupDrawsAndTellsTheClient) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    // The arena's box 4 holds five draws of the herb group.
    ASSERT_TRUE((Ask<LogicSer::ReqSingleTakeReward, LogicSer::ResSingleTakeReward>(
        Id::SingleTakeReward, [](auto& request) { request.CnfId = 4; })));
    int64_t drawn = 0;
    WithRole(role->UUID, [&](sandbox::RoleRecord& record) {
        for (const auto& [uid, item] : record.Player->Package->Items) {
            // A drop group must never land in the bag as an item itself; only what was drawn from
            // it may.
            EXPECT_NE(Extend::getItemKind(item->ItemId), Extend::kDropGroupKind) << item->ItemId;
            // The currencies are left out of the sum, so that they cannot make up for missing
            // draws.
            if (item->ItemId == 3000 || item->ItemId == 3001) continue;
            drawn += item->Count;
            const auto& held = ServerData::GetRoleData()->Package->Items;
            // The client's bag must hold the same uid with the same count. A failed ASSERT here
            // leaves only the lambda, and the check of the sum still runs.
            ASSERT_TRUE(held.contains(uid)) << item->ItemId;
            EXPECT_EQ(held.at(uid)->Count, item->Count);
        }
    });
    EXPECT_GE(drawn, 5);
}

TEST_F(SandboxTest, ACostTakesTheCurrencyByItsUidAndARefusedOneChangesNothing) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    std::vector<Shared<LogicSer::ItemChangeNotify>> pushes;
    // Listens before the first purchase, so that a push sent with the refusal would be counted
    // too.
    Game().ListenItemChangeNotify([&](const Shared<LogicSer::ItemChangeNotify>& push) { pushes.push_back(push); });
    using Slots = LogicSer::ReqExtendSlotNumWithType;
    // Gives the server's answer, or an empty pointer when Await sees an alert or toast instead.
    const auto buySlot = [&] {
        return Ask<Slots, LogicSer::ResExtendSlotNumWithType>(
            Id::ExtendSlotNumWithType, [](Slots& req) { req.SlotType = LogicSer::SlotType::RoleCnt; });
    };

    EXPECT_FALSE(buySlot());
    EXPECT_EQ(LastShown(), "珍宝不足");
    EXPECT_TRUE(pushes.empty());

    // Written directly into the server's record, which pushes nothing: the single push expected
    // below belongs to the purchase.
    WithRole(role->UUID, [](sandbox::RoleRecord& record) { record.Player->Package->Items[3001]->Count = 600; });
    ASSERT_TRUE(buySlot());
    ASSERT_EQ(pushes.size(), 1u);
    ASSERT_EQ(pushes[0]->List.size(), 1u);
    const auto& cost = *pushes[0]->List[0];
    // A cost is told as Del with a positive count, and the currency's uid equals its item id,
    // 3001.
    EXPECT_EQ(cost.ChangeType, LogicSer::ChangeType::Del);
    EXPECT_EQ(cost.ItemUUID, 3001);
    EXPECT_EQ(cost.Count, 500);
    EXPECT_FALSE(pushes[0]->Show);
    servers->Inspect([&](sandbox::World& world) {
        // 600 less the cost of 500 leaves 100.
        EXPECT_EQ(world.Role(role->UUID)->Player->Package->Items[3001]->Count, 100);
        EXPECT_EQ(world.Account(world.Role(role->UUID)->AccountId)->MaxRoleCnt, 3);
    });
}

TEST_F(SandboxTest, ExperienceThatRaisesTheLevelSendsTheNewTotals) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    // Kept as a number before the mail is taken, because the role was handed to ServerData and may
    // be the object that gets updated.
    const auto hpBefore = role->RoleAttribute->Hp;
    WithRole(role->UUID, [](sandbox::RoleRecord& record) { record.Mails.push_back(Letter("exp", {{9999, 1000}})); });
    bool answered = false;
    Game().TakeMailReward([&](const Shared<LogicSer::ResTakeRewardMail>&) { answered = true; },
                          std::vector<std::string>{"exp"});
    ASSERT_TRUE(PumpUntil([&] { return answered; }));
    const auto& player = *ServerData::GetRoleData();
    EXPECT_GT(player.Level, 1);
    EXPECT_GT(player.RoleAttribute->Hp, hpBefore);
    servers->Inspect([&](sandbox::World& world) {
        const auto& kept = *world.Role(role->UUID)->Player;
        EXPECT_EQ(kept.Level, player.Level);
        EXPECT_EQ(kept.CurExp, player.CurExp);
        // Comparing the marshalled bytes covers the whole attribute message, not just Hp.
        EXPECT_EQ(Proto::Marshal(*kept.RoleAttribute), Proto::Marshal(*player.RoleAttribute));
    });
}

TEST_F(SandboxTest, MidnightResetsTheDayAndTellsTheRolesInTheGame) {
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    int32_t dayBefore = 0;
    WithRole(role->UUID, [&](sandbox::RoleRecord& record) {
        // Set to a value other than zero so that the reset can be seen.
        record.Player->FastBattleTimes = 2;
        dayBefore = record.Player->NowCreateDay;
    });
    std::time_t now = static_cast<std::time_t>(clock.WallSeconds());
    std::tm local{};
    localtime_r(&now, &local);
    // mktime carries an overflowing day into the next month, so 31 January plus one becomes 1
    // February. The time set is 00:00:05 local time.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 5;
    clock.SetWall(static_cast<double>(std::mktime(&local)));
    ASSERT_TRUE(PumpUntil([] { return BusCounts::zeroTime == 1; }));
    WithRole(role->UUID, [&](sandbox::RoleRecord& record) {
        EXPECT_EQ(record.Player->FastBattleTimes, 0);
        EXPECT_EQ(record.Player->NowCreateDay, dayBefore + 1);
    });
    clock.Advance(3600);
    // This wait is meant to run out, so its result is ignored; it gives a second turn 200 ms to
    // show itself.
    PumpUntil([] { return BusCounts::zeroTime > 1; }, std::chrono::milliseconds(200));
    EXPECT_EQ(BusCounts::zeroTime, 1) << "one day turns once";
}

}  // namespace
