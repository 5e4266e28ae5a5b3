/*
 * Pins the exact results of the conversion helpers: JSON text, joined lists, lookups, byte orders,
 * bit patterns, encodings, enum names, ids and random ranges. Much of it concerns edge input,
 * where some helpers answer with a default value and others throw or log. Callers depend on which
 * of these happens, so a changed fallback is a changed contract even if ordinary values still
 * convert.
 */
#include "toolkit/conversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <unordered_map>

#include "toolkit/json_convert.h"
#include "toolkit/log_capture.h"

namespace {

// JSON_MEMBERS lists the fields to convert; the member names become the JSON keys, in the listed
// order.
struct Flag {
    bool Data = false;
    JSON_MEMBERS(Flag, Data)
};

struct Record {
    std::string Name;
    int32_t Level = 0;
    JSON_MEMBERS(Record, Name, Level)
};

TEST(Json, ToJsonKeepsTextsAndWritesEverythingElse) {
    EXPECT_EQ(UtilsExtend::ToJson(nullptr), "");
    EXPECT_EQ(UtilsExtend::ToJson(std::shared_ptr<Record>()), "");
    EXPECT_EQ(UtilsExtend::ToJson(std::optional<int>()), "");
    EXPECT_EQ(UtilsExtend::ToJson("abc"), "abc");
    // Text passes through unquoted, so a string that already holds JSON is not encoded a second
    // time.
    EXPECT_EQ(UtilsExtend::ToJson(std::string("{\"a\":1}")), "{\"a\":1}");
    EXPECT_EQ(UtilsExtend::ToJson(5), "5");
    EXPECT_EQ(UtilsExtend::ToJson(Flag{true}), "{\"Data\":true}");
    EXPECT_EQ(UtilsExtend::ToJson(std::make_shared<Record>(Record{"李逍遥", 3})), "{\"Name\":\"李逍遥\",\"Level\":3}");
    // EncodeObject writes a null as the JSON word, where ToJson gives an empty text for the same
    // input.
    EXPECT_EQ(UtilsExtend::EncodeObject(nullptr), "null");
    EXPECT_EQ(UtilsExtend::EncodeObject(std::shared_ptr<Record>()), "null");
}

TEST(Json, DecodeJsonLogsAndGivesNothingOnUnreadableText) {
    EXPECT_EQ(UtilsExtend::DecodeJson<Record>("{\"Name\":\"a\",\"Level\":2}")->Level, 2);
    // In turn: no text, a cut-off object, a number where Name needs a text, and an array where an
    // object is needed.
    for (const char* bad : {"", "{", "{\"Name\":1,\"Level\":2}", "[1,2]"}) {
        // A new capture for each text keeps the count below at one error per failed decode.
        LogCapture log;
        EXPECT_FALSE(UtilsExtend::DecodeJson<Record>(bad)) << bad;
        const auto errors = log.Errors();
        ASSERT_EQ(errors.size(), 1u) << bad;
        // The message ends with the rejected text, which lets a log reader see what failed to
        // decode.
        EXPECT_TRUE(errors[0].ends_with(bad)) << errors[0];
    }
}

TEST(Json, FormatJoinsWithCommasAndTrimsTheEnds) {
    EXPECT_EQ(UtilsExtend::Format(std::vector<std::string>{"a", "b", "c"}, ""), "a,b,c");
    EXPECT_EQ(UtilsExtend::Format(std::vector<int>{1, 2}, ""), "1,2");
    EXPECT_EQ(UtilsExtend::Format(std::vector<int>{}, ""), "");
    EXPECT_EQ(UtilsExtend::Format(static_cast<const std::vector<int>*>(nullptr), ""), "");
    // The ends are trimmed of every comma, also those of the elements' own texts.
    EXPECT_EQ(UtilsExtend::Format(std::vector<std::string>{",a", "b,"}, ""), "a,b");
    // The joined text is three commas, and trimming both ends leaves nothing.
    EXPECT_EQ(UtilsExtend::Format(std::vector<std::string>{",", ","}, ""), "");
}

TEST(Conversion, LookupsCountingAndRetyping) {
    std::map<int, int> levels{{1, 10}};
    std::unordered_map<std::string, std::shared_ptr<Record>> records{{"a", std::make_shared<Record>()}};
    EXPECT_EQ(UtilsExtend::GetValue(levels, 1), 10);
    // A missing key gives the value type's default, so this 0 cannot be told from a stored 0.
    EXPECT_EQ(UtilsExtend::GetValue(levels, 2), 0);
    EXPECT_EQ(UtilsExtend::GetValue(records, std::string("b")), nullptr);
    EXPECT_NE(UtilsExtend::GetValue(records, std::string("a")), nullptr);
    EXPECT_EQ(UtilsExtend::Count(levels), 1);
    EXPECT_EQ(UtilsExtend::Count(std::vector<int>(7)), 7);

    struct Base {
        // The virtual destructor makes Base polymorphic, which a checked downcast at run time
        // requires.
        virtual ~Base() = default;
    };
    struct Derived : Base {};
    std::vector<std::shared_ptr<Base>> mixed{std::make_shared<Derived>(), nullptr};
    const auto derived = UtilsExtend::ToTypeList<std::shared_ptr<Derived>>(mixed);
    // A null element stays in its place as null, so the indices of both lists still match.
    ASSERT_EQ(derived.size(), 2u);
    EXPECT_NE(derived[0], nullptr);
    EXPECT_EQ(derived[1], nullptr);
    mixed.push_back(std::make_shared<Base>());
    // One element of the wrong dynamic type fails the whole conversion; it is not turned into
    // null.
    EXPECT_THROW(UtilsExtend::ToTypeList<std::shared_ptr<Derived>>(mixed), std::bad_cast);
    EXPECT_EQ(UtilsExtend::ToTypeList<double>(std::vector<int>{1, 2}), (std::vector<double>{1.0, 2.0}));
}

TEST(Conversion, BytesAreBigEndianUnderBothNames) {
    using Bytes = std::array<uint8_t, 4>;
    // 256 is 0x00000100, so with the highest byte first the 1 lands in the third place. Both
    // function names write this same order.
    EXPECT_EQ(UtilsExtend::IntToBytes(256), (Bytes{0, 0, 1, 0}));
    EXPECT_EQ(UtilsExtend::IntToBytesLittEnd(256), (Bytes{0, 0, 1, 0}));
    EXPECT_EQ(UtilsExtend::IntToBytes(-1), (Bytes{0xFF, 0xFF, 0xFF, 0xFF}));
    const std::vector<uint8_t> four{0, 0, 1, 0}, three{0, 1, 0}, five{0, 0, 0, 1, 0};
    EXPECT_EQ(UtilsExtend::BytesToInt(four), 256);
    EXPECT_EQ(UtilsExtend::BytesToIntLittEnd(four), 256);
    // Input that is not exactly four bytes long reads as 0, the same answer as four zero bytes.
    EXPECT_EQ(UtilsExtend::BytesToInt(three), 0);
    EXPECT_EQ(UtilsExtend::BytesToInt(five), 0);
    for (int32_t v : {0, 1, -1, INT32_MIN, INT32_MAX, 0x12345678}) {
        EXPECT_EQ(UtilsExtend::BytesToInt(UtilsExtend::IntToBytes(v)), v);
    }
}

TEST(Conversion, FloatBitPatternsRoundTripExactly) {
    for (float f : {0.f, -0.f, 1.5f, -3.25e-20f, std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::quiet_NaN()}) {
        const int32_t bits = UtilsExtend::SingleToInt32Bits(f);
        // Bits are compared instead of floats because NaN is unequal to itself and -0 equals 0,
        // which would hide a lost sign.
        EXPECT_EQ(UtilsExtend::SingleToInt32Bits(UtilsExtend::Int32BitsToSingle(bits)), bits);
    }
    // Negative zero has the sign bit alone set, which as a signed 32-bit integer is the minimum.
    EXPECT_EQ(UtilsExtend::SingleToInt32Bits(-0.f), INT32_MIN);
    EXPECT_EQ(UtilsExtend::SingleToInt32Bits(1.f), 0x3F800000);
}

TEST(Conversion, HexBase64AndDigest) {
    const std::vector<uint8_t> bytes{0x0A, 0xFF};
    EXPECT_EQ(UtilsExtend::ByesToHex(bytes), "0aff");
    EXPECT_EQ(UtilsExtend::ByesToHex({}), "");
    const std::vector<uint8_t> text{'f', 'o', 'o', 'b'};
    // Four bytes make one full group of three and one byte left over, hence the two padding signs.
    EXPECT_EQ(UtilsExtend::ToBase64(text), "Zm9vYg==");
    EXPECT_EQ(UtilsExtend::Base64ToBytes("Zm9vYg=="), text);
    EXPECT_THROW(UtilsExtend::Base64ToBytes("Zm9v*g=="), std::invalid_argument);
    EXPECT_EQ(UtilsExtend::MD5Encrypt(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(UtilsExtend::MD5Encrypt("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

enum class Quality { Fan = 1, Jing = 2, Unnamed = 9 };
// Supplies the name and the description of a value. The test below walks the fallbacks: Fan shows
// its description, Jing has none and shows its name, and Unnamed has neither and shows its number,
// 9.
UtilsExtend::EnumMember DescribeEnum(Quality q) {
    switch (q) {
        case Quality::Fan: return {"Fan", "凡品"};
        case Quality::Jing: return {"Jing", ""};
        default: return {};
    }
}

TEST(Conversion, EnumNamesPreferTheirDescription) {
    EXPECT_EQ(UtilsExtend::GetEnumName(Quality::Fan), "凡品");
    EXPECT_EQ(UtilsExtend::GetEnumName(Quality::Jing), "Jing");
    EXPECT_EQ(UtilsExtend::GetEnumName(Quality::Unnamed), "9");
}

TEST(Conversion, IdsArePositiveWithTheVersionOnTop) {
    for (int i = 0; i < 1000; ++i) {
        const int64_t id = UtilsExtend::UUID();
        // The range from 2^62 up to 2^62 + 2^60 fixes the top four bits at 0100: the sign bit is
        // clear and the version digit is 4.
        ASSERT_GE(id, int64_t{1} << 62);
        ASSERT_LT(id, (int64_t{1} << 62) + (int64_t{1} << 60));
    }
    EXPECT_NE(UtilsExtend::UUID(), UtilsExtend::UUID());
}

TEST(Conversion, RandomRangesKeepTheirEnds) {
    bool sawMin = false, sawLast = false;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = UtilsExtend::RandomRange(3, 7);
        ASSERT_GE(v, 3);
        // The integer range leaves out its upper end, so 6 is the largest result; the float range
        // below may return its upper end.
        ASSERT_LT(v, 7);
        sawMin |= v == 3;
        sawLast |= v == 6;
        const float f = UtilsExtend::RandomRange(0.1f, 0.5f);
        ASSERT_GE(f, 0.1f);
        ASSERT_LE(f, 0.5f);
    }
    EXPECT_TRUE(sawMin && sawLast);
    // An empty integer range returns its lower end.
    EXPECT_EQ(UtilsExtend::RandomRange(4, 4), 4);
}

}  // namespace
