// Every class of the catalogue, every field at a value other than its default, survives the wire unchanged; this file
// checks the first part of the classes and the catalogue as a whole, round_trip_part*_test.cpp the other parts.
#include <gtest/gtest.h>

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

TEST(Catalogue, IdsKeepTheirOddValues) {
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::GiftCodeCheck), 209);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::WorldBattle), 2029);
    EXPECT_EQ(static_cast<int32_t>(LogicSer::MsgId::UseItem), 2043);
    EXPECT_EQ(static_cast<int32_t>(Chat::MsgId::ListenVoice), 512);
    EXPECT_EQ(static_cast<int32_t>(LoginSer::MsgId::NewClientNotify), 12000);
    EXPECT_EQ(static_cast<int32_t>(CommonProtocol::MsgIdCommonProtocol::MsgIdErrorInfo), 100);
}

}  // namespace
