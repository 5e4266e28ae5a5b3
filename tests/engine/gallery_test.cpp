// The control gallery, played through the driver as a player would.
#include <gtest/gtest.h>

#include "engine/controls/button.h"
#include "engine/controls/image.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/toggle.h"
#include "support/game_driver.h"

namespace {

using driver::GameDriver;

// The left operand must be made a path, since `/` does not join two string literals.
std::filesystem::path Data() { return std::filesystem::path(DORVAN_TEST_DATA) / "engine" / "data"; }

// `game` must stay declared before `page`: members are initialised in that order, and the page
// comes from the game's Show. Each test gets its own pair, so typed text and switched toggles do
// not carry over.
class Gallery : public ::testing::Test {
  protected:
    GameDriver game{{Data()}};
    engine::Node& page = game.Show("gallery");
};

TEST_F(Gallery, ClickingAButtonRaisesItsClickOnce) {
    int clicks = 0;
    game.Find("gallery/panel/ok").GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    game.Tap("gallery/panel/ok");
    EXPECT_EQ(clicks, 1);
}

// The count follows `silent` alone: the first tap turns it on and makes it 1, the second changes
// nothing, and the setter without notice leaves it at 1.
TEST_F(Gallery, ToggleGroupKeepsOneOnAndTheSilentSetterRaisesNothing) {
    auto* music = game.Find("gallery/panel/music").GetComponent<engine::Toggle>();
    auto* silent = game.Find("gallery/panel/silent").GetComponent<engine::Toggle>();
    int changes = 0;
    silent->onValueChanged.AddListener([&](bool) { ++changes; });
    game.Tap("gallery/panel/silent");
    EXPECT_TRUE(silent->IsOn());
    EXPECT_FALSE(music->IsOn());
    game.Tap("gallery/panel/silent");  // the one that is on stays on
    EXPECT_TRUE(silent->IsOn());
    EXPECT_EQ(changes, 1);
    silent->SetIsOnWithoutNotify(false);
    EXPECT_EQ(changes, 1);
}

TEST_F(Gallery, DraggingTheSliderSetsItsValue) {
    auto* slider = game.Find("gallery/panel/volume").GetComponent<engine::Slider>();
    float reported = -1;
    slider->onValueChanged.AddListener([&](float v) { reported = v; });
    // DragAt takes a start and an offset, not an end point, so the handle's centre is subtracted
    // from the wanted place. With a track at x 100, 200 wide, and the handle at 200, the target is
    // 140 and the offset -60.
    const engine::Rect track = game.Find("gallery/panel/volume/Handle Slide Area").WorldRect();
    game.DragAt(
        game.CentreOf(game.Find("gallery/panel/volume/Handle Slide Area/Handle")),
        {track.x + track.w * 0.2f - game.CentreOf(game.Find("gallery/panel/volume/Handle Slide Area/Handle")).x, 0});
    EXPECT_NEAR(slider->Value(), 0.2f, 0.02f);
    // Compared exactly, unlike the line above: the last value reported must be the very one the
    // slider holds.
    EXPECT_EQ(reported, slider->Value());
}

TEST_F(Gallery, TypingChineseShowsItAndTheLimitHolds) {
    game.Type("gallery/panel/role_name", "张无忌");
    EXPECT_EQ(game.TextOf("gallery/panel/role_name/Text Area/Text"), "张无忌");
    EXPECT_FALSE(game.Find("gallery/panel/role_name/Text Area/Placeholder").ActiveSelf());
    // The input method knows where the caret is, in window pixels, inside the field.
    ASSERT_TRUE(game.Surface().TextInputCaret().has_value());
    const SDL_Rect caret = *game.Surface().TextInputCaret();
    // WorldRect is in canvas units while the caret is in window pixels, so the field is converted
    // before the two are compared.
    const SDL_FRect field =
        game.Engine().GetRenderer().Transform().ToPixelRect(game.Find("gallery/panel/role_name").WorldRect());
    EXPECT_GE(caret.x, field.x);
    EXPECT_LE(caret.x + caret.w, field.x + field.w);
    EXPECT_GE(caret.y, field.y);
    EXPECT_LE(caret.y + caret.h, field.y + field.h);
    // The second Type adds to the first: three characters are there already, so only `<co` fits in
    // the six. The limit counts characters, not bytes, as the three Chinese ones alone take nine
    // bytes in UTF-8.
    game.Type("gallery/panel/role_name", "<color=red>赵敏");
    auto* input = game.Find("gallery/panel/role_name").GetComponent<engine::InputField>();
    EXPECT_EQ(input->GetText(), "张无忌<co");  // six characters, taken literally
    // With rich text on, a typed tag could be read as markup instead of being shown as it was
    // typed.
    EXPECT_FALSE(game.Find("gallery/panel/role_name/Text Area/Text").GetComponent<engine::Text>()->richText);
}

// The caret starts after the third character and two Lefts bring it to index 1. Typing there puts
// it at 2, so Delete takes the character after it, 无. Backspace takes the one before: none at
// Home, 忌 at End. The second Type must leave the caret where the keys put it.
TEST_F(Gallery, TheCaretMovesAndTypingGoesWhereItIs) {
    auto* input = game.Find("gallery/panel/role_name").GetComponent<engine::InputField>();
    game.Type("gallery/panel/role_name", "张无忌");
    const float end = input->CaretRect().x;
    game.Key(engine::Key::Left);
    game.Key(engine::Key::Left);
    EXPECT_LT(input->CaretRect().x, end);
    game.Type("gallery/panel/role_name", "小");
    EXPECT_EQ(input->GetText(), "张小无忌");
    game.Key(engine::Key::Delete);
    EXPECT_EQ(input->GetText(), "张小忌");
    game.Key(engine::Key::Home);
    game.Key(engine::Key::Backspace);  // nothing before the caret
    EXPECT_EQ(input->GetText(), "张小忌");
    EXPECT_EQ(input->CaretIndex(), 0u);
    game.Key(engine::Key::End);
    game.Key(engine::Key::Backspace);
    EXPECT_EQ(input->GetText(), "张小");
}

// The mask is for display only: the field keeps the five letters while its text node shows five
// asterisks.
TEST_F(Gallery, PasswordIsMaskedAndPasteWorks) {
    game.Surface().SetClipboardText("tiger");
    game.Tap("gallery/panel/password");
    game.Key(engine::Key::Paste);
    auto* input = game.Find("gallery/panel/password").GetComponent<engine::InputField>();
    EXPECT_EQ(input->GetText(), "tiger");
    EXPECT_EQ(game.TextOf("gallery/panel/password/Text Area/Text"), "*****");
}

TEST_F(Gallery, CompositionShowsBeforeItIsCommitted) {
    // The tap gives the field the focus, so the composition event pushed below has somewhere to
    // go.
    game.Tap("gallery/panel/role_name");
    engine::InputEvent e;
    e.kind = engine::InputEvent::Kind::Editing;
    e.text = "zhang";
    game.Surface().Push(e);
    // A pushed event waits in the surface until a frame takes it, so the text is read only after
    // this step.
    game.Step();
    EXPECT_EQ(game.TextOf("gallery/panel/role_name/Text Area/Text"), "zhang");
    EXPECT_EQ(game.Find("gallery/panel/role_name").GetComponent<engine::InputField>()->GetText(), "");
}

TEST_F(Gallery, ScrollViewDragsFlingsAndReportsTopAsOne) {
    auto* view = game.Find("gallery/list").GetComponent<engine::ScrollView>();
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1.f, 0.01f);
    int changes = 0;
    view->onValueChanged.AddListener([&](engine::Vec2) { ++changes; });
    int clicks = 0;
    game.Find("gallery/panel/ok").GetComponent<engine::Button>()->onClick.AddListener([&] { ++clicks; });
    // A positive y offset moves the list towards its end, which lowers the position from 1 towards
    // 0. The drag is short, 0.1 seconds, so the content still has speed when it is let go.
    game.Drag("gallery/list/Viewport/Content/row2", {0, 200}, 0.1);
    const float afterDrag = view->VerticalNormalizedPosition();
    EXPECT_LT(afterDrag, 1.f);
    game.StepSeconds(1);
    EXPECT_LT(view->VerticalNormalizedPosition(), afterDrag);  // inertia carried it on
    EXPECT_GE(view->VerticalNormalizedPosition(), -0.01f);     // and the edge held it
    EXPECT_GT(changes, 0);
    // Back to the top first, or the check after the wheel would already hold from the drag.
    view->SetVerticalNormalizedPosition(1);
    game.Wheel("gallery/list", -2);
    EXPECT_LT(view->VerticalNormalizedPosition(), 1.f);
}

// The button sits inside the scroll view, so one press could serve either. The drag must go to the
// list alone, and a later plain tap must still click, which shows that the button was working all
// along.
TEST_F(Gallery, ADragOnAButtonIsNoClick) {
    auto& row = game.Find("gallery/list/Viewport/Content/row1");
    auto* button = row.AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    game.Drag("gallery/list/Viewport/Content/row1", {0, 120}, 0.1);
    EXPECT_EQ(clicks, 0);
    // Lets the fling run out before the list is put back to the top; otherwise row1 could still be
    // moving or clipped when it is tapped, and Tap throws on a clipped target.
    game.StepSeconds(1);
    game.Find("gallery/list").GetComponent<engine::ScrollView>()->SetVerticalNormalizedPosition(1);
    game.Step();
    game.Tap("gallery/list/Viewport/Content/row1");
    EXPECT_EQ(clicks, 1);
}

TEST_F(Gallery, TapsFailOnHiddenCoveredAndClippedTargets) {
    game.Find("gallery/panel/cancel").SetActive(false);
    EXPECT_THROW(game.Tap("gallery/panel/cancel"), driver::DriverError);
    auto* cover = engine::Node::Create("cover", &game.Scene().Root());
    // Anchors at opposite corners with no extra size stretch the cover over its whole parent, and
    // so over the button.
    cover->anchorMin = {0, 0};
    cover->anchorMax = {1, 1};
    cover->sizeDelta = {0, 0};
    cover->AddComponent<engine::Image>()->color = {0, 0, 0, 0};  // transparent, yet it blocks
    game.Step();
    EXPECT_THROW(game.Tap("gallery/panel/ok"), driver::DriverError);
    // The cover has to be gone, and a frame run, before the last check, or that tap would fail for
    // being covered and prove nothing about clipping.
    cover->Destroy();
    game.Step();
    // The last row lies below the viewport's clip: hidden from the pointer.
    EXPECT_THROW(game.Tap("gallery/list/Viewport/Content/row7"), driver::DriverError);
}

TEST_F(Gallery, LooksRightAsAScreenshot) {
    game.Type("gallery/panel/role_name", "张无忌");
    game.Step(2);
    game.SaveScreenshot(std::filesystem::path(DORVAN_SCREENSHOTS) / "gallery.png");
    // Paper behind, a cinnabar button where the button is.
    const auto paper = game.Surface().PixelAt(20, 640);
    EXPECT_GT(paper.r, 200);
    const engine::Vec2 ok =
        game.Engine().GetRenderer().Transform().ToPixels(game.CentreOf(game.Find("gallery/panel/ok")));
    // The offsets are added after the conversion, so they are window pixels: the sample lies
    // beside the button's centre, not on it.
    const auto button = game.Surface().PixelAt(int(ok.x) - 60, int(ok.y) + 20);
    // Compares channels rather than an exact colour: a grey of 200, 200, 200 fails, as 200 is not
    // above 240.
    EXPECT_GT(button.r, button.g + 40);
}

}  // namespace
