// Map fields of the catalogue, against the bytes the servers use.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protocol/protocol.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Serializer::BinaryReader;
using Serializer::BinaryWriter;

// The body of a map field alone: a writer with its presence bit set writes just the count and the pairs.
template <class M>
Bytes MapBody(const M& map) {
    BinaryWriter writer;
    writer.SetFlag(1);
    writer.Write(map);
    return writer.ToBytes();
}

template <class M>
M ReadMapBody(const Bytes& bytes) {
    BinaryReader reader(bytes);
    // Without this bit the reader would take the map for a left-out field and consume no bytes.
    reader.SetFlag(1);
    M map;
    reader.Read(map);
    return map;
}

TEST(MapEncoding, ValuesAtZeroAreWrittenInFull) {
    LogicSer::ShopData shop;
    shop.ShopInfo[7] = 100;
    shop.ShopInfo[9] = 0;
    // Presence bits exist for fields, not for pairs, so the value 0 of key 9 still takes its four
    // bytes: 1 for the count and 2 * 8 for the pairs make 17.
    EXPECT_EQ(MapBody(shop.ShopInfo), Bytes({0x02, 7, 0, 0, 0, 100, 0, 0, 0, 9, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(MapEncoding, MailRequestWithOnePair) {
    LogicSer::ReqReadMail request;
    request.MailUidList["abc"] = false;
    // The body is the count (1), the key with its own count (1 + 3) and the bool (1), 6 bytes in
    // all, so the size word is 7. The value false is written although a false field would be left
    // out.
    EXPECT_EQ(Proto::Marshal(request), Bytes({0x03, 0x07, 0, 0, 0, 0x01, 0x03, 'a', 'b', 'c', 0x00}));
}

TEST(MapEncoding, RecordValuedMapsNest) {
    LogicSer::ResShopData shops;
    auto shop = Shared<LogicSer::ShopData>::Make();
    shop->ShopInfo[7] = 100;
    shops.ShopList[1] = shop;
    // Worked from the inside: the inner body is a count and one pair, 1 + 8 = 9, so its size word
    // is 0x0A. The outer body is the count (1), the key (4), the inner leading value and size word
    // (1 + 4) and those 9 bytes, 19 in all, so its size word is 0x14.
    const Bytes expected = {0x03, 0x14, 0, 0,    0,    0x01, 0x01, 0, 0,    0, 0x03, 0x0A,
                            0,    0,    0, 0x01, 0x07, 0,    0,    0, 0x64, 0, 0,    0};
    EXPECT_EQ(Proto::Marshal(shops), expected);
    const auto back = Proto::Unmarshal<LogicSer::ResShopData>(expected);
    EXPECT_EQ(back->ShopList.at(1)->ShopInfo.at(7), 100);
}

TEST(MapEncoding, EmptyAndLeftOutMapsReadBackEmpty) {
    LogicSer::ReqReadMail request;
    // An empty map counts as absent, which leaves the same five bytes as any message without a
    // present field.
    EXPECT_EQ(Proto::Marshal(request), Bytes({0x01, 0x01, 0, 0, 0}));
    EXPECT_TRUE(Proto::Unmarshal<LogicSer::ReqReadMail>(Proto::Marshal(request))->MailUidList.empty());

    // A present map with the count 0 is empty and leaves the reader right after the count.
    const Bytes bytes = {0x00, 0xEE};
    BinaryReader reader(bytes);
    reader.SetFlag(1);
    Serializer::Map<int32_t, int32_t> map;
    reader.Read(map);
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(reader.Position(), 1);
}

TEST(MapEncoding, LargeCountsTakeTwoBytes) {
    Serializer::Map<int32_t, bool> map;
    for (int i = 0; i < 300; ++i) map[i] = i == 128;
    const auto countOf = [](const auto& m) {
        const auto body = MapBody(m);
        return Bytes(body.begin(), body.begin() + 2);
    };
    EXPECT_EQ(countOf(map), Bytes({0xAC, 0x02}));
    // Cuts the map down to its first 128 pairs, the smallest count that no longer fits in one
    // varint byte.
    map.erase(std::next(map.begin(), 128), map.end());
    EXPECT_EQ(countOf(map), Bytes({0x80, 0x01}));
}

TEST(MapEncoding, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
    // Three pairs in wire order: 3 to 10, 1 to 20, 3 to 30. The second 3 overwrites the value in
    // place, so the map has two entries and 3 still comes before 1.
    const Bytes body = {0x03, 3, 0, 0, 0, 10, 0, 0, 0, 1, 0, 0, 0, 20, 0, 0, 0, 3, 0, 0, 0, 30, 0, 0, 0};
    const auto map = ReadMapBody<Serializer::Map<int32_t, int32_t>>(body);
    // Copied into a vector so that the comparison covers the order of the pairs as well as their
    // content.
    const std::vector<std::pair<int32_t, int32_t>> pairs(map.begin(), map.end());
    EXPECT_EQ(pairs, (std::vector<std::pair<int32_t, int32_t>>{{3, 30}, {1, 20}}));
}

TEST(MapEncoding, AnAbsentRecordValueKeepsItsKey) {
    Serializer::Map<int64_t, Shared<LogicSer::Item>> items;
    items[5] = nullptr;
    const auto body = MapBody(items);
    EXPECT_EQ(body, Bytes({0x01, 5, 0, 0, 0, 0, 0, 0, 0, 0x00}));
    const auto back = ReadMapBody<decltype(items)>(body);
    // The key must be looked for first: a null value and a missing entry are different outcomes,
    // and only the null value is right here.
    ASSERT_TRUE(back.contains(5));
    EXPECT_EQ(back.at(5), nullptr);
}

TEST(MapEncoding, BoolByteTwoIsTrueAndTextKeysArriveNonNull) {
    // Count 1, then a key of length 0, then the bool byte 2. A text read from the wire as a count
    // of 0 is empty, not null, and that holds for keys too.
    const auto map = ReadMapBody<Serializer::Map<Text, bool>>(Bytes{0x01, 0x00, 0x02});
    ASSERT_EQ(map.size(), 1u);
    EXPECT_FALSE(map.begin()->first.IsNull());
    EXPECT_TRUE(map.begin()->second);
}

}  // namespace
