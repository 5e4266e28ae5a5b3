// Records of one server-computed battle, as the replay reads them.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Record: element of BattleRole.BuffList, BattleData.BuffList and BattleDamageInfo.BuffList: a buff put on a unit.
struct Buff : Serializer::Message<Buff> {
    int32_t Id = 0;
    int32_t DelayMills = 0;

    auto Fields() { return std::tie(Id, DelayMills); }
};

// Record: a position on the battle field: BattleRole.Position, BattleData.MovingTo and the values.
struct Vector2 : Serializer::Message<Vector2> {
    int32_t X = 0;
    int32_t Y = 0;

    auto Fields() { return std::tie(X, Y); }
};

// Record: element of CleanBattleData.Roles and BattleSingleData.Roles: one combatant at the start of the battle.
struct BattleRole : Serializer::Message<BattleRole> {
    int64_t Uid = 0;
    int64_t Hp = 0;
    int32_t MonId = 0;
    int64_t MaxHp = 0;
    ::LogicSer::RoleKind Kind{};
    ::LogicSer::CampType CampType{};
    Text HeadImg;
    Text RoleName;
    int32_t Lv = 0;
    Shared<::LogicSer::Vector2> Position;
    ::Serializer::List<Shared<::LogicSer::Buff>> BuffList;
    int32_t FashionId = 0;
    bool IsClone = false;

    auto Fields() {
        return std::tie(Uid, Hp, MonId, MaxHp, Kind, CampType, HeadImg, RoleName, Lv, Position, BuffList, FashionId,
                        IsClone);
    }
};

// Record: element of BattleData.BattleDamageInfoList and BattleData.DoubleDamage: what one hit does to one target.
struct BattleDamageInfo : Serializer::Message<BattleDamageInfo> {
    int64_t TargetUid = 0;
    int64_t TargetCurHp = 0;
    int32_t TargetDmg = 0;
    int32_t TargetMagicDmg = 0;
    int32_t SelfReturnDmg = 0;
    bool Critical = false;
    int32_t SuckBlood = 0;
    bool TargetDead = false;
    bool Split = false;
    ::Serializer::List<Shared<::LogicSer::Buff>> BuffList;
    int32_t KillRecover = 0;
    int32_t RealDmg = 0;

    auto Fields() {
        return std::tie(TargetUid, TargetCurHp, TargetDmg, TargetMagicDmg, SelfReturnDmg, Critical, SuckBlood,
                        TargetDead, Split, BuffList, KillRecover, RealDmg);
    }
};

// Record: element of BattlePerSecData.BuffDamage.
struct BuffDamage : Serializer::Message<BuffDamage> {
    int32_t Id = 0;
    int32_t Dmg = 0;

    auto Fields() { return std::tie(Id, Dmg); }
};

// Record: BattleData.BattlePerSecData: one per-second tick of a unit.
struct BattlePerSecData : Serializer::Message<BattlePerSecData> {
    ::Serializer::List<Shared<::LogicSer::BuffDamage>> BuffDamage;
    int32_t SelfRecover = 0;

    auto Fields() { return std::tie(BuffDamage, SelfRecover); }
};

// Record: element of BattleRound.Data and BattleSingleData.Data: one action of one unit.
struct BattleData : Serializer::Message<BattleData> {
    int64_t SelfUid = 0;
    int64_t SelfCurHp = 0;
    int32_t UseSkill = 0;
    Shared<::LogicSer::Vector2> MovingTo;
    ::Serializer::List<Shared<::LogicSer::BattleDamageInfo>> BattleDamageInfoList;
    ::Serializer::List<Shared<::LogicSer::BattleDamageInfo>> DoubleDamage;
    bool SelfDead = false;
    int32_t Speed = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> DropItem;
    Shared<::LogicSer::BattlePerSecData> BattlePerSecData;
    ::Serializer::List<Shared<::LogicSer::Buff>> BuffList;
    ::Serializer::Map<int64_t, Shared<::LogicSer::Vector2>> AttrackInfo;

    auto Fields() {
        return std::tie(SelfUid, SelfCurHp, UseSkill, MovingTo, BattleDamageInfoList, DoubleDamage, SelfDead, Speed,
                        DropItem, BattlePerSecData, BuffList, AttrackInfo);
    }
};

// Record: element of CleanBattleData.Rounds: one round.
struct BattleRound : Serializer::Message<BattleRound> {
    ::Serializer::List<Shared<::LogicSer::BattleData>> Data;

    auto Fields() { return std::tie(Data); }
};

// Record: one whole battle.
struct CleanBattleData : Serializer::Message<CleanBattleData> {
    ::Serializer::List<Shared<::LogicSer::BattleRole>> Roles;
    ::Serializer::List<Shared<::LogicSer::BattleRound>> Rounds;
    bool Succeed = false;

    auto Fields() { return std::tie(Roles, Rounds, Succeed); }
};

// Record: BattleDataNotify.Data, a push the client does not handle.
struct BattleSingleData : Serializer::Message<BattleSingleData> {
    ::Serializer::List<Shared<::LogicSer::BattleRole>> Roles;
    ::Serializer::List<Shared<::LogicSer::BattleData>> Data;

    auto Fields() { return std::tie(Roles, Data); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in battle_records.cpp.
#define LOGICSER_BATTLE_RECORDS(X) \
    X(LogicSer::Buff)              \
    X(LogicSer::Vector2)           \
    X(LogicSer::BattleRole)        \
    X(LogicSer::BattleDamageInfo)  \
    X(LogicSer::BuffDamage)        \
    X(LogicSer::BattlePerSecData)  \
    X(LogicSer::BattleData)        \
    X(LogicSer::BattleRound)       \
    X(LogicSer::CleanBattleData)   \
    X(LogicSer::BattleSingleData)
LOGICSER_BATTLE_RECORDS(SERIALIZER_COMPILED_ONCE)
