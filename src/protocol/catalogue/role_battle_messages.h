// Game-server requests and answers: account, role, main-line map and battles.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/battle_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Id 2000 (Login): client to game server.
struct ReqLogin : Serializer::Message<ReqLogin> {
    Text Token;

    auto Fields() { return std::tie(Token); }
};

// Id 2000 (Login): game server to client.
struct ResLogin : Serializer::Message<ResLogin> {
    Shared<::LogicSer::AccountInfo> Info;

    auto Fields() { return std::tie(Info); }
};

// Id 2001 (CreateNewRole): client to game server.
struct ReqCreateNewRole : Serializer::Message<ReqCreateNewRole> {
    int32_t Sex = 0;
    Text Name;
    int32_t RoleKind = 0;

    auto Fields() { return std::tie(Sex, Name, RoleKind); }
};

// Id 2001 (CreateNewRole): game server to client.
struct ResCreateNewRole : Serializer::Message<ResCreateNewRole> {
    bool Succeed = false;
    Shared<::LogicSer::AccountInfo> Info;

    auto Fields() { return std::tie(Succeed, Info); }
};

// Id 2002 (SelectRoleEnterGame): client to game server.
struct ReqSelectRoleEnterGame : Serializer::Message<ReqSelectRoleEnterGame> {
    int64_t SelectRoleUid = 0;

    auto Fields() { return std::tie(SelectRoleUid); }
};

// Id 2002 (SelectRoleEnterGame): game server to client.
struct ResSelectRoleEnterGame : Serializer::Message<ResSelectRoleEnterGame> {
    Shared<::LogicSer::GamePlayer> PlayerInfo;

    auto Fields() { return std::tie(PlayerInfo); }
};

// Id 2017 (ChangeName): client to game server.
struct ReqChangeName : Serializer::Message<ReqChangeName> {
    Text NewName;

    auto Fields() { return std::tie(NewName); }
};

// Id 2017 (ChangeName): game server to client.
struct ResChangeName : Serializer::Message<ResChangeName> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2003 (OpenMainBattle): client to game server.
struct ReqOpenMainBattle : Serializer::Message<ReqOpenMainBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2003 (OpenMainBattle): game server to client.
struct ResOpenMainBattle : Serializer::Message<ResOpenMainBattle> {
    Shared<::LogicSer::CleanBattleData> BattleData;
    int32_t CurProgress = 0;
    bool PassMap = false;
    int32_t CostMills = 0;

    auto Fields() { return std::tie(BattleData, CurProgress, PassMap, CostMills); }
};

// Id 2004 (ChangeMap): client to game server.
struct ReqChangeMap : Serializer::Message<ReqChangeMap> {
    int32_t MapId = 0;

    auto Fields() { return std::tie(MapId); }
};

// Id 2004 (ChangeMap): game server to client.
struct ResChangeMap : Serializer::Message<ResChangeMap> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2005 (OfflineReward): client to game server.
struct ReqOfflineReward : Serializer::Message<ReqOfflineReward> {
    auto Fields() { return std::tie(); }
};

// Id 2005 (OfflineReward): game server to client.
struct ResOfflineReward : Serializer::Message<ResOfflineReward> {
    ::Serializer::List<Shared<::LogicSer::Item>> List;
    int32_t Long = 0;

    auto Fields() { return std::tie(List, Long); }
};

// Id 2046 (FastBattleData): client to game server.
struct ReqFastBattleData : Serializer::Message<ReqFastBattleData> {
    auto Fields() { return std::tie(); }
};

// Id 2046 (FastBattleData): game server to client.
struct ResFastBattleData : Serializer::Message<ResFastBattleData> {
    ::Serializer::List<Shared<::LogicSer::Item>> List;
    int32_t Time = 0;

    auto Fields() { return std::tie(List, Time); }
};

// Id 2016 (StartEndlessBattle): client to game server.
struct ReqStartEndlessBattle : Serializer::Message<ReqStartEndlessBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2016 (StartEndlessBattle): game server to client.
struct ResStartEndlessBattle : Serializer::Message<ResStartEndlessBattle> {
    Shared<::LogicSer::CleanBattleData> Data;
    int32_t CurTower = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> List;

    auto Fields() { return std::tie(Data, CurTower, List); }
};

// Id 2029 (WorldBattle): client to game server.
struct ReqWorldBossBattle : Serializer::Message<ReqWorldBossBattle> {
    int32_t Kind = 0;

    auto Fields() { return std::tie(Kind); }
};

// Id 2029 (WorldBattle): game server to client.
struct ResWorldBossBattle : Serializer::Message<ResWorldBossBattle> {
    Shared<::LogicSer::CleanBattleData> BattleData;
    int32_t DmgCntCur = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> TotalReward;

    auto Fields() { return std::tie(BattleData, DmgCntCur, TotalReward); }
};

// Id 2030 (CommonRankList): client to game server.
struct ReqCommonRankList : Serializer::Message<ReqCommonRankList> {
    ::LogicSer::RankType RankType{};
    int32_t Kind = 0;

    auto Fields() { return std::tie(RankType, Kind); }
};

// Id 2030 (CommonRankList): game server to client.
struct ResCommonRankList : Serializer::Message<ResCommonRankList> {
    ::LogicSer::RankType RankType{};
    ::Serializer::List<Shared<::LogicSer::RankBean>> List;
    Shared<::LogicSer::RankBean> Self;

    auto Fields() { return std::tie(RankType, List, Self); }
};

// Id 2020 (WatchBattleHistory): client to game server.
struct ReqWatchBattleHistory : Serializer::Message<ReqWatchBattleHistory> {
    Text HexUid;

    auto Fields() { return std::tie(HexUid); }
};

// Id 2020 (WatchBattleHistory): game server to client.
struct ResWatchBattleHistory : Serializer::Message<ResWatchBattleHistory> {
    ::Serializer::List<uint8_t> Data;

    auto Fields() { return std::tie(Data); }
};

// Id 2042 (InstanceData): client to game server.
struct ReqInstanceData : Serializer::Message<ReqInstanceData> {
    auto Fields() { return std::tie(); }
};

// Id 2042 (InstanceData): game server to client.
struct ResInstanceData : Serializer::Message<ResInstanceData> {
    int32_t WorldBossLeftTime = 0;

    auto Fields() { return std::tie(WorldBossLeftTime); }
};

// Id 2050 (PkBattleData): client to game server.
struct ReqPkBattleData : Serializer::Message<ReqPkBattleData> {
    auto Fields() { return std::tie(); }
};

// Id 2050 (PkBattleData): game server to client.
struct ResPkBattleData : Serializer::Message<ResPkBattleData> {
    Shared<::LogicSer::SinglePkData> SingleData;

    auto Fields() { return std::tie(SingleData); }
};

// Id 2051 (SingleJoinBattle): client to game server.
struct ReqSingleJoinBattle : Serializer::Message<ReqSingleJoinBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2051 (SingleJoinBattle): game server to client.
struct ResSingleJoinBattle : Serializer::Message<ResSingleJoinBattle> {
    int32_t Num = 0;

    auto Fields() { return std::tie(Num); }
};

// Id 2052 (SingleQuitBattle): client to game server.
struct ReqSingleQuitBattle : Serializer::Message<ReqSingleQuitBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2052 (SingleQuitBattle): game server to client.
struct ResSingleQuitBattle : Serializer::Message<ResSingleQuitBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2053 (SingleTakeReward): client to game server.
struct ReqSingleTakeReward : Serializer::Message<ReqSingleTakeReward> {
    int32_t CnfId = 0;

    auto Fields() { return std::tie(CnfId); }
};

// Id 2053 (SingleTakeReward): game server to client.
struct ResSingleTakeReward : Serializer::Message<ResSingleTakeReward> {
    auto Fields() { return std::tie(); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in role_battle_messages.cpp.
#define LOGICSER_ROLE_BATTLE_MESSAGES(X) \
    X(LogicSer::ReqLogin)                \
    X(LogicSer::ResLogin)                \
    X(LogicSer::ReqCreateNewRole)        \
    X(LogicSer::ResCreateNewRole)        \
    X(LogicSer::ReqSelectRoleEnterGame)  \
    X(LogicSer::ResSelectRoleEnterGame)  \
    X(LogicSer::ReqChangeName)           \
    X(LogicSer::ResChangeName)           \
    X(LogicSer::ReqOpenMainBattle)       \
    X(LogicSer::ResOpenMainBattle)       \
    X(LogicSer::ReqChangeMap)            \
    X(LogicSer::ResChangeMap)            \
    X(LogicSer::ReqOfflineReward)        \
    X(LogicSer::ResOfflineReward)        \
    X(LogicSer::ReqFastBattleData)       \
    X(LogicSer::ResFastBattleData)       \
    X(LogicSer::ReqStartEndlessBattle)   \
    X(LogicSer::ResStartEndlessBattle)   \
    X(LogicSer::ReqWorldBossBattle)      \
    X(LogicSer::ResWorldBossBattle)      \
    X(LogicSer::ReqCommonRankList)       \
    X(LogicSer::ResCommonRankList)       \
    X(LogicSer::ReqWatchBattleHistory)   \
    X(LogicSer::ResWatchBattleHistory)   \
    X(LogicSer::ReqInstanceData)         \
    X(LogicSer::ResInstanceData)         \
    X(LogicSer::ReqPkBattleData)         \
    X(LogicSer::ResPkBattleData)         \
    X(LogicSer::ReqSingleJoinBattle)     \
    X(LogicSer::ResSingleJoinBattle)     \
    X(LogicSer::ReqSingleQuitBattle)     \
    X(LogicSer::ResSingleQuitBattle)     \
    X(LogicSer::ReqSingleTakeReward)     \
    X(LogicSer::ResSingleTakeReward)
LOGICSER_ROLE_BATTLE_MESSAGES(SERIALIZER_COMPILED_ONCE)
