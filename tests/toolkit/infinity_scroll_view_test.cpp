/*
 * Checks a virtual list that shows many data rows through a small pool of row objects. Setup fixes
 * the row count, the pool and the content length and lays rows out from the start; InternalReload
 * or scrolling then moves the window to the current offset and fills the rows that changed.
 * Counting the fills shows whether rows are reused or refilled needlessly. Other tests cover fixed
 * rows between the data, all four directions, a cross-axis override and lists that cannot be laid
 * out. Data index and location differ as soon as fixed rows exist.
 */
#include "toolkit/infinity_scroll_view.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <map>
#include <set>

#include "support/game_driver.h"
#include "toolkit/components.h"
#include "toolkit/log_capture.h"

namespace {

// A list of 400 × 600 with rows of 100 (pool 8), made from a template as the pages make theirs.
class List : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { toolkit::RegisterComponents(); }

    // Builds a list from markup, with optional component attributes and row size. It returns
    // before Setup, so a test can still change gaps, fixed rows or the template.
    InfinityScrollView& Make(std::string_view componentFields = "", std::string_view rowSize = "400 100") {
        const std::string xml = fmt::format(R"(
<scroll name="list" anchor="center" size="400 600">
  <node name="row" anchor="top" size="{}" color="#f0e0d0" active="false"/>
  <component type="InfinityScrollView" template="@row" {}/>
</scroll>)",
                                            rowSize, componentFields);
        engine::Node* node =
            game.Engine().GetTemplates().BuildFromText(xml, fmt::format("list{}.xml", ++made), &game.Scene().Root());
        // A frame runs before the component is used.
        game.Step();
        auto* list = node->Find("Viewport/Content")->GetComponent<InfinityScrollView>();
        // Without inertia a drag ends exactly where the pointer lets go, so the fill counts are
        // repeatable.
        list->scrollRect->inertia = false;
        // Each call means that one pooled row was given a data index; tests reset the counter just
        // before the step they measure.
        list->OnFill = [this](engine::Node* row, int32_t index) {
            ++fills;
            shown[row->name] = index;
        };
        return *list;
    }
    engine::Node& Content(InfinityScrollView& list) { return *list.content.Get(); }
    // Data index → the row's top edge, in the content's space (0 at the top, negative below).
    std::map<int, float> Visible(InfinityScrollView& list) {
        std::map<int, float> rows;
        for (const auto& ref : list.PoolRows()) {
            engine::Node* row = ref.Get();
            // Pool rows without data are hidden and keep an old name, so they are left out.
            if (!row->ActiveSelf()) continue;
            // The name is a prefix of five characters followed by the data index.
            rows[std::stoi(row->name.substr(5))] = row->LocalPosition().y;
        }
        return rows;
    }

    driver::GameDriver game;
    int fills = 0;
    int made = 0;
    std::map<std::string, int> shown;
};

TEST_F(List, APoolOfVisibleRowsPlusTwoShowsTheStart) {
    auto& list = Make();
    list.Setup(1000);
    list.InternalReload();
    // 600 / 100 = 6 rows fill the view, and two spare ones cover the partly visible edges.
    EXPECT_EQ(list.PoolSize(), 8);
    EXPECT_EQ(list.PoolRows().size(), 8u);
    // The content is as long as all 1000 rows, though only eight objects exist, so the scroll
    // range is the real one.
    EXPECT_FLOAT_EQ(Content(list).Size().y, 100'000);
    const auto rows = Visible(list);
    ASSERT_EQ(rows.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(rows.at(i), -100.f * i) << i;
    // Setup and InternalReload together fill each row once: the reload finds the rows already
    // right.
    EXPECT_EQ(fills, 8);
}

TEST_F(List, DraggingOneRowRefillsOneRowAndAJumpRefillsThePool) {
    auto& list = Make();
    list.Setup(1000);
    list.InternalReload();
    fills = 0;
    game.Drag("list", {0, 130}, 0.5);  // the content follows the pointer up by 130: the window starts at row 1
    // 130 / 100 rounds down to 1, so the window is rows 1 to 8. The object that showed row 0 moves
    // to the end and is the only one filled.
    EXPECT_EQ(fills, 1);
    auto rows = Visible(list);
    EXPECT_EQ(rows.begin()->first, 1);
    EXPECT_EQ(rows.rbegin()->first, 8);
    EXPECT_FLOAT_EQ(rows.at(8), -800);

    fills = 0;
    game.Drag("list", {0, -130}, 0.5);  // back: row 8 becomes row 0 again
    EXPECT_EQ(fills, 1);
    rows = Visible(list);
    EXPECT_EQ(rows.begin()->first, 0);
    EXPECT_EQ(rows.rbegin()->first, 7);

    fills = 0;
    // Normalised 0 is the bottom. Old and new window share no row, so all eight are filled: 1000 -
    // 8 = 992 is the first.
    list.scrollRect->SetVerticalNormalizedPosition(0);  // to the bottom at once
    game.Step();
    EXPECT_EQ(fills, 8);
    rows = Visible(list);
    EXPECT_EQ(rows.begin()->first, 992);
    EXPECT_EQ(rows.rbegin()->first, 999);
    EXPECT_FLOAT_EQ(rows.at(999), -99'900);
}

TEST_F(List, SetupKeepsTheScrollPositionAndInternalReloadCatchesUp) {
    auto& list = Make();
    list.Setup(1000);
    Content(list).anchoredPosition.y = 4000;  // scrolled to row 40 without an event
    list.Setup(500);
    // Setup lays the rows out from 0 even though the content is scrolled, and leaves the offset
    // alone. Until InternalReload runs, window and offset disagree.
    EXPECT_EQ(Visible(list).begin()->first, 0);
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition.y, 4000);
    list.InternalReload();
    const auto rows = Visible(list);
    // 4000 / 100 = 40 is the first row, and a pool of eight ends at 47.
    EXPECT_EQ(rows.begin()->first, 40);
    EXPECT_EQ(rows.rbegin()->first, 47);

    fills = 0;
    Content(list).anchoredPosition.y = 0;
    list.Setup(500);
    list.InternalReload();  // unscrolled: the rows are already right
    // The eight fills come from Setup; the reload adds none.
    EXPECT_EQ(fills, 8);
}

TEST_F(List, FewOrNoRowsHideTheRestOfThePool) {
    auto& list = Make("extraContentLength=\"30\"");
    list.Setup(3);
    EXPECT_EQ(Visible(list).size(), 3u);
    // 3 × 100 + 30 of extra length.
    EXPECT_FLOAT_EQ(Content(list).Size().y, 330);
    fills = 0;
    game.Drag("list", {0, 150}, 0.5);
    // All the data is already shown, so no drag can bring in another row.
    EXPECT_EQ(fills, 0);
    // A negative count is taken as 0; the extra length remains in the content.
    list.Setup(-5);
    EXPECT_EQ(list.totalNumberItem, 0);
    EXPECT_TRUE(Visible(list).empty());
    EXPECT_FLOAT_EQ(Content(list).Size().y, 30);
    list.InternalReload();
}

TEST_F(List, FixedRowsTakeTheirLocationsBetweenDataRows) {
    auto& list = Make();
    engine::Node* banner = engine::Node::Create("banner", &game.Scene().Root());
    banner->sizeDelta = {400, 100};
    engine::Node* footer = engine::Node::Create("footer", &game.Scene().Root());
    footer->sizeDelta = {400, 100};
    // The two lists run in parallel: entry i of one gives the location of entry i of the other.
    list.list_skip_Index = {2, 50};
    list.list_skip_Object = {banner, footer};
    list.Setup(5);
    const auto rows = Visible(list);
    EXPECT_FLOAT_EQ(rows.at(1), -100);
    // The banner holds location 2, so data row 2 moves on to location 3, and the rows after it
    // shift by one as well.
    EXPECT_FLOAT_EQ(rows.at(2), -300);
    EXPECT_FLOAT_EQ(rows.at(4), -500);
    // Setup moves the fixed nodes from the scene root into the content, so they scroll with the
    // rows.
    EXPECT_EQ(banner->Parent(), list.content.Get());
    EXPECT_FLOAT_EQ(banner->LocalPosition().y, -200);
    // Location 50 does not exist. Five data rows and the banner take 0 to 5, so the footer gets 6.
    EXPECT_FLOAT_EQ(footer->LocalPosition().y, -600);  // past the end: after the last data row
    // Five data rows and two fixed ones, 100 each.
    EXPECT_FLOAT_EQ(Content(list).Size().y, 700);
    EXPECT_EQ(list.GetLocaltionWithSkip(2), 3);
    EXPECT_EQ(list.GetIndexRejectSkip(3), 2);
    // Location 2 is the banner itself, which has no data row; the answer is the data row just
    // before it.
    EXPECT_EQ(list.GetIndexRejectSkip(2), 1);
    EXPECT_EQ(list.GetIndexRejectSkip(0), 0);
}

TEST_F(List, ReversedListsGrowFromTheOtherEdge) {
    auto& up = Make("verticalType=\"1\" itemGap=\"10\"");
    up.Setup(20);
    auto rows = Visible(up);
    EXPECT_FLOAT_EQ(rows.at(0), 0);
    // Rows step upwards by their length plus the gap, 100 + 10.
    EXPECT_FLOAT_EQ(rows.at(1), 110);
    EXPECT_FLOAT_EQ(rows.at(2), 220);
    EXPECT_EQ(up.PoolSize(), 8);  // ceil(600 / 110) + 2

    auto& left = Make("infinityType=\"1\" horizontalType=\"1\"", "100 400");
    left.scrollRect->horizontal = true;
    left.Setup(20);
    std::map<int, float> xs;
    for (const auto& ref : left.PoolRows()) {
        if (ref->ActiveSelf()) xs[std::stoi(ref->name.substr(5))] = ref->LocalPosition().x;
    }
    // A horizontal list measures the view's width, 400, and the row's width, 100.
    EXPECT_EQ(left.PoolSize(), 6);  // ceil(400 / 100) + 2
    EXPECT_FLOAT_EQ(xs.at(1) - xs.at(0), -100);
    EXPECT_FLOAT_EQ(Content(left).Size().x, 2000);
}

// Every direction, from what the player sees: row 0 at the list's start edge inside the view, the rows stepping away
// from it inside the content, a drag of just over a row moving the window by one row, and a jump to the far end
// showing the last row in the view; and a list shorter than its view resting against its start edge.
TEST_F(List, EveryDirectionPlacesScrollsAndRecyclesInsideTheView) {
    // Distance of a row's leading edge from the content's (or the view's) start edge.
    using Edge = float (*)(const engine::Rect& content, const engine::Rect& row);
    // World y grows upwards, so a top edge is the maximum. Each of the four measures gives 0 for a
    // row touching the start edge and grows along the list, which lets one set of checks serve
    // every direction.
    const Edge fromTop = [](const engine::Rect& c, const engine::Rect& r) { return c.Max().y - r.Max().y; };
    const Edge fromBottom = [](const engine::Rect& c, const engine::Rect& r) { return r.y - c.y; };
    const Edge fromLeft = [](const engine::Rect& c, const engine::Rect& r) { return r.x - c.x; };
    const Edge fromRight = [](const engine::Rect& c, const engine::Rect& r) { return c.Max().x - r.Max().x; };
    const struct Case {
        const char* name;
        const char* fields;
        const char* rowSize;
        engine::Vec2 dragOn;  // reveals the rows that follow
        engine::Vec2 farEnd;  // normalised position of the last row
        Edge fromStart;
    } cases[] = {
        {"top to bottom", "", "400 100", {0, 130}, {0, 0}, fromTop},
        {"bottom to top", R"(verticalType="1")", "400 100", {0, -130}, {0, 1}, fromBottom},
        {"left to right", R"(infinityType="1")", "100 400", {-130, 0}, {1, 0}, fromLeft},
        {"right to left", R"(infinityType="1" horizontalType="1")", "100 400", {130, 0}, {0, 0}, fromRight},
    };
    // The slack absorbs float rounding in the world rectangles.
    const auto inside = [](const engine::Rect& outer, const engine::Rect& inner) {
        constexpr float slack = 0.01f;
        return inner.x >= outer.x - slack && inner.y >= outer.y - slack && inner.Max().x <= outer.Max().x + slack &&
               inner.Max().y <= outer.Max().y + slack;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& list = Make(c.fields, c.rowSize);
        const bool vertical = list.type == InfinityType::Vertical;
        // Only the list's own axis may scroll; a drag must not shift the content sideways.
        list.scrollRect->vertical = vertical;
        list.scrollRect->horizontal = !vertical;
        list.Setup(20);
        list.InternalReload();
        game.Step();
        // The viewport stays put while the content moves, so one reading serves the whole case.
        const engine::Rect view = list.scrollRect->viewport->WorldRect();
        // Reads the rectangles anew on each call; earlier results do not follow the rows.
        const auto rows = [&] {
            std::map<int, engine::Rect> shownRows;
            for (const auto& ref : list.PoolRows()) {
                if (ref->ActiveSelf()) shownRows[std::stoi(ref->name.substr(5))] = ref->WorldRect();
            }
            return shownRows;
        };

        auto at = rows();
        // Fatal, because the lookups below would throw on missing rows.
        ASSERT_EQ(at.size(), size_t(list.PoolSize()));
        const engine::Rect content = Content(list).WorldRect();
        for (const auto& [index, rect] : at) {
            EXPECT_NEAR(c.fromStart(content, rect), 100.f * index, 0.01f) << index;
            EXPECT_TRUE(inside(content, rect)) << index;
        }
        EXPECT_NEAR(c.fromStart(view, at.at(0)), 0, 0.01f);

        fills = 0;
        game.Drag("list", c.dragOn, 0.5);
        EXPECT_EQ(fills, 1);
        at = rows();
        EXPECT_EQ(at.begin()->first, 1);
        // The pool is 8 for the vertical cases and 6 for the horizontal ones, so the window now
        // ends at row 8 or row 6.
        EXPECT_EQ(at.rbegin()->first, list.PoolSize());
        // The content has moved with the drag, so its rectangle is read again.
        EXPECT_TRUE(inside(Content(list).WorldRect(), at.rbegin()->second));

        list.scrollRect->SetNormalizedPosition(c.farEnd);
        game.Step();
        at = rows();
        // Of 20 rows the window starts at 12 with a pool of 8 and at 14 with a pool of 6.
        EXPECT_EQ(at.begin()->first, 20 - list.PoolSize());
        ASSERT_EQ(at.rbegin()->first, 19);
        EXPECT_TRUE(inside(view, at.rbegin()->second));

        // Three rows take 300, less than the view's 600 or 400, so a drag can only pull the list
        // off its edge.
        list.Setup(3);
        list.InternalReload();
        game.Drag("list", c.dragOn, 0.5);
        // Leaves the content a second to return to its start edge; the wider tolerance below
        // allows for a remainder.
        game.StepSeconds(1);
        at = rows();
        ASSERT_EQ(at.size(), 3u);
        EXPECT_NEAR(c.fromStart(view, at.at(0)), 0, 0.5f);
        list.scrollRect->GetNode().Destroy();  // the next case's list takes the name
        game.Step();
    }
}

TEST_F(List, AnOverriddenStartSetsTheCrossAxisOfDataAndFixedRows) {
    // In a vertical list only the x override takes effect: the y of -40 does not show up in the
    // positions, which still follow the locations.
    auto& list = Make(R"(locationType="1" overrideX="25" overrideY="-40")", "300 100");
    engine::Node* banner = engine::Node::Create("banner", &game.Scene().Root());
    banner->sizeDelta = {300, 100};
    list.list_skip_Index = {1};
    list.list_skip_Object = {banner};
    list.Setup(4);
    for (const auto& ref : list.PoolRows()) {
        if (!ref->ActiveSelf()) continue;
        const int index = std::stoi(ref->name.substr(5));
        EXPECT_FLOAT_EQ(ref->LocalPosition().x, 25) << index;
        // The banner holds location 1, so data row 1 lies at location 2, which is -200.
        EXPECT_FLOAT_EQ(ref->LocalPosition().y, -100.f * list.GetLocaltionWithSkip(index)) << index;
    }
    EXPECT_EQ(banner->LocalPosition(), engine::Vec2(25, -100));
}

TEST_F(List, NoTemplateOrNoSizeWarnsAndLaysNothingOut) {
    auto& flat = Make("", "400 0");
    LogCapture log;
    // Rows of height 0 would mean dividing the view by nothing, so no pool is made.
    flat.Setup(100);
    EXPECT_TRUE(flat.PoolRows().empty());
    // With an empty pool, reloading and scrolling must do nothing and add no warning.
    flat.InternalReload();
    flat.OnScrollChange({});

    auto& none = Make();
    none.template_.Reset();
    none.Setup(5);
    none.InternalReload();
    const auto warnings = log.At(platform::log::Level::Warning);
    // One warning per list, both from Setup: five calls were made, but only two messages appear.
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no length"), std::string::npos);
    EXPECT_NE(warnings[1].find("no row template"), std::string::npos);
}

TEST_F(List, AGapChangedLaterRespacesButKeepsThePool) {
    auto& list = Make();
    list.Setup(50);
    list.itemGap = 20;
    // The new gap takes effect at the next Setup, not when the field is set.
    list.Setup(50);
    // With a step of 120 the view needs 600 / 120 + 2 = 7 rows, but the pool built first is kept.
    EXPECT_EQ(list.PoolSize(), 8);
    // 3 × 120; the content is likewise 50 × 120 = 6000.
    EXPECT_FLOAT_EQ(Visible(list).at(3), -360);
    EXPECT_FLOAT_EQ(Content(list).Size().y, 6000);
}

}  // namespace
