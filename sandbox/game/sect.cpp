// The sects: the list to join from, joining and leaving, the member list, the daily welfare and the hall's seat
// challenges. Every sect opens with keepers on its seats, members no player plays, drawn once from the sect's id;
// its players are the roles whose standing names it. A won seat swaps the two members' ranks.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "tables/tables.h"
#include "world/fight.h"
#include "world/names.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;
using Rank = LogicSer::MenPaiPersonType;

// The keepers a sect opens with, rank by rank: a leader, two envoys, two guardians, three elders and two disciples.
// The fourth elder's seat stays free for a player.
constexpr Rank kKeeperRanks[] = {
    Rank::GuilderMain,     Rank::GuilderShizhe,   Rank::GuilderShizhe,   Rank::GuilderHufa,  Rank::GuilderHufa,
    Rank::GuilderZhangLao, Rank::GuilderZhangLao, Rank::GuilderZhangLao, Rank::GuilderMenTu, Rank::GuilderMenTu};
constexpr int32_t kSectLeaderMonster = 369;

int64_t Now(Exchange& exchange) { return static_cast<int64_t>(std::floor(exchange.world.Clock().WallSeconds())); }

// The monster row a keeper fights as: the sect leader's row for the leader, named bosses for the envoys, elites for
// the guardians and plain monsters below, later stages for later sects.
int32_t KeeperMonster(int32_t sect, int32_t k, Rank rank) {
    switch (rank) {
        case Rank::GuilderMain: return kSectLeaderMonster;
        case Rank::GuilderShizhe: return 362 + (sect + k) % 7;
        case Rank::GuilderHufa: return 60 + std::min(60, sect * 4 + k);
        default: return std::min(60, sect * 3 + k);
    }
}

SectRecord& SectOf(World& world, int32_t sectId) {
    for (const auto& sect : world.Sects())
        if (sect && sect->Id == sectId) return *sect;
    auto sect = Shared<SectRecord>::Make();
    sect->Id = sectId;
    platform::Random draws(0x5EC7ull * static_cast<uint64_t>(sectId));
    for (int32_t k = 0; k < static_cast<int32_t>(std::size(kKeeperRanks)); ++k) {
        const Rank rank = kKeeperRanks[k];
        const int32_t monsterId = KeeperMonster(sectId, k, rank);
        const auto* monster = extendOfConfig::GetConfigById<PlanTable::Monster>(monsterId);
        auto keeper = Shared<LogicSer::MenPaiPerson>::Make();
        // The low half of a keeper's id is its monster row, the high half keeps the sects' keepers apart.
        keeper->RoleId = (int64_t{sectId * 16 + k + 1} << 32) | monsterId;
        keeper->Name = Text(DrawName(draws));
        keeper->Level = monster ? monster->Level : 1;
        keeper->Kind = LogicSer::ObjectKind::Npc;
        keeper->HeadImg = Text(monster ? monster->Icon : std::string());
        keeper->TypeOfPerson = rank;
        sect->Keepers[keeper->RoleId] = keeper;
    }
    world.Sects().push_back(sect);
    world.Changed();
    return *sect;
}

const PlanTable::MenPai* SectRow(int32_t sectId) { return extendOfConfig::GetConfigById<PlanTable::MenPai>(sectId); }

Shared<LogicSer::MenPaiPerson> PersonOf(Exchange& exchange, const LogicSer::GamePlayer& player) {
    auto person = Shared<LogicSer::MenPaiPerson>::Make();
    person->Name = player.Name;
    person->RoleId = player.UUID;
    person->Level = player.Level;
    person->Kind = LogicSer::ObjectKind::Player;
    person->HeadImg = player.HeadImg;
    person->LastOnlineTime = exchange.world.Online(player.UUID) ? Now(exchange) : 0;
    person->TypeOfPerson = player.RoleMenPaiData ? player.RoleMenPaiData->MenPaiLv : Rank::GuilderMenTu;
    return person;
}

std::vector<RoleRecord*> PlayersOf(World& world, int32_t sectId) {
    std::vector<RoleRecord*> players;
    for (const auto& role : world.Roles()) {
        if (!role || !role->Player) continue;
        const auto& standing = role->Player->RoleMenPaiData;
        if (standing && standing->MenPai == sectId) players.push_back(role.get());
    }
    return players;
}

// The standing of a role in a sect; refused for a role in none.
LogicSer::MenPaiData& Standing(RoleRecord& role) {
    auto& standing = role.Player->RoleMenPaiData;
    if (!standing || standing->MenPai == 0) throw Refusal(Fault::BadRequest, "尚未加入门派");
    return *standing;
}

int32_t SectLevel(int32_t sectId) { return 3 + sectId * 7 % 5; }

void SectList(Exchange& exchange, const LogicSer::ReqMenPaiList&) {
    InGame(exchange);
    LogicSer::ResMenPaiList answer;
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::MenPai>()) {
        auto& sect = SectOf(exchange.world, row->Id);
        auto info = Shared<LogicSer::MenPaiBaseInfo>::Make();
        info->MenPaiId = row->Id;
        info->Name = Text(row->Name);
        info->Icon = Text(row->Icon);
        info->Level = SectLevel(row->Id);
        info->NumOfPerson = static_cast<int32_t>(sect.Keepers.size() + PlayersOf(exchange.world, row->Id).size());
        for (const auto& [uid, keeper] : sect.Keepers)
            if (keeper->TypeOfPerson == Rank::GuilderMain) info->Owner = keeper->Name;
        for (const auto* player : PlayersOf(exchange.world, row->Id))
            if (player->Player->RoleMenPaiData->MenPaiLv == Rank::GuilderMain) info->Owner = player->Player->Name;
        answer.List.push_back(info);
    }
    exchange.Reply(answer);
}

void SectData(Exchange& exchange, const LogicSer::ReqSelfMenPaiData&) {
    auto& role = InGame(exchange);
    LogicSer::ResSelfMenPaiData answer;
    const auto& standing = role.Player->RoleMenPaiData;
    if (standing && standing->MenPai != 0) {
        answer.MenPaiId = standing->MenPai;
        // Keepers first, in seat order, then the players: the hall seats each rank in this order.
        for (const auto& [uid, keeper] : SectOf(exchange.world, standing->MenPai).Keepers) {
            answer.PersonList[uid] = Proto::CloneObject(*keeper);
            if (keeper->TypeOfPerson == Rank::GuilderMain) {
                answer.Owner = keeper->Name;
                answer.OwnerUserId = uid;
            }
        }
        for (const auto* player : PlayersOf(exchange.world, standing->MenPai)) {
            auto person = PersonOf(exchange, *player->Player);
            if (person->TypeOfPerson == Rank::GuilderMain) {
                answer.Owner = person->Name;
                answer.OwnerUserId = person->RoleId;
            }
            answer.PersonList[person->RoleId] = person;
        }
    }
    exchange.Reply(answer);
}

void Join(Exchange& exchange, const LogicSer::ReqMenPaiRequest& request) {
    auto& role = InGame(exchange);
    auto& standing = role.Player->RoleMenPaiData;
    if (standing && standing->MenPai != 0) throw Refusal(Fault::BadRequest, "少侠已有门派");
    const auto* row = SectRow(request.MenPaiId);
    if (!row) throw Refusal(Fault::BadRequest, "门派不存在");
    SectOf(exchange.world, row->Id);
    // A role that left keeps its standing outside any sect, with the day's welfare and counters as they were. One
    // that left before leaving kept them has none, and comes back with a new one and no counters for the day.
    if (!standing) standing = Shared<LogicSer::MenPaiData>::Make();
    standing->MenPai = row->Id;
    standing->MenPaiName = Text(row->Name);
    standing->MenPaiLv = Rank::GuilderMenTu;
    exchange.world.Changed();
    LogicSer::ResMenPaiRequest answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

void Leave(Exchange& exchange, const LogicSer::ReqMenPaiLeaveMenPai&) {
    auto& role = InGame(exchange);
    auto& standing = Standing(role);
    // Leaving ends the membership, not the role's day: the welfare's time and the day's counters stay, or leaving
    // and joining again would pay the day's welfare twice.
    standing.MenPai = 0;
    standing.MenPaiName = {};
    standing.MenPaiLv = Rank::GuilderMenTu;
    exchange.world.Changed();
    LogicSer::ResMenPaiLeaveMenPai answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

void Welfare(Exchange& exchange, const LogicSer::ReqMenPaiReward&) {
    auto& role = InGame(exchange);
    auto& standing = Standing(role);
    if (standing.LastRewardTime != 0 && World::DayOf(standing.LastRewardTime) == exchange.world.Today())
        throw Refusal(Fault::BadRequest, "今日福利已领取");
    const int64_t gold =
        int64_t{ConfigManager::GetGlobalData().MenPaiReward} * (static_cast<int64_t>(standing.MenPaiLv) + 1);
    Ledger ledger(exchange, role);
    ledger.Gain(kGold, gold);
    standing.LastRewardTime = Now(exchange);
    ledger.Commit(true);
    exchange.world.Changed();
    LogicSer::ResMenPaiReward answer;
    answer.Succeed = true;
    exchange.Reply(answer);
}

void ReplaceOfficer(Exchange& exchange, const LogicSer::ReqMenPaiReplaceOfficer& request) {
    auto& role = InGame(exchange);
    auto& standing = Standing(role);
    if (standing.LeftReplaceBattleTimes <= 0) throw Refusal(Fault::BadRequest, "请明日再来挑战");
    auto& sect = SectOf(exchange.world, standing.MenPai);
    SeatHolder holder;
    holder.uid = request.PersonUid;
    Rank holderRank{};
    RoleRecord* holderRole = nullptr;
    Shared<LogicSer::MenPaiPerson> keeper;
    if (const auto at = sect.Keepers.find(request.PersonUid); at != sect.Keepers.end() && at->second) {
        keeper = at->second;
        holder.name = keeper->Name.str();
        holder.monster = extendOfConfig::GetConfigById<PlanTable::Monster>(static_cast<int32_t>(keeper->RoleId));
        holderRank = keeper->TypeOfPerson;
    } else {
        holderRole = exchange.world.Role(request.PersonUid);
        const auto& theirs = holderRole ? holderRole->Player->RoleMenPaiData : nullptr;
        if (!theirs || theirs->MenPai != standing.MenPai) throw Refusal(Fault::BadRequest, "此人不在本门");
        if (holderRole->AccountId == role.AccountId) throw Refusal(Fault::BadRequest, "不能与自己账号下的角色对战");
        holder.player = holderRole->Player.get();
        holderRank = theirs->MenPaiLv;
    }
    if (static_cast<int32_t>(holderRank) - static_cast<int32_t>(standing.MenPaiLv) != 1)
        throw Refusal(Fault::BadRequest, "暂无挑战资格");
    const auto seed = FightSeed(static_cast<uint64_t>(role.Player->UUID) ^ 0x5EA7ull, role.SeatFights++);
    Fight fight = SeatFight(*role.Player, holder, seed, kSeatPage);
    --standing.LeftReplaceBattleTimes;
    exchange.world.Changed();
    if (fight.won) {
        const Rank mine = standing.MenPaiLv;
        standing.MenPaiLv = holderRank;
        Shared<LogicSer::MenPaiPerson> replaced;
        if (keeper) {
            keeper->TypeOfPerson = mine;
            replaced = Proto::CloneObject(*keeper);
        } else {
            holderRole->Player->RoleMenPaiData->MenPaiLv = mine;
            replaced = PersonOf(exchange, *holderRole->Player);
        }
        LogicSer::MenPaiReplaceNotify notify;
        notify.BeforeUid = role.Player->UUID;
        notify.NowPerson = PersonOf(exchange, *role.Player);
        notify.ReplacePerson = replaced;
        exchange.Push(Id::MenPaiReplaceNotify, notify);
    }
    LogicSer::ResMenPaiReplaceOfficer answer;
    answer.BattleData = fight.record;
    answer.CurType = standing.MenPaiLv;
    exchange.Reply(answer);
}

const Feature sect([](HandlerTable& table) {
    table.On<LogicSer::ReqMenPaiList>(Id::MenPaiList, SectList);
    table.On<LogicSer::ReqSelfMenPaiData>(Id::SelfMenPaiData, SectData);
    table.On<LogicSer::ReqMenPaiRequest>(Id::MenPaiRequest, Join);
    table.On<LogicSer::ReqMenPaiLeaveMenPai>(Id::MenPaiLeaveMenPai, Leave);
    table.On<LogicSer::ReqMenPaiReward>(Id::MenPaiReward, Welfare);
    table.On<LogicSer::ReqMenPaiReplaceOfficer>(Id::MenPaiReplaceOfficer, ReplaceOfficer);
});

}  // namespace
}  // namespace sandbox
