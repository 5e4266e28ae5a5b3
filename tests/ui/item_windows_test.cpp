/*
 * Tests the windows that list items, one that shows what was gained and one that asks for a pick.
 * The fixture installs its own row handlers in the TipsManager: they write each item as text into
 * its slot and record the items opened and the select marks switched. The tests then read the
 * visible rows, tap them by path and compare the records with the buttons shown and the actions
 * run.
 */
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "shell_fixture.h"

namespace {

Shared<LogicSer::Item> MakeItem(int32_t id, int64_t count, LogicSer::ChangeType change = LogicSer::ChangeType::Add) {
    auto item = std::make_shared<LogicSer::Item>();
    item->ItemId = id;
    item->Count = count;
    item->ChangeType = change;
    return Shared<LogicSer::Item>(item);
}

class ItemWindows : public ShellTest {
  protected:
    ItemWindows() {
        // A stand-in for the item views: the slot shows the item's id and count, and the select mark is a line.
        TipsManager::InstallItemRows({
            [](engine::Node& slot, const Shared<LogicSer::Item>& item) {
                // Takes the slot's text if it already has one, so that filling a slot again does
                // not add a second component.
                auto* text = slot.GetComponent<engine::Text>();
                if (!text) text = slot.AddComponent<engine::Text>();
                text->fontSize = 24;
                text->wrap = false;
                text->color = engine::Color::Rgb(0x2b2118);
                text->text = std::to_string(item->ItemId) + "×" + std::to_string(item->Count);
            },
            [this](const Shared<LogicSer::Item>& item) { opened.push_back(item->ItemId); },
            [this](engine::Node& slot, bool on) { marks.push_back(slot.Parent()->name + (on ? " on" : " off")); },
        });
    }
    // Two of the handlers hold this fixture's address and the TipsManager is reached as a single
    // shared instance, so they are replaced with empty ones before the fixture goes.
    ~ItemWindows() override { TipsManager::InstallItemRows({}); }

    // Reads the rows in order as "id×count", leaving out hidden ones, so that a row kept but not
    // in use does not count as shown.
    std::vector<std::string> ShownRows(const TipsHandle& window) {
        std::vector<std::string> rows;
        for (engine::Node* row : game.Find(PathIn(window, kContent)).Children())
            if (row->ActiveSelf()) rows.push_back(game.TextOf(row->Path() + "/slot"));
        return rows;
    }
    static constexpr const char* kContent = "window/itemList/list/Viewport/Content";
    std::vector<int32_t> opened;
    std::vector<std::string> marks;
};

TEST_F(ItemWindows, ListTheItemsTheChangeKeepsAndOpenTheTappedOne) {
    // The removal and the null entry are both passed over, which leaves 1001 and 2005.
    const std::vector<Shared<LogicSer::Item>> items = {MakeItem(1001, 3), MakeItem(1002, 1, LogicSer::ChangeType::Del),
                                                       nullptr, MakeItem(2005, 50)};
    bool after = false;
    TipsHandle window = TipsManager::GetInstance().ItemShowWindows(items, "获得物品", [&] { after = true; });
    game.Step();
    EXPECT_EQ(ShownRows(window), (std::vector<std::string>{"1001×3", "2005×50"}));
    // With no cancel action given, the window has the single confirm button in place of the yes
    // button.
    EXPECT_TRUE(game.Find(PathIn(window, "window/confirmBtn")).ActiveSelf());
    EXPECT_FALSE(game.Find(PathIn(window, "window/yesBtn")).ActiveSelf());
    Shot("item-window");
    // Rows are numbered as shown, not by place in the list: 2005 is the fourth entry but sits in
    // item_1.
    game.Tap(PathIn(window, std::string(kContent) + "/item_1"));
    game.StepSeconds(0.1);
    EXPECT_EQ(opened, (std::vector<int32_t>{2005}));
    game.Tap(PathIn(window, "window/confirmBtn"));
    game.WaitFor([&] { return after; }, 1, "the closing action");
    EXPECT_FALSE(Held(window));
}

TEST_F(ItemWindows, OnlyRemovalsOrNoListShowNoRows) {
    const std::vector<Shared<LogicSer::Item>> removed = {MakeItem(1001, 3, LogicSer::ChangeType::Del)};
    // The fourth argument, a cancel action, is what brings up the no button, even though it does
    // nothing.
    TipsHandle window = TipsManager::GetInstance().ItemShowWindows(removed, "无", {}, [] {});
    game.Step();
    EXPECT_TRUE(ShownRows(window).empty());
    EXPECT_TRUE(game.Find(PathIn(window, "window/noBtn")).ActiveSelf());
    window.EndMask();
    window = TipsManager::GetInstance().ItemShowWindows({}, "无");
    game.Step();
    EXPECT_TRUE(ShownRows(window).empty());
}

TEST_F(ItemWindows, APickAsksForAnItemFirstThenHandsOnTheOnePicked) {
    const std::vector<Shared<LogicSer::Item>> items = {MakeItem(3001, 1), MakeItem(3002, 2)};
    std::vector<int32_t> picked;
    TipsHandle window = TipsManager::GetInstance().ItemShowFunctionWin(
        items, "选择要镶嵌的宝石", [&](const Shared<LogicSer::Item>& item) { picked.push_back(item->ItemId); });
    game.Step();
    // Yes with nothing picked raises one toast and keeps the window open, so the player can still
    // choose.
    game.Tap(PathIn(window, "window/yesBtn"));
    game.StepSeconds(0.1);
    ASSERT_EQ(TipsManager::GetInstance().ShowingToasts().size(), 1u);
    EXPECT_EQ(TipsManager::GetInstance().ShowingToasts().front()->GetComponent<engine::Text>()->text, "请先选择物品");
    EXPECT_TRUE(Shown(window));

    game.Tap(PathIn(window, std::string(kContent) + "/item_0"));
    // A second tap moves the pick: the mark leaves item_0 before it is set on item_1, and only
    // 3002 is handed on.
    game.Tap(PathIn(window, std::string(kContent) + "/item_1"));
    game.StepSeconds(0.1);
    EXPECT_TRUE(opened.empty());  // picking, not opening
    game.Tap(PathIn(window, "window/yesBtn"));
    game.WaitFor([&] { return !picked.empty(); }, 1, "the pick");
    EXPECT_EQ(picked, (std::vector<int32_t>{3002}));
    // The last entry shows that the mark on item_1 is also taken off by the time the pick is
    // handed on.
    EXPECT_EQ(marks, (std::vector<std::string>{"item_0 on", "item_0 off", "item_1 on", "item_1 off"}));
    EXPECT_FALSE(Held(window));
}

}  // namespace
