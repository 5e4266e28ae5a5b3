/*
 * Checks the text that the UtilsExtend and Extend helpers make out of numbers, strings and
 * colours, with one test for each family of helpers. Most tests walk a table of inputs and
 * expected strings and stream the input into the failure message, so a failing row names itself.
 * The expected strings are exact to the last character, so a shift in rounding, in a unit edge or
 * in the treatment of a sign shows up at once. The tests keep no state between them.
 */
#include "toolkit/number_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

namespace {

// One amount with both of its expected forms, so that the two unit systems are checked on the same
// value. The amount is 64 bits wide because the table goes down to INT64_MIN.
struct AmountCase {
    int64_t value;
    const char* latin;
    const char* chinese;
};

TEST(NumberFormat, ShortAmountsCutTheirDecimalAtTheUnitEdges) {
    // The decimal is cut, not rounded (1999 is "1.9K"), and is dropped only for exact multiples:
    // 2000 is "2K" but 1001 is "1.0K". The Latin units start just above their edge, so 1000 stays
    // "1000" and 1'000'000 is still "1000K". The Chinese ones differ: 10'000 is already "1万",
    // while 1'000'000'000 is still "100千万". INT64_MIN is there because its magnitude does not fit
    // in an int64_t, so simply negating it would overflow.
    const AmountCase cases[] = {
        {0, "0", "0"},
        {-999, "-999", "-999"},
        {1000, "1000", "1000"},
        {1001, "1.0K", "1001"},
        {1999, "1.9K", "1999"},
        {2000, "2K", "2000"},
        {-1500, "-1.5K", "-1500"},
        {9999, "9.9K", "9999"},
        {10'000, "10K", "1万"},
        {12'345, "12.3K", "1.2万"},
        {-12'345, "-12.3K", "-1.2万"},
        {1'000'000, "1000K", "100万"},
        {1'000'001, "1.0M", "100.0万"},
        {9'999'999, "9.9M", "999.9万"},
        {10'000'000, "10M", "1千万"},
        {12'345'678, "12.3M", "1.2千万"},
        {25'000'000, "25M", "2.5千万"},
        {1'000'000'000, "1000M", "100千万"},
        {1'000'000'001, "1.0B", "100.0千万"},
        {9'999'999'999, "9.9B", "999.9千万"},
        {30'000'000'000, "30B", "3百亿"},
        {5'000'000'000'000, "5000B", "500百亿"},
        {10'000'000'000'000, "10000B", "1000百亿"},
        {INT64_MIN, "-9223372036.8B", "-922337203.6百亿"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UtilsExtend::NumShow(c.value), c.latin) << c.value;
        EXPECT_EQ(UtilsExtend::NumShowChinese(c.value), c.chinese) << c.value;
    }
    // The braces pick the 32-bit type on purpose; it must give the same text as the 64-bit rows.
    EXPECT_EQ(UtilsExtend::NumShow(int32_t{-1500}), "-1.5K");
    EXPECT_EQ(UtilsExtend::NumShowChinese(int32_t{12'345}), "1.2万");
}

// The count applies to the digits after the last point, and the point itself stays, so "1.5" cut
// to 0 digits is "1.". A negative count acts like 0, and a text with no point or with too few
// digits comes back as it was, without padding.
TEST(NumberFormat, DotLeftCutsAfterTheLastPoint) {
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("12", 1), "12");
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("1.2345", 2), "1.23");
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("1.5", 0), "1.");
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("1.5", -3), "1.");
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("1.2.345", 1), "1.2.3");
    EXPECT_EQ(UtilsExtend::NumStringDotLeft("7.", 2), "7.");
}

TEST(NumberFormat, NumSplitGroupsByThree) {
    // A sign must not count as a digit: -999 has no comma, although it is four characters long.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},          {7, "7"},
        {999, "999"},      {1000, "1,000"},
        {-1234, "-1,234"}, {1'234'567, "1,234,567"},
        {-999, "-999"},    {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(UtilsExtend::NumSplit(value), text) << value;
    EXPECT_EQ(UtilsExtend::NumSplit(int32_t{-1234567}), "-1,234,567");
    // Text input may have spaces around it and one leading plus, which are dropped. An empty text
    // stays empty instead of throwing.
    EXPECT_EQ(UtilsExtend::NumSplit(std::string_view("0")), "0");
    EXPECT_EQ(UtilsExtend::NumSplit(std::string_view("")), "");
    EXPECT_EQ(UtilsExtend::NumSplit(std::string_view("  -1234 ")), "-1,234");
    EXPECT_EQ(UtilsExtend::NumSplit(std::string_view("+5000")), "5,000");
    // Already grouped text, stray letters, a sign without digits and doubled signs are refused.
    // The eleven nines are plain digits that an int64_t could hold, so the text form has a
    // narrower range than the integer one.
    for (const char* bad : {"1,000", "abc", "12a", "99999999999", "-", "+-5", "-+5", "++5"}) {
        EXPECT_THROW(UtilsExtend::NumSplit(std::string_view(bad)), std::invalid_argument) << bad;
    }
}

TEST(NumberFormat, DotLeftRoundsHalfAwayFromZeroOnFifteenDigits) {
    // 0.125 is an exact tie in binary, so its "0.13" shows rounding away from zero, where rounding
    // to even would give "0.12". A plain 0 is "0" whatever the count, but -0.04 becomes "0.0",
    // with its decimal and without its minus. A negative count acts like 0, and 1e20 is written
    // out without an exponent.
    const std::tuple<double, int, const char*> cases[] = {
        {0, 3, "0"},
        {2, 2, "2.00"},
        {12.345, 2, "12.35"},
        {50, 1, "50.0"},
        {0.04, 1, "0.0"},
        {0.05, 1, "0.1"},
        {-12.345, 2, "-12.35"},
        {99.95, 1, "100.0"},
        {9.5, 0, "10"},
        {1.25, -1, "1"},
        {0.125, 2, "0.13"},
        {-0.04, 1, "0.0"},
        {1e20, 1, "100000000000000000000.0"},
        {0.0001234, 5, "0.00012"},
        {33.333333333333336, 3, "33.333"},
        {std::numeric_limits<double>::quiet_NaN(), 1, "NaN"},
        {std::numeric_limits<double>::infinity(), 1, "∞"},
        {-std::numeric_limits<double>::infinity(), 0, "-∞"},
    };
    for (const auto& [value, decimals, text] : cases) {
        EXPECT_EQ(UtilsExtend::DotLeft(value, decimals), text) << value << " with " << decimals;
    }
}

TEST(NumberFormat, SignedPrefixesAndTags) {
    // The first text goes before zero and positive numbers, the second before negative ones. A
    // negative number keeps its own minus as well, which is why -5 with "-" reads "--5".
    EXPECT_EQ(UtilsExtend::NumNagtive(int64_t{5}, "+", ""), "+5");
    EXPECT_EQ(UtilsExtend::NumNagtive(int64_t{-5}, "+", ""), "-5");
    EXPECT_EQ(UtilsExtend::NumNagtive(int32_t{-5}, "+", "-"), "--5");
    EXPECT_EQ(UtilsExtend::NumNagtive(int32_t{0}, "+", "-"), "+0");
    // The float form takes only the first prefix and writes about seven significant digits: 0.1f
    // reads "0.1", not its longer widened value, and 1234567.8f reads "1234568".
    EXPECT_EQ(Extend::NumNagtive(2.5f, "+"), "+2.5");
    EXPECT_EQ(Extend::NumNagtive(-2.5f, "+"), "-2.5");
    EXPECT_EQ(Extend::NumNagtive(0.f, "+"), "+0");
    EXPECT_EQ(Extend::NumNagtive(0.1f, "+"), "+0.1");
    EXPECT_EQ(Extend::NumNagtive(1234567.8f, ""), "1234568");
    EXPECT_EQ(UtilsExtend::ColorText("强化", "#dcbd00"), "<color=#dcbd00>强化</color>");
    EXPECT_EQ(UtilsExtend::ColorText("", "red"), "<color=red></color>");
    EXPECT_EQ(UtilsExtend::FontSize("伤害", 30), "<size=30>伤害</size>");
}

TEST(NumberFormat, LinesBreakEveryGapCharacters) {
    // Breaks stand between groups, so a text that fills its last group gets none at the end. The
    // gap counts characters, not UTF-8 bytes: eight Chinese characters split into 3, 3 and 2. With
    // a gap of 0 a break comes before each character, the first included.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"abcdefgh", 3, "abc\ndef\ngh"},
        {"abc", 3, "abc"},
        {"abcdef", 3, "abc\ndef"},
        {"", 3, ""},
        {"ab", 0, "\na\nb"},
        {"天下武功唯快不破", 3, "天下武\n功唯快\n不破"},
    };
    for (const auto& [text, gap, lines] : cases) {
        EXPECT_EQ(UtilsExtend::StringSplitByGap(text, gap), lines) << text;
        EXPECT_EQ(UtilsExtend::GapLine(text, gap), lines) << text;
    }
}

TEST(NumberFormat, DigitsAreTakenOutOrReadAcrossScripts) {
    EXPECT_EQ(UtilsExtend::replaceAllDigt("第3关12"), "第关");
    EXPECT_EQ(UtilsExtend::replaceAllDigt("a٣b１c"), "abc");     // Arabic-Indic and full-width digits too
    EXPECT_EQ(UtilsExtend::replaceAllDigt("一二三"), "一二三");  // number words are not digits
    // The digits are joined across whatever separates them and read as one 32-bit number; a text
    // with no digits gives 0, and one past 2147483647 throws.
    EXPECT_EQ(UtilsExtend::FindDigit("1.2.3"), 123);
    EXPECT_EQ(UtilsExtend::FindDigit("abc12de3"), 123);
    EXPECT_EQ(UtilsExtend::FindDigit(""), 0);
    EXPECT_EQ(UtilsExtend::FindDigit("version"), 0);
    EXPECT_EQ(UtilsExtend::FindDigit("2147483647"), 2147483647);
    EXPECT_THROW(UtilsExtend::FindDigit("2147483648"), std::out_of_range);
    // An Arabic-Indic digit is refused here, although replaceAllDigt strips it as a digit.
    EXPECT_THROW(UtilsExtend::FindDigit("1١"), std::invalid_argument);
}

TEST(NumberFormat, ColoursAsHexadecimalText) {
    // Six digits leave the alpha at 1, while ColorToHex writes all four channels, so the round
    // trip gains a final "FF".
    EXPECT_EQ(UtilsExtend::HexToColor("FFFFFF"), (engine::Color{1, 1, 1, 1}));
    EXPECT_EQ(UtilsExtend::ColorToHex({1, 1, 1, 1}), "FFFFFFFF");
    const engine::Color paper = UtilsExtend::HexToColor("F8EFE6");
    EXPECT_EQ(UtilsExtend::ColorToHex(paper), "F8EFE6FF");
    const engine::Color amber = UtilsExtend::HexToColor("e58911ff");
    EXPECT_FLOAT_EQ(amber.g, 0x89 / 255.f);
    EXPECT_EQ(UtilsExtend::ColorToHex(UtilsExtend::HexToColor("E58911ff00")), "E58911FF");  // the rest is ignored
    EXPECT_EQ(UtilsExtend::ColorToHex({0.5f, 0, 0, 1}), "800000FF");  // 127.5 goes to the even 128
    // Channels outside 0 to 1 are clamped before they are turned into bytes.
    EXPECT_EQ(UtilsExtend::ColorToHex({2, -1, 0, 1}), "FF0000FF");
    // Seven digits are refused as well as fewer than six. The signed rows have an accepted length,
    // so they fail on the sign alone, which a number parser might otherwise take.
    for (const char* bad : {"", "FFF", "FFFFFFF", "GG0000", "#FFFFFF", "-1FFFFFF", "FFFF-F", "+FFFFFFF"}) {
        EXPECT_THROW(UtilsExtend::HexToColor(bad), std::invalid_argument) << bad;
    }
}

TEST(NumberFormat, GeneralTextDropsTrailingZeros) {
    EXPECT_EQ(UtilsExtend::GeneralText(2.0), "2");
    EXPECT_EQ(UtilsExtend::GeneralText(1.25), "1.25");
    // The sum is really 0.30000000000000004; the text has to be short enough to hide that tail.
    EXPECT_EQ(UtilsExtend::GeneralText(0.1 + 0.2), "0.3");
    EXPECT_EQ(UtilsExtend::GeneralText(-0.0), "0");
}

}  // namespace
