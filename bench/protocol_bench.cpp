// Decoding a main-line battle record. Target: 900 actions and 1,800 hits decode and are freed in under 0.15 ms, and
// ten such records take at most twelve times as long.
#include <benchmark/benchmark.h>

#include "protocol/protocol.h"

namespace {

// A battle as the server sends it: ten combatants, then rounds of actions that each hit two targets.
std::vector<uint8_t> BattleRecord(int actions) {
    LogicSer::CleanBattleData battle;
    for (int i = 0; i < 10; ++i) {
        auto role = Shared<LogicSer::BattleRole>::Make();
        role->Uid = 1000 + i;
        role->Hp = role->MaxHp = 50000 + i;
        role->MonId = 20000 + i;
        role->Kind = LogicSer::RoleKind::RoleTypeMonster;
        role->CampType = i < 5 ? LogicSer::CampType::Friend : LogicSer::CampType::Enemy;
        role->HeadImg = "head_" + std::to_string(i);
        role->RoleName = "山贼";
        role->Position = Shared<LogicSer::Vector2>::Make();
        role->Position->X = i * 40;
        role->Position->Y = 300;
        battle.Roles.push_back(role);
    }
    for (int done = 0; done < actions;) {
        auto round = Shared<LogicSer::BattleRound>::Make();
        for (int i = 0; i < 30 && done < actions; ++i, ++done) {
            auto action = Shared<LogicSer::BattleData>::Make();
            action->SelfUid = 1000 + done % 10;
            action->SelfCurHp = 40000 - done;
            action->UseSkill = done % 3 == 0 ? 3001 : 0;
            action->Speed = 800;
            for (int hit = 0; hit < 2; ++hit) {
                auto damage = Shared<LogicSer::BattleDamageInfo>::Make();
                damage->TargetUid = 1000 + (done + hit + 5) % 10;
                damage->TargetCurHp = 30000 - done * 2;
                damage->TargetDmg = 1200 + done % 50;
                damage->Critical = done % 7 == 0;
                action->BattleDamageInfoList.push_back(damage);
            }
            round->Data.push_back(action);
        }
        battle.Rounds.push_back(round);
    }
    battle.Succeed = true;
    return Proto::Marshal(battle);
}

void DecodeBattle(benchmark::State& state) {
    const auto bytes = BattleRecord(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto battle = Proto::Unmarshal<LogicSer::CleanBattleData>(bytes);
        benchmark::DoNotOptimize(battle.get());
        battle = nullptr;  // freeing is part of the cost
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
    state.SetLabel("900 actions under 0.15 ms; 9000 at most 12x that");
}
BENCHMARK(DecodeBattle)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

void EncodeBattle(benchmark::State& state) {
    const auto battle = Proto::Unmarshal<LogicSer::CleanBattleData>(BattleRecord(900));
    for (auto _ : state) benchmark::DoNotOptimize(Proto::Marshal(battle));
}
BENCHMARK(EncodeBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
