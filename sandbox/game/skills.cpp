// Skills: levelling a learnt skill with skill materials, and placing skills on the six positions. A placement is
// applied entry by entry, each a move of one skill, so that an exchange of two positions is two entries; the answer
// is the whole placement. Placed skills and their levels count in the role's totals and fight in its next battles.
#include <algorithm>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;

constexpr int32_t kPositions = 6;
// The stuff type of the insight that skills are levelled with.
constexpr int32_t kSkillMaterial = 3;

Shared<LogicSer::SkillInfo> Learnt(const LogicSer::GamePlayer& player, int32_t skillId) {
    for (const auto& skill : player.SkillList)
        if (skill && skill->SkillId == skillId) return skill;
    throw Refusal(Fault::BadRequest, "尚未习得该武学");
}

void LevelUpSkill(Exchange& exchange, const LogicSer::ReqLevelUpSkill& request) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    const auto skill = Learnt(player, request.SkillId);
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Skill>(skill->SkillId);
    if (!row || !row->Practice) throw Refusal(Fault::BadRequest, "该武学无法修炼");
    Ledger ledger(exchange, role);
    int64_t gained = 0;
    for (const auto& entry : request.List) {
        // The material comes by its design id, in the field that elsewhere holds a uid.
        if (!entry || entry->Count <= 0) continue;
        const auto* stuff = entry->ItemUUID > 0 && entry->ItemUUID <= INT32_MAX
                                ? extendOfConfig::GetConfigById<PlanTable::Stuff>(static_cast<int32_t>(entry->ItemUUID))
                                : nullptr;
        if (!stuff || stuff->ItemType != kSkillMaterial) throw Refusal(Fault::BadRequest, "该物品无法用于修炼");
        ledger.Cost({stuff->Id, entry->Count});
        gained += entry->Count * stuff->Price;
    }
    if (gained <= 0) throw Refusal(Fault::BadRequest, "请先投入材料");
    skill->Exp += gained;
    // A level rises while its cost is met and a next level exists; the last level keeps what it is given.
    while (true) {
        const auto* cost = extendOfConfig::GetConfigById<PlanTable::SkillUpNeed>(skill->Level);
        if (!cost || cost->UpNeed <= 0 || skill->Exp < cost->UpNeed) break;
        if (!extendOfConfig::GetConfigById<PlanTable::SkillUpNeed>(skill->Level + 1)) break;
        skill->Exp -= cost->UpNeed;
        ++skill->Level;
    }
    ledger.Commit();
    LogicSer::ResLevelUpSkill answer;
    answer.SkillId = skill->SkillId;
    answer.CurLv = skill->Level;
    answer.ExpCur = skill->Exp;
    exchange.Reply(answer);
}

void SetSkillPos(Exchange& exchange, const LogicSer::ReqSetSkillPos& request) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    // Worked on a copy, so that a refused entry changes nothing.
    std::vector<std::pair<int32_t, int32_t>> placed;  // position, skill
    for (const auto& entry : player.PosSkill)
        if (entry && entry->SkillId != 0) placed.emplace_back(entry->PosIndex, entry->SkillId);
    for (const auto& entry : request.PosInfos) {
        if (!entry) continue;
        Learnt(player, entry->SkillId);
        if (entry->PosIndex != -1 && (entry->PosIndex < 0 || entry->PosIndex >= kPositions))
            throw Refusal(Fault::BadRequest, "没有这个位置");
        std::erase_if(placed, [&](const auto& p) { return p.second == entry->SkillId || p.first == entry->PosIndex; });
        if (entry->PosIndex != -1) placed.emplace_back(entry->PosIndex, entry->SkillId);
    }
    std::sort(placed.begin(), placed.end());
    player.PosSkill.clear();
    LogicSer::ResSetSkillPos answer;
    for (const auto& [position, skillId] : placed) {
        auto entry = Shared<LogicSer::PosSkill>::Make();
        entry->PosIndex = position;
        entry->SkillId = skillId;
        player.PosSkill.push_back(entry);
        answer.List.push_back(Proto::CloneObject(*entry));
    }
    // Nothing to pay: the commit saves the role and tells the client of totals the placement moved.
    Ledger(exchange, role).Commit();
    exchange.Reply(answer);
}

const Feature skills([](HandlerTable& table) {
    table.On<LogicSer::ReqLevelUpSkill>(Id::LevelUpSkill, LevelUpSkill);
    table.On<LogicSer::ReqSetSkillPos>(Id::SetSkillPos, SetSkillPos);
});

}  // namespace
}  // namespace sandbox
