// Decoding a main-line battle record. Target: 900 actions and 1,800 hits decode and are freed in under 0.15 ms, ten
// such records take at most twelve times as long, and the same record takes at most 0.4 times as long as in the
// Protocol Buffers encoding, decoded and freed by its own library built alongside.
#include <benchmark/benchmark.h>

#include <chrono>

#include "compare/battle_record.pb.h"
#include "protocol/protocol.h"

namespace {

// A battle as the server sends it: ten combatants, then rounds of actions that each hit two targets.
std::vector<uint8_t> BattleRecord(int actions) {
    // With 900 actions this gives 30 rounds of 30 actions and 1,800 hits; with 9,000, 300 rounds
    // and 18,000 hits.
    LogicSer::CleanBattleData battle;
    for (int i = 0; i < 10; ++i) {
        auto role = Shared<LogicSer::BattleRole>::Make();
        role->Uid = 1000 + i;
        role->Hp = role->MaxHp = 50000 + i;
        role->MonId = 20000 + i;
        role->Kind = LogicSer::RoleKind::RoleTypeMonster;
        // Uids 1000 to 1004 are friends and 1005 to 1009 enemies.
        role->CampType = i < 5 ? LogicSer::CampType::Friend : LogicSer::CampType::Enemy;
        role->HeadImg = "head_" + std::to_string(i);
        role->RoleName = "山贼";
        role->Position = Shared<LogicSer::Vector2>::Make();
        role->Position->X = i * 40;
        role->Position->Y = 300;
        battle.Roles.push_back(role);
    }
    // The inner loop advances the count, so the outer one has no step of its own. A count that is
    // not a multiple of 30 ends in a shorter round: 40 actions make rounds of 30 and 10.
    for (int done = 0; done < actions;) {
        auto round = Shared<LogicSer::BattleRound>::Make();
        for (int i = 0; i < 30 && done < actions; ++i, ++done) {
            auto action = Shared<LogicSer::BattleData>::Make();
            action->SelfUid = 1000 + done % 10;
            // Falls by one an action, and stays positive at the sizes used here: the last of 9,000
            // actions has 31,001, and its targets 12,002.
            action->SelfCurHp = 40000 - done;
            action->UseSkill = done % 3 == 0 ? 3001 : 0;
            action->Speed = 800;
            for (int hit = 0; hit < 2; ++hit) {
                auto damage = Shared<LogicSer::BattleDamageInfo>::Make();
                // The two targets sit five and six places after the actor, wrapping at ten, so an
                // actor never hits itself. Action 0, by uid 1000, hits 1005 and 1006; action 4, by
                // uid 1004, hits 1009 and 1000.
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
// The argument is the number of actions. The 12x limit is read by comparing the two results: if
// 900 actions took 120 µs, 9,000 could take up to 1,440 µs.
BENCHMARK(DecodeBattle)->Arg(900)->Arg(9000)->Unit(benchmark::kMicrosecond);

// The same record in the Protocol Buffers encoding, field for field.
protobuf_record::CleanBattleData InProtocolBuffers(const LogicSer::CleanBattleData& battle) {
    // The add calls return pointers to elements that this message owns, so nothing here is freed
    // by hand.
    protobuf_record::CleanBattleData out;
    for (const auto& role : battle.Roles) {
        auto* r = out.add_roles();
        r->set_uid(role->Uid);
        r->set_hp(role->Hp);
        r->set_mon_id(role->MonId);
        r->set_max_hp(role->MaxHp);
        r->set_kind(static_cast<int32_t>(role->Kind));
        r->set_camp_type(static_cast<int32_t>(role->CampType));
        r->set_head_img(role->HeadImg.str());
        r->set_role_name(role->RoleName.str());
        r->set_lv(role->Lv);
        // mutable_position creates the submessage when called, so a role without a position must
        // skip it to keep the field absent.
        if (role->Position) {
            r->mutable_position()->set_x(role->Position->X);
            r->mutable_position()->set_y(role->Position->Y);
        }
        r->set_fashion_id(role->FashionId);
        r->set_is_clone(role->IsClone);
    }
    for (const auto& round : battle.Rounds) {
        auto* o = out.add_rounds();
        for (const auto& action : round->Data) {
            auto* a = o->add_data();
            a->set_self_uid(action->SelfUid);
            a->set_self_cur_hp(action->SelfCurHp);
            a->set_use_skill(action->UseSkill);
            a->set_self_dead(action->SelfDead);
            a->set_speed(action->Speed);
            for (const auto& damage : action->BattleDamageInfoList) {
                auto* d = a->add_battle_damage_info_list();
                d->set_target_uid(damage->TargetUid);
                d->set_target_cur_hp(damage->TargetCurHp);
                d->set_target_dmg(damage->TargetDmg);
                d->set_target_magic_dmg(damage->TargetMagicDmg);
                d->set_self_return_dmg(damage->SelfReturnDmg);
                d->set_critical(damage->Critical);
                d->set_suck_blood(damage->SuckBlood);
                d->set_target_dead(damage->TargetDead);
                d->set_split(damage->Split);
                d->set_kill_recover(damage->KillRecover);
                d->set_real_dmg(damage->RealDmg);
            }
        }
    }
    out.set_succeed(battle.Succeed);
    return out;
}

// Both decoders in turn on the same battle, a batch each per step, so that whatever else the machine does weighs on
// both alike: the figure is the game's time over theirs.
void DecodeBattleAgainstProtocolBuffers(benchmark::State& state) {
    const auto ours = BattleRecord(900);
    // The comparison message is filled from the decoded record, so both encodings carry what the
    // game's decoder read from the same bytes.
    const auto decoded = Proto::Unmarshal<LogicSer::CleanBattleData>(ours);
    std::string theirs;
    if (!InProtocolBuffers(*decoded).SerializeToString(&theirs)) return state.SkipWithError("no protobuf encoding");
    using Clock = std::chrono::steady_clock;
    // The clock is read around a whole batch, which spreads the cost of reading it over 20
    // decodes.
    constexpr int kBatch = 20;
    // The braces start both sums at zero; a duration declared without them would hold an
    // indeterminate value.
    Clock::duration oursSpent{}, theirsSpent{};
    for (auto _ : state) {
        auto start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // Declared inside the loop so that the battle is released within the timed span, as
            // the protobuf message below is.
            auto battle = Proto::Unmarshal<LogicSer::CleanBattleData>(ours);
            benchmark::DoNotOptimize(battle.get());
        }
        oursSpent += Clock::now() - start;
        start = Clock::now();
        for (int i = 0; i < kBatch; ++i) {
            // A new message for each decode; one kept across the loop could reuse the memory of
            // the previous parse and would leave its freeing out of the figure.
            protobuf_record::CleanBattleData battle;
            if (!battle.ParseFromString(theirs)) return state.SkipWithError("protobuf refused its own encoding");
            benchmark::DoNotOptimize(&battle);
        }
        theirsSpent += Clock::now() - start;
    }
    const auto perDecode = [&](Clock::duration spent) {
        // Each step adds one batch to either sum, so the divisor is steps times 20: 120 ms spent
        // over 50 steps is 1,000 decodes of 120 µs.
        return std::chrono::duration<double, std::micro>(spent).count() / double(state.iterations() * kBatch);
    };
    state.counters["ours_us"] = perDecode(oursSpent);
    state.counters["protobuf_us"] = perDecode(theirsSpent);
    // Below 1 the game's decoder is the faster: 60 µs against 200 µs gives 0.3, within the 0.4
    // target.
    state.counters["times_protobuf"] = perDecode(oursSpent) / perDecode(theirsSpent);
    state.counters["protobuf_bytes"] = double(theirs.size());
    state.counters["bytes"] = double(ours.size());
    state.SetLabel("at most 0.4 times as long as Protocol Buffers");
}
// The time reported for a step covers both batches, 40 decodes in all; the cost of a single decode
// is in the counters.
BENCHMARK(DecodeBattleAgainstProtocolBuffers)->Unit(benchmark::kMillisecond);

void EncodeBattle(benchmark::State& state) {
    // Built and decoded once, outside the loop, so the timing covers the encoding and the release
    // of the bytes it returns.
    const auto battle = Proto::Unmarshal<LogicSer::CleanBattleData>(BattleRecord(900));
    for (auto _ : state) benchmark::DoNotOptimize(Proto::Marshal(battle));
}
BENCHMARK(EncodeBattle)->Unit(benchmark::kMicrosecond);

}  // namespace
