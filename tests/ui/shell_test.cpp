/*
 * Drives the running shell as a player and the connection would, then checks node states, texts
 * and pools. Each test gets a new shell from the fixture, and nothing moves between steps: a call
 * or a pushed input takes effect as frames are stepped, so steps and waits stand between cause and
 * check. The tests reach the shell through its own members, through the presenter used by the
 * connection and through taps on the surface. Windows, toasts and ripples are pooled, so several
 * checks ask whether a node came back rather than whether it is gone.
 */
#include <gtest/gtest.h>

#include "boot/plugins/gmu_delegate.h"
#include "engine/controls/image.h"
#include "engine/engine.h"
#include "net/presenter.h"
#include "pages/main/battle_cnt_fly.h"
#include "shell_fixture.h"
#include "toolkit/player_cache.h"
#include "ui/page_frame.h"
#include "ui/tips_presenter.h"

namespace {

using Shell = ShellTest;

// Looks nodes up by their full path, so renaming or moving one in the root template fails here
// first. The pointers held by the shell are compared by address with the nodes found, which proves
// they are bound to those very nodes and not to copies.
TEST_F(Shell, BuildsItsRootsAndBindsEveryPageType) {
    EXPECT_TRUE(game.Find("UIManager/Root/flyContent").ActiveSelf());
    // The shell's activation wakes the combat-power popup, which hides until a change of power shows it.
    EXPECT_TRUE(BattleCntFly::instance);
    EXPECT_FALSE(game.Find("UIManager/Root/battleCnt").ActiveSelf());
    EXPECT_FALSE(shell->myPage->ActiveSelf());  // registered hidden as the second page
    EXPECT_EQ(&*shell->MainBarGroup, &game.Find("UIManager/Root/MainButtonBar"));
    EXPECT_EQ(&*shell->loginPageNode, &game.Find("UIManager/loginNode"));
    EXPECT_EQ(UIManager::PageTemplates().size(), 25u);
    // Index 3 is a position in the registration order, not a page number. A list sorted by number
    // would put another page here.
    EXPECT_EQ(UIManager::PageTemplates()[3].first, PageType::MasterHomeBattle);  // 0, 1, 2, 4, 3, then 5 on
}

// The fixture's preferences file starts empty, so the stored key can only come from the shell's
// own start. HasKey is asked first because a missing key and a stored false could otherwise look
// alike.
TEST_F(Shell, FirstRunStoresPowerSavingOffAndLeavesTheFrameRateToThePlatform) {
    EXPECT_TRUE(PlayerCache::HasKey("PowerSaving"));
    EXPECT_FALSE(PlayerCache::RestoreInLocal<bool>("PowerSaving"));
    EXPECT_EQ(game.Engine().GetTime().TargetFrameRate(), -1);
    EXPECT_EQ(shell->bgAudio->volume, 1);
}

// The fixture has built one shell before the body runs, too early for settings stored here. A
// second shell is therefore created after the two values are written, and its first step runs with
// them.
TEST_F(Shell, StoredSettingsApplyWhenTheShellIsCreated) {
    PlayerCache::StoreInLocal("PowerSaving", true);
    PlayerCache::StoreInLocal("gameBgVolume", 0.25);
    engine::Node* again = engine::Node::Create("UIManager2", &game.Scene().Root());
    auto* second = again->AddComponent<UIManager>();
    game.Step();
    EXPECT_EQ(game.Engine().GetTime().TargetFrameRate(), UIManager::kPowerSavingFrameRate);
    EXPECT_FLOAT_EQ(second->bgAudio->volume, 0.25f);
    // The first shell is still alive, so the second one finds these panel numbers taken and the
    // complaints are part of the expected run.
    game.ExpectError("main panel 12 is registered already");  // the second shell's own page: one per run
    game.ExpectError("main panel 0 is registered already");   // and its top bar and role list
    game.ExpectError("main panel 11 is registered already");
}

// The presenter hands out a number for each mask instead of a handle, and the window behind it is
// reused. The number must therefore name the use, or a late answer to one request would lift the
// mask of the next.
TEST_F(Shell, TheConnectionsLoadingMaskEndsByIdAndOnlyItsOwnUse) {
    net::Presenter& presenter = net::CurrentPresenter();
    const int64_t first = presenter.Loading("正在登录", 1);
    // 0.6 s lies after the half second for which the text is held back and before the 1 s limit.
    // The further 0.5 s below brings the total to 1.1 s, past that limit.
    game.StepSeconds(0.6);
    EXPECT_TRUE(game.Find("UIManager/tipPage/loading").ActiveSelf());
    EXPECT_EQ(game.TextOf("UIManager/tipPage/loading/msg"), "正在登录");
    game.StepSeconds(0.5);  // closed by itself
    const int64_t second = presenter.Loading("正在进入游戏", 5);
    EXPECT_NE(first, second);
    presenter.EndMask(first);  // late: the window now serves the second
    game.Step();
    EXPECT_TRUE(game.Find("UIManager/tipPage").ActiveSelf());
    presenter.EndMask(second);
    game.Step();
    EXPECT_FALSE(game.Find("UIManager/tipPage").ActiveSelf());
    // Quitting only raises a request on the engine, so the test can still read it afterwards.
    presenter.QuitApplication();
    EXPECT_TRUE(game.Engine().QuitRequested());
}

// Runs the presenter's messages one after another on the same window paths. Each wait for a
// callback also lets the window close, so the next message can be found under the path just used.
TEST_F(Shell, TheConnectionsToastsAlertsAndQuestionsShowOnScreen) {
    net::Presenter& presenter = net::CurrentPresenter();
    presenter.Fly("角色名已存在");
    ASSERT_EQ(TipsManager::GetInstance().ShowingToasts().size(), 1u);
    EXPECT_EQ(game.TextOf("UIManager/floatMsg"), "角色名已存在");
    bool answered = false;
    presenter.Confirm("是否重新连接?", [&] { answered = true; }, {});
    game.Step();
    EXPECT_EQ(game.TextOf("UIManager/tipPage/window/msgWin/port/Content/msg"), "是否重新连接?");
    game.Tap("UIManager/tipPage/window/yesBtn");
    game.WaitFor([&] { return answered; }, 1, "the answer");
    bool after = false;
    presenter.Alert(
        "连接失败，请重新登录", [&] { after = true; }, false);
    game.Step();
    game.Tap("UIManager/tipPage/window/confirmBtn");
    game.WaitFor([&] { return after; }, 1, "the alert's button");
    // Even an empty list of items has to bring up the list node.
    presenter.ItemShowWindows({}, "获得物品", {});
    game.Step();
    EXPECT_TRUE(game.Find("UIManager/tipPage/window/itemList").ActiveSelf());
}

// The plug-in answers on its own thread while the frames go on, as on the device: nothing here waits for that
// thread, so an answer that touched the main thread's timers from there would race the frame (and the scheduler
// says so in the log).
TEST_F(Shell, ARewardedVideoAnsweredWhileTheGamePlaysEndsItsMaskAndReachesTheCaller) {
    using GroMoreBridge::DesktopAdvert;
    // One case for each callback of GetAd: the reward must reach the first, the failed load the
    // second with a text that is not empty.
    const struct {
        DesktopAdvert::Outcome outcome;
        bool played;
    } cases[] = {{DesktopAdvert::Outcome::Rewarded, true}, {DesktopAdvert::Outcome::LoadFails, false}};
    for (const auto& c : cases) {
        DesktopAdvert::SetOutcome(c.outcome);
        // Both results are new for each case, so the answer to the first advert cannot end the
        // wait for the second.
        bool played = false;
        std::string failure;
        shell->GetAd([&] { played = true; }, [&](const std::string& text) { failure = text; });
        game.WaitForServer([&] { return played || !failure.empty(); }, 10, "the advert's answer");
        game.Step();
        // The two checks together demand exactly one outcome: when played is true the failure text
        // must be empty, and when it is false the text must be filled.
        EXPECT_EQ(played, c.played);
        EXPECT_EQ(failure.empty(), c.played);
        EXPECT_FALSE(game.Find("UIManager/tipPage").ActiveSelf());  // the mask closed well before its 5 s
        game.Clock().Advance(61);
    }
    DesktopAdvert::Join();
}

}  // namespace

namespace {

// Follows one ripple node out of the pool and back, then taps faster than the pool can refill. The
// count of idle effects shows both the taking and the return.
TEST_F(Shell, EveryTapRipplesAndFastTapsBuildMoreRipplesThatAllComeBack) {
    engine::Node* paper = engine::Node::Create("paper", &*shell->uiGroup);
    paper->anchorMin = {0, 0};
    paper->anchorMax = {1, 1};
    paper->sizeDelta = {0, 0};
    paper->AddComponent<engine::Image>()->color = PageFrame::backColor;
    game.Step();
    ASSERT_EQ(shell->IdleClickEffects(), 5u);

    game.TapAt({200, 900});
    EXPECT_EQ(shell->IdleClickEffects(), 4u);
    // The ripple is the last child, so it draws over the other children. The reference is kept
    // past its end: the node is only switched off, and its state can still be read.
    engine::Node& ripple = *game.Find("UIManager").Child(game.Find("UIManager").ChildCount() - 1);
    EXPECT_EQ(ripple.name, "click");
    EXPECT_TRUE(ripple.ActiveSelf());
    EXPECT_NEAR(ripple.WorldPosition().x, 200, 0.5);
    EXPECT_NEAR(ripple.WorldPosition().y, 900, 0.5);
    Shot("ripple");
    game.StepSeconds(0.2);
    EXPECT_FALSE(ripple.ActiveSelf());
    EXPECT_EQ(shell->IdleClickEffects(), 5u);

    // All seven taps are queued before a single step, so no ripple can finish in between. Five
    // idle ones are used up and two more are built, which gives the 7 below. The points run from x
    // 100 to 460 in layout units and are converted because the surface takes pixels.
    for (int i = 0; i < 7; ++i) {
        engine::InputEvent down;
        down.kind = engine::InputEvent::Kind::PointerDown;
        down.pointer = 1;
        down.pixel = game.Engine().GetRenderer().Transform().ToPixels({float(100 + 60 * i), 600});
        game.Surface().Push(down);
        auto up = down;
        up.kind = engine::InputEvent::Kind::PointerUp;
        game.Surface().Push(up);
    }
    game.Step();
    EXPECT_EQ(shell->ClickEffectCount(), 7u);
    game.StepSeconds(0.3);
    // The two extra ripples stay in the pool as well, so it grows to its peak and does not shrink
    // back to five.
    EXPECT_EQ(shell->IdleClickEffects(), 7u);  // none lost
}

}  // namespace
