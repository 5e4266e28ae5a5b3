// The item widget and the detail window, played through the shell: what the widget shows for each kind and quality,
// the cards and their buttons, and the item rows of the tips windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/image.h"
#include "engine/controls/layout_group.h"
#include "engine/controls/text.h"
#include "item_views_fixture.h"
#include "items/rules/attribute_text.h"
#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/attribute_rows.h"
#include "items/widgets/item_views.h"
#include "items/widgets/rank_frame.h"
#include "ui/tips_manager.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int32_t kSword = 100047;  // 古定剑: Hp 17, Atk 38
constexpr int32_t kGold = 3000;     // 金钱
constexpr int32_t kInsight = 1013;  // 高级领悟点, an insight item worth 20
constexpr int32_t kPill = 5001;     // 引圣丹
// Drop groups have no item card: the widget names them in its own way, and the detail window
// leaves its card as it was.
constexpr int32_t kDropGroup = 1000001;

// Gives a marker for a missing or inactive label, so a hidden label is not mistaken for one shown
// with empty text.
std::string TextIfShown(const engine::Ref<engine::Text>& text) {
    return text && text->GetNode().ActiveSelf() ? text->text : "(hidden)";
}

TEST_F(ItemViewsTest, TheWidgetDrawsEachKindAndQuality) {
    struct Case {
        const char* what;
        Shared<LogicSer::Item> item;
        std::string name, level, exp;
        int32_t frame;
        bool glow;
    };
    auto strengthened = Item(kSword, 2, 12, 5);
    // The cases cover the turns in the drawing: level text appears for pieces above level 0, goods
    // show their count (15000 becomes 1.5万), insight items add their worth, the glow belongs to
    // rank 4, and rank 5 falls back to frame 0.
    const Case cases[] = {
        {"drop group", Item(kDropGroup, 3), "Dorvan包裹", "未知", "(hidden)", 3, false},
        {"plain piece", Item(kSword, 1), "古定剑", "", "(hidden)", 1, false},
        {"strengthened piece", strengthened, "古定剑<color=yellow>\n+5</color>", "Lv.12", "(hidden)", 2, false},
        {"best piece", Item(kSword, 4, 30), "古定剑", "Lv.30", "(hidden)", 4, true},
        {"unknown rank", Item(kSword, 5), "古定剑", "", "(hidden)", 0, false},
        {"goods", Item(kGold, 0, 0, 0, 15000), "金钱", "×1.5万", "(hidden)", 0, false},
        {"insight", Item(kInsight), "高级领悟点", "×1", "+20", 0, false},
    };
    // One widget goes through all the cases, so whatever a previous item left behind would show.
    // The piece of unknown rank, for one, comes right after the glowing one and must have no glow.
    ItemSlot& slot = Slot();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        slot.Show(c.item);
        game.Step();
        EXPECT_EQ(TextIfShown(slot.itemName), c.name);
        // The label's text and its visibility are checked apart, because an empty level must both
        // clear the text and hide the label.
        EXPECT_EQ(slot.level->text, c.level);
        EXPECT_EQ(slot.level->GetNode().ActiveSelf(), !c.level.empty());
        EXPECT_EQ(TextIfShown(slot.exp), c.exp);
        EXPECT_EQ(slot.bgImg->sprite, Extend::getRankImg(c.frame));
        EXPECT_NE(slot.bgImg->sprite, nullptr);
        EXPECT_NE(slot.img->sprite, nullptr) << "no icon";
        EXPECT_EQ(slot.effectBg->GetNode().ActiveSelf(), c.glow);
        // Compares addresses: the widget keeps the very item it was given, not a copy.
        EXPECT_EQ(slot.cacheItem.get(), c.item.get());
    }
    EXPECT_GT(slot.effectBg->FrameCount(), 1);  // the glow runs through its frames
}

// Every kind at every quality, as a bag would lay them out, for looking at.
TEST_F(ItemViewsTest, AShelfOfItemsOfEveryKindAndQuality) {
    engine::Node* shelf = engine::Node::Create("shelf", &shell->GetNode());
    shelf->sizeDelta = {660, 1160};
    auto* grid = shelf->AddComponent<engine::LayoutGroup>();
    grid->kind = engine::LayoutGroup::Kind::Grid;
    grid->cellSize = {120, 142};
    grid->columns = 5;
    // Eight kinds at five qualities fill five columns, so each kind takes one row. Eight rows of
    // 142 come to 1136 and fit the shelf's height of 1160.
    const int32_t kinds[] = {kSword, 100001, 100139, kGold, kInsight, kPill, 2004, kDropGroup};
    for (const int32_t id : kinds)
        for (int32_t rank = 0; rank <= 4; ++rank) {
            engine::Node* cell = engine::Node::Create("cell", shelf);
            cell->sizeDelta = {85, 85};
            ItemSlot* widget = items::SlotIn(*cell);
            ASSERT_NE(widget, nullptr);
            // Levels go to ids from 100000 up to 999999, which are the equipment here. Rank 3
            // alone is strengthened, and the count runs from 0 at rank 0 to 4936 at rank 4.
            widget->Show(Item(id, rank, id < 1000000 && id >= 100000 ? 10 * rank : 0, rank == 3 ? 7 : 0, 1234 * rank));
            ASSERT_TRUE(widget->GetNode().ActiveSelf()) << id;
            ASSERT_NE(widget->img->sprite, nullptr) << id;
        }
    game.StepSeconds(0.3);
    Shot("item-shelf");
}

TEST_F(ItemViewsTest, TheWidgetTakesReferencesAndIdsAndHidesItemsWithoutARow) {
    ItemSlot& slot = Slot();
    // A reference is an item id and a count joined by #. It carries no quality, so the cached item
    // has rank 0.
    slot.Show("2004#20");
    EXPECT_EQ(slot.itemName->text, "精铁");
    EXPECT_EQ(slot.level->text, "×20");
    EXPECT_EQ(slot.cacheItem->Rank, 0);

    slot.Show("5001#2#3");  // not a reference: nothing changes
    slot.Show("abc#1");
    EXPECT_EQ(slot.itemName->text, "精铁");

    slot.Show(kPill, 3);
    EXPECT_EQ(slot.itemName->text, "引圣丹");
    EXPECT_EQ(slot.bgImg->sprite, Extend::getRankImg(0));
    EXPECT_FALSE(slot.effectBg->GetNode().ActiveSelf());

    // The two missing ids lie on either side of 100000, so both an equipment-sized id and a
    // goods-sized id without a row are tried.
    for (const int32_t missing : {999999, 99999}) {
        // The previous round has hidden the widget, so it is switched on again; otherwise the
        // second id would pass without being tested.
        slot.GetNode().SetActive(true);
        slot.Show(missing, 1);
        EXPECT_FALSE(slot.GetNode().ActiveSelf()) << missing;
    }
}

TEST_F(ItemViewsTest, MarksStayUntilChangedAndTheArrowGoesWithEveryShow) {
    ItemSlot& slot = Slot();
    slot.Show(Item(kSword, 3, 8, 2));
    slot.SetWearing(true);
    slot.SetSelect(true);
    slot.SetBattleCntState(true);
    EXPECT_TRUE(slot.upOrDown->GetNode().ActiveSelf());
    // Kept to compare with the other direction: the arrow must change its picture and not merely
    // stay visible.
    const auto up = slot.upOrDown->sprite;
    ASSERT_NE(up, nullptr);
    Shot("item-slot-marks");
    slot.SetBattleCntState(false);
    EXPECT_NE(slot.upOrDown->sprite, up);
    ASSERT_NE(slot.upOrDown->sprite, nullptr);

    // Showing another item hides the arrow, which belonged to a comparison with the old piece. The
    // wearing and selection marks stay until their own setters change them.
    slot.Show(Item(kSword, 1));
    EXPECT_FALSE(slot.upOrDown->GetNode().ActiveSelf());
    EXPECT_TRUE(slot.wearing->ActiveSelf());
    EXPECT_TRUE(slot.select->ActiveSelf());
    slot.SetSelect(false);
    slot.SetOn(true);
    EXPECT_FALSE(slot.select->ActiveSelf());
    EXPECT_TRUE(slot.on->ActiveSelf());
    // The arrow can be switched on by itself, without SetBattleCntState giving a direction again
    // after the last Show.
    EXPECT_FALSE(&slot.SetBattleMartActive(true) == nullptr);
    EXPECT_TRUE(slot.upOrDown->GetNode().ActiveSelf());
}

TEST_F(ItemViewsTest, AnEquipmentCardShowsWhatThePieceIs) {
    auto sword = Item(kSword, 2, 25, 3);
    // One affix gives the name its prefix and puts rows in the second attribute list.
    sword->Kinds.push_back(1);
    ItemSlot& slot = Slot();
    slot.Show(sword);
    slot.ClickOpenDialog();
    Settle();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(game.TextOf(CardPath(0, "itemName")), Extend::GetEquipKindName(*sword) + "古定剑");
    EXPECT_EQ(game.TextOf(CardPath(0, "equipRank")), "品级:<color=green>上品</color>");
    EXPECT_EQ(game.TextOf(CardPath(0, "equipStrength")), "强化等级:3");
    EXPECT_EQ(game.TextOf(CardPath(0, "itemLv")), "等级:25");
    EXPECT_EQ(game.TextOf(CardPath(0, "needLv")), "<color=red>需求等级:25</color>");  // the role is level 20
    EXPECT_EQ(game.TextOf(CardPath(0, "itemInfo/Viewport/Content/itemDesc")), "古朴的铁剑，剑身已有斑驳锈迹。");
    // The expected rows come from the rule functions, so this checks that the card shows their
    // results in their order. The numbers themselves are covered by the equipment rule tests.
    EXPECT_EQ(Rows(0, "attributeList"),
              extend_equipShow::AttributeRowTexts(Extend::getEquipBaseAttribute(*sword).base, true));
    EXPECT_EQ(Rows(0, "extraattributeList"),
              extend_equipShow::AttributeRowTexts(Extend::getEquipExtraAttribute(*sword), true));
    // Without this the comparison above would also hold if both sides were empty.
    EXPECT_FALSE(Rows(0, "extraattributeList").empty());
    EXPECT_FALSE(game.Find(CardPath(0, "mark")).ActiveSelf());
    EXPECT_EQ(game.TextOf(CardPath(0, "itemSlot/itemSlot/name")), "古定剑<color=yellow>\n+3</color>");
    Shot("item-card-equipment");
}

TEST_F(ItemViewsTest, CardsCloseUpWithoutAffixesOrForGoods) {
    auto* card = extend_equipShow::OpenEquipDialog(Item(kSword, 1, 0));
    ASSERT_NE(card, nullptr);
    Settle();
    // The full size and the heights of both lists are taken here, since the goods card further
    // down is measured against them as well.
    const engine::Vec2 full = card->dialogSize;
    const float affixes = game.Find(CardPath(0, "extraattributeList")).Size().y;
    const float base = game.Find(CardPath(0, "attributeList")).Size().y;
    EXPECT_FALSE(game.Find(CardPath(0, "extraattributeList")).ActiveSelf());
    // Without affixes the second list is hidden and the card shrinks by exactly that list's
    // height.
    EXPECT_EQ(Card(0).Size().y, full.y - affixes);
    // Level 0 leaves the level line empty, but the needed level is still printed, in green because
    // 0 does not exceed the role's 20.
    EXPECT_EQ(game.TextOf(CardPath(0, "itemLv")), "");
    EXPECT_EQ(game.TextOf(CardPath(0, "needLv")), "<color=green>需求等级:0</color>");

    // Opens on the same card that just showed a sword, so the lines that apply to equipment must
    // be blanked and not just left unset.
    extend_equipShow::OpenEquipDialog(Item(kPill, 0, 0, 0, 4));
    Settle();
    EXPECT_EQ(game.TextOf(CardPath(0, "itemName")), "引圣丹");
    for (const char* empty : {"equipRank", "equipStrength", "itemLv", "needLv"})
        EXPECT_EQ(game.TextOf(CardPath(0, empty)), "") << empty;
    EXPECT_FALSE(game.Find(CardPath(0, "attributeList")).ActiveSelf());
    // Goods have neither attribute list, so the height falls by both while the width stays.
    EXPECT_EQ(Card(0).Size(), (engine::Vec2{full.x, full.y - affixes - base}));
    Shot("item-card-goods");

    // A drop group has no card of its own: the card keeps what it showed.
    extend_equipShow::OpenEquipDialog(Item(kDropGroup));
    EXPECT_EQ(game.TextOf(CardPath(0, "itemName")), "引圣丹");
}

TEST_F(ItemViewsTest, TheWornPieceStandsBesideTheBagPieceWithItsMark) {
    auto bag = Item(kSword, 3, 10);
    auto worn = Item(100004, 1, 5);  // 出仕配剑
    // Position carries the meaning: the bag piece goes first and the worn one second, and the mark
    // appears on the second card.
    const std::vector<Shared<LogicSer::Item>> both = {bag, worn};
    equipShowCellPage* first = EquipSecondPage::getInstance()->show(both);
    Settle();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->thisItem.get(), bag.get());
    EXPECT_FALSE(game.Find(CardPath(0, "mark")).ActiveSelf());
    EXPECT_TRUE(game.OnScreen(CardPath(1, "mark")));
    EXPECT_EQ(game.TextOf(CardPath(1, "itemName")), "出仕配剑");
    Shot("item-card-compare");

    // An empty second place must hide the card left over from the comparison above.
    const std::vector<Shared<LogicSer::Item>> alone = {bag, nullptr};
    EquipSecondPage::getInstance()->show(alone);
    Settle();
    EXPECT_TRUE(Card(0).ActiveSelf());
    EXPECT_FALSE(game.Find(CardPath(0, "mark")).ActiveSelf());
    EXPECT_FALSE(Card(1).ActiveSelf());

    // With no item to show there is no first card, so callers have to check the result for null.
    EXPECT_EQ(EquipSecondPage::getInstance()->show(std::vector<Shared<LogicSer::Item>>{nullptr}), nullptr);
}

TEST_F(ItemViewsTest, ButtonsRunTheirActionAndAreGoneAtTheNextOpening) {
    std::vector<std::string> ran;
    auto* card = extend_equipShow::ShowItemDialog(
        Item(kSword, 2, 3), [&] { ran.push_back("入库"); }, "入库");
    ASSERT_NE(card, nullptr);
    card->AddButtonEvent("出库", [&] { ran.push_back("出库"); });
    // A button without a label and one without an action are both dropped. Of the four offered,
    // two remain, which is the count checked below.
    card->AddButtonEvent("", [&] { ran.push_back("无名"); });
    card->AddButtonEvent("空", {});
    Settle();
    EXPECT_EQ(card->eventCnt, 2);
    EXPECT_EQ(game.TextOf(CardPath(0, "btnList/btn")), "入库");
    EXPECT_EQ(game.TextOf(CardPath(0, "btnList/btn1")), "出库");
    Shot("item-card-buttons");
    game.Tap(CardPath(0, "btnList/btn1"));
    // The action does not have to run within the tap itself, so the test waits for it before
    // looking at the list.
    game.WaitFor([&] { return !ran.empty(); }, 1, "the action");
    EXPECT_THAT(ran, ElementsAre("出库"));
    // Nothing closes the window here: pressing an action button is enough to send it away.
    game.WaitFor([&] { return !game.Find(kWindow).ActiveSelf(); }, 1, "the window to slide away");

    // The next opening offers no actions, so the earlier buttons must be hidden and their count
    // back at 0.
    card = extend_equipShow::OpenEquipDialog(Item(kSword, 2, 3));
    Settle();
    EXPECT_EQ(card->eventCnt, 0);
    for (engine::Node* button : game.Find(CardPath(0, "btnList")).Children())
        EXPECT_FALSE(button->ActiveSelf()) << button->name;
    game.Tap(std::string(kWindow) + "/close");
    game.WaitFor([&] { return !game.Find(kWindow).ActiveSelf(); }, 1, "the window to close");
    // Still the single entry from before: closing the window runs no action.
    EXPECT_THAT(ran, ElementsAre("出库"));
}

TEST_F(ItemViewsTest, AttributeRowsReuseTheirRowsAndShowOnlyWhatIsThere) {
    engine::Node* content = engine::Node::Create("content", &shell->GetNode());
    // One row with a Text is put in by hand, for the filling to start from.
    engine::Node* row = engine::Node::Create("row", content);
    row->AddComponent<engine::Text>();
    auto visible = [&] {
        std::vector<std::string> texts;
        for (engine::Node* child : content->Children())
            if (child->ActiveSelf()) texts.push_back(child->GetComponent<engine::Text>()->text);
        return texts;
    };
    LogicSer::Attribute many;
    many.Hp = 120;
    many.HpRate = 15;
    many.Atk = 7;
    many.Speed = 125;
    // The result is the number of rows filled. With the last argument true, rates and speed are
    // printed as a tenth of the value without its fraction: 15 becomes 1 % and 125 becomes 12 %.
    EXPECT_EQ(extend_equipShow::PutAttributeContent(many, *content, nullptr, true), 4);
    EXPECT_THAT(visible(), ElementsAre("气血上限: 120", "气血百分比: 1 %", "基础攻击: 7", "攻速提升: 12 %"));

    LogicSer::Attribute two;
    two.Def = 3;
    two.Speed = 1500;
    // With the last argument false, speed is printed as an interval in milliseconds with the value
    // untouched, so 1500 stays 1500.
    EXPECT_EQ(extend_equipShow::PutAttributeContent(two, *content, nullptr, false), 2);
    EXPECT_THAT(visible(), ElementsAre("基础防御: 3", "攻击间隔: 1500 ms"));
    // The second fill needs two rows; the other two are hidden and not destroyed, which is why the
    // child count stays at four.
    EXPECT_EQ(content->ChildCount(), 4u);  // the rows of the first fill, reused

    LogicSer::Attribute experienceOnly;
    experienceOnly.Exp = 900;
    // Experience gets no row of its own. The set counts as empty, and the rows of earlier fills
    // must all be hidden.
    EXPECT_EQ(extend_equipShow::PutAttributeContent(experienceOnly, *content, nullptr, true), 0);
    EXPECT_THAT(visible(), IsEmpty());
}

TEST_F(ItemViewsTest, TipsWindowsListItemsWithTheWidgetAndOpenTheTappedOne) {
    const std::vector<Shared<LogicSer::Item>> items = {Item(kSword, 4, 30, 9), Item(kGold, 0, 0, 0, 250000),
                                                       Item(kDropGroup, 2)};
    // In this window a tap on a row opens the detail window for that item, unlike the picking
    // window further down.
    TipsHandle window = TipsManager::GetInstance().ItemShowWindows(items, "获得物品");
    game.Step();
    const std::string content = PathIn(window, "window/itemList/list/Viewport/Content");
    EXPECT_EQ(game.TextOf(content + "/item_1/slot/itemSlot/name"), "金钱");
    EXPECT_EQ(game.TextOf(content + "/item_1/slot/itemSlot/level"), "×25万");
    EXPECT_EQ(game.Find(content + "/item_0/slot/itemSlot").Size(), (engine::Vec2{85, 85}));
    Shot("item-tips-rows");
    game.Tap(content + "/item_0");
    Settle();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(game.TextOf(CardPath(0, "equipStrength")), "强化等级:9");
    window.EndMask();
    // The detail window is closed and given time to slide away, so that it does not lie over the
    // next list when a row there is tapped.
    EquipSecondPage::getInstance()->Close();
    Settle();

    bool picked = false;
    window = TipsManager::GetInstance().ItemShowFunctionWin(items, "选择", [&](const auto&) { picked = true; });
    game.StepSeconds(0.2);
    const std::string pick = PathIn(window, "window/itemList/list/Viewport/Content");
    // In the picking window a tap marks the row and does no more. The callback must not have run
    // yet, and the mark must be on the tapped row and not on its neighbour.
    game.Tap(pick + "/item_1");
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.Find(pick + "/item_1/slot/itemSlot/select").ActiveSelf());
    EXPECT_FALSE(game.Find(pick + "/item_0/slot/itemSlot/select").ActiveSelf());
    EXPECT_FALSE(picked);
}

}  // namespace
