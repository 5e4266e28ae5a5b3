// Pointer events through real hit-testing: bubbling, hover, drags that beat the scroll view, drops and holds.
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/scroll_view.h"
#include "engine/input/pointer.h"
#include "support/game_driver.h"

namespace {

using namespace engine;

std::filesystem::path Data() { return std::filesystem::path(DORVAN_TEST_DATA) / "engine" / "data"; }

// Tests build boxes that can be hit, record what reaches them as "name:kind" in seen, and compare
// that list, so the order of events is checked as well as their number.
class Pointer : public ::testing::Test {
  protected:
    driver::GameDriver game{{Data()}};
    std::vector<std::string> seen;

    // The rect is measured from the parent's bottom-left corner, or the scene root's when parent
    // is null. The Image is what gives the pointer something to hit.
    Node* Box(const char* name, Node* parent, Rect r) {
        Node* n = Node::Create(name, parent ? parent : &game.Scene().Root());
        n->anchorMin = n->anchorMax = n->pivot = {0, 0};
        n->anchoredPosition = {r.x, r.y};
        n->sizeDelta = {r.w, r.h};
        n->AddComponent<Image>();
        return n;
    }
    // An existing trigger is reused, so a node can be given more kinds by a second call. The
    // handlers keep the bare node pointer and read its name when they run.
    void Listen(Node* n, std::initializer_list<PointerKind> kinds) {
        auto* trigger =
            n->GetComponent<EventTrigger>() ? n->GetComponent<EventTrigger>() : n->AddComponent<EventTrigger>();
        // Indexed by the value of PointerKind, so the order here must follow that enum.
        static const char* names[] = {"enter", "exit", "down", "up", "click", "begin", "drag", "end", "drop", "scroll"};
        for (PointerKind k : kinds)
            trigger->Add(k, [this, n, k](PointerEventData&) { seen.push_back(n->name + ":" + names[int(k)]); });
    }
};

TEST_F(Pointer, EventsBubbleToTheNearestHandlerAndHoverWalksTheChain) {
    Node* outer = Box("outer", nullptr, {100, 100, 300, 300});
    Node* inner = Box("inner", outer, {50, 50, 100, 100});
    Listen(outer, {PointerKind::Click, PointerKind::Enter, PointerKind::Exit});
    Listen(inner, {PointerKind::Enter, PointerKind::Exit});
    game.Step();
    // The inner box has no click handler, so its click goes up to the outer one. Enter and exit
    // are both reported from the innermost node outwards.
    game.Tap("outer/inner");
    EXPECT_EQ(seen,
              (std::vector<std::string>{"inner:enter", "outer:enter", "outer:click", "inner:exit", "outer:exit"}));
}

TEST_F(Pointer, ATransparentImageBlocksUnlessToldNot) {
    Node* under = Box("under", nullptr, {100, 100, 200, 200});
    Listen(under, {PointerKind::Click});
    // Made after the other box and covering the whole canvas, it lies on top. Zero alpha does not
    // let the pointer through; only clearing raycastTarget does.
    Node* glass = Box("glass", nullptr, {0, 0, 720, 1280});
    glass->GetComponent<Image>()->color = {0, 0, 0, 0};
    game.Step();
    EXPECT_THROW(game.Tap("under"), driver::DriverError);
    glass->GetComponent<Image>()->raycastTarget = false;
    game.Tap("under");
    EXPECT_EQ(seen, std::vector<std::string>{"under:click"});
}

TEST_F(Pointer, ADragSourceInsideAScrollViewTakesTheDragAndDropsOnATarget) {
    game.Show("gallery");
    auto* view = game.Find("gallery/list").GetComponent<ScrollView>();
    Node* row = &game.Find("gallery/list/Viewport/Content/row0");
    Listen(row, {PointerKind::BeginDrag, PointerKind::Drag, PointerKind::EndDrag, PointerKind::Click});
    Node* bin = &game.Find("gallery/panel/cancel");
    Listen(bin, {PointerKind::Drop, PointerKind::Enter});
    const Vec2 from = game.CentreOf(*row);
    const Vec2 to = game.CentreOf(*bin);
    game.DragAt(from, to - from, 0.2);
    // 1 is the top of the list, where it starts. Had the scroll view taken the drag, this would
    // have changed.
    EXPECT_NEAR(view->VerticalNormalizedPosition(), 1, 0.001);  // the list did not move
    // Stops the test here if events are missing, since the index from the end below needs at least
    // two entries.
    ASSERT_GE(seen.size(), 4u);
    EXPECT_EQ(seen.front(), "row0:begin");
    EXPECT_NE(std::find(seen.begin(), seen.end(), "cancel:enter"), seen.end());  // hover goes on during a drag
    EXPECT_EQ(seen[seen.size() - 2], "cancel:drop");
    EXPECT_EQ(seen.back(), "row0:end");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "row0:click"), 0);
}

TEST_F(Pointer, AHoldPressesForItsTimeThenLetsGo) {
    Node* button = Box("hold", nullptr, {200, 200, 120, 120});
    // If neither handler runs, the difference is 0 and the check fails. The tolerance of 0.05 s is
    // three frames at 60 a second.
    double pressedAt = -1, releasedAt = -1;
    auto* trigger = button->AddComponent<EventTrigger>();
    trigger->Add(PointerKind::Down, [&](PointerEventData&) { pressedAt = game.Engine().GetTime().RealSinceStartup(); });
    trigger->Add(PointerKind::Up, [&](PointerEventData&) { releasedAt = game.Engine().GetTime().RealSinceStartup(); });
    game.Step();
    game.Hold("hold", 1.5);
    EXPECT_NEAR(releasedAt - pressedAt, 1.5, 0.05);
}

}  // namespace
