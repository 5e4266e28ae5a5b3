// One pass over every reference between the tables: each names an existing row, but for the dangling references the
// servers hold too, which are listed here.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tables/tables.h"

namespace {

using namespace PlanTable;
using extendOfConfig::GetConfigById;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAreArray;

// Walks the tables row by row, collects the references that do not resolve, and compares them with
// a written list of the ones known to dangle. Text cells are split at '#' into numbers; the
// collector looks the numbers up and records a failure as its place plus the offending text, so
// one bad cell does not stop the pass. The comparison is exact both ways: a new dangling reference
// fails the test, and so does a listed one that has come to resolve. A second test ties the
// monster names on the stages to the monster ids 1 to 180.
std::vector<int64_t> Parts(std::string_view text) {
    std::vector<int64_t> parts;
    while (true) {
        const auto hash = text.find('#');
        // With no '#' left, hash is npos and substr takes the whole rest, so the last piece needs
        // no special case.
        const auto part = text.substr(0, hash);
        int64_t value = 0;
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // A piece that is not a number to its last character becomes INT64_MIN instead of being
        // dropped, so the number of pieces still tells the cell's shape. "21-2" stops at the dash
        // and gives the single part INT64_MIN.
        parts.push_back(error == std::errc{} && end == part.data() + part.size() ? value : INT64_MIN);
        // The return comes after the push, so even an empty text gives one part and callers may
        // read the first one without a size check.
        if (hash == std::string_view::npos) return parts;
        text.remove_prefix(hash + 1);
    }
}

// Gathers failures in a set, so the same text failing at the same place in several rows counts
// once. The labels passed as `where` are part of the key and must match the expected strings
// letter for letter.
class References {
  public:
    // An item reference: goods, equipment or a drop group by the id's range, and a positive count.
    void Item(const std::string& where, const std::string& text) {
        const auto parts = Parts(text);
        // The size is tested first, because a text without '#' has no second part to read. An
        // unreadable count is INT64_MIN and fails the positive check as well.
        if (parts.size() != 2 || parts[1] <= 0) return Dangle(where, text);
        const auto id = static_cast<int32_t>(parts[0]);
        // The id alone chooses the table: 3000 is looked up in Stuff, 100004 in the Item table,
        // 1000042 among the drop groups. The table type needs its PlanTable prefix here, since
        // plain Item means this class's own method.
        const bool found = id < 100000    ? GetConfigById<Stuff>(id) != nullptr
                           : id < 1000000 ? GetConfigById<PlanTable::Item>(id) != nullptr
                                          : ConfigManager::GetInstance().GetDropListByGid(id) != nullptr;
        if (!found) Dangle(where, text);
    }
    void Items(const std::string& where, const std::vector<std::string>& texts) {
        for (const auto& text : texts) Item(where, text);
    }
    // Checks for two parts and a bonus kind from 1 to 29. The amount is not checked and may be
    // negative, as in "21#-40"; "260#100#-1#1" is recorded for having four parts.
    void Bonuses(const std::string& where, const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            const auto parts = Parts(text);
            if (parts.size() != 2 || parts[0] < 1 || parts[0] > 29) Dangle(where, text);
        }
    }
    // A buff entry has four parts, and just the first is a reference: "231#100#-1#1" resolves if
    // buff 231 exists.
    void Buffs(const std::string& where, const std::vector<std::string>& texts) {
        for (const auto& text : texts) {
            const auto parts = Parts(text);
            if (parts.size() != 4 || GetConfigById<Buff>(static_cast<int32_t>(parts[0])) == nullptr)
                Dangle(where, text);
        }
    }
    template <class T>
    void Id(const std::string& where, int64_t id) {
        // The id is recorded as it came in, before it is narrowed for the lookup.
        if (GetConfigById<T>(static_cast<int32_t>(id)) == nullptr) Dangle(where, std::to_string(id));
    }
    void Dangle(const std::string& where, const std::string& what) { dangling.insert(where + " " + what); }

    std::set<std::string> dangling;
};

TEST(TableReferences, EveryReferenceResolvesButTheKnownDanglingOnes) {
    References refs;
    const auto& manager = ConfigManager::GetInstance();
    for (const auto* r : ConfigManager::GetConfigList<Drop>()) {
        // An empty cell is a legal entry that yields nothing. Without this test it would split
        // into one part and be recorded as dangling.
        if (!r->DropItem.empty()) refs.Item("Drop", r->DropItem);
    }
    for (const auto* r : ConfigManager::GetConfigList<GameBox>()) {
        if (!r->NeedItem.empty()) refs.Item("GameBox", r->NeedItem);
        refs.Items("GameBox", r->Reward);
    }
    for (const auto* r : ConfigManager::GetConfigList<ArenaPointBox>()) refs.Id<GameBox>("ArenaPointBox", r->BoxId);
    for (const auto* r : ConfigManager::GetConfigList<EquipStrength>()) {
        refs.Items("EquipStrength", r->Disassembly);
        refs.Id<Stuff>("EquipStrength.Need", r->Need);
    }
    for (const auto* r : ConfigManager::GetConfigList<Shop>()) {
        refs.Item("Shop", r->ShopItem);
        refs.Item("Shop", r->ShopNeed);
    }
    for (const auto* r : ConfigManager::GetConfigList<MenpaiItem>()) {
        refs.Id<Stuff>("MenpaiItem", r->ItemId);
        refs.Item("MenpaiItem", r->Price);
    }
    for (const auto* r : ConfigManager::GetConfigList<Synthesis>()) {
        // All four cells must be filled here, as an empty one would be recorded. The list holds
        // pointers, so the strings are not copied.
        for (const auto* text : {&r->need1, &r->need2, &r->need3, &r->Item}) refs.Item("Synthesis", *text);
    }
    for (const auto* r : ConfigManager::GetConfigList<SynthesisLevel>()) refs.Items("SynthesisLevel", r->ItemNeed);
    for (const auto* r : ConfigManager::GetConfigList<Sign>()) refs.Item("Sign", r->Reward);
    for (const auto* r : ConfigManager::GetConfigList<SevenDays>()) refs.Item("SevenDays", r->Rewards);
    for (const auto* r : ConfigManager::GetConfigList<NewRoleReward>()) refs.Items("NewRoleReward", r->ItemList);
    for (const auto* r : ConfigManager::GetConfigList<PlanTable::Item>()) {
        for (const auto* list : {&r->Selling, &r->Decompose, &r->Decompose1, &r->Decompose2, &r->Decompose3}) {
            refs.Items("Item", *list);
        }
    }
    const auto& global = ConfigManager::GetGlobalData();
    refs.Item("Global", global.RoleExtendNeed);
    for (int32_t goods : {global.YaoZha, global.EquipWashNeed, global.EquipWashAll, global.EquipQuality}) {
        refs.Id<Stuff>("Global", goods);
    }
    refs.Id<Monster>("Global", global.MenPaiPlacementMon);
    EXPECT_EQ(global.MenPaiBossHp, GetConfigById<Monster>(361)->Hp);

    for (const auto* r : ConfigManager::GetConfigList<Stuff>()) {
        refs.Buffs("Stuff", r->BuffInfo);
        // Goods of item type 1 must name an existing skill, and all other goods must hold skill 0.
        if (r->ItemType == 1) {
            const auto* skill = GetConfigById<Skill>(r->SkillId);
            if (skill == nullptr) refs.Dangle("Stuff.SkillId", std::to_string(r->SkillId));
        } else {
            EXPECT_EQ(r->SkillId, 0) << r->Id;
        }
    }
    for (const auto* r : ConfigManager::GetConfigList<Skill>()) {
        // The label carries the skill's id, so that the expected list can name the exact row, as
        // in "Skill 43 21-2".
        refs.Buffs(fmt::format("Skill {}", r->Id), r->BuffInfo);
        refs.Bonuses(fmt::format("Skill {}", r->Id), r->AttributeValue);
        refs.Bonuses(fmt::format("Skill {}", r->Id), r->AttributeValueUpgrade);
        const auto* book = GetConfigById<Stuff>(r->ItemID);
        if (book == nullptr) {
            refs.Dangle("Skill.ItemID", std::to_string(r->ItemID));
        } else if (book->SkillId != r->Id) {
            // The link is followed back from the book to the skill. Skill 128 names book 6403,
            // which exists but holds skill 94, so it is recorded as "Skill 128 book 6403 teaches
            // 94".
            refs.Dangle(fmt::format("Skill {} book", r->Id), fmt::format("{} teaches {}", r->ItemID, book->SkillId));
        }
    }
    for (const auto* r : ConfigManager::GetConfigList<Monster>()) {
        for (int32_t skill : r->SkillList) refs.Id<Skill>("Monster.SkillList", skill);
    }
    for (const auto* r : ConfigManager::GetConfigList<CreateRole>()) {
        for (int32_t skill : r->SkillInit) refs.Id<Skill>("CreateRole", skill);
        refs.Items("CreateRole", r->Item);
    }
    for (const auto* r : ConfigManager::GetConfigList<MenpaiBook>()) {
        refs.Id<MenPai>("MenpaiBook", r->BookGId);
        const auto* book = GetConfigById<Stuff>(r->BookId);
        // A missing book ends the whole test here, because the next lines read its fields.
        ASSERT_NE(book, nullptr);
        EXPECT_EQ(book->ItemType, 1);
        refs.Id<Skill>("MenpaiBook skill", book->SkillId);
    }
    for (const auto* r : ConfigManager::GetConfigList<MenPai>()) {
        for (const auto* list : {&r->AttributeAdd, &r->ZhangLao, &r->Hufa, &r->ShiZhe, &r->Zhangmen})
            refs.Bonuses("MenPai", *list);
        refs.Id<MenPai>("MenPai.BookGId", r->BookGId);
    }
    for (const auto* r : ConfigManager::GetConfigList<Practice>()) {
        for (const auto* list : {&r->Attribute1, &r->Attribute2, &r->Attribute3, &r->Attribute4, &r->Attribute5}) {
            refs.Bonuses("Practice", *list);
        }
    }
    for (const auto* r : ConfigManager::GetConfigList<Practicevalue>()) {
        if (!r->Items.empty()) refs.Item("Practicevalue", r->Items);
    }
    for (const auto* r : ConfigManager::GetConfigList<LianGong>()) refs.Item("LianGong", r->upNeed);
    for (const auto* r : ConfigManager::GetConfigList<GameMap>()) {
        refs.Id<GameMapBg>("GameMap.BgId", r->BgId);
        for (const auto* name : {&r->NormalMon, &r->EliteMon, &r->Boss}) {
            // Stages refer to their monsters by name, so these go through the name index instead
            // of the id lookup.
            if (manager.GetMonsterByName(*name) == nullptr) refs.Dangle("GameMap monster", *name);
        }
        for (const auto* list : {&r->BoxDrop, &r->NormalMonDrop, &r->EliteMonDrop, &r->BossDrop, &r->BossMustDrop}) {
            refs.Items("GameMap", *list);
        }
    }
    for (const auto* r : ConfigManager::GetConfigList<SystemUnlock>()) refs.Id<GameMap>("SystemUnlock", r->OpenCross);
    for (const auto* r : ConfigManager::GetConfigList<WorldBoss>()) {
        refs.Id<Monster>("WorldBoss", r->Mon);
        EXPECT_EQ(GetConfigById<Monster>(r->Mon)->Name, r->BossName);
    }
    for (const auto* r : ConfigManager::GetConfigList<WorldBossDamge>()) {
        for (const auto* list : {&r->DropList1, &r->DropList2, &r->DropList3, &r->DropList4})
            refs.Items("WorldBossDamge", *list);
    }
    for (const auto* r : ConfigManager::GetConfigList<WorldBossDamgeRank>()) {
        for (const auto* list : {&r->DropList1, &r->DropList2, &r->DropList3, &r->DropList4}) {
            refs.Items("WorldBossDamgeRank", *list);
        }
    }
    for (const auto* r : ConfigManager::GetConfigList<EndlessTower>()) {
        for (const auto& entry : r->MonList) {
            const auto id = Parts(entry)[0];
            // Tower monsters must lie within 181 to 360, so another monster is recorded here even
            // if its row exists. An id that is also missing is recorded a second time by the next
            // line, under the bare number.
            if (id < 181 || id > 360) refs.Dangle("EndlessTower", entry);
            refs.Id<Monster>("EndlessTower", id);
        }
        refs.Items("EndlessTower", r->DropList);
        refs.Items("EndlessTower", r->PassReward);
    }
    for (const auto* r : ConfigManager::GetConfigList<GameEventTrigger>()) {
        if (!r->Reward.empty()) refs.Item("GameEventTrigger", r->Reward);
        const auto condition = Parts(r->EventType);
        // The first number of the condition says which table the second one points into: 2 for
        // monsters, 1 for goods. Other kinds are not looked up.
        if (condition[0] == 2) refs.Id<Monster>("GameEventTrigger", condition[1]);
        if (condition[0] == 1) refs.Id<Stuff>("GameEventTrigger", condition[1]);
        if (!r->SkillChange.empty()) {
            const auto parts = Parts(r->SkillChange);
            // The cell is a run of pairs whose first numbers are goods. "6432#1#6446#1" gives four
            // parts, and the step of two checks 6432 and 6446.
            for (std::size_t i = 0; i < parts.size(); i += 2) refs.Id<Stuff>("GameEventTrigger.SkillChange", parts[i]);
        }
    }

    // The dangling references the servers hold: the market's yields 10 to 87, the unknown dismantling yields 996 and
    // 997, the two books no one wrote, the two numbers in monster skill lists, the malformed skill cells, and the
    // skills that carry another skill's book.
    std::vector<std::string> expected;
    for (int id : {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 34, 35, 36,
                   37, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 68, 69, 70, 71, 72, 73, 84, 85, 86, 87}) {
        // The expected text is taken from the shop rows themselves, so just the yield ids are
        // written out here and not their counts.
        for (const auto* shop : ConfigManager::GetConfigList<Shop>()) {
            if (Parts(shop->ShopItem)[0] == id) expected.push_back("Shop " + shop->ShopItem);
        }
    }
    // Several shop rows can hold the same text, while the collector keeps it once. Sorting comes
    // first because unique drops equal neighbours only.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    for (int level = 11; level <= 20; ++level) {
        // Level 11 expects 997#1, level 15 and those above it 997#5. The second yield starts at
        // level 16 with 996#1 and reaches 996#5 at level 20.
        expected.push_back(fmt::format("EquipStrength 997#{}", std::min(level - 10, 5)));
        if (level >= 16) expected.push_back(fmt::format("EquipStrength 996#{}", level - 15));
    }
    expected.insert(
        expected.end(),
        {"Skill.ItemID 6498", "Skill.ItemID 6500", "Monster.SkillList 73139", "Monster.SkillList 74100",
         "Skill 43 21-2", "Skill 111 260#100#-1#1", "Skill 128 book 6403 teaches 94", "Skill 129 book 6411 teaches 102",
         "Skill 130 book 6421 teaches 112", "Skill 191 book 6499 teaches 188", "Skill 193 book 6499 teaches 188"});
    // The list still holds 997#5 once for each level from 15 to 20. Turning it into a set folds
    // these, as the matcher wants one expected element for each recorded one.
    EXPECT_THAT(refs.dangling, UnorderedElementsAreArray(std::set<std::string>(expected.begin(), expected.end())));
}

TEST(TableReferences, EachStoryMonsterStandsOnExactlyOneStage) {
    const auto& manager = ConfigManager::GetInstance();
    // A multiset keeps repeats, so a monster standing on two stages shows up twice and breaks the
    // equality below. A plain set would hide it.
    std::multiset<int32_t> named;
    for (const auto* stage : ConfigManager::GetConfigList<GameMap>()) {
        for (const auto* name : {&stage->NormalMon, &stage->EliteMon, &stage->Boss}) {
            const auto* monster = manager.GetMonsterByName(*name);
            ASSERT_NE(monster, nullptr) << *name;
            named.insert(monster->Id);
        }
    }
    std::multiset<int32_t> story;
    for (int32_t id = 1; id <= 180; ++id) story.insert(id);
    EXPECT_EQ(named, story);
    std::set<std::string> names;
    for (const auto* monster : ConfigManager::GetConfigList<Monster>()) names.insert(monster->Name);
    // There are as many distinct names as monster rows, so a stage's name leads to one monster and
    // no other.
    EXPECT_EQ(names.size(), 369u);
}

}  // namespace
