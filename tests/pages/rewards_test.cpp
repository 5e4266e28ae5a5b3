// The seven login days and the monthly sign-in played against the sandbox: locked, claimable and claimed days,
// claims credited through the server, a day claimed twice refused, one sign-in a day until midnight.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "net/server_data.h"
#include "pages/rewards/sign_in_page.h"
#include "social_fixture.h"
#include "toolkit/infinity_scroll_view.h"

namespace {

TEST(SevenDays, ClaimedDaysOutsideTheWeekCountForNone) {
    const std::vector<int32_t> taken{0, 2, 8, -3, 7, 2};
    const auto claimed = SignInPage::ClaimedDays(taken);
    EXPECT_EQ(claimed, (std::array<bool, 7>{false, true, false, false, false, false, true}));
}

class Rewards : public SocialTest {
  protected:
    // The same login days and claims in the client state and on the server.
    void SetDays(int32_t logged, const std::vector<int32_t>& taken) {
        auto set = [&](LogicSer::GamePlayer& role) {
            role.NowCreateDay = logged;
            role.TakedSevenDayReward.clear();
            for (int32_t day : taken) role.TakedSevenDayReward.push_back(day);
        };
        set(*ServerData::GetRoleData());
        ChangeServerRole(set);
    }
    SignInPage& Page() {
        if (!page) {
            page = UIManager::OpenDialog(PageType::SignInPage)->GetComponent<SignInPage>();
            Settle();
        }
        return *page;
    }
    engine::Node& Day(int32_t day) { return *page->GetNode().Find("Days")->Child(static_cast<size_t>(day - 1)); }
    // The one mark a day shows.
    std::string Mark(int32_t day) {
        std::string shown;
        for (const char* mark : {"Locked", "Actived", "Tip"})
            if (ActiveAt(Day(day), std::string("Box/") + mark)) shown += mark;
        return shown;
    }

    SignInPage* page = nullptr;
};

TEST_F(Rewards, ARoleOnItsThirdDaySeesThreeDaysOpenAndTheRestLockedWhateverWasClaimed) {
    SetDays(3, {2, 9});
    Page();
    EXPECT_EQ(TextAt(page->GetNode(), "DayCount"), "已登录天数：3 天");
    const char* expected[] = {"Actived", "Tip", "Actived", "Locked", "Locked", "Locked", "Locked"};
    for (int32_t day = 1; day <= 7; ++day) EXPECT_EQ(Mark(day), expected[day - 1]) << day;
    EXPECT_EQ(TextAt(Day(1), "Day"), "第一天");
    EXPECT_EQ(TextAt(Day(7), "Day"), "第七天");
    EXPECT_FALSE(TextAt(Day(2), "Name").empty());
    Shot("sign-in");

    // A locked day is no button: a tap on it asks nothing.
    TapOn(Day(5));
    Settled();
    EXPECT_TRUE(ServerRole()->TakedSevenDayReward.size() == 2);
    EXPECT_EQ(Mark(5), "Locked");
}

TEST_F(Rewards, ClaimingADayCreditsItOnBothSidesAndASecondClaimIsRefusedWithoutChange) {
    SetDays(3, {});
    Page();
    TapOn(Day(3));
    Pump([] { return ServerData::GetRoleData()->TakedSevenDayReward.size() == 1; }, "the claim");
    game.StepSeconds(0.5);
    TapWindow("confirmBtn");
    EXPECT_EQ(Mark(3), "Tip");
    EXPECT_EQ(ServerRole()->TakedSevenDayReward.size(), 1u);

    TapOn(Day(3));
    Settled();
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("奖励已领取")));
    EXPECT_EQ(ServerData::GetRoleData()->TakedSevenDayReward.size(), 1u);
    EXPECT_EQ(Mark(3), "Tip");
}

TEST_F(Rewards, TheMonthlyGridSignsInOnceADayFromAnyCellAndAgainAfterMidnight) {
    Page();
    engine::Node& grid = *page->GetNode().Find("EveryDay");
    grid.SetActive(true);
    game.StepSeconds(0.3);
    auto& list = *grid.Find("View/Viewport/Content")->GetComponent<InfinityScrollView>();
    EXPECT_EQ(list.totalNumberItem, 8);
    // The last row holds days 29 to 31 and hides its fourth cell: scroll to the bottom and look.
    game.Find(PathOf(grid, "View")).GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0);
    game.StepSeconds(0.3);
    engine::Node* lastRow = nullptr;
    for (const auto& row : list.PoolRows())
        if (row && row->ActiveSelf() && TextAt(*row, "cell/Day") == "第29天") lastRow = row.Get();
    ASSERT_NE(lastRow, nullptr);
    EXPECT_EQ(TextAt(*lastRow->Child(2), "Day"), "第31天");
    EXPECT_FALSE(lastRow->Child(3)->ActiveSelf());
    Shot("sign-in-month");

    const int32_t signed0 = ServerData::GetRoleData()->SignDay;
    const int64_t gold = Held(3000);
    TapOn(*lastRow->Child(1));  // any cell signs in for today
    Pump([&] { return ServerData::GetRoleData()->SignDay == signed0 + 1; }, "the sign-in");
    game.StepSeconds(0.5);
    TapWindow("confirmBtn");
    EXPECT_EQ(ServerRole()->SignDay, signed0 + 1);
    EXPECT_EQ(ServerHeld(3000), Held(3000));
    EXPECT_GT(Held(3000), gold);

    TapOn(*lastRow->Child(0));
    Settled();
    EXPECT_THAT(Toasts(), ::testing::Contains(::testing::HasSubstr("今日已签到")));
    EXPECT_EQ(ServerData::GetRoleData()->SignDay, signed0 + 1);

    game.Clock().Advance(86400);
    game.StepSeconds(0.5);
    TapOn(*lastRow->Child(0));
    Pump([&] { return ServerData::GetRoleData()->SignDay == signed0 + 2; }, "the next day's sign-in");
}

}  // namespace
