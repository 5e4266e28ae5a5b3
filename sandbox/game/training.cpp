// Martial training: the role chooses one kind at a time and takes a reward every 11 s while it trains. A reward is
// a training event drawn by weight: its experience raises the kind's level by the practice table, and its items go
// through the ledger. When a kind's level reaches the threshold of a story event of that kind, the event is pushed
// (3004): its book, which the client adds when the player closes the event's window, or the swap of one tier's
// skill for the next, which the client makes itself on the push.
#include <cmath>
#include <string>
#include <vector>

#include "game/game_handlers.h"
#include "game/ledger.h"
#include "game/price_text.h"
#include "net/skill_change.h"
#include "tables/tables.h"

namespace sandbox {
namespace {

using Id = LogicSer::MsgId;
using LogicSer::LianGongType;

// Story events of this type count a training kind's level.
constexpr std::string_view kTrainingEvent = "5#";

int64_t Now(Exchange& exchange) { return static_cast<int64_t>(std::floor(exchange.world.Clock().WallSeconds())); }

LogicSer::LianGongData& DataOf(LogicSer::GamePlayer& player, LianGongType kind) {
    for (const auto& data : player.LianGongDataList)
        if (data && data->Tp == kind) return *data;
    auto data = Shared<LogicSer::LianGongData>::Make();
    data->Tp = kind;
    player.LianGongDataList.push_back(data);
    return *data;
}

TrainingRecord& TrainingOf(RoleRecord& role) {
    if (!role.Training) role.Training = Shared<TrainingRecord>::Make();
    return *role.Training;
}

const PlanTable::Practicevalue* DrawEvent(Exchange& exchange) {
    const auto rows = ConfigManager::GetConfigList<PlanTable::Practicevalue>();
    int32_t total = 0;
    for (const auto* row : rows) total += std::max(0, row->Weight);
    if (total <= 0) return nullptr;
    int32_t draw = exchange.world.Draws().Range(0, total);
    for (const auto* row : rows) {
        if (draw < std::max(0, row->Weight)) return row;
        draw -= std::max(0, row->Weight);
    }
    return nullptr;
}

// The story events of the kind whose thresholds lie above before and at most at after, each pushed once.
void PushEvents(Exchange& exchange, RoleRecord& role, LianGongType kind, int32_t before, int32_t after) {
    const std::string type = std::string(kTrainingEvent) + std::to_string(static_cast<int32_t>(kind));
    for (const auto* row : ConfigManager::GetConfigList<PlanTable::GameEventTrigger>()) {
        if (row->EventType != type || row->Value <= before || row->Value > after) continue;
        // The client makes the same swap when the push arrives.
        if (const auto change = net::SkillChangeOf(row->SkillChange)) {
            net::SwapSkill(role.Player->SkillList, change->from, change->to);
            net::SwapSkill(role.Player->PosSkill, change->from, change->to);
        }
        Ledger ledger(exchange, role);
        if (const auto book = ParsePrice(row->Reward)) ledger.Gain(book->itemId, book->count);
        LogicSer::EventTriggerNotify push;
        push.Msg = Text(row->Contain);
        push.Cnf = row->Id;
        // The client adds the reward itself when its window closes, so the ledger tells it nothing more.
        push.Reward = ledger.Settle();
        exchange.Push(Id::EventTriggerNotify, push);
    }
}

void LianGongSelect(Exchange& exchange, const LogicSer::ReqLianGongSelect& request) {
    auto& role = InGame(exchange);
    const auto kind = request.SelectType;
    if (!extendOfConfig::GetConfigById<PlanTable::LianGong>(static_cast<int32_t>(kind)))
        throw Refusal(Fault::BadRequest, "没有这种练功");
    role.Player->CurLianGong = kind;
    DataOf(*role.Player, kind);
    TrainingOf(role).ChosenAt = Now(exchange);
    exchange.world.Changed();
    exchange.Reply(LogicSer::ResLianGongSelect{});
}

void LianGongRewardTake(Exchange& exchange, const LogicSer::ReqLianGongRewardTake&) {
    auto& role = InGame(exchange);
    auto& player = *role.Player;
    if (player.CurLianGong == LianGongType::None) throw Refusal(Fault::BadRequest, "尚未开始练功");
    // The cadence is the client's 11 s countdown: the stand-in takes it on trust, as the tour runs the game's clock
    // far faster than the servers' own.
    auto& training = TrainingOf(role);
    const auto* event = DrawEvent(exchange);
    if (!event) throw Refusal(Fault::BadRequest, "练功数据有误");
    auto& data = DataOf(player, player.CurLianGong);
    const int32_t before = data.Level;
    data.Exp += event->Exp;
    for (;;) {
        const auto* next = extendOfConfig::GetConfigById<PlanTable::Practice>(data.Level + 1);
        if (!next || next->Exp <= 0 || data.Exp < next->Exp) break;
        data.Exp -= next->Exp;
        ++data.Level;
    }
    training.TakenAt = Now(exchange);
    Ledger ledger(exchange, role);
    if (const auto items = ParsePrice(event->Items)) ledger.Gain(items->itemId, items->count);
    ledger.Commit();
    PushEvents(exchange, role, player.CurLianGong, before, data.Level);
    LogicSer::ResLianGongRewardTake answer;
    answer.Level = data.Level;
    answer.Exp = data.Exp;
    answer.CnfId = event->Id;
    exchange.Reply(answer);
}

const Feature training([](HandlerTable& table) {
    table.On<LogicSer::ReqLianGongSelect>(Id::LianGongSelect, LianGongSelect);
    table.On<LogicSer::ReqLianGongRewardTake>(Id::LianGongRewardTake, LianGongRewardTake);
});

}  // namespace
}  // namespace sandbox
