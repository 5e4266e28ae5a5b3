// The bag panel played against the sandbox: its tabs and cells, moving pieces into the storage and stacks out of it,
// taking a pill, buying cells, the refusals that change nothing, and a bag drawn before the storage arrived.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bag_fixture.h"
#include "items/bag/bag_rules.h"
#include "items/bag/package_page.h"
#include "net/server_data.h"
#include "ui/main_battle.h"
#include "world/new_role.h"
#include "world/world.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Type = LogicSer::EquipType;

constexpr int32_t kDiamond = 3001;

// A bag with one entry of each given type, for the tab rules.
LogicSer::Package BagOf(std::initializer_list<Type> types) {
    LogicSer::Package bag;
    // Uids count up from 1 in the order of the list, so an expected uid is simply the position of
    // its type in the call.
    int64_t uid = 1;
    for (const Type type : types) {
        auto item = Shared<LogicSer::Item>::Make();
        item->ItemUUID = uid++;
        item->ItemType = type;
        bag.Items[item->ItemUUID] = item;
    }
    bag.MaxSizeDrug = 20;
    bag.MaxSizeMaterial = 30;
    return bag;
}

TEST(BagRules, EachTabListsItsTypesInTheBagsOrderAndSkillBooksNowhere) {
    const auto bag =
        BagOf({Type::ItemTypeEquipMaterial, Type::ItemTypeDRUG, Type::ItemTypeBOOK, Type::ItemTypeSkillMaterial,
               Type::ItemTypeRUBBISH, Type::ItemTypeDanYaoMaterial, Type::ItemTypeDRUG});
    auto uids = [&](PackageType tab) {
        std::vector<int64_t> listed;
        for (const auto& item : bag::TabItems(bag, tab)) listed.push_back(item->ItemUUID);
        return listed;
    };
    // The two drugs are the second and seventh types given. The book, third in the list, turns up
    // in none of the tabs.
    EXPECT_THAT(uids(PackageType::Drug), ElementsAre(2, 7));
    EXPECT_THAT(uids(PackageType::Material), ElementsAre(1, 4, 6));
    EXPECT_THAT(uids(PackageType::Other), ElementsAre(5));
    EXPECT_THAT(uids(PackageType::Equipment), IsEmpty());
    EXPECT_EQ(bag::TabCells(bag, PackageType::Drug), 20);
    EXPECT_EQ(bag::TabCells(bag, PackageType::Other), 50);
    EXPECT_EQ(bag::PackageTypeNamed("Material"), PackageType::Material);
    // An unknown name yields no value rather than a default tab.
    EXPECT_EQ(bag::PackageTypeNamed("Fashion"), std::nullopt);
}

TEST(BagRules, TheSpaceTextAndTheStoragePriceRead) {
    // Both numbers are padded to two digits and longer ones are left whole. A count above the
    // capacity is shown as it is.
    EXPECT_EQ(bag::SpaceText(5, 20), "空间: 05/20");
    EXPECT_EQ(bag::SpaceText(0, 0), "空间: 00/00");
    EXPECT_EQ(bag::SpaceText(123, 7), "空间: 123/07");
    // The text holds the item, the amount and the number of cells bought. Parts that are missing
    // or not a number read as 0, as the second text shows, while the item id before them is kept.
    const auto need = bag::ReadExtendNeed("3001#100#10");
    EXPECT_EQ(std::tie(need.itemId, need.amount, need.cells), std::make_tuple(3001, 100, 10));
    const auto bad = bag::ReadExtendNeed("3001#lots");
    EXPECT_EQ(std::tie(bad.itemId, bad.amount, bad.cells), std::make_tuple(3001, 0, 0));
}

// Adds the bag page and the paths of its cells to the fixture. The usual order is to enter with a
// stock, call Page(), and then press cells. ExpectSameAsServer can follow once the client has
// received the server's answer.
class Bag : public BagTest {
  protected:
    PackagePage& Page() {
        // Built on the first call and kept after that. Stock the role and enter beforehand,
        // because the panel draws what the client holds at that moment.
        if (!page) page = ShowPanel("UI/Home/PackagePage").GetComponent<PackagePage>();
        return *page;
    }
    // Needs a page that has been built: it follows the pointer without a check, and so do the cell
    // paths and ShowTab.
    std::string Path(const std::string& child) const { return page->GetNode().Path() + "/" + child; }
    std::string BagCell(int32_t i) const { return CellPath(Path("Package/View/Viewport/Content"), i, 7); }
    std::string StorageCell(int32_t i) const { return CellPath(Path("Entrepot/View/Viewport/Content"), i, 7); }
    void ShowTab(const std::string& name) {
        Press(Path("Package/ToggleBar/" + name));
        // One more frame, so the new tab's cells are drawn before they are looked at.
        game.Step();
    }
    // The client's bag and storage against the server's, by uid and count.
    void ExpectSameAsServer() {
        // A copy of the server's role taken now. Call this after waiting for the answer, or the
        // two sides may differ just because a message is still on its way.
        const auto role = ServerRole();
        const auto& bag = *ServerData::GetRoleData()->Package;
        std::vector<std::pair<int64_t, int64_t>> client, server;
        // The currencies are counted apart from their entries.
        for (const auto& [uid, item] : bag.Items)
            if (uid != kGold && uid != kDiamond) client.emplace_back(uid, item->Count);
        for (const auto& [uid, item] : role->Package->Items)
            if (uid != kGold && uid != kDiamond) server.emplace_back(uid, item->Count);
        // The two sides may hold their entries in different orders, so both lists are sorted
        // before they are compared.
        std::sort(client.begin(), client.end());
        std::sort(server.begin(), server.end());
        EXPECT_EQ(client, server);
        std::vector<LogicSer::Item> pieces;
        for (const auto& [uid, item] : role->Package->EquipList) pieces.push_back(*item);
        std::vector<Shared<LogicSer::Item>> held;
        for (const auto& [uid, item] : bag.EquipList) held.push_back(item);
        EXPECT_EQ(Uids(held), Uids(pieces));
        EXPECT_EQ(Uids(ServerData::storage->CommonStorage), Uids(ServerStorage()));
        // The uids were compared on their own above. The counts are compared as a second sorted
        // list, which catches a stack that kept its uid but changed its size.
        std::vector<int64_t> clientCounts, serverCounts;
        for (const auto& item : ServerData::storage->CommonStorage) clientCounts.push_back(item->Count);
        for (const auto& item : ServerStorage()) serverCounts.push_back(item.Count);
        std::sort(clientCounts.begin(), clientCounts.end());
        std::sort(serverCounts.begin(), serverCounts.end());
        EXPECT_EQ(clientCounts, serverCounts);
        EXPECT_EQ(ServerData::storage->CommonPackageSize, ServerStorageSize());
        // The client keeps currencies as plain totals, so they are compared with the amounts the
        // server holds.
        EXPECT_EQ(ServerData::diamondCnt, ServerHeld(kDiamond));
        EXPECT_EQ(ServerData::goldCnt, ServerHeld(kGold));
    }

    PackagePage* page = nullptr;
};

TEST_F(Bag, TheDrugTabShowsItsPillsThenEmptyCellsUpToTheBagsSizeAndAMaterialOpensWithoutButtons) {
    EnterAndLoad([](auto& world, auto& role) {
        auto& bag = *role.Player->Package;
        EmptyGoods(role);
        for (const int32_t pill : {5000, 5002, 5003}) AddGoods(world, role, pill, 2);
        AddGoods(world, role, kStrengthStone, 4);
        bag.MaxSizeDrug = 20;
    });
    Page();
    ShowTab("Drug");
    EXPECT_EQ(page->curTp, PackageType::Drug);
    ASSERT_EQ(page->Listed().size(), 3u);
    EXPECT_EQ(page->CellCount(), 20);
    // Goes one past the size of 20. Rows have 7 cells, so the third row still has a cell at index
    // 20, and it must be hidden. An empty cell may have no child or a hidden one, and both count
    // as not filled.
    for (int32_t i = 0; i < 21; ++i) {
        engine::Node& cell = game.Find(BagCell(i));
        SCOPED_TRACE(i);
        EXPECT_EQ(cell.ActiveSelf(), i < 20);
        const bool filled = cell.Child(0) && cell.Child(0)->ActiveSelf();
        EXPECT_EQ(filled, i < 3);
    }
    Shot("bag-drugs");

    ShowTab("Material");
    ASSERT_EQ(page->Listed().size(), 1u);
    Press(BagCell(0));
    Settle();
    ASSERT_TRUE(WindowShown());
    // The window opens for a material, but its first button stays hidden because there is nothing
    // to do with the item from here.
    EXPECT_FALSE(game.Find(WindowButton()).ActiveSelf());
}

TEST_F(Bag, APieceGoesIntoTheStorageAndAStackComesBackOutWhole) {
    int64_t piece = 0, stack = 0;
    EnterAndLoad([&](auto& world, auto& role) {
        piece = AddPiece(world, role, 2, 1);
        auto& account = *world.Account(role.AccountId);
        // Put straight into the account's storage on the server before the role enters, so the
        // client first learns of it from the storage answer.
        auto stored = sandbox::MakeItem(world, kStrengthStone, 12);
        stack = stored->ItemUUID;
        account.Storage.push_back(stored);
    });
    Page();
    // Taken before the move, so the label can be checked against one more later without assuming
    // what a new account starts with.
    const size_t stored = ServerData::storage->CommonStorage.size();
    EXPECT_EQ(game.TextOf(Path("Entrepot/Tool02/Space")),
              bag::SpaceText(stored, ServerData::storage->CommonPackageSize));
    Shot("bag-storage");

    // Into the storage from the equipment tab.
    const auto& listed = page->Listed();
    // The tab may list other pieces too, so the cell is found by uid. The position in the list is
    // also the index of the cell.
    const auto at =
        std::find_if(listed.begin(), listed.end(), [&](const auto& item) { return item->ItemUUID == piece; });
    ASSERT_NE(at, listed.end());
    Press(BagCell(int32_t(at - listed.begin())));
    // The window slides in behind an input mask, and a press on its button before that has ended
    // would not get through.
    Settle();
    EXPECT_EQ(game.TextOf(WindowButton()), "入库");
    Press(WindowButton());
    // The move is settled by the server, so the client's storage changes when the answer arrives
    // and not with the press.
    Until([&] { return ServerData::FindItemInCommonStorageByUid(piece) != nullptr; }, "the piece in the storage");
    Settle();
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(piece, true));
    EXPECT_EQ(game.TextOf(Path("Entrepot/Tool02/Space")),
              bag::SpaceText(stored + 1, ServerData::storage->CommonPackageSize));
    ExpectSameAsServer();

    // The stack of twelve comes out whole.
    const auto& shown = page->Stored();
    const auto found =
        std::find_if(shown.begin(), shown.end(), [&](const auto& item) { return item->ItemUUID == stack; });
    ASSERT_NE(found, shown.end());
    Press(StorageCell(int32_t(found - shown.begin())));
    Settle();
    EXPECT_EQ(game.TextOf(WindowButton()), "出库");
    Press(WindowButton());
    // The stack is looked up by the uid it had in the storage, so it has to arrive as the same
    // entry and with its full count.
    Until([&] { return ServerData::FindItemInPackageByUid(stack, false) != nullptr; }, "the stack in the bag");
    Settle();
    EXPECT_EQ(ServerData::FindItemInPackageByUid(stack, false)->Count, 12);
    EXPECT_FALSE(ServerData::FindItemInCommonStorageByUid(stack));
    ExpectSameAsServer();
}

TEST_F(Bag, AFullStorageRefusesAPieceAndNothingMoves) {
    int64_t piece = 0;
    EnterAndLoad([&](auto& world, auto& role) {
        piece = AddPiece(world, role, 1, 1);
        auto& account = *world.Account(role.AccountId);
        // One cell, already taken by the stone pushed in below, so there is no room for the piece.
        account.StorageSize = 1;
        account.Storage.push_back(sandbox::MakeItem(world, kStrengthStone, 1));
    });
    Page();
    Press(BagCell(0));
    Settle();
    Press(WindowButton());
    // Waiting for the toast comes first. Checked right after the press, the expectations below
    // would hold simply because no answer had arrived yet.
    WaitForRefusal("仓库已满");
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(piece, false));
    EXPECT_FALSE(ServerData::FindItemInCommonStorageByUid(piece));
    ExpectSameAsServer();
}

TEST_F(Bag, APillTakesOneFromTheStackAndHandsTheBattleItsDuration) {
    Shared<LogicSer::SimpleItem> handed;
    const MainBattle::Hooks battle = MainBattle::Installed();
    MainBattle::Hooks watched = battle;
    // Replaces one hook in a copy of the installed set, so the others keep working. While it is in
    // place the potion goes to this test and not to the battle.
    watched.setDanYao = [&](Shared<LogicSer::SimpleItem> potion) { handed = std::move(potion); };
    MainBattle::Install(watched);
    EnterAndLoad([](auto& world, auto& role) {
        EmptyGoods(role);
        AddGoods(world, role, 5003, 3);
    });
    Page();
    ShowTab("Drug");
    Press(BagCell(0));
    Settle();
    EXPECT_EQ(game.TextOf(WindowButton()), "使用");
    Press(WindowButton());
    Until([&] { return handed != nullptr; }, "the pill's answer");
    // The watching hook refers to a local variable, so the earlier hooks are put back as soon as
    // the answer is in.
    MainBattle::Install(battle);
    EXPECT_EQ(handed->ItemId, 5003);
    // This count is the duration handed to the battle, not a number of pills. The stack itself
    // goes from 3 to 2, on the client and on the server.
    EXPECT_EQ(handed->Count, 20);
    EXPECT_EQ(ClientHeld(5003), 2);
    EXPECT_EQ(ServerHeld(5003), 2);
    EXPECT_EQ(ServerRole()->DanYao->ItemId, 5003);
    EXPECT_EQ(ServerRole()->DanYao->Count, 20);
    // The redrawn tab shows the stack the server left.
    ASSERT_EQ(page->Listed().size(), 1u);
    EXPECT_EQ(page->Listed().front()->Count, 2);
    ExpectSameAsServer();
}

TEST_F(Bag, BuyingCellsAsksThePriceAndTheServerDecidesWhetherItIsPaid) {
    // Enough for one purchase at 100 but not for two: the first leaves 50, and the second has to
    // be refused.
    EnterAndLoad([](auto&, auto& role) { role.Player->Package->Items.at(kDiamond)->Count = 150; });
    Page();
    const uint32_t cells = ServerData::storage->CommonPackageSize;
    Press(Path("Entrepot/Tool02/AddSpace"));
    game.StepSeconds(0.5);
    EXPECT_EQ(game.TextOf(ConfirmButton("msgWin/port/Content/msg")), "本次扩容花费100珍宝，增加10个格子，确定扩容吗？");
    Shot("bag-extend");
    Press(ConfirmButton("yesBtn"));
    // The new cells and the lower balance are awaited separately, so the test does not depend on
    // which reaches the client first.
    Until([&] { return ServerData::storage->CommonPackageSize == cells + 10; }, "the new cells");
    EXPECT_EQ(game.TextOf(Path("Entrepot/Tool02/Space")),
              bag::SpaceText(ServerData::storage->CommonStorage.size(), cells + 10));
    Until([&] { return ServerData::diamondCnt == 50; }, "the price");
    ExpectSameAsServer();

    // Fifty diamonds do not pay for another ten.
    game.StepSeconds(2.1);
    Press(Path("Entrepot/Tool02/AddSpace"));
    game.StepSeconds(0.5);
    // The client asks for confirmation and sends the request even with too little money. The
    // refusal comes from the server, and the cells stay as they were.
    Press(ConfirmButton("yesBtn"));
    WaitForRefusal("珍宝不足");
    EXPECT_EQ(ServerData::storage->CommonPackageSize, cells + 10);
    ExpectSameAsServer();
}

TEST_F(Bag, ABagDrawnBeforeTheStorageArrivedShowsAnEmptyStorage) {
    EnterWith([](auto& world, auto& role) { AddPiece(world, role, 1, 1); });
    // Entered without asking for the storage, and any earlier value is cleared, so the page is
    // drawn while the client holds no storage at all.
    ServerData::storage = {};
    Page();
    EXPECT_EQ(game.TextOf(Path("Entrepot/Tool02/Space")), "空间: 00/00");
    EXPECT_THAT(page->Stored(), IsEmpty());
    EXPECT_EQ(page->StorageCells(), 0);
    // The bag's side does not depend on the storage and still lists the role's equipment.
    EXPECT_EQ(page->Listed().size(), ServerData::GetRoleData()->Package->EquipList.size());
}

}  // namespace
