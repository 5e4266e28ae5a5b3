// Message code written by hand with the named operations must put the same bytes on the wire as the field lists.
#include <gtest/gtest.h>

#include "protocol/protocol.h"

namespace {

using Serializer::BinaryReader;
using Serializer::BinaryWriter;

// A combatant written out by hand, field by field, as message code without a field list would be.
struct HandWrittenRole : Serializer::ISerializable {
    int64_t Uid = 0;
    int64_t Hp = 0;
    int32_t MonId = 0;
    int64_t MaxHp = 0;
    LogicSer::RoleKind Kind{};
    LogicSer::CampType CampType{};
    Text HeadImg;
    Text RoleName;
    int32_t Lv = 0;
    Shared<LogicSer::Vector2> Position;
    Serializer::List<Shared<LogicSer::Buff>> BuffList;
    int32_t FashionId = 0;
    bool IsClone = false;

    void Detect(BinaryWriter& w) const override {
        using Serializer::IsAbsent;
        // The argument says that the field is absent, so true leaves its bit clear. The call is
        // needed for absent fields too, because it also moves on to the next bit: a MonId of 0
        // still uses up the third place.
        w.Detect(IsAbsent(Uid));
        w.Detect(IsAbsent(Hp));
        w.Detect(IsAbsent(MonId));
        w.Detect(IsAbsent(MaxHp));
        w.Detect(IsAbsent(Kind));
        w.Detect(IsAbsent(CampType));
        w.Detect(IsAbsent(HeadImg));
        w.Detect(IsAbsent(RoleName));
        w.Detect(IsAbsent(Lv));
        w.Detect(IsAbsent(Position));
        w.Detect(IsAbsent(BuffList));
        w.Detect(IsAbsent(FashionId));
        w.Detect(IsAbsent(IsClone));
    }
    void Serialize(BinaryWriter& w) const override {
        w.WriteInt64(Uid);
        w.WriteInt64(Hp);
        w.WriteInt32(MonId);
        w.WriteInt64(MaxHp);
        w.WriteEnum(Kind);
        w.WriteEnum(CampType);
        w.WriteString(HeadImg);
        w.WriteString(RoleName);
        w.WriteInt32(Lv);
        w.WriteStruct(Position);
        w.WriteStructList(BuffList);
        w.WriteInt32(FashionId);
        w.WriteBool(IsClone);
    }
    void Deserialize(BinaryReader& r) override {
        // A field whose bit is clear consumes no bytes and gets its absent value from the read
        // call, so each member is assigned unconditionally.
        Uid = r.ReadInt64();
        Hp = r.ReadInt64();
        MonId = r.ReadInt32();
        MaxHp = r.ReadInt64();
        Kind = r.ReadEnum<LogicSer::RoleKind>();
        CampType = r.ReadEnum<LogicSer::CampType>();
        HeadImg = r.ReadString();
        RoleName = r.ReadString();
        Lv = r.ReadInt32();
        Position = r.ReadStruct<LogicSer::Vector2>();
        BuffList = r.ReadStructList<LogicSer::Buff>();
        FashionId = r.ReadInt32();
        IsClone = r.ReadBool();
    }
};

TEST(NamedForms, HandWrittenCodeAndFieldListsShareTheirBytes) {
    LogicSer::BattleRole role;
    // Larger than 32 bits can hold, so a Uid written or read as an int32 would not compare equal.
    role.Uid = 9000000001;
    role.Hp = 1234;
    role.MaxHp = 5000;
    role.Kind = static_cast<LogicSer::RoleKind>(2);
    role.RoleName = "青衫客";
    role.Lv = 17;
    role.Position = Shared<LogicSer::Vector2>::Make();
    role.Position->X = -3;
    role.BuffList.push_back(Shared<LogicSer::Buff>::Make());
    role.BuffList.back()->Id = 236;
    // The null element shows that WriteStructList and ReadStructList count absent records instead
    // of skipping them: the list must come back with size 2.
    role.BuffList.push_back(nullptr);
    role.IsClone = true;
    // MonId, CampType and FashionId stay at their defaults, so the bytes have gaps in the bitmap
    // which the hand-written reader has to step over.
    const auto bytes = Proto::Marshal(role);

    // Bytes made from the field list go into the hand-written reader; the last check of the test
    // takes the other direction by writing the result again through the hand-written Detect and
    // Serialize.
    const auto hand = Proto::Unmarshal<HandWrittenRole>(bytes);
    EXPECT_EQ(hand->Uid, role.Uid);
    EXPECT_EQ(hand->RoleName, "青衫客");
    EXPECT_TRUE(hand->HeadImg.empty());
    EXPECT_EQ(hand->Position->X, -3);
    ASSERT_EQ(hand->BuffList.size(), 2u);
    EXPECT_EQ(hand->BuffList[0]->Id, 236);
    EXPECT_FALSE(hand->BuffList[1]);
    EXPECT_TRUE(hand->IsClone);
    // A null text goes out as a count of 0 and comes back empty, so compare the second generation of bytes.
    EXPECT_EQ(Proto::Marshal(*hand), Proto::Marshal(*Proto::Unmarshal<LogicSer::BattleRole>(bytes)));
}

// The mail-read request, written with the named map operation, is the worked example of the map encoding.
struct HandWrittenReadMail : Serializer::ISerializable {
    Serializer::Map<Text, bool> MailUidList;
    // A single field, so the bitmap is just bit 0 and a map with entries gives the leading value 1
    // * 2 + 1 = 3.
    void Detect(BinaryWriter& w) const override { w.Detect(Serializer::IsAbsent(MailUidList)); }
    void Serialize(BinaryWriter& w) const override { w.WriteStringBool(MailUidList); }
    void Deserialize(BinaryReader& r) override { MailUidList = r.ReadStringBool(); }
};

TEST(NamedForms, NamedMapOperationsWriteAndReadThePairs) {
    HandWrittenReadMail request;
    request.MailUidList.insert_or_assign(Text("abc"), false);
    const auto bytes = Proto::Marshal(request);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x03, 0x07, 0x00, 0x00, 0x00, 0x01, 0x03, 0x61, 0x62, 0x63, 0x00}));
    // The hand-written bytes are read by the catalogue's class first and by the hand-written one
    // after it, so a mistake shared by the hand-written writer and reader would still show.
    const auto back = Proto::Unmarshal<LogicSer::ReqReadMail>(bytes);
    ASSERT_EQ(back->MailUidList.size(), 1u);
    EXPECT_FALSE(back->MailUidList.at(Text("abc")));
    EXPECT_EQ(Proto::Unmarshal<HandWrittenReadMail>(bytes)->MailUidList.size(), 1u);
}

TEST(NamedForms, LuaFormsWriteUnconditionallyAndBackupReadsWithoutMoving) {
    // No flag is set and no Detect is called here: the Lua forms ignore presence bits, so the
    // caller has to read back exactly the sequence that was written.
    BinaryWriter writer;
    writer.LuaWriteInt32(-2);
    writer.LuaWriteString(Text("剑"));
    writer.LuaWriteLength(300);
    writer.LuaWriteFloat32(1.5f);

    const auto bytes = writer.ToBytes();
    BinaryReader reader(bytes);
    EXPECT_EQ(reader.LuaReadInt32(), -2);
    // Backup yields a second reader at the same place, byte 4 after the int32. Reading the text
    // through it leaves the first reader where it was, so the same text can be read again from
    // there.
    auto ahead = reader.Backup();
    EXPECT_EQ(ahead.LuaReadString(), "剑");
    EXPECT_EQ(reader.LuaReadString(), "剑");
    EXPECT_EQ(reader.LuaReadLength(), 300u);
    EXPECT_EQ(reader.LuaReadFloat32(), 1.5f);
}

TEST(NamedForms, ToFloatFillsTheLowBytesOfAShortArray) {
    const float one = 1.0f;
    std::array<uint8_t, 4> bytes{};
    // Copies the float's bytes as they lie in memory, which gives a full four-byte input to
    // compare with the shorter arrays below.
    std::memcpy(bytes.data(), &one, 4);
    EXPECT_EQ(BinaryReader::ToFloat(bytes), 1.0f);
    const std::array<uint8_t, 2> low{0x00, 0x00};
    EXPECT_EQ(BinaryReader::ToFloat(low), 0.0f);
    const std::array<uint8_t, 1> tiny{0x01};
    // Compared as bits, because the value is a subnormal float close to zero: the one byte must
    // land lowest with the other three at zero, giving 0x00000001.
    EXPECT_EQ(std::bit_cast<uint32_t>(BinaryReader::ToFloat(tiny)), 1u);
}

}  // namespace
