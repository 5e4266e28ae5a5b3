// The texts of attribute sets: the block with a separator and the rows of the attribute lists.
#include "items/rules/attribute_text.h"

#include <gtest/gtest.h>

#include "items/rules/attribute_math.h"

namespace {

using LogicSer::Attribute;
using Rows = std::vector<std::string>;

// Builds a set from pairs of code and value, and codes that are not named stay at their defaults.
Attribute Set(std::initializer_list<std::pair<int32_t, int32_t>> codes) {
    Attribute a;
    for (const auto& [code, value] : codes) Extend::Add(a, code, value);
    return a;
}

TEST(AttributeText, TenthsKeepOnlyTheDigitsThatMatter) {
    // The input counts tenths, and a fraction of zero is dropped, so 50 reads "5". At most seven
    // digits are kept: 1234567 still shows its tenth, while 12345678 would need eight digits and
    // is rounded to 1234568.
    const std::pair<int64_t, const char*> cases[] = {
        {125, "12.5"},         {50, "5"},    {3, "0.3"}, {0, "0"}, {-15, "-1.5"}, {1000, "100"}, {1234567, "123456.7"},
        {12345678, "1234568"}, {-3, "-0.3"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(extend_equipShow::Tenths(value), text) << value;
}

TEST(AttributeText, OneRateShownInBothForms) {
    // Fifteen tenths are 1.5 percent. The text form keeps the fraction, while the row form cuts it
    // off and puts a space before the sign.
    const auto rate = Set({{24, 15}});
    EXPECT_EQ(extend_equipShow::GetAttributeText(rate, "\t", true), "气血百分比: 1.5%");
    EXPECT_EQ(extend_equipShow::AttributeRowTexts(rate, true), Rows{"气血百分比: 1 %"});
}

TEST(AttributeText, NothingToShowGivesNoTextAndNoRows) {
    // Code 27 has no line in either form, so a set holding nothing else looks just like an empty
    // one.
    for (const auto& a : {Attribute{}, Set({{27, 500}})}) {
        EXPECT_EQ(extend_equipShow::GetAttributeText(a, "\t", true), "");
        EXPECT_TRUE(extend_equipShow::AttributeRowTexts(a, false).empty());
    }
}

TEST(AttributeText, SpeedReadsAsAnIncreaseOnEquipmentAndAnIntervalOnARole) {
    // The last argument selects the reading of code 6: tenths of a percent for equipment,
    // milliseconds for a role.
    EXPECT_EQ(extend_equipShow::GetAttributeText(Set({{6, 125}}), "\t", true), "攻速提升: 12.5%");
    EXPECT_EQ(extend_equipShow::AttributeRowTexts(Set({{6, 125}}), true), Rows{"攻速提升: 12 %"});
    EXPECT_EQ(extend_equipShow::GetAttributeText(Set({{6, 1500}}), "\t", false), "攻击间隔: 1500ms");
    EXPECT_EQ(extend_equipShow::AttributeRowTexts(Set({{6, 1500}}), false), Rows{"攻击间隔: 1500 ms"});
}

TEST(AttributeText, EveryFieldInItsFixedPlaceWithTheSeparatorOnlyBetween) {
    Attribute all;
    // Ten times the code makes a row name its own source: 240 tenths read as 24 % and come from
    // code 24. The display order differs from the order of the codes, and 29 codes give 28 rows
    // because code 27 is not shown.
    for (int32_t code = 1; code <= 29; ++code) Extend::Add(all, code, 10 * code);
    const Rows rows = extend_equipShow::AttributeRowTexts(all, true);
    const Rows expected = {
        "气血上限: 10",     "气血百分比: 24 %", "基础攻击: 20",    "基攻百分比: 20 %", "内功攻击: 40",
        "内功百分比: 21 %", "真实伤害: 250",    "基础防御: 30",    "基防百分比: 22 %", "内功防御: 50",
        "内防百分比: 23 %", "伤害吸血: 14 %",   "伤害吸血: 260点", "击败恢复: 130 点", "攻速提升: 6 %",
        "伤害闪避: 17 %",   "闪避抵抗: 18 %",   "伤害反弹: 11 %",  "反弹抵抗: 12 %",   "伤害溅射: 16 %",
        "暴击率: 7 %",      "暴击抵抗: 8 %",    "暴伤率: 9 %",     "暴伤抵抗: 10 %",   "每秒回血: 150 点",
        "负面抵抗: 19 %",   "BUFF增强: 28 %",   "反弹固定值: 290",
    };
    EXPECT_EQ(rows, expected);

    // Three fields that are far apart in the order still get just two separators, and the skipped
    // ones leave no gap. The fixed value carries a unit here that its row lacks.
    const std::string text = extend_equipShow::GetAttributeText(Set({{1, 500}, {7, 55}, {29, 3}}), "\t", true);
    EXPECT_EQ(text, "气血上限: 500\t暴击率: 5.5%\t反弹固定值: 3点");
    EXPECT_EQ(extend_equipShow::GetAttributeText(Set({{2, 8}, {3, 9}}), "、", false), "基础攻击: 8、基础防御: 9");
}

}  // namespace
