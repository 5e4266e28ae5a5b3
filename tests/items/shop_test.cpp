// The market played against the sandbox: buying a slot, the countdown, paid and free refreshes, the refusals, and
// offers or refreshes the client cannot draw from.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "game/game_handlers.h"
#include "items/shops/shop_page.h"
#include "net/server_data.h"
#include "shops_fixture.h"
#include "toolkit/number_format.h"
#include "world/world.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kPage = "ShopPage";

class Shop : public ShopsTest {
  protected:
    // The first call opens the page and waits for its data; later calls return the same page. The
    // timer is read before Settle lets time pass, so firstTimer keeps the text shown as soon as
    // the data was in.
    ShopPage& Page() {
        if (page) return *page;
        page = Open(PageType::ShopPage).GetComponent<ShopPage>();
        Pump([&] { return page->shopData.has_value(); }, "the shop data");
        firstTimer = Timer();
        Settle();
        return *page;
    }
    std::string Path(std::string_view child) { return PagePath() + "/" + std::string(child); }
    // Climbs from the page towards the root, putting each name in front, and stops before the node
    // without a parent, so the root's own name is left out: root, A, B gives A/B. Page() must have
    // run first.
    std::string PagePath() {
        std::string path;
        for (engine::Node* at = &page->GetNode(); at && at->Parent(); at = at->Parent())
            path = at->name + (path.empty() ? "" : "/") + path;
        return path;
    }
    // Children that are switched off are passed over, so the size is the number of offers on show.
    std::vector<engine::Node*> Rows() {
        std::vector<engine::Node*> rows;
        for (engine::Node* row : page->content->Children())
            if (row->ActiveSelf()) rows.push_back(row);
        return rows;
    }
    // The rows are listed afresh on each call, so the index counts those on show now, and at()
    // throws for one past the end.
    std::string RowPath(size_t index) { return Path("equipList/Viewport/Content/" + Rows().at(index)->name); }
    // Copies slot to Shop row id inside Inspect, so a result taken before an action can be
    // compared with one taken after it. The map is ordered by slot, and the tests take its begin()
    // as the offer in the first row on show.
    std::map<int32_t, int32_t> ServerSlots(LogicSer::ShopType type = LogicSer::ShopType::Gold) {
        std::map<int32_t, int32_t> slots;
        servers->Inspect([&](sandbox::World& world) {
            for (const auto& [slot, row] : world.Role(roleUid)->Shops.at(static_cast<int32_t>(type))->Slots)
                slots[slot] = row;
        });
        return slots;
    }
    // Sets the server's pile and the client's counter together, so that a test starts with the two
    // equal. The pile is reached by key 3001 and must already be in the package.
    void SetServerDiamonds(int64_t count) {
        ChangeServerRole([&](LogicSer::GamePlayer& role) { role.Package->Items[3001]->Count = count; });
        ServerData::diamondCnt = count;
    }
    void SetServerGold(int64_t count) {
        ChangeServerRole([&](LogicSer::GamePlayer& role) { role.Package->Items[3000]->Count = count; });
        ServerData::goldCnt = count;
    }
    std::string Timer() { return game.TextOf(Path("timeShow/timeText")); }

    // Null until Page() has run, so a test calls that before the path, row and timer helpers.
    ShopPage* page = nullptr;
    std::string firstTimer;
};

// With time left the cost is the base times one more than the paid refreshes: 20 * (1 + 1) = 40
// after one, 20 * (2 + 1) = 60 after two. At zero or below it is 0 whatever was paid. The seconds
// left are start plus period minus now, not held at zero: 1000 + 7200 - 9000 = -800.
TEST(ShopRules, ARefreshIsFreeOnlyOnceTheTimerHasRunOutAndOtherwiseClimbsWithThePaidOnes) {
    struct Case {
        int64_t left;
        int32_t paid;
        int64_t cost;
    } cases[] = {{0, 0, 0}, {-5, 4, 0}, {1, 0, 20}, {7200, 1, 40}, {30, 2, 60}};
    for (const auto& c : cases) EXPECT_EQ(ShopRefreshCost(c.left, c.paid, 20), c.cost) << c.left << " " << c.paid;
    EXPECT_EQ(ShopSecondsLeft(1000, 7200, 1001), 7199);
    EXPECT_EQ(ShopSecondsLeft(1000, 7200, 9000), -800);
}

TEST_F(Shop, BuyingASlotPaysTheServerAndLeavesTheOthers) {
    SetServerGold(1'000'000);
    Page();
    // Taken before the purchase, as the yardstick for what the server must still hold afterwards.
    const auto slots = ServerSlots();
    ASSERT_EQ(Rows().size(), slots.size());
    ASSERT_FALSE(slots.empty());
    const auto* offer = extendOfConfig::GetConfigById<PlanTable::Shop>(slots.begin()->second);
    EXPECT_EQ(game.TextOf(RowPath(0) + "/name"), offer->ItemShowName);
    // The amount is what follows the '#': a text such as 3000#500 gives 500. Without a '#', find
    // returns npos, npos + 1 wraps to 0 and the whole text is parsed.
    const int64_t price = std::stoll(offer->ShopNeed.substr(offer->ShopNeed.find('#') + 1));
    Shot("shop");

    game.Tap(RowPath(0));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "购买该道具\n需要花费<color=red>金钱</color> <color=red> * " +
                                   UtilsExtend::NumShowChinese(price) + "</color>");
    Shot("shop-confirm");
    TapWindow("yesBtn");
    Pump([&] { return Rows().size() == slots.size() - 1; }, "the sold slot to go");
    EXPECT_EQ(ServerSlots().size(), slots.size() - 1);
    EXPECT_FALSE(ServerSlots().contains(slots.begin()->first));
    EXPECT_EQ(ServerData::goldCnt, 1'000'000 - price);
    // The client's counter must agree with the server's own package, not just with the price
    // worked out here.
    EXPECT_EQ(ServerHeld(3000), ServerData::goldCnt);
}

TEST_F(Shop, BuyingTheLastSlotEmptiesTheListWhileTheRefreshGoesOn) {
    SetServerGold(1'000'000);
    SetServerDiamonds(100);
    Page();
    // The pair is copied out, because the map ServerSlots returns is gone at the end of this
    // statement.
    const auto [slot, row] = *ServerSlots().begin();
    // The two names are captured as copies of their own, since structured bindings could not be
    // captured directly before C++20.
    servers->Inspect([&, slot = slot, row = row](sandbox::World& world) {
        auto& kept = world.Role(roleUid)->Shops.at(1)->Slots;
        kept.clear();
        kept[slot] = row;
    });
    // The client's copy is cut down to the same slot, and Show draws the list again from it;
    // otherwise the page and the server would disagree on what is for sale.
    page->shopData->at(1)->ShopInfo.clear();
    page->shopData->at(1)->ShopInfo[slot] = row;
    page->Show(LogicSer::ShopType::Gold);
    ASSERT_EQ(Rows().size(), 1u);
    game.Tap(RowPath(0));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Pump([&] { return Rows().empty(); }, "the empty list");
    EXPECT_TRUE(ServerSlots().empty());
    TapWindow("confirmBtn");                   // the reward window of the purchase
    EXPECT_THAT(Timer(), StartsWith("7,19"));  // still counting down
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Pump([&] { return !Rows().empty(); }, "the refreshed offers");
    EXPECT_EQ(Rows().size(), ServerSlots().size());
}

TEST_F(Shop, APurchaseTheServerRefusesChangesNothing) {
    // The confirm window still opens with an empty purse; the refusal arrives as a toast after the
    // yes button.
    SetServerGold(0);
    Page();
    const auto slots = ServerSlots();
    game.Tap(RowPath(0));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Pump([&] { return !Toasts().empty(); }, "the refusal");
    EXPECT_THAT(Toasts().back(), HasSubstr("不足"));
    EXPECT_EQ(Rows().size(), slots.size());
    EXPECT_EQ(ServerSlots(), slots);
    EXPECT_EQ(ServerData::goldCnt, 0);
}

TEST_F(Shop, TheCountdownRunsInThousandsAndAPaidRefreshCostsMoreEachTime) {
    SetServerDiamonds(100);
    Page();
    EXPECT_EQ(firstTimer, "7,200");  // written plain, and grouped from the countdown's first step
    EXPECT_EQ(Timer(), "7,198");     // after the slide's 2.1 s

    const auto before = ServerSlots();
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "本次刷新需求珍宝*20");
    TapWindow("yesBtn");
    // 100 less the first price of 20.
    Pump([&] { return ServerData::diamondCnt == 80; }, "the price of the refresh");
    game.StepSeconds(0.5);
    EXPECT_EQ(ServerHeld(3001), 80);
    EXPECT_EQ(page->shopData->at(1)->DiamondTime, 1);
    // The rows are compared in slot order, so the page must hold the server's new offers and in
    // the same places.
    std::vector<int32_t> shown, held;
    for (const auto& [slot, row] : page->shopData->at(1)->ShopInfo) shown.push_back(row);
    for (const auto& [slot, row] : ServerSlots()) held.push_back(row);
    EXPECT_EQ(shown, held);

    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "本次刷新需求珍宝*40");
    // Declining costs nothing and does not count as a refresh, so the next window still asks for
    // 40.
    TapWindow("noBtn");
    EXPECT_EQ(ServerHeld(3001), 80);

    // Two paid: the next costs 60, and 59 is not enough.
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    // 80 less the second price of 40.
    Pump([&] { return ServerData::diamondCnt == 40; }, "the second refresh");
    SetServerDiamonds(59);
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.2);
    // The button itself answers with the toast when the purse is short; there is no window to
    // confirm here.
    EXPECT_THAT(Toasts(), ::testing::Contains("珍宝不足"));
    EXPECT_EQ(ServerHeld(3001), 59);
}

TEST_F(Shop, OnceTheTimerHasRunOutTheRefreshIsFreeAndThePriceStartsAgain) {
    SetServerDiamonds(100);
    Page();
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Pump([&] { return page->shopData->at(1)->DiamondTime == 1; }, "a paid refresh");

    // The sandbox is served with this same clock, so one jump over the whole 7200 seconds runs the
    // timer out for the page and the server alike.
    game.Clock().Advance(7200);
    game.Step(2);
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "本次刷新免费");
    TapWindow("yesBtn");
    // The free refresh sets the paid count back to 0, which brings the next price down to 20
    // again.
    Pump([&] { return page->shopData->at(1)->DiamondTime == 0; }, "the free refresh");
    game.Step();
    // Still 100 - 20: the first refresh was paid for and the second took nothing.
    EXPECT_EQ(ServerHeld(3001), 80);
    EXPECT_EQ(ServerRole()->Package->Items.at(3001)->Count, ServerData::diamondCnt);
    EXPECT_THAT(Timer(), StartsWith("7,"));
    Shot("shop-refreshed");
}

TEST_F(Shop, AFreeRefreshAskedBeforeItsTimeIsRefusedAndChangesNothing) {
    Page();
    // The server's own timer is left running, so the page offers a free refresh that the server
    // turns down.
    page->shopData->at(1)->FreeTimeLeft = 0;  // a copy that believes the timer has run out
    const auto slots = ServerSlots();
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "本次刷新免费");
    TapWindow("yesBtn");
    Pump([&] { return !Toasts().empty(); }, "the refusal");
    EXPECT_THAT(Toasts(), ::testing::Contains(HasSubstr("免费刷新时间未到")));  // red, as a server error
    EXPECT_EQ(ServerSlots(), slots);
    EXPECT_EQ(page->shopData->at(1)->ShopInfo.size(), slots.size());
    EXPECT_EQ(ServerHeld(3001), ServerData::diamondCnt);
}

// The server's refresh answer replaced for one test, and put back afterwards.
class ScriptedRefresh {
  public:
    // The former handler is copied before On puts the scripted one in its place. The answer is
    // captured by value, because the handler goes on replying with it after the constructor has
    // returned.
    ScriptedRefresh(sandbox::Sandbox& servers, LogicSer::ResFlashShopItem answer) : servers(servers) {
        servers.Inspect([&](sandbox::World&) {
            saved = *sandbox::GameHandlers().Find(static_cast<int32_t>(LogicSer::MsgId::FlashShopItem));
            sandbox::GameHandlers().On<LogicSer::ReqFlashShopItem>(
                LogicSer::MsgId::FlashShopItem,
                [answer](sandbox::Exchange& exchange, const LogicSer::ReqFlashShopItem&) { exchange.Reply(answer); });
        });
    }
    // The saved handler takes raw bytes while On hands over a parsed request, so the request is
    // marshalled back before it is passed on. The handler is captured by value, as this object is
    // gone by the time it is called.
    ~ScriptedRefresh() {
        servers.Inspect([&](sandbox::World&) {
            sandbox::GameHandlers().On<LogicSer::ReqFlashShopItem>(
                LogicSer::MsgId::FlashShopItem,
                [saved = saved](sandbox::Exchange& exchange, const LogicSer::ReqFlashShopItem& request) {
                    const auto bytes = Proto::Marshal(request);
                    saved(exchange, bytes);
                });
        });
    }

  private:
    // Held by reference, so the sandbox must outlive this object; locals of a test body do go
    // before the fixture's servers.
    sandbox::Sandbox& servers;
    sandbox::HandlerTable::Handler saved;
};

TEST_F(Shop, AnOfferWithoutARowIsLeftOutAndARefreshWithoutNewOffersKeepsTheOldOnes) {
    // Enough for each price asked below: 20 at first, then 60 and 80 once the scripted answers
    // have set the paid count to 2 and 3.
    SetServerDiamonds(100);
    Page();
    const size_t offers = Rows().size();
    page->shopData->at(1)->ShopInfo[99] = 999999;  // a row this build does not know
    page->Show(LogicSer::ShopType::Gold);
    EXPECT_EQ(Rows().size(), offers);
    // A copy that includes the unknown slot 99, since leaving an offer out of the list does not
    // remove it from the data.
    const auto shown = page->shopData->at(1)->ShopInfo;

    auto other = Shared<LogicSer::ShopData>::Make();
    other->ShopInfo[1] = 14;
    struct Case {
        // The first case succeeds but brings no data; the second brings offers but did not
        // succeed. Neither may replace the list.
        bool succeed;
        Shared<LogicSer::ShopData> data;
    } cases[] = {{true, {}}, {false, other}};
    // Rises with each answer, so that every one carries a count the page does not hold yet and the
    // wait below can tell that it has arrived.
    int32_t paid = 2;
    for (const auto& c : cases) {
        LogicSer::ResFlashShopItem answer;
        answer.Succeed = c.succeed;
        answer.Data = c.data;
        answer.LeftTime = 100;
        answer.DiamondTime = paid;
        // Lives for one pass of the loop, so the former handler is back before the next answer is
        // scripted.
        ScriptedRefresh scripted(*servers, answer);
        game.Tap(Path("flashBtn"));
        game.StepSeconds(0.5);
        TapWindow("yesBtn");
        Pump([&] { return page->shopData->at(1)->DiamondTime == paid; }, "the refresh answer");
        game.Step();
        EXPECT_EQ(page->shopData->at(1)->ShopInfo, shown) << c.succeed;
        EXPECT_EQ(Rows().size(), offers);
        // The time left is taken from the answer even though its offers are not.
        EXPECT_EQ(Timer(), "100");
        ++paid;
    }

    // A timer that has run out shows 0 and offers the free refresh.
    LogicSer::ResFlashShopItem spent;
    // LeftTime is left at its default, which the page shows as 0.
    spent.DiamondTime = paid;
    ScriptedRefresh scripted(*servers, spent);
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    TapWindow("yesBtn");
    Pump([&] { return page->shopData->at(1)->DiamondTime == paid; }, "the spent timer");
    game.Step();
    EXPECT_EQ(Timer(), "0");
    game.Tap(Path("flashBtn"));
    game.StepSeconds(0.5);
    EXPECT_EQ(TopWindowText(), "本次刷新免费");
    Shot("shop-free-refresh");
}

}  // namespace
