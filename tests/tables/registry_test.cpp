// The registry: which tables it holds and how many rows each, the order of building, lookups and the indexes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"
#include "tables/tables.h"

namespace {

using extendOfConfig::GetConfigById;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Pins down what the table registry holds and in which order, when it is built, and how its
// lookups by id, name and group answer. Lists of rows are reduced to their ids, so that an order
// can be compared at a glance. The registry is shared by the whole program and built on first use,
// so the check of that first use runs in a process of its own. The other tests read the shared
// tables and do not depend on each other's order.
template <class T>
std::vector<int32_t> Ids(const std::vector<const T*>& rows) {
    std::vector<int32_t> ids;
    for (const T* row : rows) ids.push_back(row->Id);
    return ids;
}

TEST(TableRegistry, HoldsTheThirtySevenTablesInBuilderOrderWithTheirRowCounts) {
    struct Count {
        const char* name;
        std::size_t rows;
    };
    // The position in this list counts as well as the name and the number: a table that moves
    // fails at its old and its new place.
    static constexpr Count kCounts[] = {
        {"GradeWeight", 4},
        {"GameBox", 23},
        {"ChestWeight", 13},
        {"GameMapBg", 60},
        {"CreateRole", 24},
        {"Zones", 1},
        {"EquipStrength", 20},
        {"SystemUnlock", 10},
        {"GameEventTrigger", 70},
        {"Global", 1},
        {"Sign", 31},
        {"WorldBoss", 4},
        {"SevenDays", 7},
        {"WorldBossDamge", 22},
        {"MenpaiItem", 37},
        {"WorldBossDamgeRank", 21},
        {"ArenaPointBox", 30},
        {"Shop", 164},
        {"MenPai", 9},
        {"LianGong", 5},
        {"GameMap", 60},
        {"Stuff", 221},
        {"Synthesis", 26},
        {"Skill", 155},
        {"SynthesisLevel", 20},
        {"MenpaiBook", 18},
        {"Level", 500},
        {"Practice", 200},
        {"Drop", 765},
        {"Buff", 111},
        {"SkillUpNeed", 300},
        {"Item", 207},
        {"EquipAttributeKind", 492},
        {"NewRoleReward", 12},
        {"Practicevalue", 30},
        {"Monster", 369},
        {"EndlessTower", 300},
    };
    const auto registry = ConfigData::classDataMap();
    // The sizes must agree before the loop, which walks the registry but indexes this list with
    // the same number.
    ASSERT_EQ(registry.size(), std::size(kCounts));
    std::size_t total = 0;
    for (std::size_t i = 0; i < registry.size(); ++i) {
        EXPECT_EQ(registry[i]->Name(), kCounts[i].name) << "table " << i;
        EXPECT_EQ(registry[i]->RowCount(), kCounts[i].rows) << kCounts[i].name;
        EXPECT_EQ(ConfigData::FindTable(kCounts[i].name), registry[i]);
        total += registry[i]->RowCount();
    }
    EXPECT_EQ(total, 4342u);
    EXPECT_EQ(ConfigData::FindTable("Nothing"), nullptr);
}

// Runs a check in a fresh copy of this program, where nothing has been built yet.
void InFreshProcess(void (*check)()) {
    // In this style the child process starts the program again and runs just this test, instead of
    // going on from a copy of the present state, in which the tables may already be built.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Failures noted in the child do not reach the parent's results, so the child turns them into
    // exit code 1, and the parent expects 0. The check is a plain function pointer, so a lambda
    // passed in cannot capture anything.
    EXPECT_EXIT(
        {
            check();
            std::exit(::testing::Test::HasFailure() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

// Collects the log lines written while it lives. The vector is declared before the id because
// members are initialised in that order, and the observer writes into the vector through `this`.
// For the same reason the destructor takes the observer away.
struct Lines {
    std::vector<std::string> seen;
    int id =
        platform::log::AddObserver([this](platform::log::Level, std::string_view line) { seen.emplace_back(line); });
    ~Lines() { platform::log::RemoveObserver(id); }
};

TEST(TableRegistry, AListingBuildsTheTablesQuietlyAndTheFirstLookupAddsTheIndexesAndTheTwoLines) {
    InFreshProcess([] {
        platform::ManualClock clock;
        platform::InstallClock(&clock);
        // The observer must be in place before the first access to a table, or lines logged during
        // the building would be missed.
        Lines lines;
        const auto signs = ConfigManager::GetConfigList<PlanTable::Sign>();
        EXPECT_EQ(signs.size(), 31u);
        EXPECT_TRUE(lines.seen.empty());
        // A listing alone leaves the indexes unbuilt; it is the lookup below that sets the flag
        // and logs the two lines.
        EXPECT_FALSE(extendOfConfig::init);

        const auto* stone = GetConfigById<PlanTable::Stuff>(9993);
        ASSERT_NE(stone, nullptr);
        EXPECT_EQ(stone->Name, "词缀石");
        EXPECT_THAT(lines.seen, ElementsAre("load config", "0"));
        EXPECT_TRUE(extendOfConfig::init);
        EXPECT_EQ(ConfigManager::GetInstance().GetDropListByGid(1000001)->size(), 11u);

        GetConfigById<PlanTable::Stuff>(9994);
        ConfigManager::GetInstance();
        // Still two lines after another lookup and another call for the instance: the start-up
        // work is not repeated.
        EXPECT_EQ(lines.seen.size(), 2u);
        // The tables were built once: the listing's records are the ones the lookups hand out.
        EXPECT_EQ(GetConfigById<PlanTable::Sign>(1), signs[0]);
        // The clock is a local of this block, so it is uninstalled before it goes out of scope.
        platform::InstallClock(nullptr);
    });
}

TEST(TableRegistry, ListsFollowInsertionOrderAndShareTheRecords) {
    // Rows 36 and 37 stand between 3 and 4, which shows that a list keeps the order of insertion
    // and is not sorted by id.
    EXPECT_THAT(Ids(ConfigManager::GetConfigList<PlanTable::MenpaiItem>()),
                ElementsAreArray({1,  2,  3,  36, 37, 4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17,
                                  18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35}));
    std::vector<int32_t> ranks(20);
    std::iota(ranks.begin(), ranks.end(), 1);
    // Row -1 stands last, after ranks 1 to 20, though sorting by id would put it first.
    ranks.push_back(-1);
    EXPECT_THAT(Ids(ConfigManager::GetConfigList<PlanTable::WorldBossDamgeRank>()), ElementsAreArray(ranks));
    const auto goods = Ids(ConfigManager::GetConfigList<PlanTable::Stuff>());
    EXPECT_THAT(std::vector<int32_t>(goods.begin(), goods.begin() + 14),
                ElementsAre(9993, 9994, 9995, 9996, 9997, 9998, 9999, 3000, 3001, 1001, 1007, 1013, 1019, 1025));
    EXPECT_EQ(goods[14], 2001);
    EXPECT_EQ(goods.back(), 6499);

    const auto first = ConfigManager::GetConfigList<PlanTable::Skill>();
    const auto second = ConfigManager::GetConfigList<PlanTable::Skill>();
    EXPECT_NE(&first, &second);
    // The lists hold pointers, so this equality means the very same records, not just equal ones.
    EXPECT_EQ(first, second);
}

TEST(TableRegistry, LookupsFindRowsByIdAndNothingElse) {
    EXPECT_NE(GetConfigById<PlanTable::Item>(100001), nullptr);
    // The id exists, but in another table; a lookup stays within the table it is asked for.
    EXPECT_EQ(GetConfigById<PlanTable::Stuff>(100001), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::Skill>(185), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::WorldBossDamgeRank>(-1)->DropList1, std::vector<std::string>{"1000043#3"});
    // Ids 6498 and 6500 are named as books by two skills, yet no such goods exist.
    for (int32_t absent : {0, 6010, 6107, 6498, 6500, 9992})
        EXPECT_EQ(GetConfigById<PlanTable::Stuff>(absent), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::Monster>(370), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::EndlessTower>(301), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::GameEventTrigger>(71), nullptr);
    EXPECT_EQ(GetConfigById<PlanTable::Level>(501), nullptr);
    EXPECT_EQ(&ConfigManager::GetGlobalData(), &ConfigManager::GetGlobalData());
    EXPECT_EQ(ConfigManager::GetGlobalData().Id, 1);
}

TEST(TableRegistry, DropGroupsAreSortedByWeightKeepingTableOrderOnTies) {
    const auto& manager = ConfigManager::GetInstance();
    const auto* first = manager.GetDropListByGid(1000001);
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->size(), 11u);
    // The ten lighter entries keep their table order, ids 2 to 11. The empty entry, with its
    // weight of 3000000, comes after them.
    for (int k = 0; k < 10; ++k) EXPECT_EQ((*first)[k]->Id, 2 + k);
    EXPECT_EQ(first->back()->DropItem, "");
    EXPECT_EQ(first->back()->Weight, 3000000);

    // Both runs of 1000042 gather into one group of 30.
    const auto* split = manager.GetDropListByGid(1000042);
    ASSERT_EQ(split->size(), 30u);
    EXPECT_EQ(split->front()->Id, 649);
    EXPECT_EQ(split->front()->DropItem, "2013#1");
    EXPECT_EQ(split->back()->Id, 418);
    EXPECT_EQ(split->back()->DropItem, "4015#1");

    const auto* mixed = manager.GetDropListByGid(1000033);
    EXPECT_EQ(mixed->front()->Id, 340);
    EXPECT_EQ((*mixed)[1]->Id, 343);
    EXPECT_EQ(mixed->back()->Id, 337);
    EXPECT_EQ(manager.GetDropListByGid(1000002)->front()->Id, 12);
    // The first and last ids lie just outside the range of the groups and the middle two in a gap
    // within it. A missing group gives null, not an empty list.
    for (int32_t absent : {1000000, 1000048, 1000049, 1000054}) EXPECT_EQ(manager.GetDropListByGid(absent), nullptr);
}

TEST(TableRegistry, NameIndexesKeepTheLaterOfTwoRowsAndGroupsKeepTableOrder) {
    const auto& manager = ConfigManager::GetInstance();
    const auto* sword = GetConfigById<PlanTable::Item>(100154);
    // Items 100154 and 100183 share a name, and the index answers with the later one.
    EXPECT_EQ(manager.GetItemByName(sword->Name)->Id, 100183);
    EXPECT_EQ(manager.GetSkillByName(GetConfigById<PlanTable::Skill>(188)->Name)->Id, 191);
    EXPECT_EQ(manager.GetSkillByName("远程攻击")->Id, 193);
    EXPECT_EQ(manager.GetMonsterByName("沙袋")->Id, 1);
    EXPECT_EQ(manager.GetMonsterByName("沙袋(塔)")->Id, 181);
    EXPECT_EQ(manager.GetMonsterByName("无名"), nullptr);
    EXPECT_EQ(manager.GetMenPaiByName(""), nullptr);
    EXPECT_EQ(manager.GetMenPaiByName("铸剑阁")->Id, 3);

    const auto* books = manager.getMenPaiBookListByGid(1);
    ASSERT_NE(books, nullptr);
    // The group holds book rows 1 and 10, in table order; group 3 below holds 3 and 12 in the same
    // way.
    EXPECT_THAT(Ids(*books), ElementsAre(1, 10));
    EXPECT_THAT(Ids(*manager.getMenPaiBookListByGid(3)), ElementsAre(3, 12));
    EXPECT_EQ(manager.getMenPaiBookListByGid(0), nullptr);
    EXPECT_EQ(manager.getMenPaiBookListByGid(10), nullptr);
}

// Builds a second set and checks that its records live at other addresses but hold the same
// values, and that the shared registry still has its fixed number of tables afterwards.
TEST(TableRegistry, ABuiltAnewSetIsEqualButSeparate) {
    const auto fresh = ConfigData::BuildAnew();
    ASSERT_NE(fresh, nullptr);
    const auto* again = fresh->TableOf<PlanTable::Monster>().Find(184);
    const auto* shared = GetConfigById<PlanTable::Monster>(184);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, shared);
    EXPECT_EQ(again->Hp, shared->Hp);
    EXPECT_EQ(fresh->TableOf<PlanTable::Drop>().RowCount(), 765u);
    EXPECT_EQ(ConfigData::classDataMap().size(), ConfigData::kTableCount);
}

}  // namespace
