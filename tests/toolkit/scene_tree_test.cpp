/*
 * Checks the UtilsExtend helpers that act on scene nodes: switching them on and off, walking their
 * children, refilling lists, attaching pointer handlers and converting positions. Each test builds
 * a small tree under the scene root of its own GameDriver and calls the helpers on it directly.
 * The driver is stepped or tapped only where a result depends on the engine, such as a component's
 * first enabling or the delivery of a click.
 */
#include "toolkit/scene_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls/image.h"
#include "engine/scene/component.h"
#include "support/game_driver.h"

namespace {

// Counts the enable and disable notifications of its node.
struct Watcher : engine::ComponentOf<Watcher> {
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

class SceneTree : public ::testing::Test {
  protected:
    // A null parent puts the node directly under the scene root, where GetRootObjInScene looks for
    // it.
    engine::Node* Make(std::string name, engine::Node* parent) {
        return engine::Node::Create(std::move(name), parent ? parent : &game.Scene().Root());
    }
    // Lists only children whose own active flag is set, so rows that a refill has switched off do
    // not appear.
    std::vector<std::string> Names(engine::Node* parent) {
        std::vector<std::string> names;
        for (engine::Node* child : parent->Children()) {
            if (child->ActiveSelf()) names.push_back(child->name);
        }
        return names;
    }
    driver::GameDriver game;
};

TEST_F(SceneTree, TryActiveLeavesAnUnchangedObjectAlone) {
    engine::Node* node = Make("panel", nullptr);
    auto* watcher = node->AddComponent<Watcher>();
    // The step lets the new component go through its first enabling, so the count taken next is a
    // settled starting point.
    game.Step();
    const int enables = watcher->enables;
    UtilsExtend::TryActive(node, true);
    EXPECT_EQ(watcher->enables, enables);
    UtilsExtend::TryActive(node, false);
    // The second call finds the node already off and must not notify again, so the count stays at
    // 1.
    UtilsExtend::TryActive(node, false);
    EXPECT_EQ(watcher->disables, 1);
}

TEST_F(SceneTree, WalksVisitSubtreesBeforeTheirRootAndStopPerList) {
    engine::Node* root = Make("root", nullptr);
    engine::Node* child = Make("child", root);
    Make("a", child);
    Make("b", child);
    Make("sibling", root);
    std::vector<std::string> seen;
    // The walk goes down into a child before reporting it, which puts "a" and "b" ahead of
    // "child". The root it starts from is not reported.
    UtilsExtend::FindAllChild(root, [&](engine::Node* n) {
        seen.push_back(n->name);
        return true;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "child", "sibling"}));
    seen.clear();
    UtilsExtend::FindAllChild(root, [&](engine::Node* n) {
        seen.push_back(n->name);
        return n->name != "a";  // stops the list of child's children only
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "child", "sibling"}));
    seen.clear();
    // AllChild looks at direct children only, and a false return ends it: "a" and "b" are not
    // visited, and "sibling" is not reached.
    UtilsExtend::AllChild(root, [&](engine::Node* n) {
        seen.push_back(n->name);
        return false;
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"child"}));
    EXPECT_EQ(UtilsExtend::GetRootObjInScene("root"), root);
    EXPECT_EQ(UtilsExtend::GetRootObjInScene("nobody"), nullptr);
}

TEST_F(SceneTree, RefillsReuseRowsAndCopyTheTemplateForMore) {
    engine::Node* content = Make("content", nullptr);
    for (int i = 0; i < 5; ++i) Make("row" + std::to_string(i), content);
    // Refills a list the way a caller does: each call takes the index returned by the one before
    // and hands back the next. Starting again from 0 begins a new refill.
    auto fill = [&](int count) {
        int index = 0;
        for (int i = 0; i < count; ++i) {
            index = UtilsExtend::ReloadViewListWithOldChild(
                content, index, [&](engine::Node* row) { row->name = "row" + std::to_string(i); });
        }
        return index;
    };
    // Three of the five rows are reused; the other two are switched off but kept, so the child
    // count stays at 5.
    EXPECT_EQ(fill(3), 3);
    EXPECT_EQ(Names(content), (std::vector<std::string>{"row0", "row1", "row2"}));
    EXPECT_EQ(content->ChildCount(), 5u);
    // Five rows are reused and two more are made, and the rows switched off by the last refill are
    // on again.
    fill(7);
    EXPECT_EQ(content->ChildCount(), 7u);
    EXPECT_EQ(Names(content).size(), 7u);
    EXPECT_EQ(UtilsExtend::CloseAllChild(content, false), 7);
    EXPECT_TRUE(Names(content).empty());
    engine::Node* empty = Make("empty", nullptr);
    // With no child there is no row to copy, so the call throws instead of making an empty row.
    EXPECT_THROW(UtilsExtend::ReloadViewListWithOldChild(empty, 0), std::invalid_argument);
}

TEST_F(SceneTree, OneHandlerPerPointerKind) {
    engine::Node* slot = Make("slot", nullptr);
    slot->sizeDelta = {100, 100};
    slot->AddComponent<engine::Image>();  // something that catches the pointer
    std::vector<std::string> calls;
    UtilsExtend::OnEvent(slot, engine::PointerKind::Click, [&](engine::PointerEventData&) { calls.push_back("1"); });
    // A second handler for the same kind replaces the first, so the tap below records only "2".
    UtilsExtend::OnEvent(slot, engine::PointerKind::Click, [&](engine::PointerEventData&) { calls.push_back("2"); });
    UtilsExtend::OnEvent(slot, engine::PointerKind::Drag, [&](engine::PointerEventData&) {});
    auto* trigger = slot->GetComponent<engine::EventTrigger>();
    // Two entries for three registrations: one for Click, one for Drag.
    ASSERT_EQ(trigger->entries.size(), 2u);
    game.Tap("slot");
    EXPECT_EQ(calls, (std::vector<std::string>{"2"}));
    // Naming a kind removes only its entry, and Drag stays. The call without a kind clears them
    // all and returns the node.
    UtilsExtend::EventCancel(slot, engine::PointerKind::Click);
    EXPECT_EQ(trigger->entries.size(), 1u);
    EXPECT_EQ(UtilsExtend::EventCancel(slot), slot);
    EXPECT_TRUE(trigger->entries.empty());
}

TEST_F(SceneTree, ThePointerInANodesSpace) {
    engine::Node* stick = Make("stick", nullptr);
    stick->sizeDelta = {200, 200};
    stick->anchoredPosition = {100, 50};
    // The pointer is only moved, not pressed. The stick stands away from its parent's anchor, so
    // the expected offset comes out only if its own position is taken off.
    game.Engine().Events().PointerMove(0, game.CentreOf(*stick) + engine::Vec2{30, -20});
    const engine::Vec2 local = UtilsExtend::CurClickPosition(stick);
    EXPECT_FLOAT_EQ(local.x, 30);
    EXPECT_FLOAT_EQ(local.y, -20);
}

TEST_F(SceneTree, CanvasPositionsForViewAndTouchChecks) {
    engine::Node* a = Make("a", nullptr);
    a->sizeDelta = {100, 100};
    engine::Node* b = Make("b", nullptr);
    b->sizeDelta = {100, 100};
    const engine::Vec2 centre = a->WorldPosition();
    EXPECT_TRUE(UtilsExtend::CheckIsInCarmera(*a));
    // The reach equals the diagonal of a 100 by 100 node, and the distance is measured in a
    // straight line. One step further, at (101, 100), the nodes are 142.1 apart and out of range.
    b->SetWorldPosition(centre + engine::Vec2{99, 100});  // 140.7 apart, the reach is 141.4
    EXPECT_TRUE(UtilsExtend::CheckInRange(*a, *b));
    b->SetWorldPosition(centre + engine::Vec2{101, 100});
    EXPECT_FALSE(UtilsExtend::CheckInRange(*a, *b));
    b->SetWorldPosition({-10, 50});
    EXPECT_FALSE(UtilsExtend::CheckIsInCarmera(*b));
    b->SetWorldPosition({5000, 50});
    EXPECT_FALSE(UtilsExtend::CheckIsInCarmera(*b));
    // The result is the first node's position seen from the second, so with no scale or rotation
    // it is the plain difference.
    const engine::Vec2 local = UtilsExtend::ObjPositonToUILocalPosition(*b, *a);
    EXPECT_FLOAT_EQ(local.x, 5000 - centre.x);
    EXPECT_FLOAT_EQ(local.y, 50 - centre.y);
}

}  // namespace
