// Game-server requests and answers: skills, training, alchemy and sect.
#pragma once

#include <cstdint>
#include <tuple>

#include "protocol/catalogue/account_records.h"
#include "protocol/catalogue/battle_records.h"
#include "protocol/catalogue/game_enums.h"
#include "protocol/message.h"

namespace LogicSer {

// Id 2013 (LevelUpSkill): client to game server.
struct ReqLevelUpSkill : Serializer::Message<ReqLevelUpSkill> {
    int32_t SkillId = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> List;

    auto Fields() { return std::tie(SkillId, List); }
};

// Id 2013 (LevelUpSkill): game server to client.
struct ResLevelUpSkill : Serializer::Message<ResLevelUpSkill> {
    int32_t SkillId = 0;
    int32_t CurLv = 0;
    int64_t ExpCur = 0;

    auto Fields() { return std::tie(SkillId, CurLv, ExpCur); }
};

// Id 2014 (SetSkillPos): client to game server.
struct ReqSetSkillPos : Serializer::Message<ReqSetSkillPos> {
    ::Serializer::List<Shared<::LogicSer::PosInfo>> PosInfos;

    auto Fields() { return std::tie(PosInfos); }
};

// Id 2014 (SetSkillPos): game server to client.
struct ResSetSkillPos : Serializer::Message<ResSetSkillPos> {
    ::Serializer::List<Shared<::LogicSer::PosSkill>> List;

    auto Fields() { return std::tie(List); }
};

// Id 2018 (LianGongSelect): client to game server.
struct ReqLianGongSelect : Serializer::Message<ReqLianGongSelect> {
    ::LogicSer::LianGongType SelectType{};

    auto Fields() { return std::tie(SelectType); }
};

// Id 2018 (LianGongSelect): game server to client.
struct ResLianGongSelect : Serializer::Message<ResLianGongSelect> {
    auto Fields() { return std::tie(); }
};

// Id 2019 (LianGongRewardTake): client to game server.
struct ReqLianGongRewardTake : Serializer::Message<ReqLianGongRewardTake> {
    auto Fields() { return std::tie(); }
};

// Id 2019 (LianGongRewardTake): game server to client.
struct ResLianGongRewardTake : Serializer::Message<ResLianGongRewardTake> {
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t CnfId = 0;

    auto Fields() { return std::tie(Level, Exp, CnfId); }
};

// Id 2026 (LevelUpDanLu): client to game server.
struct ReqLevelUpDanLu : Serializer::Message<ReqLevelUpDanLu> {
    auto Fields() { return std::tie(); }
};

// Id 2026 (LevelUpDanLu): game server to client.
struct ResLevelUpDanLu : Serializer::Message<ResLevelUpDanLu> {
    auto Fields() { return std::tie(); }
};

// Id 2027 (MakingPotion): client to game server.
struct ReqMakingPotion : Serializer::Message<ReqMakingPotion> {
    int32_t Times = 0;
    int32_t CnfId = 0;

    auto Fields() { return std::tie(Times, CnfId); }
};

// Id 2027 (MakingPotion): game server to client.
struct ResMakingPotion : Serializer::Message<ResMakingPotion> {
    int64_t EndSec = 0;
    int32_t GetId = 0;

    auto Fields() { return std::tie(EndSec, GetId); }
};

// Id 2028 (TakePotionReward): client to game server.
struct ReqTakePotionReward : Serializer::Message<ReqTakePotionReward> {
    auto Fields() { return std::tie(); }
};

// Id 2028 (TakePotionReward): game server to client.
struct ResTakePotionReward : Serializer::Message<ResTakePotionReward> {
    int32_t LeftSec = 0;

    auto Fields() { return std::tie(LeftSec); }
};

// Id 2038 (MenPaiList): client to game server.
struct ReqMenPaiList : Serializer::Message<ReqMenPaiList> {
    auto Fields() { return std::tie(); }
};

// Id 2038 (MenPaiList): game server to client.
struct ResMenPaiList : Serializer::Message<ResMenPaiList> {
    ::Serializer::List<Shared<::LogicSer::MenPaiBaseInfo>> List;

    auto Fields() { return std::tie(List); }
};

// Id 2033 (MenPaiRequest): client to game server.
struct ReqMenPaiRequest : Serializer::Message<ReqMenPaiRequest> {
    int32_t MenPaiId = 0;

    auto Fields() { return std::tie(MenPaiId); }
};

// Id 2033 (MenPaiRequest): game server to client.
struct ResMenPaiRequest : Serializer::Message<ResMenPaiRequest> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2031 (SelfMenPaiData): client to game server.
struct ReqSelfMenPaiData : Serializer::Message<ReqSelfMenPaiData> {
    auto Fields() { return std::tie(); }
};

// Id 2031 (SelfMenPaiData): game server to client.
struct ResSelfMenPaiData : Serializer::Message<ResSelfMenPaiData> {
    int32_t MenPaiId = 0;
    ::Serializer::Map<int64_t, Shared<::LogicSer::MenPaiPerson>> PersonList;
    Text Owner;
    int64_t OwnerUserId = 0;

    auto Fields() { return std::tie(MenPaiId, PersonList, Owner, OwnerUserId); }
};

// Id 2032 (MenPaiReward): client to game server.
struct ReqMenPaiReward : Serializer::Message<ReqMenPaiReward> {
    auto Fields() { return std::tie(); }
};

// Id 2032 (MenPaiReward): game server to client.
struct ResMenPaiReward : Serializer::Message<ResMenPaiReward> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2037 (MenPaiReplaceOfficer): client to game server.
struct ReqMenPaiReplaceOfficer : Serializer::Message<ReqMenPaiReplaceOfficer> {
    int64_t PersonUid = 0;

    auto Fields() { return std::tie(PersonUid); }
};

// Id 2037 (MenPaiReplaceOfficer): game server to client.
struct ResMenPaiReplaceOfficer : Serializer::Message<ResMenPaiReplaceOfficer> {
    Shared<::LogicSer::CleanBattleData> BattleData;
    ::LogicSer::MenPaiPersonType CurType{};

    auto Fields() { return std::tie(BattleData, CurType); }
};

// Id 2039 (MenPaiLeaveMenPai): client to game server.
struct ReqMenPaiLeaveMenPai : Serializer::Message<ReqMenPaiLeaveMenPai> {
    auto Fields() { return std::tie(); }
};

// Id 2039 (MenPaiLeaveMenPai): game server to client.
struct ResMenPaiLeaveMenPai : Serializer::Message<ResMenPaiLeaveMenPai> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2044 (MenPaiBuyItem): client to game server.
struct ReqMenPaiBuyItem : Serializer::Message<ReqMenPaiBuyItem> {
    ::LogicSer::MenPaiShopType Tp{};
    int32_t CnfId = 0;
    int32_t Count = 0;

    auto Fields() { return std::tie(Tp, CnfId, Count); }
};

// Id 2044 (MenPaiBuyItem): game server to client.
struct ResMenPaiBuyItem : Serializer::Message<ResMenPaiBuyItem> {
    auto Fields() { return std::tie(); }
};

// Id 2034 (MenPaiBattle): client to game server.
struct ReqMenPaiBattle : Serializer::Message<ReqMenPaiBattle> {
    int32_t EnemyMenPai = 0;

    auto Fields() { return std::tie(EnemyMenPai); }
};

// Id 2034 (MenPaiBattle): game server to client.
struct ResMenPaiBattle : Serializer::Message<ResMenPaiBattle> {
    auto Fields() { return std::tie(); }
};

// Id 2035 (MenPaiBoss): client to game server.
struct ReqMenPaiBoss : Serializer::Message<ReqMenPaiBoss> {
    auto Fields() { return std::tie(); }
};

// Id 2035 (MenPaiBoss): game server to client.
struct ResMenPaiBoss : Serializer::Message<ResMenPaiBoss> {
    Shared<::LogicSer::CleanBattleData> Data;
    int32_t Hp = 0;
    ::Serializer::List<Shared<::LogicSer::Item>> Reward;

    auto Fields() { return std::tie(Data, Hp, Reward); }
};

// Id 2036 (MenPaiCreateMenPai): client to game server.
struct ReqMenPaiCreateMenPai : Serializer::Message<ReqMenPaiCreateMenPai> {
    Text MenPaiName;

    auto Fields() { return std::tie(MenPaiName); }
};

// Id 2036 (MenPaiCreateMenPai): game server to client.
struct ResMenPaiCreateMenPai : Serializer::Message<ResMenPaiCreateMenPai> {
    bool Succeed = false;

    auto Fields() { return std::tie(Succeed); }
};

// Id 2040 (MenPaiBuild): client to game server.
struct ReqMenPaiBuild : Serializer::Message<ReqMenPaiBuild> {
    ::LogicSer::BuildType Tp{};

    auto Fields() { return std::tie(Tp); }
};

// Id 2040 (MenPaiBuild): game server to client.
struct ResMenPaiBuild : Serializer::Message<ResMenPaiBuild> {
    int32_t CurPoint = 0;
    int32_t SelfPoint = 0;

    auto Fields() { return std::tie(CurPoint, SelfPoint); }
};

}  // namespace LogicSer

// Every class above; their reading and writing are compiled once, in skill_sect_messages.cpp.
#define LOGICSER_SKILL_SECT_MESSAGES(X)  \
    X(LogicSer::ReqLevelUpSkill)         \
    X(LogicSer::ResLevelUpSkill)         \
    X(LogicSer::ReqSetSkillPos)          \
    X(LogicSer::ResSetSkillPos)          \
    X(LogicSer::ReqLianGongSelect)       \
    X(LogicSer::ResLianGongSelect)       \
    X(LogicSer::ReqLianGongRewardTake)   \
    X(LogicSer::ResLianGongRewardTake)   \
    X(LogicSer::ReqLevelUpDanLu)         \
    X(LogicSer::ResLevelUpDanLu)         \
    X(LogicSer::ReqMakingPotion)         \
    X(LogicSer::ResMakingPotion)         \
    X(LogicSer::ReqTakePotionReward)     \
    X(LogicSer::ResTakePotionReward)     \
    X(LogicSer::ReqMenPaiList)           \
    X(LogicSer::ResMenPaiList)           \
    X(LogicSer::ReqMenPaiRequest)        \
    X(LogicSer::ResMenPaiRequest)        \
    X(LogicSer::ReqSelfMenPaiData)       \
    X(LogicSer::ResSelfMenPaiData)       \
    X(LogicSer::ReqMenPaiReward)         \
    X(LogicSer::ResMenPaiReward)         \
    X(LogicSer::ReqMenPaiReplaceOfficer) \
    X(LogicSer::ResMenPaiReplaceOfficer) \
    X(LogicSer::ReqMenPaiLeaveMenPai)    \
    X(LogicSer::ResMenPaiLeaveMenPai)    \
    X(LogicSer::ReqMenPaiBuyItem)        \
    X(LogicSer::ResMenPaiBuyItem)        \
    X(LogicSer::ReqMenPaiBattle)         \
    X(LogicSer::ResMenPaiBattle)         \
    X(LogicSer::ReqMenPaiBoss)           \
    X(LogicSer::ResMenPaiBoss)           \
    X(LogicSer::ReqMenPaiCreateMenPai)   \
    X(LogicSer::ResMenPaiCreateMenPai)   \
    X(LogicSer::ReqMenPaiBuild)          \
    X(LogicSer::ResMenPaiBuild)
LOGICSER_SKILL_SECT_MESSAGES(SERIALIZER_COMPILED_ONCE)
