// The client state: what it answers before and after a role enters, and every rule that changes its copy.
#include "net/server_data.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <limits>
#include <mutex>
#include <thread>
#include <vector>

#include "net/state_fixture.h"
#include "toolkit/log_push.h"
#include "toolkit/task_helper.h"
#include "toolkit/web_helpers.h"

namespace {

using LogicSer::ChangeType;
using LogicSer::EquipType;
using statetest::Changed;
using statetest::EventCounts;
using statetest::ItemPtr;
using statetest::MakeItem;
using statetest::MakePiece;
using Level = platform::log::Level;

// Calls ServerData directly, with no game connection, and checks how each rule changes the
// client's copy of the role. A test usually enters a role, puts records into its bag or lists by
// hand, calls a rule and reads the same records again, which works because the queries hand out
// the stored objects themselves. Effects outside the state are seen through the recording
// presenter, the EventCounts and the log. The state is static and parts of it outlive a role, so
// tests set the counters and records they depend on.
class State : public statetest::StateTest {};

// Queries come first, then the calls that would change something. A missing record is answered
// with null, 0 or false, but the attributes come as a new set of zeros, so a caller can read them
// without a null check.
TEST_F(State, BeforeARoleEntersEveryQueryGivesItsEmptyAnswerAndEveryRuleDoesNothing) {
    EXPECT_FALSE(ServerData::GetRoleData());
    EXPECT_EQ(ServerData::UUID(), 0);
    EXPECT_EQ(ServerData::curMap(), 0);
    // setCurMap returns the map held before the call; with no role nothing is stored, and that is
    // 0.
    EXPECT_EQ(ServerData::setCurMap(12), 0);
    EXPECT_FALSE(ServerData::CheckMapPass(1));
    const auto zero = ServerData::GetRoleAttribute();
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->Hp, 0);
    EXPECT_EQ(zero->Atk, 0);
    EXPECT_NE(zero, ServerData::GetRoleAttribute()) << "each caller gets a set of its own";
    EXPECT_FALSE(ServerData::GetSkillInfo(38));
    EXPECT_FALSE(ServerData::checkHasSkill(38));
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(7, true));
    EXPECT_FALSE(ServerData::FindItemInPackageByItemId(3000));
    EXPECT_FALSE(ServerData::FindWearingEquipByType(EquipType::ItemTypeWEAPON));
    // Without a role even a count of 0 is refused, although it passes once a role has entered.
    EXPECT_FALSE(ServerData::CheckItemEnough(3000, 0));
    EXPECT_EQ(ServerData::AccountName(), "");

    ServerData::SetRoleAttribute(Shared<LogicSer::Attribute>::Make());
    ServerData::SetNewName("x");
    ServerData::AddExp(50);
    // 3000 is the gold id, so the zero checked below shows that the removal stops before it
    // touches the counter.
    ServerData::RemoveItemFromPackage(ItemUid{3000}, 10);
    ServerData::ResetData();
    EXPECT_EQ(ServerData::goldCnt, 0);
    EXPECT_EQ(EventCounts::attributeChanged, 0);
    // Neither count can be negative, so a sum of 0 means that both are 0.
    EXPECT_EQ(presenter.topBarShows + presenter.levelFlashes, 0);
}

TEST_F(State, StoringTheRoleDerivesCountersPositionsCostumeAndSectAndHandsOutTheRecordsThemselves) {
    auto role = Shared<LogicSer::GamePlayer>::Make();
    role->UUID = 77;
    role->MapId = 3;
    role->PassMap.insert_or_assign(7, false);
    role->Package = Shared<LogicSer::Package>::Make();
    role->Package->Items.insert_or_assign(1, MakeItem(1, 3000, 250));
    role->Package->Items.insert_or_assign(2, MakeItem(2, 3001, 9));
    role->Package->Items.insert_or_assign(3, MakeItem(3, 3000, 600));  // the last gold entry wins
    role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
    role->RoleAttribute->Hp = 5555;
    // Position 0 is named twice and the later entry wins. The map ends with two keys, 0 holding 41
    // and 1 holding 40, and skill 38 is on no position.
    for (const auto& [pos, skill] : {std::pair{0, 38}, {1, 40}, {0, 41}}) {
        auto placed = Shared<LogicSer::PosSkill>::Make();
        placed->PosIndex = pos;
        placed->SkillId = skill;
        role->PosSkill.push_back(placed);
    }
    role->RoleMenPaiData = Shared<LogicSer::MenPaiData>::Make();
    // A costume is set and the recorder emptied first, so the single change to 0 checked below can
    // only come from SetRoleData.
    ServerData::fashion(9);
    presenter = {};

    ServerData::SetRoleData(role);

    EXPECT_EQ(ServerData::GetRoleData(), role);
    // The entries are not summed: 250 and 600 give 600, not 850.
    EXPECT_EQ(ServerData::goldCnt, 600);
    EXPECT_EQ(ServerData::diamondCnt, 9);
    EXPECT_EQ(presenter.baselines, std::vector<int64_t>{5555});
    EXPECT_EQ(presenter.topBarShows, 1);
    EXPECT_EQ(ServerData::posSkillList.size(), 2u);
    EXPECT_EQ(ServerData::posSkillList.at(0), 41);
    EXPECT_TRUE(ServerData::checkSkillOnPos(40));
    EXPECT_FALSE(ServerData::checkSkillOnPos(38));
    EXPECT_EQ(ServerData::fashion(), 0);
    EXPECT_EQ(presenter.fashions, std::vector<int32_t>{0});
    EXPECT_EQ(ServerData::menPaiData, role->RoleMenPaiData);
    // With a role the stored set itself is returned, unlike the new set of zeros that each caller
    // gets without one.
    EXPECT_EQ(ServerData::GetRoleAttribute(), role->RoleAttribute);
    EXPECT_TRUE(ServerData::CheckMapPass(7)) << "a pass record's value is not looked at";
    EXPECT_FALSE(ServerData::CheckMapPass(8));
    // Returns the map being left, 3, and writes 5 into the role's own record.
    EXPECT_EQ(ServerData::setCurMap(5), 3);
    EXPECT_EQ(role->MapId, 5);

    ServerData::FindItemInPackageByItemId(3001)->Count = 1;
    EXPECT_EQ(role->Package->Items.at(2)->Count, 1) << "a patched query result is the client state";
}

// Missing parts do not stop a role from being stored. The baseline is still reported, as 0, each
// missing part is logged once, and the queries answer as they would for an empty bag.
TEST_F(State, ARoleWithoutBagOrAttributesIsStoredWithWarningsAndReadsAsEmpty) {
    auto role = Shared<LogicSer::GamePlayer>::Make();
    role->UUID = 5;
    // Null entries in both skill lists: storing the role and looking up a skill must step over
    // them.
    role->SkillList.push_back({});
    role->PosSkill.push_back({});
    ServerData::SetRoleData(role);

    EXPECT_EQ(ServerData::UUID(), 5);
    EXPECT_EQ(presenter.baselines, std::vector<int64_t>{0});
    EXPECT_EQ(Logged(Level::Warning, "no bag"), 1);
    EXPECT_EQ(Logged(Level::Warning, "no attributes"), 1);
    EXPECT_EQ(ServerData::GetRoleAttribute()->Hp, 0);
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(1, true));
    EXPECT_FALSE(ServerData::CheckItemEnough(statetest::Material().Id, 1));
    EXPECT_FALSE(ServerData::GetSkillInfo(38));

    // One real gain and one null: the first finds no bag to go to, the second names no item, and
    // each leaves its own warning.
    const ItemPtr gains[] = {MakeItem(9, statetest::Material().Id, 2), {}};
    ServerData::AddItemToPackage(gains, false);
    EXPECT_EQ(Logged(Level::Warning, "no bag is held"), 1);
    EXPECT_EQ(Logged(Level::Warning, "absent item"), 1);
}

// A hole is a list or map entry whose pointer is null. The containers walked by the rules called
// here get one each, so a loop that reads an entry without checking it would reach through null.
TEST_F(State, ARoleFullOfHolesIsReadAndChangedWithoutReachingIntoThem) {
    auto role = Shared<LogicSer::GamePlayer>::Make();
    role->UUID = 8;
    role->MaxExp = 100;
    role->Package = Shared<LogicSer::Package>::Make();
    role->Package->Items.insert_or_assign(1, ItemPtr{});
    role->Package->EquipList.insert_or_assign(2, ItemPtr{});
    role->Equip.push_back({});
    role->SkillList.push_back({});
    ServerData::SetRoleData(role);
    ServerData::storage = Shared<LogicSer::ResGetStorageData>::Make();
    ServerData::storage->CommonStorage.push_back({});
    ServerData::mailBox.push_back({});
    ServerData::userInfo = Shared<LogicSer::AccountInfo>::Make();
    auto page = Shared<LogicSer::ResSelfMenPaiData>::Make();
    page->PersonList.insert_or_assign(3, Shared<LogicSer::MenPaiPerson>{});
    ServerData::menPaiPageData(page);
    const int32_t material = statetest::Material().Id;

    // The queries run before the gains, because the gains fill the two holes in the bag and later
    // lookups would no longer meet them.
    const auto everyRule = [&] {
        EXPECT_FALSE(ServerData::FindItemInPackageByUid(1, true));
        EXPECT_FALSE(ServerData::FindItemInPackageByUid(2, true));
        EXPECT_FALSE(ServerData::FindItemInPackageByItemId(material));
        EXPECT_FALSE(ServerData::FindWearingEquipByType(EquipType::ItemTypeWEAPON));
        EXPECT_FALSE(ServerData::CheckItemEnough(material, 1));
        EXPECT_FALSE(ServerData::GetSkillInfo(38));
        ServerData::AddSkillToList(38);
        ServerData::RemoveSkill(38);
        // Uids 1 and 2 are the keys of the holes in Items and EquipList.
        const ItemPtr gains[] = {MakeItem(1, material, 2), MakePiece(2, statetest::AnyEquipmentId(), 1, 0)};
        ServerData::AddItemToPackage(gains, false);
        // The gain put 2 under uid 1; taking 1 away by item id leaves the count of 1 checked after
        // the block.
        ServerData::RemoveItemFromPackage(ItemId{material}, 1);
        ServerData::RemoveItemFromPackage(ItemUid{404}, 1);
        ServerData::AddItemToCommonStorage(MakeItem(5, material, 1));
        ServerData::RemoveItemFromCommonStorage(6, 1);
        EXPECT_FALSE(ServerData::FindMail("x"));
        ServerData::DeleteMail("x");
        EXPECT_FALSE(ServerData::HaveNotTakeMail());
        ServerData::ResetData();
        LogicSer::MenPaiReplaceNotify notify;
        notify.BeforeUid = 9;
        notify.NowPerson = Shared<LogicSer::MenPaiPerson>::Make();
        notify.ReplacePerson = Shared<LogicSer::MenPaiPerson>::Make();
        // 3 is the key whose member is null. The event counted at the end shows that the push was
        // applied and not refused.
        notify.ReplacePerson->RoleId = 3;
        ServerData::OnMenPaiReplace(notify);
    };
    EXPECT_NO_THROW(everyRule());
    EXPECT_EQ(Bag().Items.at(1)->Count, 1) << "a gain fills the hole its uid left";
    EXPECT_TRUE(Bag().EquipList.at(2));
    // The hole stays and the item with uid 5 is added beside it; removing uid 6 finds nothing to
    // take.
    EXPECT_EQ(ServerData::storage->CommonStorage.size(), 2u);
    EXPECT_EQ(EventCounts::seatChanged, 1);
}

// The bag is searched before the worn pieces, so uid 50 gives the bag's piece whatever the flag
// says. The flag only decides whether a uid found nowhere in the bag, such as 51, may be answered
// from the worn list.
TEST_F(State, FindingByUidPrefersTheUnwornEntryAndReachesWornPiecesOnlyWhenAskedTo) {
    auto role = EnterRole();
    const int32_t sword = statetest::AnyEquipmentId();
    const auto inBag = MakePiece(50, sword, 1, 1);
    const auto worn = MakePiece(50, sword, 1, 1);  // wearing leaves the uid in both places for a moment
    const auto wornOnly = MakePiece(51, sword, 2, 3);
    // The type is set by hand so that the lookup by type below has a known answer.
    wornOnly->ItemType = EquipType::ItemTypeCLOTH;
    Bag().EquipList.insert_or_assign(50, inBag);
    role->Equip = {worn, wornOnly};

    EXPECT_EQ(ServerData::FindItemInPackageByUid(50, true), inBag);
    EXPECT_EQ(ServerData::FindItemInPackageByUid(50, false), inBag);
    EXPECT_EQ(ServerData::FindItemInPackageByUid(51, true), wornOnly);
    EXPECT_FALSE(ServerData::FindItemInPackageByUid(51, false));
    EXPECT_EQ(ServerData::FindWearingEquipByType(EquipType::ItemTypeCLOTH), wornOnly);
    EXPECT_EQ(ServerData::FindItemInPackageByItemId(sword), inBag);
}

// The item id decides which map is added up: goods over Items, equipment over EquipList. The
// stones lie in two entries, 2 and 3, so 5 is enough and 6 is not.
TEST_F(State, CheckItemEnoughSumsTheMapOfTheItemsKind) {
    auto role = EnterRole();
    const int32_t stone = statetest::Material().Id;
    const int32_t sword = statetest::AnyEquipmentId();
    Bag().Items.insert_or_assign(1, MakeItem(1, stone, 2));
    Bag().Items.insert_or_assign(2, MakeItem(2, stone, 3));
    Bag().Items.insert_or_assign(3, MakeItem(3, 3000, 40));
    Bag().EquipList.insert_or_assign(4, MakePiece(4, sword, 1, 1));
    role->Equip = {MakePiece(5, sword, 1, 1)};
    // Set far above the 40 in the bag, so asking for 41 could pass only if the counter were read.
    ServerData::SetGoldCnt(1000);

    const struct {
        int32_t itemId;
        int64_t count;
        bool enough;
    } cases[] = {
        {stone, 5, true},    {stone, 6, false},
        {3000, 40, true},    {3000, 41, false},  // the entries' count, not the gold counter
        {sword, 1, true},    {sword, 2, false},  // worn pieces do not count
        {1000001, 0, false}, {99999, 0, true},   // a drop group is never enough; a count of 0 always is
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ServerData::CheckItemEnough(c.itemId, c.count), c.enough) << c.itemId << " x" << c.count;
    }
}

// Uid 7 starts at 3, gains 5 and loses 2, which leaves 6, with the removal standing first in the
// list. The Cover entry would set uid 8 to 100, but it is passed over and the count stays 4.
TEST_F(State, AnItemChangeListAddsEverythingBeforeItRemovesAnythingAndIgnoresCover) {
    EnterRole();
    const int32_t material = statetest::Material().Id;
    Bag().Items.insert_or_assign(7, MakeItem(7, material, 3));
    Bag().Items.insert_or_assign(8, MakeItem(8, material, 4));

    const ItemPtr changes[] = {
        Changed(MakeItem(7, material, 2), ChangeType::Del),
        Changed(MakeItem(7, material, 5), ChangeType::Add),
        Changed(MakeItem(8, material, 100), ChangeType::Cover),
        {},
    };
    ServerData::ReadItemChange(changes);

    EXPECT_EQ(Bag().Items.at(7)->Count, 6);
    EXPECT_EQ(Bag().Items.at(8)->Count, 4);
    // Only the addition is animated, with the amount gained, 5, and not the new total.
    EXPECT_EQ(presenter.flights, (std::vector<std::pair<int32_t, int64_t>>{{material, 5}}));
    EXPECT_EQ(Logged(Level::Warning, "absent item"), 1);
}

// The item id decides where a gain goes: 3000 to gold, 3001 to diamonds, 9999 to experience, a
// teaching book to the skill list, material to Items and equipment to EquipList. An id without a
// row and the drop group are stored nowhere.
TEST_F(State, GainsGoToTheirCountersTheirSkillOrTheBagByKind) {
    auto role = EnterRole();
    const auto& book = statetest::SkillBook();
    const int32_t material = statetest::Material().Id;
    const int32_t sword = statetest::AnyEquipmentId();
    // Added after the role has entered, so the gold counter does not take it up and still starts
    // from 0.
    Bag().Items.insert_or_assign(3000, MakeItem(3000, 3000, 70));

    // Uid 61 comes twice in the same list; the counts stack in one entry, 2 + 3 = 5.
    const ItemPtr gains[] = {
        MakeItem(3000, 3000, 500),  MakeItem(3001, 3001, 7),   MakeItem(0, 9999, 30),
        MakeItem(60, book.Id, 1),   MakeItem(61, material, 2), MakeItem(61, material, 3),
        MakePiece(62, sword, 1, 1), MakeItem(63, 99998, 1),    MakeItem(64, 1000001, 1),
    };
    ServerData::AddItemToPackage(gains, true);

    EXPECT_EQ(ServerData::goldCnt, 500);
    EXPECT_EQ(Bag().Items.at(3000)->Count, 70) << "gold never enters the bag";
    EXPECT_EQ(ServerData::diamondCnt, 7);
    EXPECT_EQ(role->CurExp, 30);
    EXPECT_TRUE(ServerData::checkHasSkill(book.SkillId));
    EXPECT_EQ(ServerData::GetSkillInfo(book.SkillId)->Level, 1);
    EXPECT_FALSE(Bag().Items.contains(60)) << "a book that teaches a skill is not kept";
    EXPECT_EQ(Bag().Items.at(61)->Count, 5);
    EXPECT_TRUE(Bag().EquipList.contains(62));
    EXPECT_FALSE(Bag().Items.contains(63)) << "goods without a row are skipped";
    EXPECT_FALSE(Bag().Items.contains(64));
    EXPECT_EQ(EventCounts::equipChanged, 1);
    EXPECT_EQ(presenter.flights.size(), std::size(gains)) << "every gain flies, whatever it is";

    // The whole list again with the animation off: the counters and stacks grow a second time, but
    // the number of flights stays as it was.
    ServerData::AddItemToPackage(gains, false);
    EXPECT_EQ(presenter.flights.size(), std::size(gains));
    EXPECT_EQ(role->SkillList.size(), 1u) << "a skill already learnt is not learnt twice";

    // This overload takes an item id and a count instead of records. The two passes left 1000
    // gold, so 5 more make 1005.
    ServerData::AddItemToPackage(ItemId{3000}, 5, false);
    EXPECT_EQ(ServerData::goldCnt, 1005);
}

// A full bar pays for the level and the rest carries over: 90 + 150 = 240, less the 100 needed,
// leaves 140 at level 4. The new maximum is the upNeed of the level just reached. One gain may
// pass several levels, as the second case does from 1 to 3, and still flashes once; a gain that
// reaches no new level flashes as well.
TEST_F(State, ExperienceFillsTheBarAndLevelsUpWhileANextLevelExists) {
    const auto levels = ConfigManager::GetConfigList<PlanTable::Level>();
    int32_t last = 0;
    // The last level is found by its highest id, so the order of the rows does not matter.
    for (const auto* row : levels) last = std::max(last, row->Id);
    const auto* second = extendOfConfig::GetConfigById<PlanTable::Level>(2);
    const auto* third = extendOfConfig::GetConfigById<PlanTable::Level>(3);
    const auto* fourth = extendOfConfig::GetConfigById<PlanTable::Level>(4);
    // The case table below reads through these pointers, so the test has to stop here if a row is
    // missing.
    ASSERT_TRUE(second && third && fourth);
    // Pins the number that the first case expects as its new maximum.
    ASSERT_EQ(fourth->upNeed, 200);

    const struct {
        int32_t level;
        int64_t cur, max, gain;
        int32_t levelAfter;
        int64_t curAfter, maxAfter;
        int flashes;
    } cases[] = {
        {3, 90, 100, 150, 4, 140, 200, 1},
        {1, 0, 100, 100 + second->upNeed, 3, 0, third->upNeed, 1},
        {1, 10, 100, 20, 1, 30, 100, 1},
        {last, 90, 100, 20, last, 10, 100, 0},  // no next level: the bar keeps the rest, the top bar waits
    };
    for (const auto& c : cases) {
        auto role = EnterRole();
        role->Level = c.level;
        role->CurExp = c.cur;
        role->MaxExp = c.max;
        // Cleared after the role has entered, so the count belongs to this one gain.
        presenter.levelFlashes = 0;
        ServerData::AddExp(c.gain);
        EXPECT_EQ(role->Level, c.levelAfter) << c.level << "+" << c.gain;
        EXPECT_EQ(role->CurExp, c.curAfter) << c.level << "+" << c.gain;
        EXPECT_EQ(role->MaxExp, c.maxAfter) << c.level << "+" << c.gain;
        EXPECT_EQ(presenter.levelFlashes, c.flashes) << c.level << "+" << c.gain;
    }
}

// Despite their names the setters add their argument: 100 and then -30 give 70. There is no floor
// at zero, so the diamonds go to -4 and later to -10.
TEST_F(State, CountersMoveBySignedChangesAndRefreshTheTopBar) {
    EnterRole();
    // Storing a role refreshes the top bar too, so the count starts again here and ends at one
    // refresh per call.
    presenter.topBarShows = 0;
    ServerData::SetGoldCnt(100);
    ServerData::SetGoldCnt(-30);
    ServerData::SetDiamondCnt(-4);
    EXPECT_EQ(ServerData::goldCnt, 70);
    EXPECT_EQ(ServerData::diamondCnt, -4);
    EXPECT_EQ(presenter.topBarShows, 3);

    // Gold and diamonds have no bag entry here; a removal by uid or by item id alike goes to the
    // counter: 70 - 20 = 50 and -4 - 6 = -10.
    ServerData::RemoveItemFromPackage(ItemUid{3000}, 20);
    ServerData::RemoveItemFromPackage(ItemId{3001}, 6);
    EXPECT_EQ(ServerData::goldCnt, 50);
    EXPECT_EQ(ServerData::diamondCnt, -10);
}

// Additions and removals stop at the ends of int64 instead of wrapping. A wrapped sum would turn a
// huge gain into a debt, or a huge debt into riches.
TEST_F(State, AbsurdAmountsFromTheServerStopAtTheRangesEnd) {
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    const int32_t material = statetest::Material().Id;
    auto role = EnterRole();

    // Only 5 below the top, so a gain of 100 has to stop at the maximum.
    ServerData::goldCnt = kMax - 5;
    ServerData::AddItemToPackage(ItemId{3000}, 100, false);
    EXPECT_EQ(ServerData::goldCnt, kMax);
    ServerData::goldCnt = 10;
    // The most negative value has no positive counterpart in int64, so the removal cannot simply
    // negate the count and add it.
    ServerData::RemoveItemFromPackage(ItemUid{3000}, kMin);  // minus the most negative count
    EXPECT_EQ(ServerData::goldCnt, kMax);
    // One above the bottom: taking 10 stops at the minimum and does not wrap to a large positive
    // number.
    ServerData::diamondCnt = kMin + 1;
    ServerData::RemoveItemFromPackage(ItemId{3001}, 10);
    EXPECT_EQ(ServerData::diamondCnt, kMin);

    Bag().Items.insert_or_assign(7, MakeItem(7, material, kMax - 1));
    ServerData::AddItemToPackage(std::vector{MakeItem(7, material, 5)}, false);
    EXPECT_EQ(Bag().Items.at(7)->Count, kMax);
    Bag().Items.insert_or_assign(8, MakeItem(8, material, 3));
    // Removing a negative count works as an addition, so the entry grows from 3 to the maximum and
    // is not erased.
    ServerData::RemoveItemFromPackage(ItemUid{8}, kMin);
    ASSERT_TRUE(Bag().Items.contains(8)) << "a removal of a negative count takes nothing away";
    EXPECT_EQ(Bag().Items.at(8)->Count, kMax);
    // Entries 7 and 8 both stand at the maximum. A plain sum of them would overflow, so the total
    // has to stop at the top as well.
    EXPECT_TRUE(ServerData::CheckItemEnough(material, kMax)) << "two full entries hold at least the most there is";

    ServerData::storage = Shared<LogicSer::ResGetStorageData>::Make();
    ServerData::AddItemToCommonStorage(MakeItem(1, material, kMax));
    // The same uid again: the second full count lands on an entry that is already full and changes
    // nothing.
    ServerData::AddItemToCommonStorage(MakeItem(1, material, kMax));
    EXPECT_EQ(ServerData::FindItemInCommonStorageByUid(1)->Count, kMax);
    ServerData::AddItemToCommonStorage(MakeItem(2, material, 3));
    ServerData::RemoveItemFromCommonStorage(2, kMin);
    EXPECT_EQ(ServerData::FindItemInCommonStorageByUid(2)->Count, kMax);

    // The daily reset raises this day by one; at the end of int32 it stays where it is.
    role->NowCreateDay = std::numeric_limits<int32_t>::max();
    ServerData::ResetData();
    EXPECT_EQ(role->NowCreateDay, std::numeric_limits<int32_t>::max());
}

// Bag piece and worn piece share uid 50. The first removal finds the one in the bag; the second
// finds none there, goes on to the worn list and takes the piece with that uid, leaving 52.
TEST_F(State, RemovingAWornUidTakesTheVeryPieceNamedAndLeavesItsTwin) {
    auto role = EnterRole();
    const int32_t sword = statetest::AnyEquipmentId();
    const auto inBag = MakePiece(50, sword, 1, 1);
    const auto worn = MakePiece(50, sword, 1, 1);
    const auto other = MakePiece(52, sword, 1, 1);
    Bag().EquipList.insert_or_assign(50, inBag);
    role->Equip = {worn, other};

    ServerData::RemoveItemFromPackage(ItemUid{50}, 1);
    EXPECT_FALSE(Bag().EquipList.contains(50));
    // Asserted before indexing, since the next line would otherwise read past the end. Comparing
    // the pointers is what tells the twins apart.
    ASSERT_EQ(role->Equip.size(), 2u) << "the worn twin of a bag piece stays on";
    EXPECT_EQ(role->Equip[0], worn);
    EXPECT_EQ(EventCounts::equipChanged, 1);

    ServerData::RemoveItemFromPackage(ItemUid{50}, 1);
    EXPECT_EQ(role->Equip.size(), 1u);
    EXPECT_EQ(role->Equip[0], other);
    EXPECT_EQ(EventCounts::equipChanged, 2);
}

// An entry is erased when its count reaches 0: 5 - 2 leaves 3, and taking 3 more removes it. A
// book goes another way: its skill is forgotten and cleared from its position, while the bag entry
// keeps its count.
TEST_F(State, RemovingGoodsLowersTheirCountAndABookTakesOnlyItsSkill) {
    auto role = EnterRole();
    const int32_t material = statetest::Material().Id;
    const auto& book = statetest::SkillBook();
    Bag().Items.insert_or_assign(7, MakeItem(7, material, 5));
    Bag().Items.insert_or_assign(8, MakeItem(8, book.Id, 1, EquipType::ItemTypeBOOK));
    // Learnt and placed beforehand, so that the book's removal has something to undo.
    ServerData::AddSkillToList(book.SkillId);
    ServerData::posSkillList[2] = book.SkillId;

    ServerData::RemoveItemFromPackage(ItemUid{7}, 2);
    EXPECT_EQ(Bag().Items.at(7)->Count, 3);
    ServerData::RemoveItemFromPackage(ItemUid{7}, 3);
    EXPECT_FALSE(Bag().Items.contains(7));

    ServerData::RemoveItemFromPackage(ItemUid{8}, 1);
    EXPECT_FALSE(ServerData::checkHasSkill(book.SkillId));
    EXPECT_FALSE(ServerData::checkSkillOnPos(book.SkillId));
    EXPECT_EQ(Bag().Items.at(8)->Count, 1) << "the book's entry is the server's to remove";
    EXPECT_TRUE(role->SkillList.empty());
}

// Uid 404 is neither in the bag nor worn, so one error naming it is logged and nothing else
// happens. The null entry after it is stepped over.
TEST_F(State, RemovingAUidThatNobodyHoldsIsLoggedAndChangesNothing) {
    EnterRole();
    Bag().Items.insert_or_assign(7, MakeItem(7, statetest::Material().Id, 5));
    const ItemPtr removals[] = {MakeItem(404, 1, 1), {}};
    ServerData::RemoveItemFromPackage(removals);
    EXPECT_EQ(Logged(Level::Error, "404物品不存在"), 1);
    EXPECT_EQ(Bag().Items.at(7)->Count, 5);
    EXPECT_EQ(EventCounts::equipChanged, 0);
}

// A shortfall is not carried on to the next entry: asking for 9 when uid 1 holds 3 empties that
// entry, and uid 2 still has its 5.
TEST_F(State, RemovingByItemIdTouchesOnlyTheFirstEntryOfThatItem) {
    EnterRole();
    const int32_t material = statetest::Material().Id;
    Bag().Items.insert_or_assign(1, MakeItem(1, material, 5));
    Bag().Items.insert_or_assign(2, MakeItem(2, material, 5));

    ServerData::RemoveItemFromPackage(ItemId{material}, 2);
    EXPECT_EQ(Bag().Items.at(1)->Count, 3);
    EXPECT_EQ(Bag().Items.at(2)->Count, 5);
    ServerData::RemoveItemFromPackage(ItemId{material}, 9);
    EXPECT_FALSE(Bag().Items.contains(1));
    EXPECT_EQ(Bag().Items.at(2)->Count, 5);
}

// Learning 38 again adds nothing, so the list holds 38 and 40, and one skill is left after the
// removal. Skill 38 sits on positions 1 and 4, and only position 1 is cleared.
TEST_F(State, SkillsAreLearntOnceAndForgottenWithTheirFirstPosition) {
    auto role = EnterRole();
    ServerData::AddSkillToList(38);
    ServerData::AddSkillToList(38);
    ServerData::AddSkillToList(40);
    ServerData::posSkillList[1] = 38;
    ServerData::posSkillList[4] = 38;
    // The same skill in the role's own record, to show that RemoveSkill changes posSkillList and
    // leaves this list alone.
    auto placed = Shared<LogicSer::PosSkill>::Make();
    placed->SkillId = 38;
    role->PosSkill.push_back(placed);

    ServerData::RemoveSkill(38);
    EXPECT_EQ(role->SkillList.size(), 1u);
    EXPECT_FALSE(ServerData::posSkillList.contains(1));
    EXPECT_EQ(ServerData::posSkillList.at(4), 38);
    EXPECT_EQ(role->PosSkill.size(), 1u) << "the role's own position list is the server's";
}

// What should go and what should stay are both filled in first, so a value that is kept can be
// told from one that was never set. Role, storage, sect data and the two counters are dropped.
TEST_F(State, ForgettingTheRoleKeepsMailAccountPositionsInstanceArenaAndCostume) {
    EnterRole();
    ServerData::SetGoldCnt(10);
    ServerData::SetDiamondCnt(10);
    ServerData::mailBox.push_back(Shared<LogicSer::Mail>::Make());
    ServerData::posSkillList[0] = 38;
    ServerData::userInfo = Shared<LogicSer::AccountInfo>::Make();
    ServerData::instanceData = Shared<LogicSer::ResInstanceData>::Make();
    ServerData::pkBattleData = Shared<LogicSer::ResPkBattleData>::Make();
    ServerData::storage = Shared<LogicSer::ResGetStorageData>::Make();
    ServerData::menPaiData = Shared<LogicSer::MenPaiData>::Make();
    ServerData::menPaiPageData(Shared<LogicSer::ResSelfMenPaiData>::Make());
    ServerData::fashion(3);

    ServerData::ClearData();

    EXPECT_FALSE(ServerData::GetRoleData());
    EXPECT_FALSE(ServerData::storage);
    EXPECT_FALSE(ServerData::menPaiData);
    EXPECT_FALSE(ServerData::menPaiPageData());
    EXPECT_EQ(ServerData::goldCnt, 0);
    EXPECT_EQ(ServerData::diamondCnt, 0);
    EXPECT_EQ(ServerData::mailBox.size(), 1u);
    EXPECT_EQ(ServerData::posSkillList.size(), 1u);
    EXPECT_TRUE(ServerData::userInfo);
    EXPECT_TRUE(ServerData::instanceData);
    EXPECT_TRUE(ServerData::pkBattleData);
    // The costume stays at 3 here; it falls back to 0 when the next role is stored.
    EXPECT_EQ(ServerData::fashion(), 3);
}

// Runs once with sect data and once without, to show that the reset steps over a missing record.
// Counters of what was used go to 0, counters of what is left go to 3, and the create day moves
// from 6 to 7.
TEST_F(State, TheDailyResetRestoresTheDaysCountersOnTheRecordsThatExist) {
    for (const bool inSect : {true, false}) {
        auto role = EnterRole();
        role->EndlessFailedTime = 2;
        role->FastBattleTimes = 5;
        role->NowCreateDay = 6;
        if (inSect) {
            role->RoleMenPaiData = Shared<LogicSer::MenPaiData>::Make();
            role->RoleMenPaiData->LeftBuildTime = 0;
            role->RoleMenPaiData->LeftReplaceBattleTimes = 1;
        }
        ServerData::userInfo = Shared<LogicSer::AccountInfo>::Make();
        ServerData::userInfo->TodayAdTimesInfo = Shared<LogicSer::AdTimesInfo>::Make();
        // A reference into the record that userInfo holds, so it shows what the reset writes
        // there.
        auto& ads = *ServerData::userInfo->TodayAdTimesInfo;
        ads.TodayDiamondTimes = ads.TodayGoldTimes = ads.TodayFanPinAdTimes = ads.TodayJingPinAdTimes = 4;
        ads.TotalWatchTimes = 40;
        ServerData::instanceData = Shared<LogicSer::ResInstanceData>::Make();

        ServerData::ResetData();

        EXPECT_EQ(role->EndlessFailedTime, 0);
        EXPECT_EQ(role->FastBattleTimes, 0);
        EXPECT_EQ(role->NowCreateDay, 7);
        if (inSect) {
            EXPECT_EQ(role->RoleMenPaiData->LeftBuildTime, 3);
            EXPECT_EQ(role->RoleMenPaiData->LeftReplaceBattleTimes, 3);
        }
        EXPECT_EQ(ads.TodayDiamondTimes + ads.TodayGoldTimes + ads.TodayFanPinAdTimes + ads.TodayJingPinAdTimes, 0);
        // The total is not a daily counter and must survive the reset.
        EXPECT_EQ(ads.TotalWatchTimes, 40);
        EXPECT_EQ(ServerData::instanceData->WorldBossLeftTime, 3);
    }
    ServerData::userInfo = {};
    ServerData::instanceData = {};
    ServerData::ResetData();  // neither account nor instance stored yet
    // The last pass of the loop left the day at 7. Reaching 8 shows that the role's part is reset
    // even with no account or instance data.
    EXPECT_EQ(ServerData::GetRoleData()->NowCreateDay, 8);
}

// Receives the report on a real HTTP server running in its own thread. The server must be
// listening before the reset, and the posts are read only after that thread has been joined.
TEST_F(State, TheDailyResetReportsTheRoleOnline) {
    httplib::Server server;
    std::mutex lock;
    std::vector<std::string> posts;
    server.Post("/log/push", [&](const httplib::Request& request, httplib::Response& response) {
        // The handler runs on the server's threads, so the list is filled under the lock.
        std::lock_guard guard(lock);
        posts.push_back(request.get_param_value("log"));
        response.set_content("ok", "text/plain");
    });
    // One request per connection, so no idle kept-alive connection can delay the stop below.
    server.set_keep_alive_max_count(1);
    // Binding before the thread starts makes the port known in time for LogPush::Configure, and
    // letting the system choose it avoids clashes.
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    LogPush::Configure({"127.0.0.1:" + std::to_string(port), "DEVICE", "Desk"});

    auto role = EnterRole();
    role->Level = 17;
    ServerData::userInfo = Shared<LogicSer::AccountInfo>::Make();
    ServerData::userInfo->AccountName = Text("Hero");
    ServerData::ResetData();
    // Completions are reported by the scheduler's poll; earlier tests may have left posts of their own running.
    for (int i = 0; i < 200 && UtilsExtend::PendingWebRequests(); ++i) {
        // Waits for web activity in short turns; the limit of 200 rounds keeps a stuck request
        // from hanging the test.
        UtilsExtend::WaitForWebEvents(0.05);
        TaskHelper::Step(false);
    }

    server.stop();
    // After the join no handler can still be writing, so posts is read below without the lock.
    serving.join();
    // Clears the address, so later reports are not aimed at a server that is gone.
    LogPush::Configure({});
    // Retries of posts that earlier tests in this process left failing may land here as well; a retry fills its
    // log again from the state of now, so every post reads the same.
    ASSERT_FALSE(posts.empty());
    for (const auto& post : posts) {
        EXPECT_NE(post.find(R"("type":"online")"), std::string::npos) << post;
        // The account name is sent in lower case: "Hero" arrives as "hero".
        EXPECT_NE(post.find(R"("sdkname":"hero")"), std::string::npos) << post;
        EXPECT_NE(post.find(R"("message":"李寻欢 online")"), std::string::npos) << post;
        EXPECT_NE(post.find(R"("rolelevel":17)"), std::string::npos) << post;
    }
}

// An item whose uid is already held raises the count of the held record, 4 + 2 = 6, and a new uid
// is appended. Taking 5 leaves 1, taking that last one removes the entry, and the unknown uid 99
// changes nothing.
TEST_F(State, SharedStorageStacksByUidAndRemovesWhatRunsOut) {
    ServerData::AddItemToCommonStorage(MakeItem(1, 5, 1));  // before the storage is stored: nothing
    ServerData::storage = Shared<LogicSer::ResGetStorageData>::Make();
    const auto first = MakeItem(1, statetest::Material().Id, 4);
    ServerData::AddItemToCommonStorage(first);
    ServerData::AddItemToCommonStorage(MakeItem(1, statetest::Material().Id, 2));
    ServerData::AddItemToCommonStorage(MakeItem(2, statetest::Material().Id, 1));
    ASSERT_EQ(ServerData::storage->CommonStorage.size(), 2u);
    // The record passed in is itself the one stored, which is why the counts can be followed
    // through first.
    EXPECT_EQ(ServerData::FindItemInCommonStorageByUid(1), first);
    EXPECT_EQ(first->Count, 6);

    ServerData::RemoveItemFromCommonStorage(1, 5);
    EXPECT_EQ(first->Count, 1);
    ServerData::RemoveItemFromCommonStorage(1, 1);
    ServerData::RemoveItemFromCommonStorage(99, 1);
    ASSERT_EQ(ServerData::storage->CommonStorage.size(), 1u);
    EXPECT_EQ(ServerData::storage->CommonStorage[0]->ItemUUID, 2);
}

// Two letters share the id "a". Finding and deleting both stop at the first match.
TEST_F(State, MailIsFoundAndDeletedByItsId) {
    for (const auto* id : {"a", "b", "a"}) {
        auto mail = Shared<LogicSer::Mail>::Make();
        mail->MailId = Text(id);
        // All letters start with their reward taken, so the answer is false until the next change
        // clears one of them.
        mail->Read = mail->TakeReward = true;
        ServerData::mailBox.push_back(mail);
    }
    const auto first = ServerData::mailBox[0];
    EXPECT_EQ(ServerData::FindMail("a"), first);
    EXPECT_FALSE(ServerData::FindMail("c"));
    EXPECT_FALSE(ServerData::HaveNotTakeMail());
    ServerData::mailBox[1]->TakeReward = false;
    EXPECT_TRUE(ServerData::HaveNotTakeMail());

    ServerData::DeleteMail("a");
    // Left are "b" and the second "a", which a search for "a" now finds.
    ASSERT_EQ(ServerData::mailBox.size(), 2u);
    EXPECT_NE(ServerData::FindMail("a"), first);
}

// The role id is the front part of the storage key, so role 12 reads the defaults, false and 0,
// while role 11 finds its own values again after the switch back.
TEST_F(State, DecomposeSwitchesAreKeptPerRole) {
    EnterRole(11);
    ServerData::takePart_fanpin(true);
    ServerData::takPart_minLevel(20);
    // The stored keys are spelled takPart, unlike the takePart_ functions. Saved settings are
    // found by this exact spelling, so changing it would lose them.
    EXPECT_TRUE(PlayerCache::HasKey("11_takPart_fanpin"));
    EXPECT_EQ(PlayerCache::RestoreInLocal<int32_t>("11_takPart_minLevel"), 20);
    EnterRole(12);
    EXPECT_FALSE(ServerData::takePart_fanpin());
    EXPECT_EQ(ServerData::takPart_minLevel(), 0);
    EnterRole(11);
    EXPECT_TRUE(ServerData::takePart_fanpin());
    // A switch that was never set reads as false, even for a role that has saved another one.
    EXPECT_FALSE(ServerData::takePart_shangpin());
    EXPECT_FALSE(ServerData::takePart_jingpin());
}

}  // namespace
