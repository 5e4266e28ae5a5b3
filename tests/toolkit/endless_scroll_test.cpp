/*
 * Runs the recycling list inside a real scroll view and checks its layout, window shifts, pull
 * labels, jumps and data changes. Make builds the list and hooks the callbacks that supply row
 * heights and record fills and pulls; InitData or ApplyDataTo then lays rows out, and frames or
 * drags move them. Row positions are negative below the content's top, while the content's own
 * offset grows as the list scrolls down. Heights are asked for by row index, so the owner's data
 * must match the row count before the list is told of a change.
 */
#include "toolkit/endless_scroll.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "support/game_driver.h"
#include "toolkit/components.h"

namespace {

// A vertical list of 400 × 600 whose rows are 40, 60 and 50 high, repeating.
class Endless : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { toolkit::RegisterComponents(); }
    void SetUp() override { platform::InstallClock(&game.Clock()); }
    void TearDown() override { platform::InstallClock(nullptr); }

    // Builds one list and returns its component; extra attributes can be passed for the component
    // tag. The views do not exist until InitData is called with rows.
    EndlessScroll& Make(std::string_view fields = "") {
        const std::string xml = fmt::format(R"(
<scroll name="chat" anchor="center" size="400 600">
  <node name="row" size="400 50" color="#e8dcc8" active="false"/>
  <component type="EndlessScroll" Template="@row" TopPadding="10" ItemSpacing="5" IsPullTop="true"
             IsPullBottom="true" LabelOffset="20" PullValue="2" TopPullLabel="下拉刷新" TopReleaseLabel="松开刷新"
             {}/>
</scroll>)",
                                            fields);
        engine::Node* node =
            game.Engine().GetTemplates().BuildFromText(xml, fmt::format("chat{}.xml", ++made), &game.Scene().Root());
        // The component is written under the scroll tag but ends up on the content node, so it is
        // looked up there.
        auto* list = node->Find("Viewport/Content")->GetComponent<EndlessScroll>();
        list->OnHeight = [](int32_t k) { return std::array{40, 60, 50}[size_t(k % 3)]; };
        list->OnFill = [this](int32_t k, engine::Node*) { filled.push_back(k); };
        list->OnPull = [this](EndlessScroll::Direction d) { pulls.push_back(d); };
        scroll = node->GetComponent<engine::ScrollView>();
        // Without inertia the content stops when the pointer lets go, which keeps the positions
        // repeatable.
        scroll->inertia = false;
        content = scroll->content.Get();
        game.Step();
        return *list;
    }
    // Row index → view position, of the shown views.
    std::map<int, float> Shown(EndlessScroll& list) {
        std::map<int, float> rows;
        for (const auto& view : list.Views()) {
            // A view's name is the index of its row. Hidden views are skipped, since theirs may be
            // no number for std::stoi to read.
            if (view->ActiveSelf()) rows[std::stoi(view->name)] = view->anchoredPosition.y;
        }
        return rows;
    }

    driver::GameDriver game;
    engine::ScrollView* scroll = nullptr;
    engine::Node* content = nullptr;
    std::vector<int> filled;
    std::vector<EndlessScroll::Direction> pulls;
    int made = 0;
};

TEST_F(Endless, RowsOfTheirOwnLengthsLieBelowThePadding) {
    auto& list = Make();
    list.InitData(3);
    EXPECT_FLOAT_EQ(list.PositionOf(0), -10);
    // 10 of padding + 40 of row 0 + 5 of spacing = 55; row 2 then starts at 55 + 60 + 5 = 120.
    EXPECT_FLOAT_EQ(list.PositionOf(1), -55);
    EXPECT_FLOAT_EQ(list.PositionOf(2), -120);
    // 120 + 50 for the last row: no spacing or padding follows it.
    EXPECT_FLOAT_EQ(content->Size().y, 170);
    EXPECT_EQ(list.Views().size(), 16u);  // 600 / 50 + 4
    EXPECT_EQ(Shown(list), (std::map<int, float>{{0, -10}, {1, -55}, {2, -120}}));
    EXPECT_EQ(list.Views()[1]->Size().y, 60);
}

TEST_F(Endless, ScrollingShiftsTheWindowOneRowAtATime) {
    auto& list = Make();
    list.InitData(300);
    const size_t views = list.Views().size();
    // Drops the fills of the first layout, so only those caused by scrolling are counted.
    filled.clear();
    for (int i = 0; i < 6; ++i) game.Drag("chat", {0, 400}, 0.5);
    EXPECT_FALSE(filled.empty());
    EXPECT_LT(filled.size(), 300u);
    // Every view shows a row congruent to its slot, at that row's place.
    for (size_t slot = 0; slot < views; ++slot) {
        const auto& view = list.Views()[slot];
        const int row = std::stoi(view->name);
        // Row k stays in slot k modulo the view count: with 16 views, row 16 reuses the view of
        // row 0.
        EXPECT_EQ(size_t(row) % views, slot);
        EXPECT_FLOAT_EQ(view->anchoredPosition.y, list.PositionOf(row));
    }
    const auto rows = Shown(list);
    const float top = content->anchoredPosition.y;
    EXPECT_LE(-rows.begin()->second, top + 1);  // the window covers what the viewport shows
    // The last row's top may lie above the viewport's bottom edge by at most 60, the tallest row.
    EXPECT_GE(-rows.rbegin()->second, top + 600 - 60);
}

TEST_F(Endless, APullPastTheTopReportsOnceWhenReleasedFarEnough) {
    auto& list = Make();
    list.InitData(30);
    scroll->movementType = engine::ScrollView::Movement::Unrestricted;  // the content follows the pointer exactly
    auto& events = game.Engine().Events();
    const engine::Vec2 c = game.CentreOf(game.Find("chat"));
    // Drags from the list's centre downwards in ten steps and leaves the pointer down, so the
    // caller can read the label before releasing. Resetting the offset first makes the pulls
    // independent of each other.
    auto pull = [&](float distance) {
        content->anchoredPosition.y = 0;
        events.PointerDown(0, c);
        for (int i = 1; i <= 10; ++i) {
            events.PointerMove(0, c - engine::Vec2{0, distance * float(i) / 10});
            game.Step();
        }
        // The drag starts once the pointer has moved a few units, so the content lags by that much.
        EXPECT_LT(content->anchoredPosition.y, -(distance - 15));
        EXPECT_GE(content->anchoredPosition.y, -distance);
    };
    // The release distance is LabelOffset × PullValue = 20 × 2 = 40.
    pull(45);  // past the offset of 20, short of the release distance of 40
    EXPECT_TRUE(list.TopLabel->GetNode().ActiveSelf());
    EXPECT_EQ(list.TopLabel->text, "下拉刷新");
    events.PointerUp(0, c - engine::Vec2{0, 45});
    game.Step();
    EXPECT_TRUE(pulls.empty());
    pull(100);
    // The content now lies between 85 and 100 below its rest, well past 40, so the label changes
    // while the pointer is still down.
    EXPECT_EQ(list.TopLabel->text, "松开刷新");
    events.PointerUp(0, c - engine::Vec2{0, 100});  // over the list: the drop reaches it
    game.Step();
    EXPECT_EQ(pulls, (std::vector<EndlessScroll::Direction>{EndlessScroll::Direction::Top}));
    content->anchoredPosition.y = 0;
    game.Step();
    EXPECT_FALSE(list.TopLabel->GetNode().ActiveSelf());
}

TEST_F(Endless, JumpsAreThrottledToOneInHalfASecond) {
    auto& list = Make();
    list.InitData(200);
    list.MoveToSide(EndlessScroll::Direction::Bottom);
    game.StepSeconds(0.1);
    list.MoveToSide(EndlessScroll::Direction::Top);  // ignored
    // The next jump comes 0.6 s after the accepted one, beyond the half second; the wait also lets
    // the first jump arrive.
    game.StepSeconds(0.5);
    // The normalised position is 0 at the bottom and 1 at the top.
    EXPECT_LT(scroll->VerticalNormalizedPosition(), 0.05);
    list.MoveToSide(EndlessScroll::Direction::Top);
    game.StepSeconds(0.5);
    EXPECT_GT(scroll->VerticalNormalizedPosition(), 0.95);
}

TEST_F(Endless, RecyclingClosesTheGapAndClearingHidesEverything) {
    auto& list = Make();
    std::vector<int> heights;
    for (int k = 0; k < 100; ++k) heights.push_back(std::array{40, 60, 50}[size_t(k % 3)]);
    // Captured by reference, so the list sees each change to the heights. An index past the
    // vector's end would be undefined behaviour, hence the vector shrinks together with the row
    // count.
    list.OnHeight = [&heights](int32_t k) { return heights[size_t(k)]; };
    list.InitData(100);
    const size_t views = list.Views().size();
    filled.clear();
    // Recycle measures the rows again, so the data must already have moved up by one when it is
    // called.
    heights.erase(heights.begin());  // the owner drops the row's data, then the view
    list.Recycle(0);
    EXPECT_EQ(list.Count(), 99);
    EXPECT_EQ(filled.size(), views);  // refilled from that row on
    EXPECT_EQ(filled.front(), 0);
    EXPECT_FLOAT_EQ(list.Views()[0]->anchoredPosition.y, -10);
    EXPECT_EQ(list.Views()[0]->Size().y, 60);  // the row that was second
    heights.pop_back();
    list.Recycle(500);  // no view shows it: only the count changes
    EXPECT_EQ(list.Count(), 98);

    list.RecycleAll();
    filled.clear();
    // After RecycleAll an update finds no row to refill, although the views themselves can be used
    // again.
    list.UpdateVisible();
    EXPECT_TRUE(Shown(list).empty());
    EXPECT_TRUE(filled.empty());

    list.ApplyDataTo(5, 5, EndlessScroll::Direction::Bottom);  // fits the views: laid out from the start
    EXPECT_EQ(Shown(list).size(), 5u);
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, 0);
}

TEST_F(Endless, RowsAddedAtTheTopKeepTheFormerFirstRowInView) {
    auto& list = Make();
    list.InitData(40);
    list.ApplyDataTo(60, 20, EndlessScroll::Direction::Top);
    float before = 0;
    for (int k = 0; k < 20; ++k) before += float(std::array{40, 60, 50}[size_t(k % 3)] + 5);
    // Twenty new rows are six cycles of 150, then 40 and 60, plus 20 × 5 of spacing: 1100. The
    // former first row is now row 20 at -1110, so it again sits 10 below the viewport's top.
    EXPECT_FLOAT_EQ(content->anchoredPosition.y, before);
    const auto rows = Shown(list);
    EXPECT_TRUE(rows.contains(20));
    EXPECT_TRUE(rows.contains(21));
}

TEST_F(Endless, RefillingSkipsViewsThatHoldNoRowYet) {
    auto& list = Make();
    list.InitData(3);  // 16 views, 13 of them never given a row
    list.ApplyDataTo(20, 17, EndlessScroll::Direction::Top);
    filled.clear();
    list.UpdateVisible();
    // The order of the fills is not part of the check.
    std::sort(filled.begin(), filled.end());
    // Rows 16 to 19 fall into slots 0 to 3; the twelve remaining views hold no row and get no
    // fill.
    EXPECT_EQ(filled, (std::vector<int>{16, 17, 18, 19}));
}

TEST_F(Endless, NoRowsMakeNoViewsUntilRowsExist) {
    auto& list = Make();
    list.InitData(0);
    EXPECT_TRUE(list.Views().empty());
    // The view count divides the viewport's height by the average row length, so an average of 0
    // must make no views.
    list.OnHeight = [](int32_t) { return 0; };
    list.InitData(5);  // an average length of 0
    EXPECT_TRUE(list.Views().empty());
    list.OnHeight = [](int32_t) { return 50; };
    list.InitData(5);
    EXPECT_EQ(list.Views().size(), 16u);
    game.StepSeconds(0.2);
}

}  // namespace
