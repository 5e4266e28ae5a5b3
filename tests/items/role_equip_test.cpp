// The character panel played against the sandbox: the bag grid with its power arrows, wearing into a held slot and
// taking off, a refused wear, an answer that names no piece worn, and the attribute page behind its arrows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bag_fixture.h"
#include "engine/controls/text.h"
#include "game/game_handlers.h"
#include "items/bag/bag_rules.h"
#include "items/bag/role_equip_page.h"
#include "items/rules/attribute_text.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "world/world.h"

namespace {

using ::testing::ElementsAreArray;
using Type = LogicSer::EquipType;

// The first design row of the slot type, and a piece of it.
int32_t RowOf(Type type) {
    // The scan stops at the first match, so the result depends on the table's order. A type
    // without a design row gives 0, which PieceOf would then pass on as the piece's ItemId.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>())
        if (row->EquipType == static_cast<int32_t>(type)) return row->Id;
    return 0;
}

// Builds a piece in memory only; neither the client's data nor the server knows it. Rank 2 and
// level 10 are fixed, so two pieces of one type differ in nothing but their kinds, and a
// comparison between them measures those alone.
LogicSer::Item PieceOf(Type type, std::vector<int32_t> kinds = {}) {
    LogicSer::Item piece;
    piece.ItemId = RowOf(type);
    piece.ItemType = type;
    piece.Rank = 2;
    piece.Lv = 10;
    piece.Kinds.assign(kinds.begin(), kinds.end());
    return piece;
}

TEST(RoleEquipRules, EachSlotTypeHasItsNodeAndTheArrowsCompareEquipmentPower) {
    const std::pair<Type, const char*> slots[] = {{Type::ItemTypeCLOTH, "slot12"},    {Type::ItemTypeHET, "slot21"},
                                                  {Type::ItemTypeHAND, "slot13"},     {Type::ItemTypeWEAPON, "slot11"},
                                                  {Type::ItemTypeNECKLACE, "slot22"}, {Type::ItemTypeRING, "slot14"},
                                                  {Type::ItemTypeBELT, "slot23"},     {Type::ItemTypeSHOES, "slot15"},
                                                  {Type::ItemTypeJEWEL, "slot24"},    {Type::ItemTypeSHIELD, "slot25"}};
    for (const auto& [type, node] : slots) EXPECT_STREQ(bag::SlotOf(type), node);
    // Types that cannot be worn on the panel give a null node name, so a caller that joins the
    // name into a path must pass a type that has a slot.
    for (const Type none : {Type::ItemTypeGoodCoin, Type::ItemTypeFashion, Type::ItemTypeB})
        EXPECT_EQ(bag::SlotOf(none), nullptr);

    const auto worn = PieceOf(Type::ItemTypeWEAPON);
    // An empty slot is passed as null and the piece counts as a gain. The next line compares a
    // piece with itself: equal power gives no arrow.
    EXPECT_EQ(bag::ArrowFor(worn, nullptr), bag::PowerArrow::Up);
    EXPECT_EQ(bag::ArrowFor(worn, &worn), bag::PowerArrow::None);
    // Speed on a piece raises its power in the equipment form, where the role form would read a slower attack.
    int32_t speed = 0;
    // Looks for a kind that raises Speed and leaves Atk and Hp at zero, so neither of those can
    // account for the arrow. There is no break, so the last such row wins.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>())
        if (row->Speed > 0 && row->Atk == 0 && row->Hp == 0) speed = row->Id;
    // Stops the test when the table has no such kind; otherwise the id 0 would go onto the piece
    // and the two comparisons below would prove nothing.
    ASSERT_NE(speed, 0);
    const auto faster = PieceOf(Type::ItemTypeWEAPON, {speed});
    // The same pair is compared both ways round, so an arrow that ignored which piece is the worn
    // one would fail one of the two lines.
    EXPECT_EQ(bag::ArrowFor(faster, &worn), bag::PowerArrow::Up);
    EXPECT_EQ(bag::ArrowFor(worn, &faster), bag::PowerArrow::Down);
}

// Opens the panel once per test and turns pieces into node paths to press. Path, Slot and Listed
// read the page pointer directly, so a test has to enter the game and call Page() before it uses
// them.
class RoleEquip : public BagTest {
  protected:
    RoleEquipPage& Page() {
        // The panel is shown on the first call; later calls return the same component without
        // opening it again.
        if (!page) page = ShowPanel("rolePackage/rolePackage").GetComponent<RoleEquipPage>();
        return *page;
    }
    std::string Path(const std::string& child) const { return page->GetNode().Path() + "/" + child; }
    // Cells sit in rows of 8, so index 8 is the first cell of the second row.
    std::string GridCell(int32_t i) const { return CellPath(Path("itemList/viewList/Viewport/Content"), i, 8); }
    // The type must have a slot: SlotOf returns null for others, and null cannot be appended to
    // the string.
    std::string Slot(const LogicSer::Item& piece) const {
        return Path(std::string("roleImage/equipSlot/") + bag::SlotOf(piece.ItemType));
    }
    // Gives the piece's position in the page's own order, which is also its cell index for
    // GridCell. A missing piece throws instead of returning an index, so a test cannot press the
    // wrong cell, and EXPECT_NO_THROW around the call serves as a check that the piece is listed.
    int32_t Listed(int64_t uid) const {
        const auto& listed = page->Listed();
        for (size_t i = 0; i < listed.size(); ++i)
            if (listed[i]->ItemUUID == uid) return int32_t(i);
        throw driver::DriverError("the grid does not list " + std::to_string(uid));
    }
    // The client's worn list and bag pieces against the server's.
    void ExpectSameAsServer() {
        const auto role = ServerRole();
        const auto& client = *ServerData::GetRoleData();
        EXPECT_EQ(Uids(client.Equip), Uids(role->Equip));
        // The bags keep their pieces in maps while the worn pieces are a list, so the maps are
        // flattened first. The comparison is by uid, not by the pieces' attributes.
        std::vector<Shared<LogicSer::Item>> held, kept;
        for (const auto& [uid, item] : client.Package->EquipList) held.push_back(item);
        for (const auto& [uid, item] : role->Package->EquipList) kept.push_back(item);
        EXPECT_EQ(Uids(held), Uids(kept));
    }
    // The holder is a grid cell or a slot, with the item widget as its first child. An inactive
    // widget counts as empty whatever item it still caches, so a null result means that no piece
    // is shown.
    static Shared<LogicSer::Item> WidgetItem(engine::Node& holder) {
        engine::Node* widget = holder.Child(0);
        return widget && widget->ActiveSelf() ? widget->GetComponent<ItemSlot>()->cacheItem : nullptr;
    }

    RoleEquipPage* page = nullptr;
};

TEST_F(RoleEquip, TheGridShowsThePiecesThenEmptyCellsToTheBagsSizeInRowsOfEight) {
    std::vector<int64_t> pieces;
    EnterAndLoad([&](auto& world, auto& role) {
        // The bag and the worn list are both emptied, so the three pieces below are the only ones
        // and fill cells 0 to 2.
        role.Player->Package->EquipList.clear();
        role.Player->Equip.clear();
        for (const int32_t rank : {1, 2, 3}) pieces.push_back(AddPiece(world, role, rank, 1));
        // 20 is deliberately no multiple of 8: two full rows make 16, and the third row holds 4
        // more. The loop below runs to 24 to cover that whole third row, whose last four cells
        // must exist but be inactive.
        role.Player->Package->MaxSizeEquip = 20;
    });
    Page();
    EXPECT_EQ(page->CellCount(), 20);
    for (int32_t i = 0; i < 24; ++i) {
        engine::Node& cell = game.Find(GridCell(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.ActiveSelf(), i < 20);
        EXPECT_EQ(WidgetItem(cell) != nullptr, i < 3);
    }
    // Nothing is worn: every arrow points up.
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_TRUE(game.Find(GridCell(i)).Child(0)->GetComponent<ItemSlot>()->upOrDown->GetNode().ActiveSelf());
    Shot("role-empty");

    // More pieces than cells: every piece shows.
    ChangeServer([&](auto& world, auto&, auto& role) {
        for (int32_t k = 0; k < 22; ++k) AddPiece(world, role, 1, 1);
    });
    // The pieces went straight into the server's world, so the client is handed the server's role
    // by hand. This has to come before the page reloads, or the grid would be filled from the old
    // bag. 3 pieces and 22 more make 25, above the size of 20.
    ServerData::SetRoleData(ServerRole());
    page->LoadPackageEquipItem();
    EXPECT_EQ(page->CellCount(), 25);
}

TEST_F(RoleEquip, WearingIntoAHeldSlotSwapsThePiecesAndTakingOffPutsItBack) {
    int64_t old = 0, better = 0;
    EnterAndLoad([&](auto& world, auto& role) {
        role.Player->Equip.clear();
        // Both pieces must share a slot type for the swap to happen; they differ in rank, 1
        // against 4. The first is worn before the role enters.
        old = AddPiece(world, role, 1, 1);
        better = AddPiece(world, role, 4, 1);
        Wear(role, old);
    });
    Page();
    // Copied by value, because its type is needed to the end of the test while the client's lists
    // change. With true the search also reaches worn pieces, as here; the later checks with false
    // ask about the bag alone.
    const auto oldPiece = *ServerData::FindItemInPackageByUid(old, true);
    EXPECT_EQ(WidgetItem(game.Find(Slot(oldPiece)))->ItemUUID, old);
    Shot("role");

    Press(GridCell(Listed(better)));
    Settle();
    ASSERT_TRUE(WindowShown());
    EXPECT_EQ(game.TextOf(WindowButton()), "穿戴");
    Press(WindowButton());
    // Pressing only sends the request, so the test polls the client's state until the answer has
    // been applied. The slot is held beforehand, so the worn piece is read without a null check.
    Until([&] { return ServerData::FindWearingEquipByType(oldPiece.ItemType)->ItemUUID == better; }, "the wear");
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(old, false));
    EXPECT_EQ(WidgetItem(game.Find(Slot(oldPiece)))->ItemUUID, better);
    EXPECT_NO_THROW(Listed(old));
    ExpectSameAsServer();
    Settle();

    // The press goes to the widget inside the slot, whose name is read from the tree at that
    // moment. For a worn piece the window's same button offers taking off instead of wearing.
    Press(Slot(oldPiece) + "/" + game.Find(Slot(oldPiece)).Child(0)->name);
    Settle();
    EXPECT_EQ(game.TextOf(WindowButton()), "脱下");
    Press(WindowButton());
    Until([&] { return !ServerData::FindWearingEquipByType(oldPiece.ItemType); }, "the take-off");
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(better, false));
    EXPECT_FALSE(WidgetItem(game.Find(Slot(oldPiece))));
    EXPECT_NO_THROW(Listed(better));
    ExpectSameAsServer();
}

TEST_F(RoleEquip, APieceTakenOffStaysWhileOneReplacedByWearingMeetsTheAutomaticDecompose) {
    int64_t plain = 0, better = 0;
    EnterAndLoad([&](auto& world, auto& role) {
        role.Player->Equip.clear();
        plain = AddPiece(world, role, 1, 1);
        better = AddPiece(world, role, 4, 1);
        Wear(role, plain);
    });
    // With these settings the plain piece, rank 1 and level 1, qualifies for the automatic
    // decompose. Both halves of the test need that: first it must be spared, then taken.
    ServerData::takePart_fanpin(true);
    ServerData::takPart_minLevel(99);
    Page();
    // Read while the piece still exists: at the end it is decomposed and could no longer be looked
    // up.
    const auto type = ServerData::FindItemInPackageByUid(plain, true)->ItemType;
    auto tapSlot = [&] {
        const std::string slot = Path(std::string("roleImage/equipSlot/") + bag::SlotOf(type));
        Press(slot + "/" + game.Find(slot).Child(0)->name);
        Settle();
    };
    auto wear = [&](int64_t uid) {
        Press(GridCell(Listed(uid)));
        Settle();
        Press(WindowButton());
        Until(
            [&] {
                // The slot is empty when the plain piece is put on again, so the poll has to allow
                // for null until the answer arrives.
                const auto worn = ServerData::FindWearingEquipByType(type);
                return worn && worn->ItemUUID == uid;
            },
            "the wear");
        Settle();
    };

    // Taken off, the plain piece goes straight into the bag, though the automatic decompose would take it.
    tapSlot();
    Press(WindowButton());
    Until([&] { return !ServerData::FindWearingEquipByType(type); }, "the take-off");
    Settle();
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(plain, false));
    EXPECT_TRUE(ServerPiece(plain));

    // Worn again and then replaced, it comes back through the bag's rules and is decomposed.
    wear(plain);
    wear(better);
    // With true, the wait ends once the piece is neither worn nor in the bag. Merely leaving the
    // slot would not satisfy it.
    Until([&] { return !ServerData::FindItemInPackageByUid(plain, true); }, "the automatic decompose");
    EXPECT_FALSE(ServerPiece(plain));
    ExpectSameAsServer();
}

TEST_F(RoleEquip, APieceAboveTheRolesLevelIsRefusedAndNothingMoves) {
    int64_t heavy = 0;
    EnterAndLoad([&](auto& world, auto& role) { heavy = AddPiece(world, role, 2, 99); });
    Page();
    // Taken before the press, so the lists can be compared once the refusal has shown. Waiting for
    // that refusal matters: without it the checks could pass simply because no answer had come
    // yet.
    const auto worn = Uids(ServerData::GetRoleData()->Equip);
    Press(GridCell(Listed(heavy)));
    Settle();
    Press(WindowButton());
    WaitForRefusal("等级不足");
    EXPECT_EQ(Uids(ServerData::GetRoleData()->Equip), worn);
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(heavy, false));
    ExpectSameAsServer();
}

TEST_F(RoleEquip, AWearAnswerThatNamesNoPieceWornChangesNothing) {
    int64_t piece = 0;
    EnterAndLoad([&](auto& world, auto& role) { piece = AddPiece(world, role, 2, 1); });
    Page();
    // The server's wear answer replaced for this test, and put back afterwards.
    bool answered = false;
    sandbox::HandlerTable::Handler saved;
    servers->Inspect([&](sandbox::World&) {
        // The handler is copied out before On replaces its entry; afterwards the table could no
        // longer supply it.
        saved = *sandbox::GameHandlers().Find(static_cast<int32_t>(LogicSer::MsgId::WearingOrTakeOffEquip));
        sandbox::GameHandlers().On<LogicSer::ReqWearingOrTakeOffEquip>(
            LogicSer::MsgId::WearingOrTakeOffEquip,
            [&](sandbox::Exchange& exchange, const LogicSer::ReqWearingOrTakeOffEquip&) {
                answered = true;
                // A default answer carries no worn piece, which is the case under test.
                exchange.Reply(LogicSer::ResWearingOrTakeOffEquip{});
            });
    });
    // The handler table outlives this test, so the original must return even when a check throws.
    // The guard is declared after answered and saved and is therefore destroyed before them, which
    // removes the replacement while the variable it refers to still exists.
    struct PutBack {
        sandbox::Sandbox& servers;
        sandbox::HandlerTable::Handler& saved;
        ~PutBack() {
            servers.Inspect([&](sandbox::World&) {
                sandbox::GameHandlers().On<LogicSer::ReqWearingOrTakeOffEquip>(
                    LogicSer::MsgId::WearingOrTakeOffEquip,
                    [saved = saved](sandbox::Exchange& exchange, const LogicSer::ReqWearingOrTakeOffEquip& request) {
                        // On takes a handler for a typed request, while the saved one takes the
                        // raw message, so the request is marshalled back to bytes. The closure
                        // owns its copy of the saved handler because the test's local is gone soon
                        // after.
                        saved(exchange, Proto::Marshal(request));
                    });
            });
        }
    } putBack{*servers, saved};
    const auto worn = Uids(ServerData::GetRoleData()->Equip);
    Press(GridCell(Listed(piece)));
    Settle();
    Press(WindowButton());
    Until([&] { return answered; }, "the answer");
    // The flag is set on the server before its reply goes out, so the client still needs time to
    // receive and handle the answer.
    Settle();
    EXPECT_EQ(Uids(ServerData::GetRoleData()->Equip), worn);
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(piece, false));
    EXPECT_NO_THROW(Listed(piece));
}

TEST_F(RoleEquip, TheAttributePageFlipsInAndRedrawsWhenShownAfterAChange) {
    EnterAndLoad({});
    Page();
    // Reads each row's own active flag, not whether its parents are shown, so the rows can also be
    // read while the attribute page is hidden. The check after the change relies on this.
    auto rows = [&] {
        std::vector<std::string> texts;
        for (engine::Node* row : game.Find(Path("roleAttributePage/attribute/view/Viewport/tent")).Children())
            if (row->ActiveSelf()) texts.push_back(row->GetComponent<engine::Text>()->text);
        return texts;
    };
    EXPECT_FALSE(game.Find(Path("pageTitle/left")).ActiveSelf());
    Press(Path("pageTitle/right"));
    EXPECT_EQ(page->ShownPage(), 1);
    EXPECT_TRUE(game.Find(Path("roleAttributePage")).ActiveSelf());
    EXPECT_FALSE(game.Find(Path("roleImage")).ActiveSelf());
    EXPECT_FALSE(game.Find(Path("pageTitle/right")).ActiveSelf());
    EXPECT_TRUE(game.Find(Path("pageTitle/left")).ActiveSelf());
    // The expected texts come from the shared formatter, so this checks that the page draws the
    // client's current attributes, not how they are worded.
    EXPECT_THAT(rows(), ElementsAreArray(extend_equipShow::AttributeRowTexts(*ServerData::GetRoleAttribute(), false)));
    Shot("role-attributes");

    Press(Path("pageTitle/left"));
    EXPECT_TRUE(game.Find(Path("roleImage")).ActiveSelf());
    EXPECT_TRUE(game.Find(Path("pageTitle/right")).ActiveSelf());
    const auto before = rows();
    // The change is made on a clone, so the client's attributes stay as they were until
    // SetRoleAttribute hands over the new object.
    auto changed = Proto::CloneObject(*ServerData::GetRoleAttribute());
    changed->Atk += 1234;
    ServerData::SetRoleAttribute(changed);
    EXPECT_EQ(rows(), before);  // hidden: not drawn
    Press(Path("pageTitle/right"));
    EXPECT_THAT(rows(), ElementsAreArray(extend_equipShow::AttributeRowTexts(*changed, false)));
}

}  // namespace
