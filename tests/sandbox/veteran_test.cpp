// A veteran role has something on every page; a seed makes a world repeatable.
#include <gtest/gtest.h>

#include <set>

#include "items/rules/battle_power.h"
#include "sandbox/sandbox_fixture.h"
#include "tables/tables.h"

namespace {

using sandboxtest::SandboxTest;
using Id = LogicSer::MsgId;

// The fixture's servers already run without the veteran flag, so they are stopped and started
// again before the role is made.
TEST_F(SandboxTest, AVeteranStartsAdvancedWithEveryGateOpenAndSomethingForEveryPage) {
    StopServers();
    StartServers(/*veteran=*/true);
    const auto role = NewRoleInGame();
    ASSERT_TRUE(role);
    const auto& player = *role;

    EXPECT_GT(Extend::GetRoleBattleCnt(*player.RoleAttribute, false), 80000);
    for (const auto* gate : ConfigManager::GetConfigList<PlanTable::SystemUnlock>())
        EXPECT_TRUE(player.PassMap.contains(gate->OpenCross)) << "system " << gate->Id << " stays locked";

    // A set, so that two pieces of one type count once: the role must wear gear of ten different
    // types.
    std::set<int32_t> wornSlots;
    for (const auto& piece : player.Equip) wornSlots.insert(static_cast<int32_t>(piece->ItemType));
    EXPECT_GE(wornSlots.size(), 10u);
    EXPECT_GE(player.Package->EquipList.size(), 10u);
    // Its gear returns a share of the blows it takes, which the arena and the sect seats show.
    EXPECT_GT(player.RoleAttribute->DmgReturn, 0);
    std::set<LogicSer::EquipType> goods;
    for (const auto& [uid, item] : player.Package->Items) goods.insert(item->ItemType);
    using Type = LogicSer::EquipType;
    for (const auto type :
         {Type::ItemTypeDRUG, Type::ItemTypeSkillMaterial, Type::ItemTypeEquipMaterial, Type::ItemTypeDanYaoMaterial})
        EXPECT_TRUE(goods.contains(type)) << "no goods of type " << static_cast<int32_t>(type);
    // Gold and diamonds are read from the client's own statics, not from the role's data.
    EXPECT_GE(ServerData::goldCnt, 1000000);
    EXPECT_GE(ServerData::diamondCnt, 10000);
    EXPECT_EQ(player.PosSkill.size(), 6u);
    // With six skills placed, the role must know at least seven, so there is one left to swap in.
    EXPECT_GT(player.SkillList.size(), player.PosSkill.size());
    EXPECT_EQ(player.LianGongDataList.size(), 5u);
    ASSERT_TRUE(player.RoleMenPaiData);
    EXPECT_NE(player.RoleMenPaiData->MenPai, 0);

    const auto sect = Ask<LogicSer::ReqSelfMenPaiData, LogicSer::ResSelfMenPaiData>(Id::SelfMenPaiData);
    ASSERT_TRUE(sect);
    EXPECT_GT(sect->PersonList.size(), 5u);
    EXPECT_TRUE(sect->PersonList.contains(player.UUID));
    const auto storage = Ask<LogicSer::ReqGetStorageData, LogicSer::ResGetStorageData>(Id::GetStorageData);
    ASSERT_TRUE(storage);
    EXPECT_FALSE(storage->CommonStorage.empty());
    // Unlike Ask, this send waits for no answer, so the pump runs until at least four mails have
    // reached the client's mailbox.
    Game().net->SendDataToServer<LogicSer::ReqMailList>(Id::MailList);
    ASSERT_TRUE(PumpUntil([] { return ServerData::mailBox.size() > 3; }));
}

TEST_F(SandboxTest, ASeedMakesTheSameWorldAgain) {
    // The servers' folder is deleted while they are stopped, so that each world grows from its
    // seed and not from what the run before saved.
    const auto make = [&](uint64_t seed) {
        StopServers();
        std::filesystem::remove_all(folder / "servers");
        StartServers(/*veteran=*/true, seed);
        const auto role = NewRoleInGame();
        // A role that could not be made gives no bytes; the check on the first result keeps two
        // failed runs from passing as equal worlds.
        return role ? Proto::Marshal(*role) : std::vector<uint8_t>{};
    };
    const auto first = make(7);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(make(7), first);
    // A second seed must differ, or a server that ignored its seed would pass.
    EXPECT_NE(make(8), first);
}

}  // namespace
