// The equipment workshop played through its doors against the sandbox: strengthening, re-rolling, decomposing and
// raising quality, each leaving the client's bag and counters equal to the server's, the refusals changing nothing,
// and the tabs holding on to the piece they were given whatever replaces its record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/controls/text.h"
#include "engine/controls/toggle.h"
#include "items/rules/attribute_text.h"
#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/item_slot.h"
#include "items/workshop/duan_da.h"
#include "items/workshop/fen_jie.h"
#include "items/workshop/qiang_hua_page.h"
#include "items/workshop/xi_lian.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "wire/faults.h"
#include "workshop_fixture.h"
#include "world/world.h"

namespace {

using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using Id = LogicSer::MsgId;

std::vector<int32_t> Kinds(const LogicSer::Item& item) { return {item.Kinds.begin(), item.Kinds.end()}; }

// An affix that gives speed, whatever its slot: the client sums affixes by id alone.
int32_t SpeedAffix() {
    // The first matching row wins; 0 means the table has none, which the caller must rule out
    // before using it as an affix.
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>())
        if (row->Speed > 0) return row->Id;
    return 0;
}

// GoogleTest builds a new fixture for each test, so both uids start at 0 and get their values in
// the stock function given to EnterWith.
class Workshop : public WorkshopTest {
  protected:
    int64_t first = 0, second = 0;
};

TEST_F(Workshop, StrengtheningSpendsAStoneAndShowsTheNewLevel) {
    EnterWith([&](auto& world, auto& role) {
        first = AddPiece(world, role, 2, 10);
        AddGoods(world, role, kStrengthStone, 3);
    });
    OpenWorkshop();
    Shot("workshop");
    OpenTab("qianghua");
    const std::string tab = "qianghuapage";
    // Pressed before anything is picked: the tab has to answer with a toast instead of working on
    // a missing piece.
    Press(Tab(tab, "NextLevel"));
    WaitForToast("请先选择装备");

    Pick(tab, first);
    EXPECT_EQ(game.TextOf(Tab(tab, "weapon_name")).find(" 强化等级:0") != std::string::npos, true);
    // Level 0 asks for the first row's stone, one of it.
    auto* stone = game.Find(Tab(tab, "materialSlot/s1")).Child(0)->GetComponent<ItemSlot>();
    ASSERT_TRUE(stone && stone->cacheItem);
    EXPECT_EQ(stone->cacheItem->ItemId, kStrengthStone);
    EXPECT_EQ(stone->cacheItem->Count, 1);
    EXPECT_EQ(game.TextOf(Tab(tab, "materialSlot/fail")), "");
    Shot("strengthen-picked");

    Press(Tab(tab, "NextLevel"));
    WaitForToast("强化成功");  // the first step is certain
    EXPECT_THAT(game.TextOf(Tab(tab, "weapon_name")), EndsWith("强化等级:1"));
    // With true the lookup also finds worn pieces; with false it leaves them out.
    EXPECT_EQ(ServerData::FindItemInPackageByUid(first, true)->StrengthLevel, 1);
    EXPECT_EQ(ServerPiece(first)->StrengthLevel, 1);
    // One of the three stones is spent, and both sides have to agree on the two left.
    EXPECT_EQ(ClientHeld(kStrengthStone), 2);
    EXPECT_EQ(ServerHeld(kStrengthStone), 2);
    // The attribute rows follow the new level.
    const auto base = Extend::getEquipBaseAttribute(*ServerData::FindItemInPackageByUid(first, true)).base;
    EXPECT_THAT(Rows(Tab(tab, "attribute")), ElementsAreArray(extend_equipShow::AttributeRowTexts(base, true)));
    Shot("strengthen-done");
}

TEST_F(Workshop, StrengtheningWithoutAStoneSendsNothing) {
    // The role gets a piece but no stone, so the shortage is already visible on the client.
    EnterWith([&](auto& world, auto& role) { first = AddPiece(world, role, 1, 10); });
    OpenWorkshop();
    OpenTab("qianghua");
    Pick("qianghuapage", first);
    Press(Tab("qianghuapage", "NextLevel"));
    WaitForToast("强化石不足");
    // Some frames pass after the toast before the levels are read, so a change arriving late has a
    // chance to show.
    game.StepSeconds(0.5);
    EXPECT_EQ(ServerPiece(first)->StrengthLevel, 0);
    EXPECT_EQ(ServerData::FindItemInPackageByUid(first, true)->StrengthLevel, 0);
}

TEST_F(Workshop, TheStrengtheningAnswerGoesToThePieceThatWasSentNotTheOneNowPicked) {
    EnterWith([&](auto& world, auto& role) {
        first = AddPiece(world, role, 2, 10);
        second = AddPiece(world, role, 3, 10);
        AddGoods(world, role, kStrengthStone, 3);
    });
    OpenWorkshop();
    OpenTab("qianghua");
    Pick("qianghuapage", first);
    // Holding this message keeps the first piece's strengthening unanswered while the tab moves on
    // to the second. Were the answer applied to the current pick, the second piece would show
    // level 1.
    servers->Faults().Hold(sandbox::ServerKind::Game, int32_t(Id::StrengthEquip));
    Press(Tab("qianghuapage", "NextLevel"));
    game.Step(3);
    Pick("qianghuapage", second);
    servers->Faults().Release(sandbox::ServerKind::Game, int32_t(Id::StrengthEquip));
    WaitForToast("强化成功");
    EXPECT_EQ(ServerData::FindItemInPackageByUid(first, true)->StrengthLevel, 1);
    EXPECT_EQ(ServerData::FindItemInPackageByUid(second, true)->StrengthLevel, 0);
    EXPECT_EQ(ServerPiece(second)->StrengthLevel, 0);
    // The tab shows the second piece by now, so its label has to stay at level 0 although a
    // success came in.
    EXPECT_THAT(game.TextOf(Tab("qianghuapage", "weapon_name")), EndsWith("强化等级:0"));
}

TEST_F(Workshop, ARefusalAmongStrengtheningsInFlightLetsGoOfItsOwnPieceAndTheNextAnswerFindsTheRightOne) {
    // Two pieces but a single stone: the client still counts that stone while the first request is
    // unanswered, so it lets the second one go out too.
    EnterWith([&](auto& world, auto& role) {
        first = AddPiece(world, role, 2, 10);
        second = AddPiece(world, role, 3, 10);
        AddGoods(world, role, kStrengthStone, 1);
    });
    OpenWorkshop();
    OpenTab("qianghua");
    // Both go while the first is held, and the one stone pays only for the first: the second is refused.
    servers->Faults().Hold(sandbox::ServerKind::Game, int32_t(Id::StrengthEquip));
    Pick("qianghuapage", first);
    Press(Tab("qianghuapage", "NextLevel"));
    Pick("qianghuapage", second);
    Press(Tab("qianghuapage", "NextLevel"));
    servers->Faults().Release(sandbox::ServerKind::Game, int32_t(Id::StrengthEquip));
    WaitForToast("强化成功");
    // Only a part of the text is matched, as the refusal needs to be recognised by its shortage
    // wording alone.
    Until(
        [] {
            for (const auto& toast : TipsManager::GetInstance().ShowingToasts())
                if (toast->GetComponent<engine::Text>()->text.find("不足") != std::string::npos) return true;
            return false;
        },
        "the refusal");
    EXPECT_EQ(ServerData::FindItemInPackageByUid(first, true)->StrengthLevel, 1);
    EXPECT_EQ(ServerData::FindItemInPackageByUid(second, true)->StrengthLevel, 0);

    // A third strengthening of the first piece: its answer is the first piece's, not the refused one's.
    // One more stone on both sides, under the server's uid.
    Shared<LogicSer::Item> stone;
    // The first strengthening used up the only stone. The new one is made on the server and cloned
    // out, so that both sides know the same stack by the same uid.
    servers->Inspect([&](sandbox::World& world) {
        auto& role = *world.Role(ServerData::UUID());
        AddGoods(world, role, kStrengthStone, 1);
        for (const auto& [uid, item] : role.Player->Package->Items)
            if (item->ItemId == kStrengthStone) stone = Proto::CloneObject(*item);
        world.Changed();
    });
    const Shared<LogicSer::Item> given[] = {stone};
    // The client needs the stone as well, because its own check stops a strengthening without one
    // before anything is sent.
    ServerData::AddItemToPackage(given, false);
    Pick("qianghuapage", first);
    Press(Tab("qianghuapage", "NextLevel"));
    // The server's count falling to 0 shows that the request was carried out; only from then on
    // does comparing the two levels say anything about the answer.
    Until([&] { return ServerHeld(kStrengthStone) == 0; }, "the third strengthening");
    // An answer written to the wrong piece never brings the first up to the server's level.
    Until(
        [&] {
            // The level is compared with the server's instead of a fixed 2, so the check holds
            // whether or not this step succeeds.
            return ServerData::FindItemInPackageByUid(first, true)->StrengthLevel == ServerPiece(first)->StrengthLevel;
        },
        "the third answer on the first piece");
    EXPECT_EQ(ServerData::FindItemInPackageByUid(second, true)->StrengthLevel, 0);
}

TEST_F(Workshop, ATabFollowsItsPieceWhenEnteringAgainReplacesTheRecord) {
    EnterWith([&](auto& world, auto& role) {
        first = AddPiece(world, role, 2, 10);
        AddGoods(world, role, kStrengthStone, 3);
    });
    OpenWorkshop();
    OpenTab("qianghua");
    Pick("qianghuapage", first);
    // This handle keeps the old record alive after the replacement, so it can be checked for stray
    // writes at the end.
    const auto before = ServerData::FindItemInPackageByUid(first, true);
    // The client state is replaced whole, as a reconnect's entry does.
    auto again = Proto::CloneObject(*ServerData::GetRoleData());
    // The clone has the same uids in new objects. The tab isn't given its piece again, so it has
    // to find the current record by uid; a pointer kept from the pick would raise the orphan's
    // level instead.
    ServerData::SetRoleData(again);
    const auto after = ServerData::FindItemInPackageByUid(first, true);
    ASSERT_NE(before.get(), after.get());
    Press(Tab("qianghuapage", "NextLevel"));
    WaitForToast("强化成功");
    EXPECT_EQ(after->StrengthLevel, 1);
    EXPECT_EQ(before->StrengthLevel, 0);  // the orphan is left alone
    EXPECT_THAT(game.TextOf(Tab("qianghuapage", "weapon_name")), EndsWith("强化等级:1"));
}

TEST_F(Workshop, RerollingReplacesTheAffixesAndTakesStoneAndGold) {
    const int32_t speed = SpeedAffix();
    ASSERT_NE(speed, 0);
    int64_t bare = 0;
    EnterWith([&](auto& world, auto& role) {
        // Quality 3 at level 7 costs 100 × 3 × 7 / 2 = 1050 gold a time, so the 5000 added below
        // covers both re-rolls and leaves the stones as the only limit.
        first = AddPiece(world, role, 3, 7, {speed, 3});
        bare = AddPiece(world, role, 2, 7);
        AddGoods(world, role, kAffixStone, 2);
        AddGoods(world, role, kGold, 5000);
    });
    const int64_t gold = ServerData::goldCnt;
    OpenWorkshop();
    OpenTab("xilian");
    const std::string tab = "xilianpage";
    // The slot is pressed directly instead of through Pick, because the list itself is examined
    // before a choice is made.
    Press(Tab(tab, "weapon"));
    game.Step();
    // A piece without affixes has nothing to re-roll and is not offered.
    const auto& listed = game.Find(Tab("allEquipList")).GetComponent<EquipList>()->Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0]->ItemUUID, first);
    Shot("reroll-picker");
    // Below the list, the backdrop closes the picker without a choice.
    game.TapAt({360, 120});
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.Find(Tab("allEquipList")).ActiveSelf());

    Pick(tab, first);
    EXPECT_EQ(game.TextOf(Tab(tab, "materialSlot/gold")), "需求金币数:1050");
    // Speed reads as equipment speed, as the detail window shows it.
    const auto piece = ServerData::FindItemInPackageByUid(first, true);
    EXPECT_THAT(Rows(Tab(tab, "attribute2")),
                ElementsAreArray(extend_equipShow::AttributeRowTexts(Extend::getEquipExtraAttribute(*piece), true)));
    EXPECT_THAT(Rows(Tab(tab, "attribute2")), ::testing::Not(::testing::Contains(HasSubstr("ms"))));
    Shot("reroll-picked");

    Press(Tab(tab, "btn"));
    // The stone count is awaited first: before the re-roll both sides hold equal affixes, so
    // comparing those alone would pass at once.
    Until([&] { return ClientHeld(kAffixStone) == 1; }, "the stone spent");
    Until([&] { return Kinds(*piece) == Kinds(*ServerPiece(first)); }, "the new affixes");
    EXPECT_EQ(piece->Kinds.size(), 2u);
    EXPECT_EQ(ServerHeld(kAffixStone), 1);
    EXPECT_EQ(ServerData::goldCnt, gold - 1050);
    EXPECT_EQ(ServerHeld(kGold), gold - 1050);
    EXPECT_THAT(Rows(Tab(tab, "attribute2")),
                ElementsAreArray(extend_equipShow::AttributeRowTexts(Extend::getEquipExtraAttribute(*piece), true)));

    // The last stone goes, and the slot empties with it.
    Press(Tab(tab, "btn"));
    Until([&] { return ClientHeld(kAffixStone) == 0; }, "the last stone spent");
    game.StepSeconds(0.2);
    auto* stoneWidget = game.Find(Tab(tab, "materialSlot/s1")).Child(0);
    // An empty slot may have no widget at all or an inactive one; both count as emptied.
    EXPECT_FALSE(stoneWidget && stoneWidget->ActiveSelf());
    // Taken after the second re-roll, so the comparison below shows that the press without a stone
    // changed nothing on the server.
    const auto kinds = Kinds(*piece);
    Press(Tab(tab, "btn"));
    WaitForToast("洗练石数量不足");
    EXPECT_EQ(Kinds(*ServerPiece(first)), kinds);
    (void)bare;
}

TEST_F(Workshop, ARerollTheServerRefusesForWantOfGoldChangesNothing) {
    EnterWith([&](auto& world, auto& role) {
        // The stone is there and only gold is short. The client lets the request go, and the
        // refusal comes from the server.
        first = AddPiece(world, role, 3, 20, {3, 52});
        AddGoods(world, role, kAffixStone, 1);
    });
    ASSERT_LT(ServerData::goldCnt, 3000);  // the starting purse, short of 50 × 3 × 20
    const int64_t gold = ServerData::goldCnt;
    OpenWorkshop();
    OpenTab("xilian");
    Pick("xilianpage", first);
    EXPECT_EQ(game.TextOf(Tab("xilianpage", "materialSlot/gold")), "需求金币数:3000");
    Press(Tab("xilianpage", "btn"));
    Until(
        [] {
            for (const auto& toast : TipsManager::GetInstance().ShowingToasts())
                if (toast->GetComponent<engine::Text>()->text.find("不足") != std::string::npos) return true;
            return false;
        },
        "the refusal");
    // Affixes, stone and gold are each checked on both sides, since a refusal that had already
    // taken the stone would otherwise go unnoticed.
    EXPECT_EQ(Kinds(*ServerPiece(first)), (std::vector<int32_t>{3, 52}));
    EXPECT_EQ(Kinds(*ServerData::FindItemInPackageByUid(first, true)), (std::vector<int32_t>{3, 52}));
    EXPECT_EQ(ServerHeld(kAffixStone), 1);
    EXPECT_EQ(ClientHeld(kAffixStone), 1);
    EXPECT_EQ(ServerHeld(kGold), gold);
    EXPECT_EQ(ServerData::goldCnt, gold);
}

TEST_F(Workshop, ADecomposedPieceIsForgottenByTheTabsThatHeldIt) {
    EnterWith([&](auto& world, auto& role) {
        first = AddPiece(world, role, 1, 10, {3});
        AddGoods(world, role, kStrengthStone, 1);
    });
    OpenWorkshop();
    OpenTab("qianghua");
    Pick("qianghuapage", first);
    // From inside the second page the tabs are switched by the button list; the doors used by
    // OpenTab lie on the first page.
    Press(Tab("btnList/xilian"));
    Pick("xilianpage", first);
    // The quality-1 piece is selected in the decompose grid from the start.
    Press(Tab("btnList/fenjie"));
    game.Step();
    Press(Tab("fenjiepage", "btn"));
    Until([&] { return !ServerData::FindItemInPackageByUid(first, true); }, "the piece gone from the client");
    // Each tab is shown again before it is read, as both were hidden while the piece was
    // decomposed.
    for (const char* tab : {"qianghua", "xilian"}) {
        Press(Tab(std::string("btnList/") + tab));
        game.Step();
    }
    EXPECT_EQ(game.TextOf(Tab("qianghuapage", "weapon_name")), "");
    EXPECT_FALSE(game.Find(Tab("qianghuapage")).GetComponent<QiangHuaPage>()->equipUid);
    EXPECT_EQ(game.TextOf(Tab("xilianpage", "weapon_name")), "");
    EXPECT_FALSE(game.Find(Tab("xilianpage")).GetComponent<XiLian>()->equipUid);
}

TEST_F(Workshop, DecomposingTheTickedQualitiesTurnsThePiecesIntoMaterials) {
    int64_t worn = 0, fine = 0;
    EnterWith([&](auto& world, auto& role) {
        // The role's starting equipment is cleared so that the counts below are exact, and the bag
        // size is fixed because the grid draws a cell for each place in the bag.
        role.Player->Package->EquipList.clear();
        role.Player->Package->MaxSizeEquip = 200;
        first = AddPiece(world, role, 1, 10);
        second = AddPiece(world, role, 1, 12);
        fine = AddPiece(world, role, 2, 10);
        worn = AddPiece(world, role, 1, 10);
        Wear(role, worn);
    });
    const int64_t gold = ServerData::goldCnt;
    OpenWorkshop();
    OpenTab("takePart");
    auto& tab = *game.Find(Tab("fenjiepage")).GetComponent<FenJie>();
    // Three pieces in a bag of 200: 34 rows, the worn piece not among them.
    ASSERT_EQ(tab.Listed().size(), 3u);
    EXPECT_EQ(tab.CellCount(), 200);
    // Six cells to a row: 33 rows reach only 198 of the 200 places.
    EXPECT_EQ(tab.equipContent->totalNumberItem, 34);
    for (const auto& piece : tab.Listed()) EXPECT_NE(piece->ItemUUID, worn);
    // Quality 1 is ticked from the start and quality 2 is not, so the grid opens with the two
    // cheap pieces selected.
    EXPECT_TRUE(tab.Selected(first) && tab.Selected(second) && !tab.Selected(fine));
    // The index is looked up at each call, since a rebuilt grid moves the pieces. Only row 0 is
    // addressed, which is enough for up to six pieces; an unlisted uid gives an empty path.
    auto cell = [&](int64_t uid) {
        for (size_t i = 0; i < tab.Listed().size(); ++i)
            if (tab.Listed()[i]->ItemUUID == uid)
                return Tab("fenjiepage", "equipList/Viewport/Content/item_0/c" + std::to_string(i));
        return std::string();
    };
    // Cells past the pieces stay empty.
    EXPECT_EQ(game.Find(Tab("fenjiepage", "equipList/Viewport/Content/item_0/c3")).ChildCount(), 0u);
    // A press toggles its cell: the quality-2 piece joins the selection and one of the quality-1
    // pieces leaves it.
    Press(cell(fine));
    Press(cell(second));
    game.Step();
    EXPECT_TRUE(tab.Selected(fine) && !tab.Selected(second));
    Shot("decompose-selected");

    // Quality 2 asks nothing.
    Press(Tab("fenjiepage", "btn"));
    Until([&] { return !ServerPiece(first) && !ServerPiece(fine); }, "the pieces decomposed");
    // The server drops the pieces before the client has dealt with the answer, so the grid needs a
    // wait of its own.
    Until([&] { return tab.Listed().size() == 1; }, "the grid rebuilt");
    EXPECT_TRUE(ServerPiece(second).has_value());
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(first, false));
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(fine, false));
    EXPECT_TRUE(ServerData::FindItemInPackageByUid(worn, true));
    // The yield isn't fixed here; the test asks only that gold went up and that both sides agree
    // on it.
    EXPECT_GT(ServerData::goldCnt, gold);
    EXPECT_EQ(ServerData::goldCnt, ServerHeld(kGold));
    EXPECT_EQ(ClientHeld(kStrengthStone), ServerHeld(kStrengthStone));
    EXPECT_TRUE(tab.Selected(second));  // the rebuilt grid selects the ticked quality again

    // Unticking quality 1 deselects everything of it, a piece chosen by hand too; the empty selection sends nothing.
    Press(Tab("fenjiepage", "toggleList/fanpin"));
    game.Step();
    EXPECT_TRUE(tab.selectList.empty());
    Press(Tab("fenjiepage", "btn"));
    WaitForToast("请先勾选要分解的装备");
}

TEST_F(Workshop, APreciousPieceAsksFirstAndTheAutomaticDecomposeLeavesTheQuestionAlone) {
    int64_t fine = 0, cheap = 0;
    EnterWith([&](auto& world, auto& role) {
        role.Player->Package->EquipList.clear();
        first = AddPiece(world, role, 3, 10);
        fine = AddPiece(world, role, 1, 10);
        cheap = AddPiece(world, role, 1, 11);
    });
    OpenWorkshop();
    OpenTab("takePart");
    auto& tab = *game.Find(Tab("fenjiepage")).GetComponent<FenJie>();
    auto cell = [&](int64_t uid) {
        for (size_t i = 0; i < tab.Listed().size(); ++i)
            if (tab.Listed()[i]->ItemUUID == uid)
                return Tab("fenjiepage", "equipList/Viewport/Content/item_0/c" + std::to_string(i));
        return std::string();
    };
    // The player takes the quality-3 piece and leaves out one of the quality-1 pieces.
    Press(cell(first));
    // This piece was selected by default, so the press takes it out and leaves it free for the
    // automatic decompose below.
    Press(cell(cheap));
    game.Step();
    ASSERT_TRUE(tab.Selected(first) && tab.Selected(fine) && !tab.Selected(cheap));

    Press(Tab("fenjiepage", "btn"));
    game.Step();
    Shot("decompose-confirm");
    // Declining must leave everything as it was, the selection included, since the next press asks
    // about the same pieces again.
    Press(ConfirmButton("noBtn"));
    game.StepSeconds(0.5);
    EXPECT_TRUE(ServerPiece(first).has_value());

    Press(Tab("fenjiepage", "btn"));
    game.Step();
    // Under the question, the automatic decompose sends a piece of its own (twice), and its answer comes.
    ServerData::takePartEquip({cheap, cheap});
    Until([&] { return !ServerData::FindItemInPackageByUid(cheap, false); }, "the automatic decompose");
    game.StepSeconds(0.2);
    // Selecting afresh by the ticked qualities would lose the quality-3 piece, which was added by
    // hand; the open question must still stand for the same two pieces.
    EXPECT_TRUE(tab.Selected(first) && tab.Selected(fine));
    Press(ConfirmButton("yesBtn"));
    Until([&] { return !ServerPiece(first) && !ServerPiece(fine); }, "the confirmed pieces decomposed");
    Until([&] { return tab.Listed().empty(); }, "the grid rebuilt");
    EXPECT_EQ(ServerData::goldCnt, ServerHeld(kGold));
}

TEST_F(Workshop, RaisingQualitySpendsTheStoneAndTakesTheServersQuality) {
    int64_t best = 0, none = 0;
    EnterWith([&](auto& world, auto& role) {
        // Only the quality-1 piece can be raised: 4 is the top and 0 is not accepted, so the
        // picker has to leave out the other two.
        first = AddPiece(world, role, 1, 20);
        best = AddPiece(world, role, 4, 20);
        none = AddPiece(world, role, 0, 20);
        AddGoods(world, role, kQualityStone, 1);
    });
    OpenWorkshop();
    OpenTab("duanda");
    const std::string tab = "duandapage";
    Press(Tab(tab, "weapon"));
    game.Step();
    for (const auto& piece : game.Find(Tab("allEquipList")).GetComponent<EquipList>()->Listed()) {
        EXPECT_NE(piece->ItemUUID, best);
        EXPECT_NE(piece->ItemUUID, none);
    }
    // Below the list, the backdrop closes the picker without a choice.
    game.TapAt({360, 120});
    game.StepSeconds(0.1);
    EXPECT_FALSE(game.Find(Tab("allEquipList")).ActiveSelf());
    Pick(tab, first);
    // The text in the material slot stays hidden while a stone is there and shows once it is
    // spent, as checked again at the end.
    EXPECT_FALSE(game.Find(Tab(tab, "materialSlot/Text")).ActiveSelf());
    Shot("raise-picked");

    Press(Tab(tab, "btn"));
    game.Step();
    Press(ConfirmButton("yesBtn"));
    Until([&] { return ClientHeld(kQualityStone) == 0; }, "the stone spent");
    const auto piece = ServerData::FindItemInPackageByUid(first, true);
    // The test waits for any quality other than 1 and then compares with the server, because the
    // client has to take over the result it is sent and not work out its own.
    Until([&] { return piece->Rank != 1; }, "the new quality");
    const auto held = ServerPiece(first);
    EXPECT_EQ(piece->Rank, held->Rank);
    EXPECT_EQ(Kinds(*piece), Kinds(*held));
    EXPECT_EQ(ServerHeld(kQualityStone), 0);
    EXPECT_EQ(game.TextOf(Tab(tab, "rankLv")), Extend::GetEquipRankName(*piece));
    game.StepSeconds(0.2);
    EXPECT_TRUE(game.Find(Tab(tab, "materialSlot/Text")).ActiveSelf());
    Shot("raise-done");

    // An empty stack of stones is no stone.
    ServerData::GetRoleData()->Package->Items[-1] = [] {
        auto stack = Shared<LogicSer::Item>::Make();
        stack->ItemId = kQualityStone;
        stack->ItemUUID = -1;
        return stack;
    }();
    Press(Tab(tab, "btn"));
    WaitForToast("材料不足");
}

}  // namespace
