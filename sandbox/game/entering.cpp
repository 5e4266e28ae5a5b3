// Entering the game with a role, and the data the main screen asks for while it loads: sect, instances, arena.
#include <iterator>

#include "game/challenge_standing.h"
#include "game/game_handlers.h"
#include "world/names.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr int32_t kSectMembers = 8;

void Enter(Exchange& exchange, const LogicSer::ReqSelectRoleEnterGame& request) {
    const auto& account = LoggedIn(exchange);
    auto* role = exchange.world.Role(request.SelectRoleUid);
    if (!role || role->AccountId != account.Id || role->ServerUid.str() != exchange.session.serverUid)
        throw Refusal(Fault::NoSuchRole, "角色不存在", 2);
    if (exchange.session.roleUid != 0) exchange.world.SetOnline(exchange.session.roleUid, false);
    exchange.session.roleUid = role->Player->UUID;
    exchange.world.SetOnline(role->Player->UUID, true);
    // A client that enters again has forgotten that it waited for a match.
    if (role->Challenges && role->Challenges->QueuedAt > 0) {
        role->Challenges->QueuedAt = 0;
        exchange.world.Changed();
    }
    LogicSer::ResSelectRoleEnterGame answer;
    answer.PlayerInfo = Proto::CloneObject(*role->Player);
    answer.PlayerInfo->ServerTime = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
    exchange.Reply(answer);
}

void SectData(Exchange& exchange, const LogicSer::ReqSelfMenPaiData&) {
    const auto& role = InGame(exchange);
    LogicSer::ResSelfMenPaiData answer;
    const auto& standing = role.Player->RoleMenPaiData;
    if (standing && standing->MenPai != 0) {
        answer.MenPaiId = standing->MenPai;
        auto self = Shared<LogicSer::MenPaiPerson>::Make();
        self->Name = role.Player->Name;
        self->RoleId = role.Player->UUID;
        self->Level = role.Player->Level;
        self->Kind = LogicSer::ObjectKind::Player;
        self->HeadImg = role.Player->HeadImg;
        self->LastOnlineTime = static_cast<int64_t>(exchange.world.Clock().WallSeconds());
        self->TypeOfPerson = standing->MenPaiLv;
        answer.PersonList[self->RoleId] = self;
        // The other members are the world's people, the same ones at every asking.
        platform::Random draws(static_cast<uint64_t>(role.Player->UUID));
        for (int32_t k = 0; k < kSectMembers; ++k) {
            auto member = Shared<LogicSer::MenPaiPerson>::Make();
            member->Name = Text(DrawName(draws));
            member->RoleId = 1000 + k;
            member->Level = draws.Range(20, 140);
            member->Kind = LogicSer::ObjectKind::Npc;
            member->HeadImg = self->HeadImg;
            member->TypeOfPerson = k == 0  ? LogicSer::MenPaiPersonType::GuilderMain
                                   : k < 3 ? LogicSer::MenPaiPersonType::GuilderHufa
                                   : k < 5 ? LogicSer::MenPaiPersonType::GuilderShizhe
                                           : LogicSer::MenPaiPersonType::GuilderMenTu;
            answer.PersonList[member->RoleId] = member;
        }
        const auto owner = answer.PersonList.begin();
        answer.Owner = std::next(owner)->second->Name;
        answer.OwnerUserId = std::next(owner)->first;
    }
    exchange.Reply(answer);
}

void InstanceData(Exchange& exchange, const LogicSer::ReqInstanceData&) {
    auto& role = InGame(exchange);
    LogicSer::ResInstanceData answer;
    answer.WorldBossLeftTime = Challenges(exchange.world, role).BossTriesLeft;
    exchange.Reply(answer);
}

void ArenaData(Exchange& exchange, const LogicSer::ReqPkBattleData&) {
    auto& role = InGame(exchange);
    const auto& standing = Challenges(exchange.world, role);
    LogicSer::ResPkBattleData answer;
    answer.SingleData = Shared<LogicSer::SinglePkData>::Make();
    answer.SingleData->Point = standing.ArenaPoint;
    answer.SingleData->LeftTimes = standing.ArenaLeft;
    answer.SingleData->TakeList = standing.ArenaTaken;
    exchange.Reply(answer);
}

const Feature entering([](HandlerTable& table) {
    table.On<LogicSer::ReqSelectRoleEnterGame>(Id::SelectRoleEnterGame, Enter);
    table.On<LogicSer::ReqSelfMenPaiData>(Id::SelfMenPaiData, SectData);
    table.On<LogicSer::ReqInstanceData>(Id::InstanceData, InstanceData);
    table.On<LogicSer::ReqPkBattleData>(Id::PkBattleData, ArenaData);
});

}  // namespace
}  // namespace sandbox
