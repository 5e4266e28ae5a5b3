// The home tab against the sandbox, beside the combat panel: the map rows a role has opened, the lock and the
// current map's tap, a map change that waits for the running fight, the mail dot, and the list's end.
#include <gmock/gmock.h>

#include "battle/main_line_fixture.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/toggle.h"
#include "net/server_data.h"
#include "pages/home/home_page.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/event_manager.h"
#include "ui/markers.h"

namespace {

using ::testing::Contains;

constexpr const char* kHome = "UIManager/Root/uiGroup/Home/";
constexpr const char* kRows = "UIManager/Root/uiGroup/Home/ScrollView01/Viewport/Content/";

class Home : public MainLineTest {
  protected:
    Home() {
        engine::Node* prototype = HotfixHost::ResourcesLoader::LoadTemplate("UI/Home/Home", {}, true);
        if (!prototype) throw driver::DriverError("the home panel is missing");
        panel = prototype->Clone(&*shell->uiGroup);
        UIManager::SetUI(*panel, UIManager::UIType::Home, true);  // built hidden, as entering the game does
        game.Step();
    }
    ~Home() override { panel->Destroy(); }

    void ShowHome() {
        UIManager::OpenPanel(UIManager::UIType::Home);
        game.StepSeconds(0.6);
    }
    HomePage& Page() { return *panel->GetComponent<HomePage>(); }
    static std::string Row(int index, std::string_view child) {
        return kRows + ("item_" + std::to_string(index)) + "/" + std::string(child);
    }
    bool Dotted(std::string_view child) {
        engine::Node* dot = game.Find(kHome + std::string(child)).Find(Extend::kRedDotName);
        return dot && dot->ActiveSelf();
    }

    engine::Node* panel = nullptr;
};

TEST_F(Home, ANewRoleSeesTheFirstMapOpenAndTheSecondLocked) {
    ShowHome();
    EXPECT_EQ(Page().mapContent->totalNumberItem, 2);
    const auto* first = extendOfConfig::GetConfigById<PlanTable::GameMap>(1);
    EXPECT_EQ(game.TextOf(Row(0, "Title/Text")), "01" + first->MapName);
    EXPECT_FALSE(game.Find(Row(0, "Lock")).ActiveSelf());
    EXPECT_TRUE(game.Find(Row(0, "Head")).ActiveSelf());  // the current map, not fought on yet
    EXPECT_FALSE(game.Find(Row(0, "State")).ActiveSelf());
    EXPECT_TRUE(game.Find(Row(1, "Lock")).ActiveSelf());
    EXPECT_FALSE(game.Find(Row(1, "Head")).ActiveSelf());
    EXPECT_FALSE(game.Find("UIManager/Root/battleCnt").ActiveSelf());  // no change of power to show on entry
    Shot("home");

    game.Tap(Row(1, "TouchLayer"));
    game.StepSeconds(0.2);
    EXPECT_THAT(Toasts(), Contains("请通关上一关以解锁此关卡"));

    // The current map takes the player to the battle without a question.
    auto* combat = game.Find("UIManager/Root/MainButtonBar/Combat").GetComponent<engine::Toggle>();
    combat->SetIsOnWithoutNotify(false);
    game.Tap(Row(0, "TouchLayer"));
    game.StepSeconds(0.3);
    EXPECT_TRUE(combat->IsOn());
}

TEST_F(Home, AChosenMapIsAskedForOnlyAfterTheRunningFightAndShownOnlyWhenTheServerAgrees) {
    ChangeServerRole([](LogicSer::GamePlayer& role) {
        role.PassMap[1] = true;
        role.BossRoundCostTimeMap[1] = 61500;
    });
    ServerData::GetRoleData()->PassMap.insert_or_assign(1, true);
    ServerData::GetRoleData()->BossRoundCostTimeMap.insert_or_assign(1, 61500);
    Battle().StartBattle();
    AwaitFight();
    ShowHome();
    EXPECT_EQ(Page().mapContent->totalNumberItem, 3);
    EXPECT_TRUE(game.Find(Row(0, "State02")).ActiveSelf());  // fought on now
    EXPECT_EQ(game.TextOf(Row(0, "PassTime/Text")), "平均通关时长\n01分01秒500");
    EXPECT_FALSE(game.Find(Row(1, "Lock")).ActiveSelf());
    EXPECT_EQ(game.TextOf(Row(1, "expInfo")), "");
    // A cell drawn again for another map never keeps the first one's rate or pass time.
    auto& cell = *game.Find(std::string(kRows) + "item_0").GetComponent<MapItem>();
    EXPECT_NE(game.TextOf(Row(0, "expInfo")), "");
    cell.UpdateUI(3);
    EXPECT_EQ(game.TextOf(Row(0, "expInfo")), "");
    EXPECT_FALSE(game.Find(Row(0, "PassTime")).ActiveSelf());
    cell.UpdateUI(1);

    game.Tap(Row(1, "TouchLayer"));
    game.StepSeconds(0.3);
    const auto* second = extendOfConfig::GetConfigById<PlanTable::GameMap>(2);
    EXPECT_EQ(TopWindowText(), "确定更换地图至 " + second->MapName);
    TapWindow("yesBtn");
    EXPECT_THAT(Toasts(), ::testing::Not(Contains("战斗地图变更")));
    EXPECT_EQ(ServerData::curMap(), 1);
    EXPECT_EQ(ServerRole()->MapId, 1);  // nothing sent while the fight runs

    FinishFight();
    Pump([&] { return ServerData::curMap() == 2; }, "the map change");
    EXPECT_EQ(ServerRole()->MapId, 2);
    game.StepSeconds(0.6);
    EXPECT_THAT(Toasts(), Contains("战斗地图变更"));
    // The stage bar starts over on the new map; the fight that follows the change may have counted already.
    EXPECT_THAT(Label("progressBar/value"),
                ::testing::MatchesRegex(fmt::format("关卡进度  [01]/{}", second->ProgressMax)));
    EXPECT_EQ(Scene()->mapName->text, second->MapName);
    Shot("home_map_changed");
}

TEST_F(Home, MailAnnouncedBeforeTheTabWasFirstShownSetsNoDotLaterMailDoesEvenWhileHidden) {
    EventManager::Invoke(EventManager::EType::NewMail_Received);
    ShowHome();
    EXPECT_FALSE(Dotted("ToolBar/Tool02"));
    UIManager::ClosePanel(UIManager::UIType::Home);
    game.StepSeconds(0.6);
    EventManager::Invoke(EventManager::EType::NewMail_Received);
    ShowHome();
    EXPECT_TRUE(Dotted("ToolBar/Tool02"));
}

TEST_F(Home, TheMapListEndsAtTheLastMap) {
    auto role = ServerData::GetRoleData();
    const auto maps = static_cast<int32_t>(ConfigData::Of<PlanTable::GameMap>().RowCount());
    for (int32_t map = 1; map < maps; ++map) role->PassMap.insert_or_assign(map, true);
    EXPECT_EQ(HomePage::MapRowCount(*role), maps);
    EXPECT_TRUE(HomePage::MapRowOpen(*role, maps - 1));
    role->PassMap.insert_or_assign(maps, true);
    EXPECT_EQ(HomePage::MapRowCount(*role), maps);
}

}  // namespace
