// Layout groups, fitting to content and the window transform.
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/text.h"
#include "engine/render/canvas_transform.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

// Each test places children under a group, steps a frame so the layout is applied, then reads
// where they landed through TopLeft. The group node hangs from the scene root, so game has to be
// declared before it: members are initialised in that order.
class LayoutGroups : public ::testing::Test {
  protected:
    driver::GameDriver game;
    Node* group = Node::Create("group", &game.Scene().Root());
    LayoutGroup* Make(LayoutGroup::Kind kind, int children) {
        // Canvas y runs up, so {0, 1} is the top-left corner. With the anchors and pivot there and
        // no offset, the group's corner meets the canvas's, and a child's distance from the canvas
        // edge is also its distance inside the group.
        group->anchorMin = group->anchorMax = group->pivot = {0, 1};
        group->sizeDelta = {400, 400};
        group->anchoredPosition = {0, 0};
        for (int i = 0; i < children; ++i) Node::Create("c" + std::to_string(i), group)->sizeDelta = {100, 50};
        auto* g = group->AddComponent<LayoutGroup>();
        g->kind = kind;
        g->spacing = 10;
        g->paddingLeft = g->paddingTop = 5;
        return g;
    }
    // A rect's y is its bottom edge, so y + h is its top. On a canvas 1280 high, a child whose top
    // is at 1275 gives 1280 - 1275 = 5.
    Vec2 TopLeft(int child) {
        const Rect r = group->Child(size_t(child))->WorldRect();
        return {r.x, kCanvasSize.y - (r.y + r.h)};  // from the canvas's top-left, y down
    }
};

TEST_F(LayoutGroups, RowsAndColumnsSkipHiddenChildren) {
    struct Case {
        LayoutGroup::Kind kind;
        Vec2 third;
    };
    // The third child takes the hidden second one's place: 5 of padding, 100 of width and 10 of
    // spacing put it at x 115 in a row, and 5 + 50 + 10 puts it at y 65 in a column.
    for (Case c : {Case{LayoutGroup::Kind::Row, {5 + 110, 5}}, Case{LayoutGroup::Kind::Column, {5, 5 + 60}}}) {
        // Both cases share the group. Destroyed children stay in the list until the frame ends, so
        // the walk is not upset by Destroy, but the step must come before Make or TopLeft(0) would
        // read an old child.
        for (Node* child : group->Children()) child->Destroy();
        if (auto* old = group->GetComponent<LayoutGroup>()) Node::DestroyComponent(old);
        game.Step();
        Make(c.kind, 3);
        group->Child(1)->SetActive(false);
        game.Step();
        EXPECT_EQ(TopLeft(0), (Vec2{5, 5}));
        EXPECT_EQ(TopLeft(2), c.third);
    }
}

TEST_F(LayoutGroups, GridsWrapIntoColumnsAndAFitGrowsToTheContent) {
    auto* g = Make(LayoutGroup::Kind::Grid, 5);
    // Cells decide the pitch, not the children's own 100 by 50: the fourth child opens the second
    // row, 80 + 10 below the first.
    g->cellSize = {80, 80};
    g->columns = 3;
    // Five children in three columns make two rows, so the height goes from 400 to 5 + 80 + 10 +
    // 80 = 175. Make pads only the left and the top, so nothing is added below.
    group->AddComponent<ContentFit>()->fitHeight = true;
    game.Step();
    EXPECT_EQ(TopLeft(3), (Vec2{5, 5 + 90}));
    EXPECT_EQ(group->Size().y, 5 + 80 + 10 + 80);
}

TEST_F(LayoutGroups, TextFitsItsLinesAtOnce) {
    Node* label = Node::Create("label", &game.Scene().Root());
    label->sizeDelta = {200, 10};
    auto* text = label->AddComponent<Text>();
    text->fontSize = 24;
    // Fifteen full-width characters at size 24 need about 360 units, so they cannot stand on one
    // line of 200.
    text->text = "一二三四五六七八九十一二三四五";
    label->AddComponent<ContentFit>();
    game.Step();
    EXPECT_GT(label->Size().y, 24 * 1.9f);  // two lines or more in 200 units
    EXPECT_LE(text->Layout().width, 200);
}

TEST(CanvasTransform, LetterboxesAndMapsBothWays) {
    struct Case {
        float w, h, scale, barX, barY;
    };
    // The smaller of the two window-to-canvas ratios sets the scale, and the spare room is halved
    // into bars: 1440 by 1280 allows 2 across but 1 down, leaving (1440 - 720) / 2 = 360 on each
    // side.
    for (Case c : {Case{720, 1280, 1, 0, 0}, Case{1440, 1280, 1, 360, 0}, Case{720, 1600, 1, 0, 160},
                   Case{360, 640, 0.5f, 0, 0}}) {
        const auto t = CanvasTransform::ForWindow(c.w, c.h);
        EXPECT_FLOAT_EQ(t.scale, c.scale);
        EXPECT_EQ(t.offset, (Vec2{c.barX, c.barY}));
        EXPECT_EQ(t.ToPixels({0, kCanvasSize.y}), (Vec2{c.barX, c.barY}));  // the canvas's top-left
        const Vec2 p{123, 456};
        EXPECT_NEAR(t.ToCanvas(t.ToPixels(p)).x, p.x, 1e-3);
        EXPECT_NEAR(t.ToCanvas(t.ToPixels(p)).y, p.y, 1e-3);
    }
}

}  // namespace

namespace {

TEST(FrameRate, TheTargetElseTheDisplayAndSlowWhileHidden) {
    struct Case {
        int target, display;
        bool visible;
        int rate;
    };
    // A target of -1 leaves the choice to the display, a display rate of 0 falls back to 60, and a
    // hidden window gets 10 even with a target of 60.
    for (Case c : {Case{-1, 144, true, 144}, Case{30, 144, true, 30}, Case{-1, 0, true, 60}, Case{60, 60, false, 10}})
        EXPECT_EQ(engine::Engine::FrameRate(c.target, c.display, c.visible), c.rate);
}

TEST(FrameRate, NothingIsDrawnWhenNothingChangedOrWhileHidden) {
    driver::GameDriver game;
    auto* n = engine::Node::Create("moving", &game.Scene().Root());
    n->AddComponent<engine::Image>();
    game.Step();
    // Later counts are compared with this one, so it does not matter how many presents the first
    // frame took.
    const int presents = game.Surface().Presents();
    game.Step(5);
    EXPECT_EQ(game.Surface().Presents(), presents);
    n->anchoredPosition.x += 10;
    game.Step();
    EXPECT_EQ(game.Surface().Presents(), presents + 1);
    game.Surface().SetVisible(false);
    n->anchoredPosition.x += 10;
    game.Step();
    EXPECT_EQ(game.Surface().Presents(), presents + 1);
}

// A text's inset is a margin on both sides: right-aligned words end that far from the right edge, centred ones stand
// in the middle, and wrapped lines keep within both margins.
TEST(TextInset, KeepsAMarginOnBothSidesWhateverTheAlignment) {
    driver::GameDriver game;
    Node* node = Node::Create("label", &game.Scene().Root());
    node->sizeDelta = {200, 120};
    auto* text = node->AddComponent<Text>();
    text->text = "江湖";
    text->fontSize = 24;
    text->inset = 20;
    text->wrap = false;
    // Where the words start and end, from the node's left edge.
    auto span = [&] {
        // The step lays the text out again after a change of alignment. Glyph positions count from
        // the inset, so it is added back to measure from the node's edge.
        game.Step();
        const auto& layout = text->Layout();
        const float left = text->inset + layout.glyphs.front().x;
        return std::pair{left, left + layout.width};
    };
    text->horizontalAlign = HorizontalAlign::Right;
    EXPECT_NEAR(span().second, 180, 1);
    text->horizontalAlign = HorizontalAlign::Center;
    const auto [left, right] = span();
    EXPECT_NEAR((left + right) / 2, 100, 1);

    text->horizontalAlign = HorizontalAlign::Left;
    text->wrap = true;
    // Sixteen characters of 24 need 384 units, but the margins leave 200 - 2 * 20 = 160, room for
    // six to a line.
    text->text = "江湖险恶人心难测江湖险恶人心难测";
    game.Step();
    const auto& wrapped = text->Layout();
    EXPECT_GT(wrapped.lines, 1);
    for (const auto& glyph : wrapped.glyphs) EXPECT_LE(text->inset + glyph.x + 24, 180 + 1) << int(glyph.codepoint);
}

}  // namespace
