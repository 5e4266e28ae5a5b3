// The sect's furnace and treasure pavilion played against the sandbox: brewing, collecting and upgrading on the
// injected clock, the store's count held up to what the counters pay for, and the library's member prices, each
// with the client's state equal to the server's afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/scroll_view.h"
#include "engine/controls/text.h"
#include "items/sect/drug_page.h"
#include "net/server_data.h"
#include "sect_fixture.h"
#include "tables/tables.h"
#include "toolkit/endless_looks.h"
#include "toolkit/time_helpers.h"
#include "world/item_reference.h"

namespace {

using ::testing::StartsWith;

constexpr int32_t kPill = 5000;
constexpr int32_t kStrengthStone = 9998;

class Furnace : public SectTest {
  protected:
    void Stock(sandbox::World& world, sandbox::RoleRecord& role, int32_t level) {
        role.Player->DanLuLevel = level;
        for (const int32_t id : {4001, 2001, 4008}) AddGoods(world, role, id, 10);
    }
    std::string Open() {
        page = OpenPage(PageType::DrugPage);
        return page;
    }
    std::string Bar() { return game.TextOf(page + "/drugPow/timeBar"); }
    ::testing::AssertionResult BarShown() { return game.OnScreen(page + "/drugPow/timeBar"); }
    bool Rolling() { return game.Find(page + "/drugPow/startBtn").GetComponent<::Rolling>()->Enabled(); }
    static int64_t Now() { return UtilsExtend::CurTimeOfSeconds(); }

    std::string page;
};

TEST_F(Furnace, ABrewTakesItsInputsCountsDownAndYieldsItsPillOnceItHasEnded) {
    EnterInSect(1, LogicSer::MenPaiPersonType::GuilderMenTu, [&](auto& world, auto& role) { Stock(world, role, 2); });
    Open();
    // The grid holds every material cell of the bag, seven a row.
    const auto* view = game.Find(page + "/drugList/list/Viewport/Content").GetComponent<InfinityScrollView>();
    EXPECT_EQ(view->totalNumberItem, 15);  // a hundred cells
    Press(page + "/danBtn");
    const auto* recipes =
        game.Find(page + "/liandanList/page/list/Viewport/Content").GetComponent<InfinityScrollView>();
    EXPECT_EQ(recipes->totalNumberItem, 4);  // the recipes of levels 1 and 2
    Shot("furnace-recipes");

    Press(page + "/liandanList/page/list/Viewport/Content/item_0/btn");
    Until([] { return !ServerData::GetRoleData()->LianDanReward.str().empty(); }, "the brew");
    const auto server = ServerRole();
    EXPECT_EQ(server->LianDanReward.str(), "5000#1");
    EXPECT_EQ(ServerData::GetRoleData()->LianDanReward.str(), "5000#1");
    EXPECT_EQ(ServerData::GetRoleData()->LianDanEndRewardTimeSec, server->LianDanEndRewardTimeSec);
    for (const int32_t id : {4001, 2001, 4008}) {
        EXPECT_EQ(ServerHeld(id), 0) << id;
        EXPECT_EQ(ClientHeld(id), 0) << id;
    }
    EXPECT_FALSE(game.Find(page + "/liandanList").ActiveSelf());
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(Rolling());
    Shot("furnace-brewing");

    Press(page + "/drugPow/startBtn");
    WaitForToast("炼丹未结束");
    game.StepSeconds(61);
    EXPECT_FALSE(game.Find(page + "/drugPow/timeBar").ActiveInHierarchy());
    EXPECT_FALSE(Rolling());
    Press(page + "/drugPow/startBtn");
    Until([] { return ClientHeld(kPill) > 0; }, "the pill");
    EXPECT_EQ(ServerHeld(kPill), ClientHeld(kPill));
    EXPECT_TRUE(ServerData::GetRoleData()->LianDanReward.str().empty());
    EXPECT_TRUE(ServerRole()->LianDanReward.str().empty());
    Press(ConfirmButton("confirmBtn"));  // the reward window
    game.StepSeconds(0.5);
    Press(page + "/drugPow/startBtn");
    WaitForToast("没有进行中的炼丹");
}

TEST_F(Furnace, AnUpgradeCostsItsLevelsPriceAndRaisesTheFurnaceWhenItsTimeHasRun) {
    EnterInSect(1, LogicSer::MenPaiPersonType::GuilderMenTu,
                [&](auto& world, auto& role) { AddGoods(world, role, kGold, 10000); });
    Open();
    const int64_t gold = ServerHeld(kGold);
    Press(page + "/drugPow/upgrade");
    EXPECT_THAT(TopWindowText(), StartsWith("升级需求\n升级耗时："));
    Shot("furnace-upgrade");
    Press(ConfirmButton("confirmBtn"));
    Until([&] { return ServerHeld(kGold) == gold - 1000 && ClientHeld(kGold) == gold - 1000; }, "the upgrade's cost");
    game.StepSeconds(0.2);
    EXPECT_THAT(Bar(), StartsWith("丹炉升级  "));
    Press(page + "/drugPow/upgrade");
    WaitForToast("丹炉升级中");
    EXPECT_EQ(ServerData::GetRoleData()->DanLuLevel, 0);
    EXPECT_EQ(ServerData::GetRoleData()->LianDanUpgradeTimeSec, ServerRole()->LianDanUpgradeTimeSec);
    game.StepSeconds(10.5);
    EXPECT_EQ(ServerData::GetRoleData()->DanLuLevel, 1);
    EXPECT_FALSE(game.Find(page + "/drugPow/timeBar").ActiveInHierarchy());
    // The page keeps the level to itself: it shows in the recipes it lists, not as a text.
    EXPECT_THAT(ShownTexts(page), ::testing::Not(::testing::Contains(::testing::ContainsRegex("[0-9] *级"))));
    // The server raised it on its own clock: the next level's upgrade is accepted from level 1.
    Press(page + "/drugPow/upgrade");
    Press(ConfirmButton("confirmBtn"));
    Until([&] { return ServerHeld(kGold) == gold - 3000; }, "the second upgrade");
    EXPECT_EQ(ServerRole()->DanLuLevel, 1);
}

TEST_F(Furnace, AnUpgradeUnderWayGoesOnAfterReenteringAndTheServersRemainderOfABrewIsCountedDown) {
    const int64_t now = UtilsExtend::CurTimeOfSeconds();
    EnterInSect(1, LogicSer::MenPaiPersonType::GuilderMenTu, [&](auto&, sandbox::RoleRecord& role) {
        role.Player->DanLuLevel = 1;
        role.Player->LianDanUpgradeTimeSec = now + 95;
        role.FurnaceRaising = true;
        role.Player->LianDanReward = Text("5000#1");
        role.Player->LianDanEndRewardTimeSec = now + 4;
    });
    // The device's clock runs ahead of the server's: the client thinks the brew has ended.
    ServerData::GetRoleData()->LianDanEndRewardTimeSec = now - 1;
    Open();
    EXPECT_THAT(Bar(), StartsWith("丹炉升级  "));
    Press(page + "/drugPow/startBtn");
    Until([&] { return Bar().rfind("丹炉升级", 0) != 0; }, "the server's remainder");
    const int64_t left = ServerRole()->LianDanEndRewardTimeSec - Now();
    EXPECT_THAT(Bar(), ::testing::AnyOf(UtilsExtend::GetDay(left), UtilsExtend::GetDay(left + 1)));
    EXPECT_EQ(ServerData::GetRoleData()->LianDanReward.str(), "5000#1");
    UIManager::CloseSecondaryPage();
    game.StepSeconds(96);
    EXPECT_EQ(ServerData::GetRoleData()->DanLuLevel, 2);

    ServerData::GetRoleData()->DanLuLevel = 20;
    Open();
    Press(page + "/drugPow/upgrade");
    WaitForToast("丹炉等级上限");
}

class Pavilion : public SectTest {
  protected:
    std::string Open() {
        page = OpenPage(PageType::ZhenBaoGe);
        return page;
    }
    std::string Store(const std::string& child) { return page + "/zhenbaoge/" + child; }
    std::string Library(const std::string& child) { return page + "/cangjingge/" + child; }
    void SetGold(sandbox::World& world, sandbox::RoleRecord& role, int64_t count) {
        role.Player->Package->Items.at(kGold)->Count = 0;
        AddGoods(world, role, kGold, count);
    }

    std::string page;
};

TEST_F(Pavilion, TheStoresCountReachesWhatTheCountersPayForAndStaysAsItWasAfterAPurchase) {
    EnterInSect(1, LogicSer::MenPaiPersonType::GuilderMenTu, [&](auto& world, auto& role) {
        SetGold(world, role, 1000);
        AddGoods(world, role, kDiamond, 40);
    });
    // Gold earned after entering reaches the counters, not the bag's entry of the login.
    const std::string welfare = OpenPage(PageType::GetWelfare, true);
    Press(welfare + "/OK");
    Until([] { return ServerData::goldCnt == 51000; }, "the welfare");
    Press(ConfirmButton("confirmBtn"));
    UIManager::CloseSecondaryPage();
    game.StepSeconds(2.1);

    Open();
    Shot("store");
    // Row 36 sells the strengthening stone for 1000 gold: 51 of them. It is the fourth row, below the fold.
    game.Find(Store("materialList1")).GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(0.4f);
    game.StepSeconds(0.2);
    Press(Store("materialList1/Viewport/Content/item_3/btn"));
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "0");
    game.Hold(Store("buyPage/page/add"), 2);
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "51");
    Shot("store-buy");
    const int64_t stones = ServerHeld(kStrengthStone);
    Press(Store("buyPage/page/btn"));
    WaitForToast("购买成功");
    EXPECT_EQ(ServerHeld(kStrengthStone), stones + 51);
    EXPECT_EQ(ClientHeld(kStrengthStone), stones + 51);
    EXPECT_EQ(ServerHeld(kGold), 0);
    EXPECT_EQ(ServerData::goldCnt, 0);
    // The window stays open with its count, and its most, as they were before the purchase: taking one and holding
    // add climbs back to 51, though nothing is left to pay with, and buying again is the server's to refuse.
    Press(ConfirmButton("confirmBtn"));  // the reward window
    game.StepSeconds(0.5);
    EXPECT_TRUE(game.OnScreen(Store("buyPage/page/cnt")));
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "51");
    game.Hold(Store("buyPage/page/desc"), 0.05);
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "50");
    game.Hold(Store("buyPage/page/add"), 1);
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "51");
    Press(Store("buyPage/page/btn"));
    WaitForRefusal(extendOfConfig::GetConfigById<PlanTable::Stuff>(kGold)->Name + "不足");
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "51");
    EXPECT_EQ(ServerHeld(kStrengthStone), stones + 51);

    // Row 3 asks 15 diamonds a stone: 40 pay for 2, and taking never goes below 0.
    game.TapAt({40, 400});  // the backdrop beside the window closes it
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.Find(Store("buyPage")).ActiveSelf());
    game.Find(Store("materialList1")).GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(1);
    game.StepSeconds(0.2);
    Press(Store("materialList1/Viewport/Content/item_2/btn"));
    game.Hold(Store("buyPage/page/add"), 1);
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "2");
    game.Hold(Store("buyPage/page/desc"), 1);
    EXPECT_EQ(game.TextOf(Store("buyPage/page/cnt")), "0");
}

TEST_F(Pavilion, TheLibrarySellsABookAtTheMemberPriceToItsOwnSectAndDropsItOnceItsSkillIsKnown) {
    EnterInSect(2, LogicSer::MenPaiPersonType::GuilderMenTu,
                [&](auto& world, auto& role) { AddGoods(world, role, kDiamond, 2100); });
    Open();
    Press(page + "/btnList/cangjing");
    const std::string row = Library("materialList/Viewport/Content/item_0/");
    // Book row 1 belongs to the first sect, row 2 to the player's.
    EXPECT_EQ(game.TextOf(row + "b0/need/Text"), "2000");
    EXPECT_EQ(game.TextOf(row + "b1/need/Text"), "200");
    // Each shelf shows the skill its book teaches, by name.
    const auto* taught =
        extendOfConfig::GetConfigById<PlanTable::Skill>(extendOfConfig::GetConfigById<PlanTable::Stuff>(6002)->SkillId);
    EXPECT_EQ(game.TextOf(row + "b1/skillSlot/skillSlot/Text"), taught->Name);
    Press(row + "b1");
    EXPECT_THAT(game.TextOf(Library("buyPage/page/infoView/Viewport/Content/info")), StartsWith("技能冷却:"));
    Shot("library-buy");
    const int64_t diamonds = ServerHeld(kDiamond);
    const auto* book = extendOfConfig::GetConfigById<PlanTable::Stuff>(6002);
    Press(Library("buyPage/page/btn"));
    // The skill may arrive before the purchase's answer, which closes the page.
    Until([&] { return ServerData::checkHasSkill(book->SkillId) && !game.Find(Library("buyPage")).ActiveSelf(); },
          "the skill and the purchase's answer");
    EXPECT_EQ(ServerHeld(kDiamond), diamonds - 200);
    EXPECT_EQ(ServerData::diamondCnt, diamonds - 200);
    Press(ConfirmButton("confirmBtn"));  // the reward window
    game.StepSeconds(0.5);
    // The learnt book has left the shelf: the third row's book stands in its place.
    EXPECT_EQ(game.TextOf(row + "b1/need/Text"), "2000");
    Shot("library");

    // 1900 diamonds do not pay for a book of another sect.
    Press(row + "b0");
    Press(Library("buyPage/page/btn"));
    WaitForToast("珍宝不足，无法购买");
}

}  // namespace
