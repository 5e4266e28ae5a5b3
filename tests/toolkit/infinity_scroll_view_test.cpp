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

    InfinityScrollView& Make(std::string_view componentFields = "", std::string_view rowSize = "400 100") {
        const std::string xml = fmt::format(R"(
<scroll name="list" anchor="center" size="400 600">
  <node name="row" anchor="top" size="{}" color="#f0e0d0" active="false"/>
  <component type="InfinityScrollView" template="@row" {}/>
</scroll>)",
                                            rowSize, componentFields);
        engine::Node* node =
            game.Engine().GetTemplates().BuildFromText(xml, fmt::format("list{}.xml", ++made), &game.Scene().Root());
        game.Step();
        auto* list = node->Find("Viewport/Content")->GetComponent<InfinityScrollView>();
        list->scrollRect->inertia = false;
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
            if (!row->ActiveSelf()) continue;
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
    EXPECT_EQ(list.PoolSize(), 8);
    EXPECT_EQ(list.PoolRows().size(), 8u);
    EXPECT_FLOAT_EQ(Content(list).Size().y, 100'000);
    const auto rows = Visible(list);
    ASSERT_EQ(rows.size(), 8u);
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(rows.at(i), -100.f * i) << i;
    EXPECT_EQ(fills, 8);
}

TEST_F(List, DraggingOneRowRefillsOneRowAndAJumpRefillsThePool) {
    auto& list = Make();
    list.Setup(1000);
    list.InternalReload();
    fills = 0;
    game.Drag("list", {0, 130}, 0.5);  // the content follows the pointer up by 130: the window starts at row 1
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
    EXPECT_EQ(Visible(list).begin()->first, 0);
    EXPECT_FLOAT_EQ(Content(list).anchoredPosition.y, 4000);
    list.InternalReload();
    const auto rows = Visible(list);
    EXPECT_EQ(rows.begin()->first, 40);
    EXPECT_EQ(rows.rbegin()->first, 47);

    fills = 0;
    Content(list).anchoredPosition.y = 0;
    list.Setup(500);
    list.InternalReload();  // unscrolled: the rows are already right
    EXPECT_EQ(fills, 8);
}

TEST_F(List, FewOrNoRowsHideTheRestOfThePool) {
    auto& list = Make("extraContentLength=\"30\"");
    list.Setup(3);
    EXPECT_EQ(Visible(list).size(), 3u);
    EXPECT_FLOAT_EQ(Content(list).Size().y, 330);
    fills = 0;
    game.Drag("list", {0, 150}, 0.5);
    EXPECT_EQ(fills, 0);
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
    list.list_skip_Index = {2, 50};
    list.list_skip_Object = {banner, footer};
    list.Setup(5);
    const auto rows = Visible(list);
    EXPECT_FLOAT_EQ(rows.at(1), -100);
    EXPECT_FLOAT_EQ(rows.at(2), -300);
    EXPECT_FLOAT_EQ(rows.at(4), -500);
    EXPECT_EQ(banner->Parent(), list.content.Get());
    EXPECT_FLOAT_EQ(banner->LocalPosition().y, -200);
    EXPECT_FLOAT_EQ(footer->LocalPosition().y, -600);  // past the end: after the last data row
    EXPECT_FLOAT_EQ(Content(list).Size().y, 700);
    EXPECT_EQ(list.GetLocaltionWithSkip(2), 3);
    EXPECT_EQ(list.GetIndexRejectSkip(3), 2);
    EXPECT_EQ(list.GetIndexRejectSkip(2), 1);
    EXPECT_EQ(list.GetIndexRejectSkip(0), 0);
}

TEST_F(List, ReversedListsGrowFromTheOtherEdge) {
    auto& up = Make("verticalType=\"1\" itemGap=\"10\"");
    up.Setup(20);
    auto rows = Visible(up);
    EXPECT_FLOAT_EQ(rows.at(0), 0);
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
    EXPECT_EQ(left.PoolSize(), 6);  // ceil(400 / 100) + 2
    EXPECT_FLOAT_EQ(xs.at(1) - xs.at(0), -100);
    EXPECT_FLOAT_EQ(Content(left).Size().x, 2000);
}

TEST_F(List, NoTemplateOrNoSizeWarnsAndLaysNothingOut) {
    auto& flat = Make("", "400 0");
    LogCapture log;
    flat.Setup(100);
    EXPECT_TRUE(flat.PoolRows().empty());
    flat.InternalReload();
    flat.OnScrollChange({});

    auto& none = Make();
    none.template_.Reset();
    none.Setup(5);
    none.InternalReload();
    const auto warnings = log.At(platform::log::Level::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("no length"), std::string::npos);
    EXPECT_NE(warnings[1].find("no row template"), std::string::npos);
}

TEST_F(List, AGapChangedLaterRespacesButKeepsThePool) {
    auto& list = Make();
    list.Setup(50);
    list.itemGap = 20;
    list.Setup(50);
    EXPECT_EQ(list.PoolSize(), 8);
    EXPECT_FLOAT_EQ(Visible(list).at(3), -360);
    EXPECT_FLOAT_EQ(Content(list).Size().y, 6000);
}

}  // namespace
