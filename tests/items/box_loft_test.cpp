// The chest page played against the sandbox and the desktop's advert stand-in: the day's counts, adverts watched,
// failed and refused, the bonus after five, and the chests for gold and diamonds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "boot/plugins/gmu_delegate.h"
#include "engine/controls/text.h"
#include "items/shops/box_loft_page.h"
#include "net/server_data.h"
#include "shops_fixture.h"

namespace {

using GroMoreBridge::DesktopAdvert;
using ::testing::EndsWith;

class BoxLoft : public ShopsTest {
  protected:
    BoxLoft() { DesktopAdvert::SetOutcome(DesktopAdvert::Outcome::Rewarded); }
    ~BoxLoft() override { DesktopAdvert::Join(); }

    // Opens the page at the first call and hands back the same one afterwards, so a test may call
    // it again without opening a second page.
    BoxLoftPage& Page() {
        if (page) return *page;
        page = Open(PageType::CangBaoGe).GetComponent<BoxLoftPage>();
        Settle();
        return *page;
    }
    // Builds the path by climbing from the cell and putting each parent's name in front. The climb
    // stops at the node without a parent, so the root's name is left out of the path. A child name
    // is appended after a slash.
    std::string Cell(size_t index, std::string_view child = {}) {
        std::string path;
        for (engine::Node* at = page->_boxItemList[index].Get(); at && at->Parent(); at = at->Parent())
            path = at->name + (path.empty() ? "" : "/") + path;
        return child.empty() ? path : path + "/" + std::string(child);
    }
    std::string Time(size_t index) { return game.TextOf(Cell(index, "Time")); }
    // The same counters in the client state and on the server.
    void SetAds(const std::function<void(LogicSer::AdTimesInfo&)>& change) {
        // Both sides get the same change. A test that wants them to disagree calls ChangeServerAds
        // alone. The refresh comes last, since the cells have to be redrawn from the changed
        // counters.
        change(TodayAdTimes());
        ChangeServerAds(change);
        page->RefreshBoxState();
    }
    // Id 3000 goes to the gold count and any other id to the diamond count, so pass just 3000 or
    // 3001. The package entry is dereferenced at once, which means the role must already hold that
    // item.
    void SetCurrency(int32_t id, int64_t count) {
        ChangeServerRole([&](LogicSer::GamePlayer& role) { role.Package->Items[id]->Count = count; });
        (id == 3000 ? ServerData::goldCnt : ServerData::diamondCnt) = count;
    }
    void ExpectCountersAsOnTheServer() {
        const auto server = ServerAds();
        const auto& client = TodayAdTimes();
        EXPECT_EQ(client.TodayFanPinAdTimes, server.TodayFanPinAdTimes);
        EXPECT_EQ(client.TodayJingPinAdTimes, server.TodayJingPinAdTimes);
        EXPECT_EQ(client.TodayGoldTimes, server.TodayGoldTimes);
        EXPECT_EQ(client.TodayDiamondTimes, server.TodayDiamondTimes);
        EXPECT_EQ(client.TotalWatchTimes, server.TotalWatchTimes);
    }
    // Taps a cell and answers its question with yes.
    void TapAndConfirm(size_t index, const std::string& question) {
        game.Tap(Cell(index));
        // The question needs time to open before the top window's text is read.
        game.StepSeconds(0.5);
        EXPECT_EQ(TopWindowText(), question);
        TapWindow("yesBtn");
    }

    BoxLoftPage* page = nullptr;
};

TEST_F(BoxLoft, AFreshDayOffersEveryAdvertAndTheBonusIsFiveAway) {
    Page();
    EXPECT_EQ(Time(0), "1/1");
    EXPECT_EQ(Time(1), "1/1");
    EXPECT_EQ(Time(7), "5/5");
    EXPECT_EQ(Time(8), "3/3");
    EXPECT_EQ(Time(2), "还需观看5次");
    EXPECT_FALSE(game.Find(Cell(2, "Box/Locked")).ActiveSelf());
    Shot("chests");
}

TEST_F(BoxLoft, TheLastGoldAdvertOfTheDayIsCreditedOnBothSidesAndThenTheCellWaitsForTomorrow) {
    Page();
    // Four of the five gold adverts are used up, so the one watched below is the last of the day.
    SetAds([](auto& ads) { ads.TodayGoldTimes = 4; });
    const int64_t gold = ServerData::goldCnt;
    TapAndConfirm(7, "确定观看广告获取奖励");
    Pump([&] { return TodayAdTimes().TodayGoldTimes == 5; }, "the credited advert");
    game.StepSeconds(0.5);
    TapWindow("confirmBtn");
    EXPECT_EQ(Time(7), "0/5");
    // A gold advert also counts towards the bonus: TotalWatchTimes goes from 0 to 1, and 5 - 1
    // leaves 4.
    EXPECT_EQ(Time(2), "还需观看4次");
    EXPECT_EQ(ServerData::goldCnt, gold + 5000);
    EXPECT_EQ(ServerHeld(3000), ServerData::goldCnt);
    ExpectCountersAsOnTheServer();
    EXPECT_FALSE(DesktopAdvert::LastShow().empty());

    // With the cap reached the tap brings a toast and no question, so TapAndConfirm would not fit
    // here.
    game.Tap(Cell(7));
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), ::testing::Contains("请明日再来领取"));
}

TEST_F(BoxLoft, AnAdvertThatFailsOrIsSkippedCreditsNothing) {
    Page();
    struct Case {
        DesktopAdvert::Outcome outcome;
        // Tells whether a failure window is expected, which must be confirmed before the next
        // round taps the same cell.
        bool alert;
    } cases[] = {{DesktopAdvert::Outcome::LoadFails, true}, {DesktopAdvert::Outcome::Skipped, false}};
    for (const auto& c : cases) {
        DesktopAdvert::SetOutcome(c.outcome);
        TapAndConfirm(0, "确定观看广告获取奖励");
        DesktopAdvert::Join();
        game.StepSeconds(6);  // past the loading mask
        if (c.alert) {
            EXPECT_THAT(TopWindowText(), EndsWith("\n广告加载失败，请稍后重试"));
            Shot("chests-advert-failed");
            TapWindow("confirmBtn");
        }
        EXPECT_EQ(TodayAdTimes().TodayFanPinAdTimes, 0);
        EXPECT_EQ(Time(0), "1/1");
        ExpectCountersAsOnTheServer();
        game.Clock().Advance(61);  // the next video is let through
    }
}

TEST_F(BoxLoft, TheServersNoStopsTheAdvertBeforeAnyVideoEvenUnderTheLocalCap) {
    Page();
    // Changed on the server alone: the client still counts 0 of 3, so its own cap lets the tap
    // through and the refusal has to come from the server.
    ChangeServerAds([](auto& ads) { ads.TodayDiamondTimes = 3; });
    // Compared with its own earlier length and not with zero, so anything left by a previous
    // advert does no harm.
    const auto shown = DesktopAdvert::LastShow().size();
    TapAndConfirm(8, "确定观看广告获取奖励");
    Pump([&] { return !Toasts().empty(); }, "the answer");
    EXPECT_THAT(Toasts(), ::testing::Contains("广告次数不足"));
    EXPECT_EQ(DesktopAdvert::LastShow().size(), shown);
    EXPECT_EQ(Time(8), "3/3");
}

TEST_F(BoxLoft, TheBonusTakesFiveAdvertsAndPaysTheBestChest) {
    Page();
    SetAds([](auto& ads) { ads.TotalWatchTimes = 4; });
    game.Tap(Cell(2));
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), ::testing::Contains("广告观看次数不足"));

    // Seven watched is two more than the bonus costs. Claiming takes five and keeps the rest: 7 -
    // 5 = 2 remain, and 5 - 2 = 3 are needed for the next one.
    SetAds([](auto& ads) { ads.TotalWatchTimes = 7; });
    EXPECT_EQ(Time(2), "可领取");
    // The Locked node is active while the bonus can be claimed and inactive while adverts are
    // still owed.
    EXPECT_TRUE(game.Find(Cell(2, "Box/Locked")).ActiveSelf());
    Shot("chests-bonus");
    const int64_t stones = Held(9996);
    game.Tap(Cell(2));
    game.StepSeconds(0.3);
    Pump([&] { return TodayAdTimes().TotalWatchTimes == 2; }, "the bonus");
    game.Step();
    EXPECT_EQ(Time(2), "还需观看3次");
    EXPECT_FALSE(game.Find(Cell(2, "Box/Locked")).ActiveSelf());
    EXPECT_EQ(Held(9996), stones + 5);
    EXPECT_EQ(ServerHeld(9996), Held(9996));
    ExpectCountersAsOnTheServer();
}

TEST_F(BoxLoft, EachChestCostsWhatItsQuestionSaysAndGivesWhatTheServerPushes) {
    Page();
    struct Case {
        size_t cell;
        const char* question;
        int32_t currency;
        int64_t price;
        int32_t gain;
        int64_t count;
    } cases[] = {
        {3, "花费2000铜钱购买凡品宝箱？", 3000, 2000, 9998, 10},
        {4, "花费250珍宝购买精品宝箱？", 3001, 250, 9997, 5},
        {5, "花费750珍宝购买极品宝箱？", 3001, 750, 9996, 5},
        {6, "花费2480珍宝购买皇室珍品？", 3001, 2480, 9996, 10},
        {9, "花费500珍宝购买5万铜钱？", 3001, 500, 3000, 50000},
    };
    for (const auto& c : cases) {
        // Both balances are set again for each chest, so one purchase cannot make the next
        // unaffordable; the dearest costs 2480 of the 5000.
        SetCurrency(3000, 10'000);
        SetCurrency(3001, 5'000);
        const int64_t gained = Held(c.gain), paid = Held(c.currency);
        TapAndConfirm(c.cell, c.question);
        // Either balance may move first, so a change in one ends the wait, and the half second
        // after it lets the other arrive.
        Pump([&] { return Held(c.currency) != paid || Held(c.gain) != gained; }, c.question);
        game.StepSeconds(0.5);
        TapWindow("confirmBtn");  // the reward window shows what the chest held
        EXPECT_EQ(Held(c.gain) - gained, c.count) << c.question;
        EXPECT_EQ(paid - Held(c.currency), c.price) << c.question;
        for (const int32_t id : {3000, 3001, c.gain}) EXPECT_EQ(ServerHeld(id), Held(id)) << c.question << " " << id;
    }

    SetCurrency(3001, 2479);  // one short of the royal chest: refused, and nothing changes
    TapAndConfirm(6, "花费2480珍宝购买皇室珍品？");
    Pump([&] { return !Toasts().empty(); }, "the refusal");
    // Both sides are read after the refusal, so a price taken early and not given back would show.
    EXPECT_EQ(ServerHeld(3001), 2479);
    EXPECT_EQ(Held(3001), 2479);
}

}  // namespace
