// The encoding against the bytes the servers send and expect.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "protocol/protocol.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Serializer::BinaryReader;
using Serializer::BinaryWriter;

// The reference record of these tests. Each entry of Fields owns one presence bit, the first entry
// the lowest, and the values that are present follow in the same order, so moving an entry changes
// the bytes that the tests spell out.
struct Sample : Serializer::Message<Sample> {
    int32_t Number = 0;
    Text Name;
    bool Flag = false;

    auto Fields() { return std::tie(Number, Name, Flag); }
};

// An older sender's class: the first two fields only.
struct SampleHead : Serializer::Message<SampleHead> {
    int32_t Number = 0;
    Text Name;

    auto Fields() { return std::tie(Number, Name); }
};

// After stands behind the nested records on purpose: it reads back right only if the reader finds
// the exact end of each inner record and then goes on with this record's own bitmap.
struct Outer : Serializer::Message<Outer> {
    Shared<Sample> Inner;
    Serializer::List<Shared<Sample>> List;
    int32_t After = 0;

    auto Fields() { return std::tie(Inner, List, After); }
};

// One field for each kind of value tested here, with a record both as map value and as map key.
// With all sixteen fields present the leading value is (2^16 - 1) * 2 + 1, which is 17 bits long
// and so takes a three-byte varint.
struct EveryKind : Serializer::Message<EveryKind> {
    uint8_t Byte = 0;
    bool Bool = false;
    int16_t Int16 = 0;
    uint16_t UInt16 = 0;
    int32_t Int32 = 0;
    uint32_t UInt32 = 0;
    int64_t Int64 = 0;
    uint64_t UInt64 = 0;
    float Float32 = 0;
    double Float64 = 0;
    Text String;
    LogicSer::ChangeType Enum{};
    Serializer::List<Text> Texts;
    Serializer::List<float> Floats;
    Serializer::Map<LogicSer::ChangeType, Shared<Sample>> EnumToRecord;
    Serializer::Map<Shared<Sample>, int16_t> RecordToNumber;

    auto Fields() {
        return std::tie(Byte, Bool, Int16, UInt16, Int32, UInt32, Int64, UInt64, Float32, Float64, String, Enum, Texts,
                        Floats, EnumToRecord, RecordToNumber);
    }
};

// Turns a braced list into Bytes inside the EXPECT macros: the preprocessor would split a bare
// braced list at its commas, while the parentheses of a call hold it together.
Bytes Body(std::initializer_list<uint8_t> bytes) { return bytes; }

TEST(Encoding, WorkedExampleAndAllDefaults) {
    Sample sample;
    sample.Number = 5;
    sample.Name = "";
    sample.Flag = true;
    // Number and Flag are present and the empty Name is not, so the bitmap is binary 101 = 5 and
    // the leading value 5 * 2 + 1 = 0x0B. The size word is one more than the body: 4 bytes of
    // Number and 1 of Flag make 5, written as 6.
    EXPECT_EQ(Proto::Marshal(sample), Body({0x0B, 0x06, 0, 0, 0, 0x05, 0, 0, 0, 0x01}));
    EXPECT_EQ(Proto::Marshal(Sample{}).size(), 6u);  // the null text is present, as one count byte

    Sample defaults;
    defaults.Name = "";
    // With no field present the leading value is 0 * 2 + 1 = 1 and the size word is 1 for an empty
    // body. A null record is the single byte 0, which is how the two stay distinct.
    EXPECT_EQ(Proto::Marshal(defaults), Body({0x01, 0x01, 0, 0, 0}));
    EXPECT_EQ(Proto::Marshal(static_cast<const Serializer::ISerializable*>(nullptr)), Body({0x00}));
    EXPECT_EQ(Proto::Unmarshal<Sample>(Body({0x00})), nullptr);
}

TEST(Encoding, NullAndEmptyTextsTradePlaces) {
    Sample withNull;  // a null text goes out as the count 0 ...
    // Only bit 1 is set, giving 2 * 2 + 1 = 5; the body is the count byte alone, so the size word
    // is 2.
    EXPECT_EQ(Proto::Marshal(withNull), Body({0x05, 0x02, 0, 0, 0, 0x00}));
    const auto fromNull = Proto::Unmarshal<Sample>(Proto::Marshal(withNull));
    EXPECT_FALSE(fromNull->Name.IsNull());  // ... and comes back as the empty text
    EXPECT_EQ(fromNull->Name, "");

    Sample withEmpty;
    withEmpty.Name = "";
    const auto fromEmpty = Proto::Unmarshal<Sample>(Proto::Marshal(withEmpty));
    EXPECT_TRUE(fromEmpty->Name.IsNull());  // an empty text is left out and reads back null
    EXPECT_EQ(fmt::format("[{}|{}]", fromEmpty->Name, Text("侠")), "[|侠]");
}

TEST(Encoding, FixedWidthValuesAreLittleEndian) {
    BinaryWriter writer;
    writer.writeInt32(-1);
    writer.writeInt64(1);
    writer.writeEnum(static_cast<LogicSer::ChangeType>(3));
    writer.writeFloat32(1.0f);
    // Enums take four bytes like an int32. The float 1.0 has the bits 0x3F800000, so its lowest
    // byte comes first and 0x3F last.
    EXPECT_EQ(writer.ToBytes(), Body({0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0, 0, 0, 0x80, 0x3F}));

    // The byte order is chosen per writer at construction; little-endian is what a writer uses
    // when none is given.
    BinaryWriter big(256, Serializer::ByteOrder::BigEndian);
    big.PutUint32(0x01020304);
    EXPECT_EQ(big.ToBytes(), Body({1, 2, 3, 4}));
}

// Each byte carries seven bits, lowest group first, with the high bit saying that more follow: 300
// is 2 * 128 + 44, so 44 + 0x80 = 0xAC and then 0x02. Eight bytes hold 56 bits, and the reader has
// to stop there even when the eighth byte has its high bit set.
TEST(Encoding, VarintsStopAfterEightBytes) {
    struct Case {
        uint64_t value;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {300, {0xAC, 0x02}},
        {(uint64_t(1) << 56) - 1, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}},
        // beyond 56 bits the eighth byte keeps its high bit and the rest is dropped
        {std::numeric_limits<uint64_t>::max(), {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
    };
    for (const auto& [value, bytes] : cases) {
        BinaryWriter writer;
        writer.writeLength(value);
        EXPECT_EQ(writer.ToBytes(), bytes) << value;
        BinaryReader reader(bytes);
        EXPECT_EQ(reader.readLength(), value & ((uint64_t(1) << 56) - 1)) << value;
    }
}

TEST(Encoding, AnyNonZeroByteIsTrueAndUnknownEnumValuesAreKept) {
    // The worked example again, with 0x2A as Number and 2 instead of 1 as the byte of Flag.
    const Bytes bytes = {0x0B, 0x06, 0, 0, 0, 0x2A, 0, 0, 0, 0x02};
    EXPECT_TRUE(Proto::Unmarshal<Sample>(bytes)->Flag);

    LogicSer::Item item;
    // 4242 serves as a number without a named enumerator; it must pass through as the plain
    // integer and not be turned into a default.
    item.ItemType = static_cast<LogicSer::EquipType>(4242);
    const auto back = Proto::Unmarshal<LogicSer::Item>(Proto::Marshal(item));
    EXPECT_EQ(static_cast<int32_t>(back->ItemType), 4242);
}

TEST(Encoding, ReadersOfOtherVersionsSkipOrDefault) {
    Sample full;
    full.Number = 7;
    full.Name = "abc";
    full.Flag = true;
    Outer outer;
    outer.Inner = Shared<Sample>::Make(full);
    outer.After = 9;
    const auto bytes = Proto::Marshal(outer);

    // A reader with fewer fields continues exactly after the writer's body.
    struct OuterOfHeads : Serializer::Message<OuterOfHeads> {
        Shared<SampleHead> Inner;
        Serializer::List<Shared<SampleHead>> List;
        int32_t After = 0;
        auto Fields() { return std::tie(Inner, List, After); }
    };
    // The inner body holds Number (4 bytes), Name (1 + 3) and Flag (1), so its size word is 10.
    // SampleHead reads the first 8 bytes and leaves Flag over; unless the reader then jumps to the
    // end given by the size word, After would start one byte early and not be 9.
    const auto older = Proto::Unmarshal<OuterOfHeads>(bytes);
    EXPECT_EQ(older->Inner->Number, 7);
    EXPECT_EQ(older->Inner->Name, "abc");
    EXPECT_EQ(older->After, 9);

    // A reader with more fields gives the extra ones their absent values.
    const auto newer = Proto::Unmarshal<Sample>(Proto::Marshal(SampleHead{}));
    EXPECT_FALSE(newer->Flag);
}

// Each inner record brings a bitmap of its own while the outer one is still in use. Here the outer
// bitmap is binary 110, and its bit for After is needed only once the three list elements are
// done.
TEST(Encoding, NestedStructuresKeepTheOuterBitmap) {
    Outer outer;
    outer.List = {Shared<Sample>::Make(), nullptr, Shared<Sample>::Make()};
    outer.List[0]->Number = 1;
    outer.After = -3;
    const auto bytes = Proto::Marshal(outer);
    const auto back = Proto::Unmarshal<Outer>(bytes);
    EXPECT_EQ(back->Inner, nullptr);
    ASSERT_EQ(back->List.size(), 3u);  // the null element counts and comes back null
    EXPECT_EQ(back->List[0]->Number, 1);
    EXPECT_EQ(back->List[1], nullptr);
    EXPECT_NE(back->List[2], nullptr);
    EXPECT_EQ(back->After, -3);
    // Reaching through a null handle throws instead of touching memory, so code that reads a
    // left-out record gets an exception it can catch.
    EXPECT_THROW((void)back->Inner->Number, AbsentRecord);
}

TEST(Encoding, ListsOf128HaveATwoByteCountAndTrailingBytesAreIgnored) {
    Outer outer;
    // The new elements are null handles, each a single zero byte on the wire, so the body is 2 +
    // 128 bytes.
    outer.List.resize(128);
    auto bytes = Proto::Marshal(outer);
    // Byte 0 is the leading value and bytes 1 to 4 are the size word, so the list's count starts
    // at byte 5: 128 is 0x80, 0x01.
    EXPECT_EQ(bytes[5], 0x80);
    EXPECT_EQ(bytes[6], 0x01);
    bytes.insert(bytes.end(), {0xDE, 0xAD});
    EXPECT_EQ(Proto::Unmarshal<Outer>(bytes)->List.size(), 128u);
}

TEST(Encoding, EveryKindRoundTrips) {
    EveryKind all;
    all.Byte = 200;
    all.Bool = true;
    all.Int16 = -2;
    all.UInt16 = 65000;
    // The integer extremes and the unsigned values above the signed range show up a wrong width or
    // a lost sign.
    all.Int32 = std::numeric_limits<int32_t>::min();
    all.UInt32 = 4000000000u;
    all.Int64 = std::numeric_limits<int64_t>::min();
    all.UInt64 = std::numeric_limits<uint64_t>::max();
    all.Float32 = -1.5f;
    all.Float64 = 1e300;
    all.String = "江湖";
    all.Enum = LogicSer::ChangeType::Cover;
    // List elements have no presence bits, so the null and the empty text are both written as the
    // count 0 and both come back empty, unlike a text field.
    all.Texts = {"a", Text(), ""};
    all.Floats = {0.0f, 2.5f};
    // Del goes in before Add, and the check of begin() below relies on the map keeping that order
    // across the wire.
    all.EnumToRecord[LogicSer::ChangeType::Del] = nullptr;
    all.EnumToRecord[LogicSer::ChangeType::Add] = Shared<Sample>::Make();
    all.RecordToNumber[Shared<Sample>::Make()] = 3;
    const auto back = Proto::Unmarshal<EveryKind>(Proto::Marshal(all));
    EXPECT_EQ(back->Byte, 200);
    EXPECT_TRUE(back->Bool);
    EXPECT_EQ(back->Int16, -2);
    EXPECT_EQ(back->UInt16, 65000);
    EXPECT_EQ(back->Int32, all.Int32);
    EXPECT_EQ(back->UInt32, all.UInt32);
    EXPECT_EQ(back->Int64, all.Int64);
    EXPECT_EQ(back->UInt64, all.UInt64);
    EXPECT_EQ(back->Float32, -1.5f);
    EXPECT_EQ(back->Float64, 1e300);
    EXPECT_EQ(back->String, "江湖");
    EXPECT_EQ(back->Enum, LogicSer::ChangeType::Cover);
    EXPECT_THAT(back->Texts, testing::ElementsAre("a", "", ""));
    EXPECT_THAT(back->Floats, testing::ElementsAre(0.0f, 2.5f));
    ASSERT_EQ(back->EnumToRecord.size(), 2u);
    EXPECT_EQ(back->EnumToRecord.begin()->first, LogicSer::ChangeType::Del);
    EXPECT_EQ(back->EnumToRecord.begin()->second, nullptr);
    ASSERT_EQ(back->RecordToNumber.size(), 1u);
    EXPECT_EQ(back->RecordToNumber.begin()->second, 3);
}

TEST(Encoding, BrokenUtf8BecomesReplacementCharacters) {
    // 0xC3 opens a two-byte sequence, but 0x28 cannot continue one. The lone 0xC3 becomes U+FFFD,
    // three bytes in UTF-8, and 0x28 stays as the parenthesis.
    const Bytes bytes = {0x05, 0x04, 0, 0, 0, 0x02, 0xC3, 0x28};
    EXPECT_EQ(Proto::Unmarshal<SampleHead>(bytes)->Name, "\xEF\xBF\xBD(");
}

TEST(Encoding, WriterGrowsByDoublingAndKeepsItsBytes) {
    BinaryWriter writer;
    for (int i = 0; i < 256; ++i) writer.putByte(static_cast<uint8_t>(i));
    // Exactly full is not yet a reason to grow; the 257th byte is, and it must not disturb the 256
    // already written.
    EXPECT_EQ(writer.Capacity(), 256u);
    writer.putByte(0xAA);
    EXPECT_EQ(writer.Capacity(), 512u);
    const auto bytes = writer.ToBytes();
    ASSERT_EQ(bytes.size(), 257u);
    EXPECT_EQ(bytes[255], 255);
    EXPECT_EQ(bytes[256], 0xAA);
}

TEST(Encoding, FrameByteHelpersKeepTheirOddOrders) {
    // Both helpers work with the lowest byte first, whatever their names suggest: 0xE6 + 0x07 *
    // 256 = 230 + 1792 = 2022. Fewer than four bytes give 0 and no error.
    EXPECT_THAT(UtilsExtend::IntoBytesBigEnd(0x0C), testing::ElementsAre(0x0C, 0, 0, 0));
    const Bytes little = {0xE6, 0x07, 0, 0};
    EXPECT_EQ(UtilsExtend::BytesToIntBigEnd(little), 2022);
    EXPECT_EQ(UtilsExtend::BytesToIntBigEnd(Bytes{1, 2, 3}), 0);
}

// Records live in per-thread free lists: one made on a thread that has ended may still be read and dropped elsewhere,
// and a thread that only ever drops records hands them back at its end.
TEST(Encoding, RecordsOutliveTheThreadThatMadeThem) {
    Outer outer;
    outer.After = 7;
    for (int i = 0; i < 50; ++i) {
        outer.List.push_back(Shared<Sample>::Make());
        outer.List.back()->Number = i;
        outer.List.back()->Name = "第" + std::to_string(i);
    }
    const auto bytes = Proto::Marshal(outer);
    Shared<Outer> made;
    // The join comes before the first look at the result, so the maker has ended, and its
    // thread-local state with it, by the time the records are read here.
    std::thread([&] { made = Proto::Unmarshal<Outer>(bytes); }).join();
    ASSERT_EQ(made->List.size(), 50u);
    EXPECT_EQ(made->List[49]->Name, "第49");
    // The handle is moved, not copied, so this thread holds no share any more and the records are
    // dropped on the other one.
    std::thread([dropped = std::move(made)]() mutable { dropped = nullptr; }).join();
    // Decoding again afterwards draws on the pool once more; the indices 0, 20 and 40 stay below
    // the 50 elements.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Proto::Unmarshal<Outer>(bytes)->List[i * 20]->Number, i * 20);
}

}  // namespace
