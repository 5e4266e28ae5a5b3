// The main-line loop against the sandbox: won fights follow each other at once, a lost one revives first, a refused
// request and a lost connection are asked again, a stop ends everything, and the drops shown never count twice in
// the bag; the scene registry; the rewards, the drop list and the potion of the combat panel.
#include <gmock/gmock.h>

#include <algorithm>

#include "boot/plugins/gmu_delegate.h"
#include "engine/controls/text.h"
#include "main_line_fixture.h"
#include "net/chat_service.h"
#include "net/logic_service.h"
#include "net/presenter.h"
#include "net/server_data.h"
#include "net/socket_tcp.h"
#include "platform/log.h"
#include "tables/config_manager.h"
#include "tables/records/world.h"
#include "toolkit/event_manager.h"
#include "ui/main_battle.h"
#include "ui/markers.h"
#include "ui/tips_manager.h"
#include "world/world.h"

namespace {

using ::testing::Contains;
using Type = BattleManager::BattleType;

class MainLine : public MainLineTest {};

TEST_F(MainLine, WonFightsFollowAtOnceAndTheStageBarCountsThem) {
    Battle().StartBattle();
    EXPECT_TRUE(Battle().battleSend);
    AwaitFight();
    EXPECT_FALSE(Battle().battleSend);
    const auto* map = extendOfConfig::GetConfigById<PlanTable::GameMap>(1);
    ASSERT_TRUE(map);
    // The answer tells the progress after the fight it brings.
    EXPECT_EQ(Label("progressBar/value"), fmt::format("关卡进度  1/{}", map->ProgressMax));
    EXPECT_EQ(Scene()->mapName->text, map->MapName);

    int passes = 1;
    for (int fight = 0; fight < 3; ++fight) {
        FinishFight();
        ASSERT_FALSE(Battle().mainRoleDeadInMainBattle) << "a new role loses on the first map";
        // The next request leaves from the end of the replay, with no watchdog run between.
        EXPECT_TRUE(Battle().battleSend);
        AwaitFight();
        ++passes;
    }
    EXPECT_EQ(Label("progressBar/value"), fmt::format("关卡进度  {}/{}", passes, map->ProgressMax));
    EXPECT_EQ(Battle().mainRole.Get(), Scene()->GetMainRole());

    // What the fights dropped is in the bag once, as the server holds it, and the list shows copies of it.
    FinishFight();
    for (const auto& [id, shown] : Battle().rewardItemList) {
        if (id == 3000 || id == 3001) continue;
        EXPECT_EQ(Held(static_cast<int32_t>(id)), ServerHeld(static_cast<int32_t>(id))) << "item " << id;
        EXPECT_NE(shown.get(), ServerData::FindItemInPackageByItemId(static_cast<int32_t>(id)).get());
    }
    Shot("main_line_fight");
}

TEST_F(MainLine, ALostFightRevivesForFiveSecondsAndOnlyThenAsksAgain) {
    MoveRoleTo(45);
    Battle().StartBattle();
    AwaitFight();
    FinishFight();
    ASSERT_TRUE(Battle().mainRoleDeadInMainBattle) << "a new role wins far along the main line";
    EXPECT_TRUE(Battle().deadProgress->GetNode().ActiveSelf());
    EXPECT_EQ(Label("deadProgress/value"), "复活中...");
    Shot("main_line_revival");

    // An action for the end of the battle, handed over while the role revives, waits for the next fight's end.
    int ends = 0;
    Battle().ConfirmBattleEnd([&] { ++ends; });
    Wait(4.8);  // a watchdog run falls in here and sends nothing
    EXPECT_FALSE(Battle().battleSend);
    EXPECT_GT(Battle().deadProgress->Fill(), 0.0f);
    Wait(0.4);
    EXPECT_FALSE(Battle().mainRoleDeadInMainBattle);
    EXPECT_FALSE(Battle().deadProgress->GetNode().ActiveSelf());
    EXPECT_TRUE(Asked());
    EXPECT_EQ(ends, 0);
    AwaitFight();
    FinishFight();
    EXPECT_EQ(ends, 1);
}

TEST_F(MainLine, ARefusedRequestEndsAndTheWatchdogAsksAgain) {
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::OpenMainBattle), 1,
                             "服务器繁忙", 1);
    Battle().StartBattle();
    Pump([&] { return !Toasts().empty(); }, "refusal");
    EXPECT_THAT(Toasts(), Contains(::testing::HasSubstr("服务器繁忙")));
    EXPECT_FALSE(Scene()->InBattle());

    Wait(5.1);
    EXPECT_TRUE(Asked());
    AwaitFight();
}

TEST_F(MainLine, AServerThatRefusesForAMinuteStandsOneNoticeAtATimeAndTheLoopGoesOnWhenItAnswers) {
    constexpr const char* kBusy = "服务器繁忙";
    servers->Faults().Refuse(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::OpenMainBattle), 2,
                             kBusy);
    const auto notices = [&] {
        int standing = 0;
        for (engine::Node* child : game.Find("UIManager").Children())
            if (auto* window = child->GetComponent<TipsNode>(); window && window->InUse() && child->ActiveInHierarchy())
                standing += window->msgLine->GetComponent<engine::Text>()->text.find(kBusy) != std::string::npos;
        return standing;
    };
    Battle().StartBattle();
    game.WaitForServer([&] { return notices() > 0; }, 5, "the refusal's notice");

    // A minute of the watchdog's runs, the clock paced so that every refusal arrives as it would.
    int most = 0;
    const double until = game.Clock().RealSeconds() + 60;
    game.WaitForServer(
        [&] {
            most = std::max(most, notices());
            return game.Clock().RealSeconds() >= until;
        },
        61, "a minute");
    EXPECT_EQ(most, 1);
    EXPECT_FALSE(Scene()->InBattle());

    // The server answers again; the player closes the notice with its one tap, and the loop fights on.
    servers->Faults().Clear();
    TapWindow("confirmBtn");
    EXPECT_EQ(notices(), 0);
    game.WaitForServer([&] { return Scene()->InBattle(); }, 6, "the next fight");
}

TEST_F(MainLine, ARequestLostWithTheConnectionIsAskedAgainAfterTheReconnect) {
    Battle().StartBattle();
    AwaitFight();
    // The request that follows this fight closes the connection instead of being answered.
    servers->Faults().DropOn(sandbox::ServerKind::Game, static_cast<int32_t>(LogicSer::MsgId::OpenMainBattle));
    FinishFight();
    AwaitWindow("链接断开，是否重新链接");
    EXPECT_TRUE(Battle().battleSend);
    Wait(6);  // the watchdog waits on the lost request
    EXPECT_FALSE(Scene()->InBattle());

    TapWindow("yesBtn");
    Pump([&] { return !Battle().battleSend; }, "the re-entry");
    Wait(5.1);
    EXPECT_TRUE(Asked());
    AwaitFight();
}

TEST_F(MainLine, StoppingEndsTheRevivalThePendingRequestTheUnitsAndTheDrops) {
    MoveRoleTo(45);
    Battle().StartBattle();
    AwaitFight();
    FinishFight();
    ASSERT_TRUE(Battle().mainRoleDeadInMainBattle);
    Battle().PutInPlacementRewardList(std::vector{ServerData::ItemPtr(Item(9993, 0, 0, 0, 2))});

    net::CurrentPresenter().StopBattleForNow();  // as the game session stops it
    EXPECT_FALSE(Battle().mainRoleDeadInMainBattle);
    EXPECT_FALSE(Battle().battleSend);
    EXPECT_TRUE(Battle().rewardItemList.empty());
    EXPECT_TRUE(Scene()->roleMap.empty());
    Wait(11);  // past the revival's end and two watchdog runs
    EXPECT_FALSE(Battle().battleSend);
    EXPECT_FALSE(Scene()->InBattle());

    Battle().StartBattle();  // and it starts again
    EXPECT_TRUE(Battle().battleSend);
    AwaitFight();
}

TEST_F(MainLine, AStartWhileARequestIsPendingOrTheRoleRevivesSendsNothingAndTheLoopGoesOn) {
    const auto* map = extendOfConfig::GetConfigById<PlanTable::GameMap>(1);
    ASSERT_TRUE(map);
    Battle().StartBattle();
    ASSERT_TRUE(Battle().battleSend);
    Battle().StartBattle();  // as the shell does when the main screen loads again
    AwaitFight();
    FinishFight();
    AwaitFight();
    // The server counts a fight for each request: one each time.
    EXPECT_EQ(Label("progressBar/value"), fmt::format("关卡进度  2/{}", map->ProgressMax));

    MoveRoleTo(45);
    FinishFight();
    AwaitFight();
    FinishFight();
    ASSERT_TRUE(Battle().mainRoleDeadInMainBattle);
    Battle().StartBattle();
    EXPECT_FALSE(Battle().battleSend) << "the revival runs on";
    Wait(5.2);
    EXPECT_FALSE(Battle().mainRoleDeadInMainBattle);
    EXPECT_FALSE(Battle().deadProgress->GetNode().ActiveSelf());
    EXPECT_TRUE(Asked());
    AwaitFight();
}

TEST_F(MainLine, AnActionForTheBattleEndRunsOnceAtTheEndOfTheNextFightTheLaterReplacingTheEarlier) {
    Battle().StartBattle();
    AwaitFight();
    int first = 0, second = 0;
    Battle().ConfirmBattleEnd([&] { ++first; });
    Battle().ConfirmBattleEnd([&] { ++second; });
    EXPECT_THAT(Toasts(), Contains("战斗结束时自动切换地图"));
    FinishFight();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    AwaitFight();
    FinishFight();
    EXPECT_EQ(second, 1);
}

TEST_F(MainLine, TheRegistryBuildsAKindOnceAndKeepsTheFirstSceneRegistered) {
    int warnings = 0;
    const int observer = platform::log::AddObserver([&](platform::log::Level level, std::string_view text) {
        warnings += level == platform::log::Level::Warning && text == BattleManager::kNoParentWarning;
    });
    EXPECT_EQ(BattleManager::FindBattleInstanceWithType(Type::ArenaPK, nullptr), nullptr);
    EXPECT_FALSE(Battle().InBattle());  // before the main line's scene exists
    platform::log::RemoveObserver(observer);
    EXPECT_EQ(warnings, 2);

    BattleInstance* built = BattleManager::FindBattleInstanceWithType(Type::EndlessBattle, page);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(BattleManager::FindBattleInstanceWithType(Type::EndlessBattle, page), built);

    auto* own = game.Show("battleInstance/battleInstance").GetComponent<BattleInstance>();
    BattleManager::RegisterBattleInstanceWithType(Type::MenPaiBattle, own);
    auto* other = game.Show("battleInstance/battleInstance").GetComponent<BattleInstance>();
    BattleManager::RegisterBattleInstanceWithType(Type::MenPaiBattle, other);
    BattleManager::RegisterBattleInstanceWithType(Type::ArenaPK, nullptr);
    EXPECT_EQ(BattleManager::FindBattleInstanceWithType(Type::MenPaiBattle, nullptr), own);
    EXPECT_EQ(BattleManager::FindBattleInstanceWithType(Type::ArenaPK, nullptr), nullptr);
}

TEST_F(MainLine, TheIdleRewardOpensItsWindowAppliesItOnCloseAndWaitsAMinuteBetweenTaps) {
    Battle().StartBattle();  // the idle time counts from the first fight
    AwaitFight();
    game.Clock().SetWall(game.Clock().WallSeconds() + 2 * 3600);  // two hours of idling
    game.Tap("UIManager/Root/uiGroup/battlePage/offlineReward");
    game.StepSeconds(0.2);  // the button's press feedback
    Pump([&] { return game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf(); }, "idle reward");
    game.StepSeconds(0.2);
    EXPECT_THAT(Label("tips/page/timeInfo"), ::testing::StartsWith("挂机 "));
    const auto shown = Battle().RewardShown();
    ASSERT_FALSE(shown.empty());
    const int64_t goldBefore = Held(3000);
    Shot("idle_reward");

    game.Tap("UIManager/Root/uiGroup/battlePage/tips/page/btn");
    game.StepSeconds(0.3);
    EXPECT_FALSE(game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf());
    int64_t gold = 0;
    for (const auto& item : shown)
        if (item->ItemId == 3000) gold += item->Count;
    EXPECT_EQ(Held(3000), goldBefore + gold);
    EXPECT_EQ(Held(3000), ServerHeld(3000));

    // The minute counts from the first tap.
    Battle().StopBattleForNow();
    game.StepSeconds(57);
    game.Tap("UIManager/Root/uiGroup/battlePage/offlineReward");
    game.StepSeconds(0.3);
    EXPECT_THAT(Toasts(), Contains("间隔太短"));
    game.StepSeconds(3.5);
    game.Tap("UIManager/Root/uiGroup/battlePage/offlineReward");
    game.StepSeconds(0.2);
    Pump([&] { return game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf(); }, "second idle reward");
}

TEST_F(MainLine, TwoLateRewardAnswersOverOneWindowAreBothClaimed) {
    Battle().StartBattle();  // the idle time counts from the first fight
    AwaitFight();
    Battle().StopBattleForNow();  // a held answer holds every later one on the connection, the fights' too
    game.Clock().SetWall(game.Clock().WallSeconds() + 2 * 3600);
    const auto id = static_cast<int32_t>(LogicSer::MsgId::OfflineReward);
    servers->Faults().Hold(sandbox::ServerKind::Game, id);
    game.Tap("UIManager/Root/uiGroup/battlePage/offlineReward");
    game.StepSeconds(61);  // the wait mask gives up, and the minute between taps passes
    game.Clock().SetWall(game.Clock().WallSeconds() + 3600);
    game.Tap("UIManager/Root/uiGroup/battlePage/offlineReward");
    game.StepSeconds(0.2);

    // Both answers come at once, and a request after them tells when they have.
    servers->Faults().Release(sandbox::ServerKind::Game, id);
    bool after = false;
    LogicService::instance->net->SendAndListen<LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData>(
        LogicSer::MsgId::GetStorageData, [&](const Shared<LogicSer::ResGetStorageData>&) { after = true; });
    Pump([&] { return after; }, "the answers");
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.OnScreen("UIManager/Root/uiGroup/battlePage/tips/page/btn"));
    game.Tap("UIManager/Root/uiGroup/battlePage/tips/page/btn");
    game.StepSeconds(0.3);
    EXPECT_FALSE(game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf());
    EXPECT_EQ(Held(3000), ServerHeld(3000));
}

TEST_F(MainLine, TheRewardWindowShowsRowsOfSixLeavesRemovalsOutAndAppliesOnlyWhatItShows) {
    std::vector<Shared<LogicSer::Item>> items;
    for (int i = 0; i < 13; ++i) items.push_back(Item(9993, 0, 0, 0, 1));
    Battle().showRewardList(items, 5400);
    game.StepSeconds(0.2);
    EXPECT_EQ(Label("tips/page/timeInfo"), "挂机 1小时30分钟  收益");
    auto& list = *game.Find("UIManager/Root/uiGroup/battlePage/tips/page/itemlist/Viewport/Content")
                      .GetComponent<InfinityScrollView>();
    EXPECT_EQ(list.totalNumberItem, 3);
    engine::Node& last = game.Find("UIManager/Root/uiGroup/battlePage/tips/page/itemlist/Viewport/Content/item_2");
    int shownInLast = 0;
    for (engine::Node* cell : last.Children()) shownInLast += cell->ActiveSelf();
    EXPECT_EQ(shownInLast, 1);
    const int64_t before = Held(9993);
    game.TapAt({360, 180});  // the ground beside the window
    game.StepSeconds(0.3);
    EXPECT_EQ(Held(9993), before + 13);

    auto removal = Item(9993, 0, 0, 0, 5);
    removal->ChangeType = LogicSer::ChangeType::Del;
    Battle().showRewardList(std::vector{removal}, 7200);
    game.StepSeconds(0.2);
    EXPECT_EQ(Label("tips/page/timeInfo"), "挂机 2小时  收益");
    EXPECT_TRUE(Battle().RewardShown().empty());
    game.Tap("UIManager/Root/uiGroup/battlePage/tips/page/btn");
    game.StepSeconds(0.3);
    EXPECT_EQ(Held(9993), before + 13);
}

TEST_F(MainLine, TheFastBattleCountsItsDailyLimitByTheMonthlyCard) {
    // The gate opens with the map the system asks for.
    const auto* gate = ServerData::GetSystemUnlockCnf(static_cast<int32_t>(SystemType::FastBattle));
    ASSERT_TRUE(gate);
    ServerData::GetRoleData()->PassMap.insert_or_assign(gate->OpenCross, true);
    struct Case {
        int32_t used, cardSeconds;
        bool asks;
    };
    for (const auto& [used, card, asks] : {Case{3, 0, false}, Case{2, 0, true}, Case{3, 1, true}, Case{5, 1, false}}) {
        ServerData::GetRoleData()->FastBattleTimes = used;
        ServerData::GetRoleData()->MonthCardSecLeft = card;
        game.Tap("UIManager/Root/uiGroup/battlePage/fastBattle");
        game.StepSeconds(0.3);
        if (asks) {
            EXPECT_EQ(TopWindowText(),
                      fmt::format("快速作战两小时，获取通关地图挂机收益,当前已快速作战{}次\n观看一次广告即可获得奖励哦",
                                  used));
            TapWindow("noBtn");
        } else {
            EXPECT_THAT(Toasts(), Contains("次数不足")) << used << " used, card " << card;
        }
        game.StepSeconds(3);
    }
}

TEST_F(MainLine, AFastBattlePaysTwoHoursAfterAWatchedVideoAndASkippedOneCountsNothing) {
    using GroMoreBridge::DesktopAdvert;
    const auto* gate = ServerData::GetSystemUnlockCnf(static_cast<int32_t>(SystemType::FastBattle));
    ASSERT_TRUE(gate);
    ServerData::GetRoleData()->PassMap.insert_or_assign(gate->OpenCross, true);
    const auto ask = [&] {
        game.Tap("UIManager/Root/uiGroup/battlePage/fastBattle");
        game.StepSeconds(0.3);
        TapWindow("yesBtn");
        DesktopAdvert::Join();
    };

    DesktopAdvert::SetOutcome(DesktopAdvert::Outcome::Skipped);
    ask();
    game.StepSeconds(6);  // past the advert's loading mask
    EXPECT_FALSE(game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf());
    EXPECT_EQ(ServerData::GetRoleData()->FastBattleTimes, 0);
    EXPECT_EQ(ServerRole()->FastBattleTimes, 0);

    game.Clock().Advance(61);  // the next video is let through
    DesktopAdvert::SetOutcome(DesktopAdvert::Outcome::Rewarded);
    ask();
    Pump([&] { return game.Find("UIManager/Root/uiGroup/battlePage/tips").ActiveSelf(); }, "fast battle");
    game.StepSeconds(0.2);
    EXPECT_EQ(Label("tips/page/timeInfo"), "挂机 2小时  收益");
    EXPECT_FALSE(Battle().RewardShown().empty());
    EXPECT_EQ(ServerData::GetRoleData()->FastBattleTimes, 1);
    EXPECT_EQ(ServerRole()->FastBattleTimes, 1);
}

TEST_F(MainLine, APotionCountsDownOneRoundAFightAndItsLabelEmptiesAtTheEnd) {
    auto potion = Shared<LogicSer::SimpleItem>::Make();
    potion->ItemId = 5000;
    potion->Count = 1;
    ServerData::GetRoleData()->DanYao = potion;
    Battle().StartBattle();
    const auto* stuff = extendOfConfig::GetConfigById<PlanTable::Stuff>(5000);
    ASSERT_TRUE(stuff);
    EXPECT_EQ(Label("danyao"), stuff->Name + "剩余1轮");
    AwaitFight();
    EXPECT_EQ(Label("danyao"), stuff->Name + "剩余1轮");
    FinishFight();
    EXPECT_EQ(Label("danyao"), "");
    EXPECT_EQ(Battle().danYao(), nullptr);
    EXPECT_EQ(potion->Count, 0);  // in the role's record too
}

TEST_F(MainLine, RepeatedDropsShowAsOneWidgetWithTheSumAndLeaveTheBagRecordAlone) {
    auto drop = Item(9993, 0, 0, 0, 2);
    ServerData::AddItemToPackage(std::vector{ServerData::ItemPtr(drop)}, false);
    const int64_t inBag = Held(9993);
    Battle().PutInPlacementRewardList(std::vector{ServerData::ItemPtr(drop)});
    Battle().PutInPlacementRewardList(std::vector{ServerData::ItemPtr(Item(9993, 0, 0, 0, 3))});
    ASSERT_EQ(Battle().rewardItemList.size(), 1u);
    EXPECT_EQ(Battle().rewardItemList.begin()->second->Count, 5);
    EXPECT_EQ(Held(9993), inBag);

    game.Tap("UIManager/Root/uiGroup/battlePage/dropList/Text");
    game.StepSeconds(0.3);
    EXPECT_EQ(Label("dropList/Text"), "显示掉落");
    EXPECT_FALSE(game.Find("UIManager/Root/uiGroup/battlePage/dropList/list").ActiveSelf());
    game.Tap("UIManager/Root/uiGroup/battlePage/dropList/Text");
    game.StepSeconds(0.3);
    EXPECT_EQ(Label("dropList/Text"), "关闭掉落");

    Battle().ChangeMap();
    EXPECT_TRUE(Battle().rewardItemList.empty());
}

TEST(MapItemTexts, PassTimeAndExpRate) {
    EXPECT_EQ(MapItemTexts::PassTime(61500), "平均通关时长\n01分01秒500");
    EXPECT_EQ(MapItemTexts::PassTime(0), "平均通关时长\n00分00秒000");
    EXPECT_EQ(MapItemTexts::ExpRate(30, 10, 60000), "平均经验量300/Min");
    EXPECT_EQ(MapItemTexts::ExpRate(30, 10, 0), "");  // no rate without a time, and no division by it
}

}  // namespace

namespace {

// The chat's word reaches the combat tab through the game's own presenter and the battle's own mute.
TEST_F(MainLine, AChatLineWhileAnotherTabCoversTheBattleMarksTheCombatTab) {
    auto* chat = sessions->AddComponent<ChatService>();
    int changes = 0;
    chat->chatcall = [&](const ChatService::Lines&) { ++changes; };
    chat->StartServer();
    Pump([&] { return changes == 1; }, "the chat's history");
    const std::string dot = std::string("UIManager/Root/MainButtonBar/Combat/") + Extend::kRedDotName;
    Battle().StartBattle();
    AwaitFight();
    shell->MainBarGroup->SetActive(true);  // as entering the game shows it
    game.Step();
    ASSERT_TRUE(game.OnScreen("UIManager/Root/MainButtonBar/Combat"));
    MainBattle::SetMuted(true);  // as the tab bar does when another tab opens
    chat->SendChatMsg([](Chat::ReqChat& request) {
        request.Kind = 1;
        request.Msg = Text("可有人在");
    });
    Pump([&] { return !chat->hisChat.empty(); }, "the line to come back");
    game.Step();
    EXPECT_TRUE(game.OnScreen(dot));
}

}  // namespace
