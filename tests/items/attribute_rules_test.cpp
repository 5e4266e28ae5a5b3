// Arithmetic on attribute sets, combat power, item kinds and item reference texts.
#include <gtest/gtest.h>

#include <climits>

#include "items/rules/attribute_math.h"
#include "items/rules/battle_power.h"
#include "items/rules/item_reference.h"
#include "tables/item_kind.h"

namespace {

using LogicSer::Attribute;

TEST(ItemKind, TheIdRangeTellsGoodsEquipmentAndDropGroups) {
    // The kind changes at 100000 and at 1000000, so the cases sit on both sides of each limit.
    // Zero and negative ids fall into the lowest kind.
    const std::pair<int32_t, int32_t> cases[] = {
        {99999, 1}, {100000, 2}, {999999, 2}, {1000000, 3}, {0, 1}, {-5, 1}, {INT32_MAX, 3},
    };
    for (const auto& [id, kind] : cases) EXPECT_EQ(Extend::getItemKind(id), kind) << id;
}

TEST(AttributeCodes, EachCodeRaisesItsOwnFieldAndNoOther) {
    // The code of every field, in the order of the design tables' bonus texts.
    const std::pair<int32_t, int64_t Attribute::*> hp = {1, &Attribute::Hp};
    // Pairs of code and pointer to member let one loop check the whole set. Hp stands apart
    // because it is 64 bits wide, which gives its member pointer another type.
    const std::pair<int32_t, int32_t Attribute::*> fields[] = {
        {2, &Attribute::Atk},
        {3, &Attribute::Def},
        {4, &Attribute::Magic},
        {5, &Attribute::MagicDef},
        {6, &Attribute::Speed},
        {7, &Attribute::Critical},
        {8, &Attribute::AntiCritical},
        {9, &Attribute::CriticalDmg},
        {10, &Attribute::AntiCriticalDmg},
        {11, &Attribute::DmgReturn},
        {12, &Attribute::AntiDmgReturn},
        {13, &Attribute::SiphonBlood},
        {14, &Attribute::SuckBloodRate},
        {15, &Attribute::PerSecHp},
        {16, &Attribute::DmgSplit},
        {17, &Attribute::AtkDodge},
        {18, &Attribute::AntiAtkDodge},
        {19, &Attribute::AntiDebuff},
        {20, &Attribute::AtkIncr},
        {21, &Attribute::MagicIncr},
        {22, &Attribute::DefIncr},
        {23, &Attribute::MagicDefIncr},
        {24, &Attribute::HpRate},
        {25, &Attribute::RealDmg},
        {26, &Attribute::SuckBlood},
        {27, &Attribute::Exp},
        {28, &Attribute::BuffRateUp},
        {29, &Attribute::DmgReturnNum},
    };
    // Collects the fields one after another, while a fresh set in the loop shows what a single
    // code does alone.
    Attribute t;
    Extend::Add(t, hp.first, 7);
    EXPECT_EQ(t.*hp.second, 7);
    int64_t total = t.Hp;
    for (const auto& [code, field] : fields) {
        Attribute one;
        // The code doubles as the value, so the fields hold different numbers and two swapped
        // fields would be noticed.
        Extend::Add(one, code, code);
        EXPECT_EQ(one.*field, code) << "code " << code;
        EXPECT_EQ(Extend::AttributeValue(one, code), code);
        // Adding whole sets has to carry every field across, which the sum below relies on.
        Extend::Add(t, one);
        total += code;
    }
    int64_t sum = 0;
    // Reads back 7 for Hp plus 2 to 29 for the rest, 441 together. A code that also raised a
    // second field would make this sum larger than the total that was put in.
    for (int32_t code = 1; code <= 29; ++code) sum += Extend::AttributeValue(t, code);
    EXPECT_EQ(sum, total) << "no code reaches a second field";

    const Attribute before = t;
    // Codes just outside 1 to 29 are ignored: they neither fail nor spill into a neighbouring
    // field.
    for (const int32_t code : {0, 30, -1}) Extend::Add(t, code, 5);
    for (int32_t code = 1; code <= 29; ++code)
        EXPECT_EQ(Extend::AttributeValue(t, code), Extend::AttributeValue(before, code));
}

TEST(AttributeCodes, BonusTextsAreCodeHashValueAndAnythingElseIsSkippedOrZero) {
    // A text counts when it has exactly one "#". "1#2#3" therefore leaves Hp alone, "5#x" adds 0
    // because its value is not a number, and the spaces in "4# 12 " are tolerated.
    const std::string texts[] = {"2#50", "abc", "1#2#3", "5#x", "x#9", "4# 12 ", "#", ""};
    Attribute t;
    Extend::Add(t, texts);
    EXPECT_EQ(t.Atk, 50);
    EXPECT_EQ(t.Hp, 0);
    EXPECT_EQ(t.MagicDef, 0);
    EXPECT_EQ(t.Magic, 12);
    // Entries for the same code add up and may be negative: 15 - 5 = 10.
    const std::string_view views[] = {"24#15", "24#-5"};
    Extend::Add(t, views);
    EXPECT_EQ(t.HpRate, 10);
    // A list from the wire may hold null texts; they are skipped like any text without "#".
    Serializer::List<Text> wire;
    wire.push_back(Text("2#4"));
    wire.push_back(Text());
    Extend::Add(t, wire);
    EXPECT_EQ(t.Atk, 54);
}

TEST(AttributeArithmetic, PercentLeavesTheBuffFieldsAtZeroWhileMulRaisesThem) {
    Attribute a;
    a.Hp = 1001;
    a.Atk = -7;
    a.BuffRateUp = 40;
    a.DmgReturnNum = 10;
    // Percent returns a new set and leaves its argument as it was. Half of 1001 is 500.5 and half
    // of -7 is -3.5, and both lose their fraction.
    const Attribute half = Extend::Percent(a, 50);
    EXPECT_EQ(half.Hp, 500);
    EXPECT_EQ(half.Atk, -3) << "truncated toward zero";
    EXPECT_EQ(half.BuffRateUp, 0);
    EXPECT_EQ(half.DmgReturnNum, 0);
    // Mul changes the set in place and returns that same set. It adds the percentage to the old
    // value, so 1001 becomes 1001 + 500 and -7 becomes -7 - 3.
    EXPECT_EQ(&Extend::Mul(a, 50), &a);
    EXPECT_EQ(a.Hp, 1501);
    EXPECT_EQ(a.Atk, -10);
    EXPECT_EQ(a.BuffRateUp, 60);
}

TEST(AttributeArithmetic, LargeValuesAreFormedInSixtyFourBitsAndNeverFlipTheirSign) {
    Attribute a;
    a.Atk = 10000000;
    a.Hp = 10000000000;
    Extend::Mul(a, 300);  // 3 × 10^9 does not fit 32 bits, the result does
    EXPECT_EQ(a.Atk, 40000000);
    EXPECT_EQ(a.Hp, 40000000000);
    // Atk is 40000000 by now. Times 5000 it needs 64 bits, and after the division by 100 the
    // result fits 32 bits again.
    EXPECT_EQ(Extend::Percent(a, 5000).Atk, 2000000000);

    Attribute big;
    // One below the limit, so adding 10 would wrap to a negative number. The sum stops at the
    // largest value instead.
    big.Def = INT32_MAX - 1;
    Attribute more;
    more.Def = 10;
    Extend::Add(big, more);
    EXPECT_EQ(big.Def, INT32_MAX);
}

TEST(CombatPower, WeightsTheStatsAndScalesBySpeed) {
    // Builds a set from codes. Hp comes as an argument of its own because the pairs hold 32-bit
    // values.
    const auto set = [](std::initializer_list<std::pair<int32_t, int32_t>> codes, int64_t hp = 0) {
        Attribute a;
        a.Hp = hp;
        for (const auto& [code, value] : codes) Extend::Add(a, code, value);
        return a;
    };
    // The first row weighs 100 attack by 5 and 1000 health by 1, which gives 1500. On a role the
    // sum grows by (2000 - interval) / 2000: an interval of 1500 adds a quarter, 1875, and 2600
    // takes off three tenths, 1050. On equipment code 6 is a bonus, where 100 adds a twentieth,
    // 1575. In the row of single weights each stat besides the interval is 1, so its power of 66
    // is the sum of the weights.
    const struct {
        const char* name;
        Attribute a;
        bool equip;
        int64_t power;
    } cases[] = {
        {"role form", set({{2, 100}, {6, 1500}}, 1000), false, 1875},
        {"equipment form", set({{2, 100}, {6, 100}}, 1000), true, 1575},
        {"interval 2000 is exactly the sum", set({{2, 100}, {6, 2000}}, 1000), false, 1500},
        {"a slower interval lowers power", set({{2, 100}, {6, 2600}}, 1000), false, 1050},
        {"each weight",
         set({{4, 1}, {25, 1}, {3, 1},  {5, 1},  {15, 1}, {13, 1}, {26, 1}, {19, 1}, {9, 1},  {28, 1},
              {7, 1}, {8, 1},  {10, 1}, {11, 1}, {12, 1}, {16, 1}, {17, 1}, {18, 1}, {29, 1}, {6, 2000}}),
         false, 5 + 8 + 2 * 3 + 4 * 5 + 3 * 9},
        {"rates that do not count",
         set({{14, 500}, {20, 500}, {21, 500}, {22, 500}, {23, 500}, {24, 500}, {27, 500}, {6, 2000}}), false, 0},
        {"truncated toward zero", set({{6, 1999}}, -3000), false, -3001},
        // Both groups of attack overflow 32 bits once weighted: the 64-bit sum keeps them.
        {"no wrap", set({{2, INT32_MAX}, {4, INT32_MAX}, {6, 2000}}), false, int64_t{10} * INT32_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(Extend::GetRoleBattleCnt(c.a, c.equip), c.power) << c.name;

    Attribute huge;
    // Health alone fills the range, so the weighted attack on top would overflow. The result is
    // held at the maximum instead of turning negative.
    huge.Hp = INT64_MAX;
    huge.Atk = 1;
    EXPECT_EQ(Extend::GetRoleBattleCnt(huge, false), INT64_MAX) << "stops at the end of the range";
}

TEST(ItemReference, AnIdHashCountBecomesANewItem) {
    const struct {
        const char* text;
        bool item;
        int32_t id;
        int64_t count;
    } cases[] = {
        {"3000#500", true, 3000, 500}, {"1000001#1", true, 1000001, 1}, {"7#x", true, 7, 0}, {"#", true, 0, 0},
        {"3000", false, 0, 0},         {"1#2#3", false, 0, 0},          {"", false, 0, 0},
    };
    for (const auto& c : cases) {
        // Exactly one "#" makes an item, and a part that is not a number reads as 0, so even "#"
        // alone gives an item with id and count 0. No "#" or two of them give null, which has to
        // be ruled out before the fields are read.
        const auto item = Extend::ToItemBean(c.text);
        ASSERT_EQ(static_cast<bool>(item), c.item) << c.text;
        if (!item) continue;
        EXPECT_EQ(item->ItemId, c.id) << c.text;
        EXPECT_EQ(item->Count, c.count) << c.text;
        EXPECT_EQ(item->ItemUUID, 0);
    }
    const std::string list[] = {"1#2", "bad", "3#4"};
    const auto items = Extend::ItemList(list);
    // A bad text keeps its place as a null entry, so positions in the result still match those in
    // the input. Callers have to check the entries before using them.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[2]->ItemId, 3);
    EXPECT_FALSE(items[1]);
}

}  // namespace
