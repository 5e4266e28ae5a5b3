/*
 * Exercises the pooled message windows and toasts by stepping game time and tapping their buttons.
 * Opening a window gives a TipsHandle that stands for one use of it, and the same window may serve
 * a later use once the first has ended. The tests therefore ask the handle whether its use goes on
 * and build node paths from the window it names. Times are chosen just before and just after a
 * limit, so changing a delay in the tips means going through these numbers too.
 */
#include <gtest/gtest.h>

#include "engine/controls/input_field.h"
#include "engine/controls/text.h"
#include "engine/engine.h"
#include "shell_fixture.h"
#include "ui/extent_of_tips.h"

namespace {

using Tips = ShellTest;

// Covers a toast's whole life: stacking, the stay of one second, the fade and the reuse of its
// node.
TEST_F(Tips, ToastsStackUpwardsThenFadeAndReturnToThePool) {
    ExtentOfTips::Fly("背包已满");
    ExtentOfTips::Fly("购买成功", ExtentOfTips::kYellow);
    ExtentOfTips::Fly("战斗胜利", ExtentOfTips::kGreen);
    // A reference to the live list, not a copy: the size checks further down see toasts leave and
    // arrive without asking again.
    const auto& showing = TipsManager::GetInstance().ShowingToasts();
    ASSERT_EQ(showing.size(), 3u);
    std::vector<float> heights;
    std::vector<std::string> texts;
    for (const auto& toast : showing) {
        heights.push_back(toast->LocalPosition().y);
        texts.push_back(toast->GetComponent<engine::Text>()->text);
    }
    // The list runs from oldest to newest. Each new toast starts at 0 and lifts the earlier ones
    // by 40, so the first of three has been lifted twice, to 80.
    EXPECT_EQ(heights, (std::vector<float>{80, 40, 0}));
    EXPECT_EQ(texts, (std::vector<std::string>{"背包已满", "购买成功", "战斗胜利"}));
    // The first toast was given no colour, so this pins the default.
    EXPECT_EQ(showing.front()->GetComponent<engine::Text>()->color, ExtentOfTips::kRed);
    Shot("toast");

    game.StepSeconds(0.9);
    EXPECT_EQ(showing.size(), 3u);  // a toast stays a second before it fades
    // 1.3 s have now passed, so the fade must be over within about 0.3 s after the full second.
    game.StepSeconds(0.4);
    EXPECT_TRUE(showing.empty());

    ExtentOfTips::Fly("再来一次");  // a returned node serves again, at the middle, fully opaque
    ASSERT_EQ(showing.size(), 1u);
    engine::Node& again = *showing.front();
    EXPECT_EQ(again.LocalPosition().y, 0);
    EXPECT_EQ(again.GetComponent<engine::Text>()->color.a, 1);
    // Counts the toast nodes under the shell whether they are showing or not. Three were built for
    // the first three toasts, and a fourth would mean the pool was passed over.
    int toastNodes = 0;
    for (engine::Node* child : game.Find("UIManager").Children()) toastNodes += child->name == "floatMsg";
    EXPECT_EQ(toastNodes, 3);  // none built anew
}

TEST_F(Tips, AnAlertShowsItsLineAndItsButtonClosesItBeforeTheAction) {
    bool closedFirst = false;
    // Declared before it is assigned so that the action can capture it by reference. By the time
    // the button is tapped it holds the real handle, and the action can ask whether its own window
    // has closed already.
    TipsHandle alert;
    alert = ExtentOfTips::Alert("账号或密码错误", [&] { closedFirst = !alert.Showing(); });
    game.Step();
    EXPECT_EQ(game.TextOf(PathIn(alert, "window/msgWin/port/Content/msg")), "账号或密码错误");
    EXPECT_FALSE(game.Find(PathIn(alert, "window/yesBtn")).ActiveSelf());
    EXPECT_FALSE(game.Find(PathIn(alert, "window/noBtn")).ActiveSelf());
    Shot("alert");
    game.Tap(PathIn(alert, "window/confirmBtn"));
    game.WaitFor([&] { return closedFirst; }, 1, "the alert's action");
    EXPECT_FALSE(Held(alert));
    // The window is back in the pool, ready for the next message.
    EXPECT_EQ(TipsManager::GetInstance().IdleWindows(), 1u);
}

// The last argument decides whether a tap on the background closes the alert. Two alerts share one
// window here, the first with that option and the second without, so a handler left over from the
// first would show.
TEST_F(Tips, AnAlertClosesOnItsBackgroundOnlyWhenAskedAndThatBindingDoesNotOutliveIt) {
    int calls = 0;
    TipsHandle alert = ExtentOfTips::Alert(
        "网络连接已断开", [&] { ++calls; }, true);
    game.Step();
    game.TapAt({60, 1220});  // beside the window
    game.WaitFor([&] { return calls == 1; }, 1, "the background tap");

    // Adding 10 instead of 1 tells the two actions apart: a leftover first action would make calls
    // 2, the second action 11. Only an unchanged 1 passes.
    TipsHandle second = ExtentOfTips::Alert(
        "再次确认", [&] { calls += 10; }, false);
    ASSERT_EQ(second.Window(), alert.Window());  // the same window, a new use
    game.Step();
    game.TapAt({60, 1220});
    // Gives a wrongly accepted tap time to act before its absence is checked.
    game.StepSeconds(0.2);
    EXPECT_TRUE(Shown(second));
    EXPECT_EQ(calls, 1);
}

// An empty answer means that no button has acted yet, which is what both waits look for. It has to
// be cleared between the two questions.
TEST_F(Tips, AConfirmationRunsTheActionOfTheButtonTapped) {
    std::string answer;
    TipsHandle question = ExtentOfTips::Confirm(
        "确定要花费100元宝购买吗?", [&] { answer = "yes"; }, [&] { answer = "no"; });
    game.Step();
    EXPECT_FALSE(game.Find(PathIn(question, "window/confirmBtn")).ActiveSelf());
    Shot("confirm");
    game.Tap(PathIn(question, "window/noBtn"));
    game.WaitFor([&] { return !answer.empty(); }, 1, "an answer");
    EXPECT_EQ(answer, "no");
    EXPECT_FALSE(Held(question));

    answer.clear();
    // The action for No may be left out.
    question = ExtentOfTips::Confirm("再问一次", [&] { answer = "yes"; });
    game.Step();
    game.Tap(PathIn(question, "window/yesBtn"));
    game.WaitFor([&] { return !answer.empty(); }, 1, "an answer");
    EXPECT_EQ(answer, "yes");
}

// The duration is cut down to whole seconds: 0.5 becomes 0 and 2.9 becomes 2. The longer mask is
// therefore still held at 1.9 s and gone at 2.1 s. Held is asked, not Shown, because a mask has
// its window and background switched off.
TEST_F(Tips, MasksCountWholeSecondsAndTakeEveryTap) {
    TipsHandle mask = TipsManager::GetInstance().Mask(0.5);
    EXPECT_TRUE(Held(mask));
    EXPECT_FALSE(game.Find(PathIn(mask, "window")).ActiveSelf());
    EXPECT_FALSE(game.Find(PathIn(mask, "bg")).ActiveSelf());
    game.Step();
    EXPECT_FALSE(Held(mask));  // 0.5 s counts as none: gone at the next run

    TipsHandle longer = TipsManager::GetInstance().Mask(2.9);
    game.StepSeconds(1.9);
    EXPECT_TRUE(Held(longer));
    game.StepSeconds(0.2);
    EXPECT_FALSE(Held(longer));
}

TEST_F(Tips, ALoadingShowsItsTextAfterHalfASecondUnlessEndedFirst) {
    TipsHandle early = TipsManager::GetInstance().Loading("连接中...", 5);
    game.StepSeconds(0.3);
    early.EndMask();
    // Brings the time to 0.8 s, past the moment when the text would have appeared. Ending the mask
    // must also cancel that delayed text, or it would pop up over a game that has moved on.
    game.StepSeconds(0.5);
    EXPECT_FALSE(Held(early));
    EXPECT_FALSE(game.Find(PathIn(early, "loading")).ActiveSelf());

    TipsHandle loading = TipsManager::GetInstance().Loading("连接中...", 1);
    // The three steps stop at 0.4, 0.6 and 1.1 s: before the text is due, after it, and after the
    // 1 s limit.
    game.StepSeconds(0.4);
    EXPECT_FALSE(game.Find(PathIn(loading, "loading")).ActiveSelf());
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.Find(PathIn(loading, "loading")).ActiveSelf());
    EXPECT_EQ(game.TextOf(PathIn(loading, "loading/msg")), "连接中...");
    Shot("loading");
    game.StepSeconds(0.5);
    EXPECT_FALSE(Held(loading));  // closed by itself: an answer that never comes cannot lock the screen

    // A late end of a timed-out use leaves the next use of the same window alone.
    TipsHandle next = ExtentOfTips::Alert("新的消息");
    ASSERT_EQ(next.Window(), loading.Window());
    loading.EndMask();
    game.Step();
    EXPECT_TRUE(Shown(next));
    // Only one window has been built so far, and the alert is still using it.
    EXPECT_EQ(TipsManager::GetInstance().IdleWindows(), 0u);
}

// The callback's result decides what happens to the window: false keeps it open with the typed
// text for correction, true closes it and clears the field.
TEST_F(Tips, AnInputWindowStaysOpenWhileItsCheckRefusesAndEmptiesOnAcceptance) {
    std::vector<std::string> offered;
    bool accept = false;
    TipsHandle window = TipsManager::GetInstance().InputWindows("请输入兑换码", "兑换码", [&](const std::string& text) {
        offered.push_back(text);
        return accept;
    });
    game.Step();
    EXPECT_EQ(game.TextOf(PathIn(window, "window/input/Text Area/Placeholder")), "兑换码");
    game.Type(PathIn(window, "window/input"), "XIA123");
    Shot("input");
    game.Tap(PathIn(window, "window/yesBtn"));
    game.WaitFor([&] { return offered.size() == 1; }, 1, "the check");
    // A few spare frames, so that a window closing late after the refusal would be noticed.
    game.Step(4);
    EXPECT_TRUE(Shown(window));
    // The pointer is used again after the window has closed. That works because the closed window
    // goes back to the pool and its nodes live on.
    auto* field = game.Find(PathIn(window, "window/input")).GetComponent<engine::InputField>();
    EXPECT_EQ(field->GetText(), "XIA123");

    accept = true;
    game.Tap(PathIn(window, "window/yesBtn"));
    game.WaitFor([&] { return offered.size() == 2; }, 1, "the check");
    EXPECT_EQ(offered.back(), "XIA123");
    EXPECT_FALSE(Held(window));
    EXPECT_EQ(field->GetText(), "");
}

// Back is held over several frames, as a long press would be, and must raise a single question.
// Only the answer No makes the shell ready to ask again.
TEST_F(Tips, HoldingBackAsksOnceAndAgainOnlyAfterNo) {
    auto holdBack = [&](int frames) {
        engine::InputEvent e;
        e.kind = engine::InputEvent::Kind::KeyDown;
        e.key = engine::Key::Back;
        game.Surface().Push(e);
        game.Step(frames);
        e.kind = engine::InputEvent::Kind::KeyUp;
        game.Surface().Push(e);
        game.Step();
    };
    holdBack(10);
    EXPECT_TRUE(shell->openedDialog);
    EXPECT_EQ(TipsManager::GetInstance().IdleWindows(), 0u);
    engine::Node& window = game.Find("UIManager/tipPage");
    EXPECT_EQ(game.TextOf("UIManager/tipPage/window/msgWin/port/Content/msg"), "江湖需要你,留下再战?\n重复操作退出");
    // A second question would have been added behind this one as the last child.
    EXPECT_EQ(game.Find("UIManager").Child(game.Find("UIManager").ChildCount() - 1), &window);  // only one window
    game.Tap("UIManager/tipPage/window/noBtn");
    game.WaitFor([&] { return !shell->openedDialog; }, 1, "No");
    EXPECT_FALSE(game.Engine().QuitRequested());

    holdBack(3);
    game.Tap("UIManager/tipPage/window/yesBtn");
    game.WaitFor([&] { return game.Engine().QuitRequested(); }, 1, "the quit");
}

}  // namespace
