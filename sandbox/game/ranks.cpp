// The rankings: the world boss's damage (of one boss, or of all of them for kind 0) and the arena's points, the
// players of this server beside the world's rivals, best first, with the asking role's own row as Self.
#include <algorithm>

#include "game/game_handlers.h"
#include "game/rivals.h"
#include "world/world.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr size_t kRankRows = 20;

int64_t Value(const RoleRecord& role, LogicSer::RankType type, int32_t kind) {
    // A role that never took up a challenge stands where a fresh one would.
    static const ChallengeRecord fresh = [] {
        ChallengeRecord record;
        record.ArenaPoint = ChallengeRecord::kArenaStartPoints;
        return record;
    }();
    const auto& standing = role.Challenges ? *role.Challenges : fresh;
    if (type == LogicSer::RankType::SinglePk) return standing.ArenaPoint;
    if (kind != 0) return standing.BossDamage.contains(kind) ? standing.BossDamage.at(kind) : 0;
    int64_t total = 0;
    for (const auto& [boss, damage] : standing.BossDamage) total += damage;
    return total;
}

Shared<LogicSer::RankBean> Row(int64_t uid, const std::string& name, const std::string& head, int64_t value) {
    auto row = Shared<LogicSer::RankBean>::Make();
    row->RoleId = uid;
    row->Name = Text(name);
    row->HeadImg = Text(head);
    row->Val = value;
    return row;
}

void CommonRankList(Exchange& exchange, const LogicSer::ReqCommonRankList& request) {
    auto& self = InGame(exchange);
    LogicSer::ResCommonRankList answer;
    answer.RankType = request.RankType;
    std::vector<Shared<LogicSer::RankBean>> rows;
    for (auto* role : exchange.world.RolesOnServer(self.ServerUid.str())) {
        const auto& player = *role->Player;
        auto row =
            Row(player.UUID, player.Name.str(), player.HeadImg.str(), Value(*role, request.RankType, request.Kind));
        if (role == &self) answer.Self = row;
        rows.push_back(row);
    }
    // The world boss's rivals are counted over all bosses: a fourth of it for one boss.
    for (const auto& rival : Rivals()) {
        const int64_t value = request.RankType == LogicSer::RankType::SinglePk ? rival.arenaPoint
                              : request.Kind == 0                              ? rival.bossDamage
                                                                               : rival.bossDamage / 4;
        rows.push_back(Row(rival.uid, rival.name, rival.head, value));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a->Val > b->Val; });
    for (size_t k = 0; k < rows.size() && k < kRankRows; ++k) answer.List.push_back(rows[k]);
    exchange.Reply(answer);
}

const Feature ranks([](HandlerTable& table) {
    table.On<LogicSer::ReqCommonRankList>(Id::CommonRankList, CommonRankList);
});

}  // namespace
}  // namespace sandbox
