// Every class of the catalogue, every field at a value other than its default, survives the wire unchanged; this file
// checks the first part of the classes and the catalogue as a whole, round_trip_part*_test.cpp the other parts.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "protocol/protocol.h"
#include "round_trip.h"

namespace {

TEST(Catalogue, EveryClassOfTheFirstPartRoundTripsWithEveryFieldSet) {
    roundtrip::ExpectRoundTripsOfPart<0>(Serializer::AllMessages{});
}

TEST(Catalogue, HoldsEveryClassOfTheThreeServers) {
    EXPECT_EQ(Serializer::AllMessages::size, 217u);
    // The largest role record needs the whole 64-bit bitmap.
    LogicSer::GamePlayer player;
    player.HeadImg = player.Name = player.SerName = player.LianDanReward = "";
    player.LianGongDataList.push_back(nullptr);
    const auto bytes = Proto::Marshal(player);
    EXPECT_EQ(bytes[0], 0x81);  // bit 32 alone: (1 << 32) * 2 + 1 as a varint
    EXPECT_EQ(bytes[4], 0x20);
    EXPECT_EQ(Proto::Unmarshal<LogicSer::GamePlayer>(bytes)->LianGongDataList.size(), 1u);
}

// The reader makes its records default-initialised, so a field without its absent value as initialiser would read
// whatever the memory held before: here, blocks of every size that the pool hands out again, filled with one byte.
void SoilThePool(uint8_t with) {
    std::vector<void*> blocks;
    for (std::size_t size = 16; size <= 512; size += 16) {
        for (int i = 0; i < 4; ++i) {
            blocks.push_back(Serializer::PoolAllocate(size));
            std::memset(blocks.back(), with, size);
        }
    }
    for (std::size_t i = blocks.size(); i-- > 0;) Serializer::PoolFree(blocks[i], 16 * (i / 4 + 1));
}

template <class T>
void ExpectReadAtItsAbsentValues() {
    const auto absent = Proto::Marshal(T{});
    SoilThePool(0x00);
    const auto overZeros = Proto::Marshal(Proto::Unmarshal<T>(absent));
    SoilThePool(0xA5);
    EXPECT_EQ(Proto::Marshal(Proto::Unmarshal<T>(absent)), overZeros) << roundtrip::NameOf(typeid(T));
}

TEST(Catalogue, EveryFieldLeftOutIsReadAtItsAbsentValue) {
    [&]<class... Ts>(Serializer::TypeList<Ts...>) {
        (ExpectReadAtItsAbsentValues<Ts>(), ...);
    }(Serializer::AllMessages{});
}

TEST(Catalogue, IdsKeepTheirOddValues) {
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::GiftCodeCheck), 209);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::WorldBattle), 2029);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::UseItem), 2043);
    EXPECT_EQ(static_cast<int32_t>(Chat::MsgId::ListenVoice), 512);
    EXPECT_EQ(static_cast<int32_t>(LoginSer::MsgId::NewClientNotify), 12000);
    EXPECT_EQ(static_cast<int32_t>(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo), 100);
}

}  // namespace
