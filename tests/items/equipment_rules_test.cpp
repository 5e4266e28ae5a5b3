// The attribute sets of equipment pieces from the real rows, their order in lists, and quality names.
#include <gtest/gtest.h>

#include <climits>
#include <map>

#include "items/rules/attribute_math.h"
#include "items/rules/battle_power.h"
#include "items/rules/equip_attribute.h"
#include "items/rules/item_order.h"
#include "items/rules/item_quality.h"
#include "tables/tables.h"

namespace {

using LogicSer::Attribute;
using ItemPtr = Shared<LogicSer::Item>;

// Returns the first row in table order that passes the test. Throwing when there is none makes a
// changed table fail loudly, and callers need no null check.
template <class Test>
const PlanTable::Item& EquipmentWhere(Test test) {
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::Item>()) {
        if (test(*row)) return *row;
    }
    throw std::logic_error("the equipment table has no such row");
}

// A row with attack and without speed, so that both the flat part and its absence show.
const PlanTable::Item& AttackRow() {
    return EquipmentWhere([](const PlanTable::Item& row) { return row.Atk > 0 && row.Speed == 0; });
}

// Makes a piece from bare numbers without checking that the item row exists, which the tests for
// missing rows rely on. The affix ids keep the order given, as the naming tests depend on it.
ItemPtr Piece(int32_t itemId, int32_t rank, int32_t lv, int32_t strength = 0, std::vector<int32_t> kinds = {},
              LogicSer::EquipType type = LogicSer::EquipType::ItemTypeWEAPON) {
    auto item = ItemPtr::Make();
    item->ItemId = itemId;
    item->Rank = rank;
    item->Lv = lv;
    item->StrengthLevel = strength;
    item->ItemType = type;
    item->Kinds.assign(kinds.begin(), kinds.end());
    return item;
}

// Two affix rows of one group, the higher id first.
std::pair<const PlanTable::EquipAttributeKind*, const PlanTable::EquipAttributeKind*> SameGroupAffixes() {
    std::map<int32_t, const PlanTable::EquipAttributeKind*> firstOfGroup;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>()) {
        // The first row of each group is kept, and later rows of that group are compared with it.
        // The names must differ, or the naming test could not tell which of the two affixes won.
        auto [at, fresh] = firstOfGroup.emplace(row->BigKind, row);
        if (!fresh && at->second->AttributeName != row->AttributeName) {
            return row->Id > at->second->Id ? std::pair{row, at->second} : std::pair{at->second, row};
        }
    }
    throw std::logic_error("no affix group has two names");
}

// Pins the table values that the sums in the next test are written with. When the tables are
// rebalanced this test fails too, which shows that the numbers moved and not the rule.
TEST(EquipmentAttributes, TheDesignValuesThisRuleRestsOn) {
    const auto& power = ConfigManager::GetGlobalData().Power;
    EXPECT_EQ(*power.Find(1), 100);
    EXPECT_EQ(*power.Find(2), 130);
    EXPECT_EQ(*power.Find(4), 300);
    const auto* first = extendOfConfig::GetConfigById<PlanTable::EquipStrength>(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Attribute, 10);
    EXPECT_EQ(first->value, 15);
}

TEST(EquipmentAttributes, QualityLevelAndStrengtheningRaiseTheRowInThatOrder) {
    const auto& row = AttackRow();
    // Rank 2, level 5: 130 + 8 × 5 = 170 percent more; strengthening 1 then adds 10 percent and 15 × 115 / 100.
    const int64_t raised = row.Atk + int64_t{row.Atk} * 170 / 100;
    // The percentage is taken from the raised value, not from the row, and each division drops its
    // fraction. For a row with attack 38: 38 × 170 / 100 = 64, raised to 102; then 102 × 10 / 100
    // = 10 and 15 × 115 / 100 = 17, so strengthening adds 27 and the piece has 129.
    const int64_t strength = raised * 10 / 100 + 15 * 115 / 100;
    const auto [base, part] = Extend::getEquipBaseAttribute(*Piece(row.Id, 2, 5, 1));
    EXPECT_EQ(base.Atk, raised + strength);
    ASSERT_TRUE(part);
    // The second part repeats the strengthening share on its own. The base already contains it, so
    // adding the two would count it twice.
    EXPECT_EQ(part->Atk, strength);
    EXPECT_EQ(base.Speed, 0) << "the flat part goes only to stats the piece has";
    EXPECT_EQ(part->Speed, 0);
    EXPECT_EQ(base.SuckBlood, 0) << "the rows' life steal is the rate";
    const int64_t rate = row.SuckBlood + int64_t{row.SuckBlood} * 170 / 100;
    // The flat part is given just where the rate is not zero, the same rule as for speed above.
    EXPECT_EQ(base.SuckBloodRate, rate + (rate ? rate * 10 / 100 + 15 * 115 / 100 : 0));

    // Level 30 is chosen to show that level has no effect at rank 0. With strengthening 0 the
    // second part is absent, not a set of zeros.
    const auto plain = Extend::getEquipBaseAttribute(*Piece(row.Id, 0, 30));
    EXPECT_EQ(plain.base.Atk, row.Atk) << "rank 0 gains nothing from quality or level";
    EXPECT_EQ(plain.base.Hp, row.Hp);
    EXPECT_FALSE(plain.strength);

    const auto& fast = EquipmentWhere([](const PlanTable::Item& r) { return r.Speed > 0; });
    const auto quick = Extend::getEquipBaseAttribute(*Piece(fast.Id, 0, 0, 1));
    // At rank 0 and level 0 the flat part is the bare 15, where rank 2 and level 5 above gave 17.
    EXPECT_EQ(quick.base.Speed, fast.Speed + fast.Speed * 10 / 100 + 15);
}

TEST(EquipmentAttributes, MissingRowsAddNothing) {
    // The item row and both affix rows are missing. Strengthening 2 adds nothing either, since
    // there is no stat for it to raise, and the battle power comes out as 0.
    const auto none = Extend::GetTotalAttribute(*Piece(999998, 3, 10, 2, {-1, 0}));
    EXPECT_EQ(Extend::GetRoleBattleCnt(none, true), 0);
    const auto& row = AttackRow();
    // A strengthening level without a row is treated as no strengthening, so the attack stays at
    // the row's value.
    const auto unknownLevel = Extend::getEquipBaseAttribute(*Piece(row.Id, 0, 1, 99));
    EXPECT_EQ(unknownLevel.base.Atk, row.Atk);
    EXPECT_EQ(Extend::StrengthVal(unknownLevel.base, 0, 1).Atk, row.Atk) << "level 0 hands back the set itself";
}

TEST(EquipmentAttributes, AffixesAddUpAndTheHighestOfAGroupNamesThePiece) {
    const auto [high, low] = SameGroupAffixes();
    const auto& row = AttackRow();
    // The higher affix is listed twice on purpose: duplicates are summed each time they occur, so
    // the expected set below adds three affixes and not two.
    const auto piece = Piece(row.Id, 1, 1, 0, {high->Id, low->Id, high->Id});

    Attribute expected;
    for (const auto* affix : {high, low, high}) {
        Attribute one;
        Extend::ReadEquipAttributeKindCnf(one, affix);
        Extend::Add(expected, one);
    }
    const auto extra = Extend::getEquipExtraAttribute(*piece);
    // Walking the codes compares 29 values without naming a field, and the code printed on failure
    // tells which one is off.
    for (int32_t code = 1; code <= 29; ++code) {
        EXPECT_EQ(Extend::AttributeValue(extra, code), Extend::AttributeValue(expected, code)) << code;
    }
    auto total = Extend::getEquipBaseAttribute(*piece).base;
    Extend::Add(total, extra);
    EXPECT_EQ(Extend::GetTotalAttribute(*piece).Atk, total.Atk);

    // The two lines differ just in the order of the affixes. The higher id names the piece in
    // both, so the order on the item does not decide within a group.
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(row.Id, 1, 1, 0, {low->Id, high->Id})), high->AttributeName + "之");
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(row.Id, 1, 1, 0, {high->Id, low->Id})), high->AttributeName + "之");
    // Affix ids without a row still leave the closing 之, while a piece with no affixes at all gets
    // an empty prefix.
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(row.Id, 1, 1, 0, {-4, 0})), "之");
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(row.Id, 1, 1)), "");
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(3000, 1, 1, 0, {high->Id})), "") << "goods carry no prefix";
}

TEST(EquipmentAttributes, AnAffixOfEveryGroupJoinsTheNameInGroupOrder) {
    std::map<int32_t, const PlanTable::EquipAttributeKind*> groups;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::EquipAttributeKind>())
        groups.emplace(row->BigKind, row);
    // Has to stop the test, because the second group is dereferenced right below.
    ASSERT_GE(groups.size(), 2u);
    const auto first = groups.begin()->second;
    const auto second = std::next(groups.begin())->second;
    // The piece lists the second group first, yet the name follows the ascending group number,
    // which is the order of the map.
    EXPECT_EQ(Extend::GetEquipKindName(*Piece(AttackRow().Id, 1, 1, 0, {second->Id, first->Id})),
              first->AttributeName + second->AttributeName + "之");
}

TEST(ItemOrder, EquipmentComesFirstByTypeThenPowerAndGoodsFollowByTypeAndId) {
    const auto& row = AttackRow();
    const auto weakWeapon = Piece(row.Id, 1, 1);
    const auto strongWeapon = Piece(row.Id, 4, 40, 3);
    const auto ring = Piece(row.Id, 1, 1, 0, {}, LogicSer::EquipType::ItemTypeRING);
    const auto pill = Piece(5001, 0, 0, 0, {}, LogicSer::EquipType::ItemTypeDRUG);
    const auto book = Piece(6001, 0, 0, 0, {}, LogicSer::EquipType::ItemTypeBOOK);
    const auto otherBook = Piece(6002, 0, 0, 0, {}, LogicSer::EquipType::ItemTypeBOOK);
    const auto twin = Piece(row.Id, 1, 1);

    // For goods the key is a type part times 100000 plus the item id, here 11406001. The id
    // therefore decides between goods of one type.
    EXPECT_EQ(Extend::ItemPoint(book), 114 * 100000 + 6001);
    // For equipment the battle power takes the place of the id, on top of the type part, so power
    // decides between pieces of one type.
    EXPECT_EQ(Extend::ItemPoint(weakWeapon),
              Extend::GetRoleBattleCnt(Extend::GetTotalAttribute(*weakWeapon), false) + 4 * Extend::typeRate);
    EXPECT_EQ(Extend::ItemPoint(ItemPtr{}), 0);
    const auto odd = Piece(row.Id, 1, 1, 0, {}, static_cast<LogicSer::EquipType>(INT32_MAX));
    EXPECT_EQ(Extend::ItemPoint(odd), INT64_MAX) << "a type from beyond the design stops at the end of the range";

    // The bag holds a twin with the same key as the weak weapon, two books that differ by id, and
    // an empty slot whose key is 0.
    const ItemPtr bag[] = {pill, weakWeapon, book, ring, twin, otherBook, strongWeapon, {}};
    const auto sorted = Extend::SortItem(bag, true);
    // The ring is no better than the weak weapon but still precedes the strong one, as type
    // outweighs power. The book with the higher id comes first, and the empty slot falls to the
    // end.
    const std::vector<ItemPtr> expected = {ring, strongWeapon, weakWeapon, twin, otherBook, book, pill, {}};
    EXPECT_EQ(sorted, expected) << "equal keys keep their bag order";
    const auto rising = Extend::SortItem(bag, false);
    EXPECT_EQ(rising.front(), ItemPtr{});
    // Rising order starts with the empty slot, the pill and the lower book, which puts the other
    // book at index 3.
    EXPECT_EQ(rising[3], otherBook);
    EXPECT_EQ(bag[0], pill) << "the input is not changed";
}

TEST(Quality, NamesColoursAndFrames) {
    // Rank 0 is a quality with a name of its own, not a missing one. Ranks outside 0 to 4 give an
    // empty text.
    const std::pair<int32_t, const char*> names[] = {
        {0, "<color=#dcbd00>无双</color>"},
        {1, "<color=#4B3F3F>凡品</color>"},
        {2, "<color=green>上品</color>"},
        {3, "<color=blue>精品</color>"},
        {4, "<color=red>极品</color>"},
        {5, ""},
        {-1, ""},
    };
    for (const auto& [rank, name] : names) EXPECT_EQ(Extend::GetEquipRankName(*Piece(100000, rank, 1)), name);
    EXPECT_EQ(Extend::getRankImgName(3), "2 (3)");
    EXPECT_EQ(Extend::getRankImgName(0), "2 (0)");
    // A rank beyond the known ones falls back to the frame of rank 0.
    EXPECT_EQ(Extend::getRankImgName(7), "2 (0)");
    EXPECT_EQ(Extend::StarColorText(5), "#FFA300");
    EXPECT_EQ(Extend::StarColor(1), engine::Color::Rgb(0x4EFF0D));
    // Star counts above five take the colour of five.
    EXPECT_EQ(Extend::StarColor(9), Extend::StarColor(5));
}

}  // namespace
