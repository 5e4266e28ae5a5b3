/*
 * Follows pages through the shell's navigator: opening, stacking, closing, and the slides between.
 * The navigator changes its open count as soon as a page is closed, while the page's frame stays
 * active until its slide ends, so the tests check the count soon after a press and the frame only
 * after settling. The last tests cover the system root, which shares the same closing call, and
 * the main panels, which are registered and slid by UIManager itself.
 */
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/engine.h"
#include "shell_fixture.h"
#include "ui/page_frame.h"
#include "ui/secondary_page.h"

namespace {

class Pages : public ShellTest {
  protected:
    // Gives three page types small test templates. Setting and InstanceBattle use the same one,
    // but each type is registered on its own. GMPage is left out, and the test of unknown pages
    // relies on that.
    Pages() {
        shell->secondaryPage->RegisterPage(PageType::Setting, "test/ledger");
        shell->secondaryPage->RegisterPage(PageType::MailBoxPage, "test/notice");
        shell->secondaryPage->RegisterPage(PageType::InstanceBattle, "test/ledger");
    }
    // Lets a slide finish, and its input mask close.
    void Settle() { game.StepSeconds(0.5); }
    SecondaryPage& Navigator() { return *shell->secondaryPage; }
    static constexpr const char* kFrames = "UIManager/Root/SecondaryPage/";
};

TEST_F(Pages, APageSlidesInFromTheRightAndReturnClosesIt) {
    engine::Node* page = UIManager::OpenSecondaryPage(PageType::Setting);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->name, "Setting");
    engine::Node& frame = *page->Parent();
    // The frame starts one screen width to the right, and the slide brings it to 0.
    EXPECT_EQ(frame.anchoredPosition.x, 720);
    Settle();
    EXPECT_EQ(frame.anchoredPosition.x, 0);
    EXPECT_EQ(game.TextOf(std::string(kFrames) + "PageFrame/Setting/title"), "门派账簿");
    game.Tap(std::string(kFrames) + "PageFrame/Return");  // fails if the page covers it
    game.StepSeconds(0.1);                                // the seal's press feedback
    // The page is off the stack already, though its frame is still sliding out; the frame is
    // hidden only after the settling below.
    EXPECT_EQ(Navigator().OpenCount(), 0u);
    Settle();
    EXPECT_FALSE(frame.ActiveSelf());
    // The closed frame is moved behind its siblings, first in the child order.
    EXPECT_EQ(frame.SiblingIndex(), 0);
}

TEST_F(Pages, OpeningTwiceStacksTwiceAndTakesTwoCloses) {
    engine::Node* first = UIManager::OpenSecondaryPage(PageType::Setting);
    Settle();
    engine::Node* second = UIManager::OpenSecondaryPage(PageType::Setting);
    EXPECT_EQ(first, second);  // built once, kept for the run
    EXPECT_EQ(Navigator().OpenCount(), 2u);
    Settle();
    UIManager::CloseSecondaryPage();
    Settle();
    // One page node stands on the stack twice, so the first close takes off one entry and the page
    // remains open.
    EXPECT_EQ(Navigator().OpenCount(), 1u);
    UIManager::CloseSecondaryPage();
    Settle();
    EXPECT_EQ(Navigator().OpenCount(), 0u);
    UIManager::CloseSecondaryPage();  // nothing open: nothing happens
    Settle();
    EXPECT_FALSE(first->Parent()->ActiveSelf());
}

// A battle's end closes its page and the next battle may open it again at once, while it is still sliding out.
TEST_F(Pages, APageOpenedAgainWhileItSlidesOutStaysShown) {
    PageArgs none;
    none._buttonPlace = ButtonPlace::None;
    engine::Node& frame = *UIManager::OpenSecondaryPage(PageType::InstanceBattle, none)->Parent();
    Settle();
    UIManager::CloseSecondaryPage();
    // Shorter than the slide, so the next opening meets the frame on its way out. If the old slide
    // still finished its work, it would hide the page just opened.
    game.StepSeconds(0.1);
    UIManager::OpenSecondaryPage(PageType::InstanceBattle, none);
    Settle();
    EXPECT_EQ(Navigator().OpenCount(), 1u);
    EXPECT_TRUE(game.OnScreen(frame));
    EXPECT_EQ(frame.anchoredPosition.x, 0);
}

TEST_F(Pages, ADialogRisesOverAPageAndItsClearBackgroundClosesTheTop) {
    UIManager::OpenSecondaryPage(PageType::Setting);
    Settle();
    engine::Node* dialog = UIManager::OpenDialog(PageType::MailBoxPage);
    ASSERT_NE(dialog, nullptr);
    engine::Node& frame = *dialog->Parent();
    // A dialog comes from below, one screen height of 1280 down, where a page comes from the
    // right.
    EXPECT_EQ(frame.anchoredPosition.y, -1280);
    Settle();
    EXPECT_EQ(frame.anchoredPosition.y, 0);
    auto* frameOf = frame.GetComponent<PageFrame>();
    EXPECT_TRUE(frameOf->IsDialog());
    // The background has no opacity but still takes taps; the tap beside the dialog further down
    // depends on it.
    EXPECT_EQ(frameOf->background->GetComponent<engine::Image>()->color.a, 0);
    EXPECT_FALSE(frame.Find("Return")->ActiveSelf());
    Shot("stacked-page");

    game.TapAt({60, 1220});  // beside the dialog, on its clear background
    game.StepSeconds(0.1);
    // Only the dialog is closed: the tap goes to the top of the stack and Setting beneath it stays
    // open.
    EXPECT_EQ(Navigator().OpenCount(), 1u);
    EXPECT_EQ(Navigator().Top()->childPage->name, "Setting");
    Settle();
    EXPECT_FALSE(frame.ActiveSelf());
}

// A page's frame is built at its first opening and used again later. This test opens the same type
// with two sets of arguments to show which of them still count the second time: whether Return
// shows does, its corner and the background do not.
TEST_F(Pages, TheFirstOpeningShapesTheFrame) {
    PageArgs none;
    none._buttonPlace = ButtonPlace::None;
    none._showBack = false;
    engine::Node* page = UIManager::OpenSecondaryPage(PageType::InstanceBattle, none);
    engine::Node& frame = *page->Parent();
    EXPECT_FALSE(frame.Find("Return")->ActiveSelf());
    EXPECT_FALSE(frame.Find("Background")->ActiveSelf());
    Settle();
    UIManager::CloseSecondaryPage();
    Settle();

    PageArgs bottom;
    bottom._buttonPlace = ButtonPlace::Left_Bottom;
    UIManager::OpenSecondaryPage(PageType::InstanceBattle, bottom);
    Settle();
    engine::Node& back = *frame.Find("Return");
    EXPECT_TRUE(back.ActiveSelf());
    EXPECT_EQ(back.anchorMin.x, 0);  // at the template's place: the lower left is applied only at building
    EXPECT_EQ(back.anchorMin.y, 1);
    // The second opening does not ask for the background to be hidden, yet it stays so from the
    // first.
    EXPECT_FALSE(frame.Find("Background")->ActiveSelf());
}

TEST_F(Pages, ReturnGoesToTheLowerLeftWhenTheFirstOpeningAsksForIt) {
    PageArgs bottom;
    bottom._buttonPlace = ButtonPlace::Left_Bottom;
    engine::Node* page = UIManager::OpenSecondaryPage(PageType::InstanceBattle, bottom);
    Settle();
    engine::Node& back = *page->Parent()->Find("Return");
    // Asked for at the first opening, the lower left corner is applied: Return stands 30 in from
    // the left and 30 up from the bottom.
    EXPECT_EQ(back.anchoredPosition.x, 30);
    EXPECT_EQ(back.anchoredPosition.y, 30);
    EXPECT_LT(back.WorldRect().y, 200);
    game.Tap(back.Path());
    game.StepSeconds(0.1);
    EXPECT_EQ(Navigator().OpenCount(), 0u);
}

TEST_F(Pages, UnknownPagesAndAMissingSystemRootAreReported) {
    game.ExpectError("页面“GMPage”未注册");
    // The scene's root carries no navigator of its own, so the test makes one on a separate node.
    SecondaryPage* bare = game.Scene().Root().GetComponent<SecondaryPage>();
    EXPECT_EQ(bare, nullptr);
    engine::Node* lone = engine::Node::Create("lone", &game.Scene().Root());
    // This navigator has none of the fixture's registrations and no SystemPage node to open into,
    // so it can show both errors apart from the shell's own.
    auto* navigator = lone->AddComponent<SecondaryPage>();
    EXPECT_EQ(navigator->OpenSecondaryPage(PageType::GMPage, {}), nullptr);
    game.ExpectError("未找到“SystemPage”节点");
    navigator->RegisterPage(PageType::Setting, "test/ledger");
    // The page is registered by now, so the null comes from the missing root alone, and the failed
    // opening leaves no entry on the stack.
    EXPECT_EQ(navigator->OpenSystemPage(PageType::Setting, {}), nullptr);
    EXPECT_EQ(navigator->OpenCount(), 0u);
}

TEST_F(Pages, ASystemPageOpensInTheSystemRoot) {
    engine::Node* page = UIManager::OpenSystemPage(PageType::Setting);
    ASSERT_NE(page, nullptr);
    // The frame lies between the page and the root, hence the two steps up.
    EXPECT_EQ(page->Parent()->Parent(), game.Scene().Root().Find("UIManager/Root/SystemPage"));
    Settle();
    // System pages have no closing call of their own here; the one for secondary pages closes them
    // as well.
    UIManager::CloseSecondaryPage();
    Settle();
    EXPECT_FALSE(page->Parent()->ActiveSelf());
}

TEST_F(Pages, MainPanelsRegisterOnceAndSlideInOnlyWhenHidden) {
    engine::Node* home = engine::Node::Create("Home", &*shell->uiGroup);
    EXPECT_TRUE(UIManager::SetUI(*home, UIManager::UIType::Home, true));
    // The true passed to SetUI hides the panel at registering, which the slide in needs: a panel
    // already showing does not slide.
    EXPECT_FALSE(home->ActiveSelf());
    game.ExpectError("main panel 10 is registered already");
    engine::Node* other = engine::Node::Create("Other", &*shell->uiGroup);
    // A second panel of the same type is refused and the first one is kept.
    EXPECT_FALSE(UIManager::SetUI(*other, UIManager::UIType::Home));
    EXPECT_EQ(UIManager::GetUI(UIManager::UIType::Home), home);
    EXPECT_EQ(UIManager::GetUI(UIManager::UIType::SecondPage), &*shell->myPage);

    // Each action adds a different amount, so the sum tells which ones ran: 1 for the first
    // opening, 10 for the repeated one, 100 for the closing.
    int ended = 0;
    UIManager::OpenPanel(UIManager::UIType::Home, [&] { ++ended; });
    EXPECT_TRUE(home->ActiveSelf());
    EXPECT_EQ(home->LocalPosition().x, 720);
    game.StepSeconds(0.2);
    UIManager::OpenPanel(UIManager::UIType::Home, [&] { ended += 10; });  // shown already: no second slide
    game.StepSeconds(0.3);
    // The repeated opening came during the slide; it neither started the slide anew nor ran its
    // own action, so the sum is 1 and not 11.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(home->LocalPosition().x, 0);

    UIManager::ClosePanel(UIManager::UIType::Home, [&] { ended += 100; });
    game.StepSeconds(0.5);
    // 1 from the opening and 100 from the closing; the 10 was not kept for later either.
    EXPECT_EQ(ended, 101);
    EXPECT_FALSE(home->ActiveSelf());
    EXPECT_EQ(home->LocalPosition().x, 0);  // back home, hidden

    game.ExpectError("ui not found");
    // No panel is registered for this type, so the call logs the error and returns without opening
    // one.
    UIManager::OpenPanel(UIManager::UIType::ChatPage);
}

}  // namespace
