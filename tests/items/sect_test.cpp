// The sect's grounds played against the sandbox: the list of sects, joining, leaving and joining again with the
// client's standing equal to the server's each time, the doors and their gates, and the welfare and donation
// dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "items/sect/sect_rules.h"
#include "items/sect/shi_men.h"
#include "items/workshop/zhu_jian_tai.h"
#include "net/server_data.h"
#include "sect_fixture.h"
#include "tables/tables.h"
#include "ui/secondary_page.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Rank = LogicSer::MenPaiPersonType;

class Sect : public SectTest {
  protected:
    // The sect list's rows on show, by their names.
    std::vector<std::string> ListedSects() {
        std::vector<std::string> names;
        for (engine::Node* row : game.Find(HubPath("menpaiList/list/view/tent")).Children())
            if (row->ActiveSelf()) names.push_back(row->Find("menName")->GetComponent<engine::Text>()->text);
        return names;
    }
    std::string RowOf(const std::string& sectName) {
        for (engine::Node* row : game.Find(HubPath("menpaiList/list/view/tent")).Children())
            if (row->ActiveSelf() && row->Find("menName")->GetComponent<engine::Text>()->text == sectName)
                return row->Path();
        throw driver::DriverError(sectName + " is not listed");
    }
    ::testing::AssertionResult ListShown() { return game.OnScreen(HubPath("menpaiList")); }
    void JoinFromList(const std::string& sectName) {
        Until([&] { return ListedSects().size() == 9; }, "the sect list");
        Press(RowOf(sectName) + "/enter");
        Press(ConfirmButton("yesBtn"));
        Until([&] { return InMenPai() && ServerData::menPaiPageData(); }, "the joined sect's members");
    }
    // The client's sect and rank equal the server's, and the role's own record is the standing itself. A standing
    // outside any sect, which the server keeps after leaving for the day's welfare and counters, is no sect.
    void ExpectStandingAsOnServer() {
        const auto server = ServerRole()->RoleMenPaiData;
        const auto& client = ServerData::menPaiData;
        const bool serverInSect = server && server->MenPai != 0;
        ASSERT_EQ(serverInSect, client && client->MenPai != 0);
        EXPECT_EQ(ServerData::GetRoleData()->RoleMenPaiData.get(), client.get());
        if (!serverInSect) return;
        EXPECT_EQ(client->MenPai, server->MenPai);
        EXPECT_EQ(client->MenPaiName.str(), server->MenPaiName.str());
        EXPECT_EQ(client->MenPaiLv, server->MenPaiLv);
    }
};

TEST(SectRules, TheListPutsStrongerSectsFirstAndSectsOfOneLevelByIdAndTheStoreCountsWhatThePurseAllows) {
    Serializer::List<Shared<LogicSer::MenPaiBaseInfo>> list;
    for (const auto& [level, id] : {std::pair{3, 7}, {5, 2}, {5, 9}}) {
        auto info = Shared<LogicSer::MenPaiBaseInfo>::Make();
        info->Level = level;
        info->MenPaiId = id;
        list.push_back(info);
    }
    std::vector<std::pair<int32_t, int32_t>> order;
    for (const auto& info : sect::SortedSects(list)) order.emplace_back(info->Level, info->MenPaiId);
    EXPECT_THAT(order, ElementsAre(std::pair{5, 2}, std::pair{5, 9}, std::pair{3, 7}));

    EXPECT_EQ(sect::AffordableCount(40, 15), 2);
    EXPECT_EQ(sect::AffordableCount(40, 0), 0);
    EXPECT_EQ(sect::AffordableCount(-5, 15), 0);
    // Holding add climbs 1, 3, 6, 10 ... and stops at what the purse allows; take never goes below 0.
    sect::HeldCount held;
    std::vector<int64_t> counts;
    for (int k = 0; k < 15; ++k) {
        held.Add(100);
        counts.push_back(held.count);
    }
    EXPECT_THAT(std::vector(counts.begin(), counts.begin() + 5), ElementsAre(1, 3, 6, 10, 15));
    EXPECT_EQ(counts.back(), 100);
    held.Release();
    held.count = 2;
    held.Take();
    held.Take();
    EXPECT_EQ(held.count, 0);
    EXPECT_EQ(sect::WelfareGold(50000, 4), 250000);
    EXPECT_EQ(sect::WelfareGold(2'000'000'000, 4), 10'000'000'000);
}

TEST_F(Sect, ARoleInNoSectJoinsFromTheListLeavesAndJoinsAnotherWithItsStandingAsTheServerHoldsIt) {
    EnterInSect(0);
    Hub();
    ASSERT_TRUE(ListShown());
    Until([&] { return ListedSects().size() == 9; }, "the sect list");
    // Stronger sects first.
    int32_t lastLevel = 1000;
    for (engine::Node* row : game.Find(HubPath("menpaiList/list/view/tent")).Children()) {
        if (!row->ActiveSelf()) continue;
        const auto text = row->Find("menLevel")->GetComponent<engine::Text>()->text;
        const int32_t level = std::stoi(text.substr(std::string("等级.").size()));
        EXPECT_LE(level, lastLevel);
        lastLevel = level;
        EXPECT_THAT(row->Find("zhangmen")->GetComponent<engine::Text>()->text, testing::StartsWith("掌门\n"));
    }
    Shot("sect-list");

    Press(RowOf("铸剑阁") + "/look");
    EXPECT_THAT(TopWindowText(), HasSubstr("铸剑门拥有高血量"));
    Press(ConfirmButton("confirmBtn"));

    JoinFromList("铸剑阁");
    EXPECT_FALSE(game.Find(HubPath("menpaiList")).ActiveInHierarchy());
    EXPECT_EQ(ServerData::menPaiData->MenPai, 3);
    ExpectStandingAsOnServer();
    // The members came with the join: the keepers on their seats, and the role itself.
    EXPECT_TRUE(ServerData::menPaiPageData()->PersonList.contains(ServerData::UUID()));
    // The grounds name their buildings on their plaques, and show no other text.
    EXPECT_THAT(ShownTexts(HubPath()),
                ::testing::UnorderedElementsAre("聚义厅", "炼丹房", "珍宝阁", "铸剑阁", "演武场", "传功台"));
    Shot("sect-hub");

    // Leaving from the options dialog: the role is in no sect in either place, and the hub shows the list again.
    const std::string options = OpenPage(PageType::MenPaiOption, true);
    Press(options + "/OK");
    Press(ConfirmButton("yesBtn"));
    WaitForToast("叛变成功");
    EXPECT_FALSE(ServerData::menPaiData);
    ExpectStandingAsOnServer();
    UIManager::CloseSecondaryPage();
    game.StepSeconds(2.1);
    ShowHubAgain();
    EXPECT_TRUE(ListShown());

    JoinFromList("丹侠派");
    ExpectStandingAsOnServer();
    EXPECT_EQ(ServerData::menPaiData->MenPaiName.str(), "丹侠派");
}

TEST_F(Sect, ARefusedJoinLeavesTheRoleOutsideWithTheListShown) {
    EnterInSect(0);
    Hub();
    Until([&] { return ListedSects().size() == 9; }, "the sect list");
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::MenPaiRequest), 1,
                             "门派已满");
    Press(RowOf("飞衡门") + "/enter");
    Press(ConfirmButton("yesBtn"));
    WaitForRefusal("门派已满");
    EXPECT_FALSE(InMenPai());
    EXPECT_TRUE(ListShown());
    ExpectStandingAsOnServer();
}

TEST_F(Sect, TheDoorsOpenTheirPagesOnceTheirSystemIsOpenAndTheHallsInMistAreNotYetOpen) {
    EnterWith([](sandbox::World&, sandbox::RoleRecord& role) {
        role.Player->RoleMenPaiData->MenPai = 1;
        role.Player->RoleMenPaiData->MenPaiName = Text("丹侠派");
    });
    Hub();
    EXPECT_FALSE(game.Find(HubPath("menpaiList")).ActiveInHierarchy());
    // The grounds have the six buildings of the sect; the chest loft's door is on the martial-arts panel.
    std::vector<std::string> buildings;
    for (const engine::Node* building : game.Find(HubPath("bg")).Children()) buildings.push_back(building->name);
    EXPECT_THAT(buildings, ::testing::UnorderedElementsAre("chuangongtai", "liandanlu", "shizunju", "zhujiange",
                                                           "zhenbaoge", "yanwuchang"));
    // The workshop has no gate; the furnace waits for its stage.
    Press(HubPath("bg/zhujiange"));
    game.StepSeconds(2.1);
    EXPECT_TRUE(ZhuJianTai::getInstance() && game.OnScreen(ZhuJianTai::getInstance()->GetNode()));
    UIManager::CloseSecondaryPage();
    game.StepSeconds(2.1);
    Press(HubPath("bg/liandanlu"));
    const auto* gate = ServerData::GetSystemUnlockCnf(static_cast<int32_t>(SystemType::LianDan));
    WaitForToast(gate->UnlockDesc);
    Press(HubPath("mask/lock2"));
    WaitForToast(ShiMen::kLockedText);
    // Nothing is taught on the platform yet: a tap opens nothing.
    Press(HubPath("bg/chuangongtai"));
    game.StepSeconds(2.1);
    EXPECT_EQ(UIManager::GetInstance().secondaryPage->OpenCount(), 0u);
}

TEST_F(Sect, TheWelfarePaysTheRanksGoldOnceADayAndNothingOnceTheRoleHasLeft) {
    EnterInSect(4, Rank::GuilderMain);
    const std::string dialog = OpenPage(PageType::GetWelfare, true);
    EXPECT_EQ(game.TextOf(dialog + "/Welfare"), "每日获得25万金币");
    Shot("sect-welfare");
    const int64_t before = ServerHeld(kGold);
    Press(dialog + "/OK");
    Until([&] { return ClientHeld(kGold) == before + 250000; }, "the welfare's gold");
    EXPECT_EQ(ServerHeld(kGold), before + 250000);
    Press(ConfirmButton("confirmBtn"));  // the reward window
    game.StepSeconds(0.5);
    // A second claim is the server's to refuse.
    Press(dialog + "/OK");
    WaitForRefusal("今日福利已领取");
    EXPECT_EQ(ServerHeld(kGold), before + 250000);

    // The client checks nothing: a claim without a sect goes out, and the server refuses it.
    ServerData::LeaveMenPai();
    ChangeServerRole([](LogicSer::GamePlayer& role) { role.RoleMenPaiData = {}; });
    Press(dialog + "/OK");
    WaitForRefusal("尚未加入门派");
    EXPECT_EQ(ServerHeld(kGold), before + 250000);
    EXPECT_EQ(ClientHeld(kGold), before + 250000);
}

TEST_F(Sect, TheDonationDialogCountsTheDonationsLeftToday) {
    EnterInSect(2);
    const std::string dialog = OpenPage(PageType::Donate, true);
    EXPECT_EQ(game.TextOf(dialog + "/Tip"), "今日可捐献次数：3/3");
    Press(dialog + "/Item02/OK");
    EXPECT_EQ(ServerRole()->RoleMenPaiData->LeftBuildTime, 3);
    Shot("sect-donate");
}

}  // namespace
