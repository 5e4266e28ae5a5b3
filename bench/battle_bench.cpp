// The battle replay's budget: with ten combatants fighting, a frame's logic and layout under 0.5 ms at the median and
// 2 ms at the 99th percentile, under 3 ms with 500 drop icons flying as well, and the whole frame, drawn on the
// software surface, under 8 ms; and a replay shown again, with its lasting aura and its costume, reads nothing out
// of the packages.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "battle/components.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "boot/assets/hu_resources.h"
#include "boot/assets/resources_loader.h"
#include "engine/controls/image.h"
#include "engine/engine.h"
#include "engine/package_asset_source.h"
#include "engine/render/assets.h"
#include "engine/render/offscreen_surface.h"
#include "engine/tween/tweens.h"
#include "net/server_data.h"
#include "pages/components.h"
#include "platform/package.h"
#include "platform/preferences.h"
#include "toolkit/components.h"
#include "toolkit/player_cache.h"
#include "ui/components.h"
#include "ui/ui_manager.h"

namespace {

constexpr int64_t kMe = 1;
constexpr int kFoes = 9;
constexpr int32_t kSkill = 65;
constexpr int32_t kPoison = 100;
constexpr int32_t kShield = 1;     // a buff with a lasting aura
constexpr int32_t kCostume = 101;  // worn by every person of a replay

Shared<LogicSer::BattleDamageInfo> Hit(int64_t target, int32_t dmg) {
    auto hit = Shared<LogicSer::BattleDamageInfo>::Make();
    hit->TargetUid = target;
    hit->TargetDmg = dmg;
    hit->TargetCurHp = 1'000'000;
    return hit;
}

// Ten combatants trading blows for as long as the benchmark runs: every round the main role strikes three foes (a
// skill every fourth round, with a second blow), two foes strike back, and one bleeds from poison.
Shared<LogicSer::CleanBattleData> LongFight(int rounds) {
    auto record = Shared<LogicSer::CleanBattleData>::Make();
    for (int i = 0; i <= kFoes; ++i) {
        auto unit = Shared<LogicSer::BattleRole>::Make();
        unit->Uid = kMe + i;
        unit->Kind = i == 0 ? LogicSer::RoleKind::RoleTypePerson : LogicSer::RoleKind::RoleTypeMonster;
        unit->MonId = 1 + i;
        unit->Hp = unit->MaxHp = 1'000'000;
        unit->Position = Shared<LogicSer::Vector2>::Make();
        unit->Position->X = i == 0 ? -220 : 60 + (i % 3) * 90;
        unit->Position->Y = i == 0 ? 0 : -260 + (i / 3) * 170;
        record->Roles.push_back(unit);
    }
    for (int r = 0; r < rounds; ++r) {
        auto round = Shared<LogicSer::BattleRound>::Make();
        auto strike = Shared<LogicSer::BattleData>::Make();
        strike->SelfUid = kMe;
        strike->UseSkill = r % 4 == 0 ? kSkill : 0;
        for (int t = 0; t < 3; ++t)
            strike->BattleDamageInfoList.push_back(Hit(kMe + 1 + (r + t) % kFoes, 120 + r % 50));
        if (r % 4 == 0) strike->DoubleDamage.push_back(Hit(kMe + 1 + r % kFoes, 80));
        round->Data.push_back(strike);
        for (int a = 0; a < 2; ++a) {
            auto answer = Shared<LogicSer::BattleData>::Make();
            answer->SelfUid = kMe + 1 + (r + a * 4) % kFoes;
            answer->BattleDamageInfoList.push_back(Hit(kMe, 30 + a));
            round->Data.push_back(answer);
        }
        auto bleed = Shared<LogicSer::BattleData>::Make();
        bleed->SelfUid = kMe + 1 + r % kFoes;
        bleed->SelfCurHp = 1'000'000;
        bleed->BattlePerSecData = Shared<LogicSer::BattlePerSecData>::Make();
        auto poison = Shared<LogicSer::BuffDamage>::Make();
        poison->Id = kPoison;
        poison->Dmg = 12;
        bleed->BattlePerSecData->BuffDamage.push_back(poison);
        round->Data.push_back(bleed);
        record->Rounds.push_back(round);
    }
    record->Succeed = true;
    return record;
}

struct Fight {
    platform::ManualClock clock;
    engine::OffscreenSurface surface;
    engine::PackageAssetSource packages;
    std::filesystem::path preferencesFile = std::filesystem::temp_directory_path() / "dorvan-battle-bench.json";
    platform::Preferences preferences{preferencesFile};
    std::unique_ptr<engine::Engine> engine;
    BattleInstance* scene = nullptr;

    // Warmed up, the effect stock fills and the pools grow to a long fight's peak before anything is measured.
    explicit Fight(bool warmUp = true) {
        packages.AddFolder(DORVAN_SHIPPED_PACKAGES);
        engine::EngineOptions options;
        options.audio = false;
        engine = std::make_unique<engine::Engine>(surface, packages, clock, options);
        // The game's loaders read the packages too, as the boot hands them over.
        for (const auto& file : std::filesystem::directory_iterator(DORVAN_SHIPPED_PACKAGES))
            if (file.path().filename() != "AssetBundles")
                HotfixHost::HUResources::AddPackage(platform::Package::FromFile(file.path()));
        platform::InstallClock(&clock);
        PlayerCache::Use(&preferences);
        toolkit::RegisterComponents();
        ui::RegisterComponents();
        battle::RegisterComponents();
        pages::RegisterComponents();  // the shell's root template holds the top bar
        engine::Node* shell = engine::Node::Create("UIManager", &engine->GetScene().Root());
        shell->AddComponent<UIManager>();
        auto role = Shared<LogicSer::GamePlayer>::Make();
        role->UUID = kMe;
        role->Package = Shared<LogicSer::Package>::Make();
        role->RoleAttribute = Shared<LogicSer::Attribute>::Make();
        ServerData::SetRoleData(role);
        scene = engine->GetTemplates()
                    .Build("battleInstance/battleInstance", &engine->GetScene().Root())
                    ->GetComponent<BattleInstance>();
        if (!warmUp) return;
        scene->readBattleData(LongFight(100000), 0, -1);
        for (int i = 0; i < 600; ++i) Step();
    }
    ~Fight() {
        scene->StopCurBattle();
        ServerData::ClearData();
        Role::roleInstanceQueue.clear();
        HotfixHost::ResourcesLoader::ClearCache();
        HotfixHost::HUResources::RemoveAllPackage(false);
        PlayerCache::Use(nullptr);
        platform::InstallClock(nullptr);
        std::filesystem::remove(preferencesFile);
    }
    void Step() {
        clock.Advance(1.0 / 60);
        engine->Frame();
    }
};

// Drop icons in flight from the field to the drop list and back, each its own picture and tween, as a rich fight's
// drops fly; they stand over the fight in the battle scene's pool.
void LaunchIcons(Fight& fight, int count) {
    auto icon = fight.engine->GetAssets().LoadSprite("ui_p/icon_gold");
    engine::Node* pool = fight.scene->getRecyclePool();
    for (int i = 0; i < count; ++i) {
        engine::Node* node = fight.engine->GetTemplates().Build("fly/fly", pool);
        auto* image = node->GetComponent<engine::Image>();
        if (image) image->sprite = icon;
        node->sizeDelta = {48, 48};
        node->SetLocalPosition({float(-300 + (i * 37) % 600), float(-400 + (i * 53) % 800)});
        engine::TweenLocalPosition(*node, {float(-280 + (i * 71) % 560), 500}, 0.6 + (i % 7) * 0.1)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 0; i < 10; ++i) fight.Step();
}

void Measure(benchmark::State& state, bool drawn, int icons = 0) {
    Fight fight;
    fight.surface.SetVisible(drawn);
    LaunchIcons(fight, icons);
    std::vector<double> frames;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        fight.Step();
        frames.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["p99_ms"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
    state.counters["combatants"] = double(fight.scene->roleMap.size());
    state.counters["rounds"] = double(fight.scene->RoundIndex());
    double flying = 0;
    for (engine::Node* node : fight.scene->getRecyclePool()->Children()) flying += node->ActiveSelf();
    state.counters["texts_and_effects"] = flying;
}

void FrameLogicOfTenCombatants(benchmark::State& state) {
    Measure(state, false);
    state.SetLabel("target: median under 0.5 ms, 99th percentile under 2 ms");
}
BENCHMARK(FrameLogicOfTenCombatants)->Unit(benchmark::kMillisecond)->Iterations(3000);

void FrameLogicOfTenCombatantsAnd500FlyingIcons(benchmark::State& state) {
    Measure(state, false, 500);
    state.SetLabel("target: under 3 ms");
}
BENCHMARK(FrameLogicOfTenCombatantsAnd500FlyingIcons)->Unit(benchmark::kMillisecond)->Iterations(3000);

void WholeFrameOfTenCombatants(benchmark::State& state) {
    Measure(state, true);
    state.SetLabel("target: under 8 ms on the software surface");
}
BENCHMARK(WholeFrameOfTenCombatants)->Unit(benchmark::kMillisecond)->Iterations(600);

// The main role under a lasting aura against a rival in the role's costume, who falls after a few exchanges.
Shared<LogicSer::CleanBattleData> AuraAndCostumeFight() {
    auto record = Shared<LogicSer::CleanBattleData>::Make();
    for (const int64_t uid : {kMe, kMe + 1}) {
        auto unit = Shared<LogicSer::BattleRole>::Make();
        unit->Uid = uid;
        unit->Kind = LogicSer::RoleKind::RoleTypePerson;
        unit->RoleName = Text(uid == kMe ? "李寻欢" : "阿飞");
        unit->Hp = unit->MaxHp = 1000;
        unit->Position = Shared<LogicSer::Vector2>::Make();
        unit->Position->X = uid == kMe ? -220 : 220;
        record->Roles.push_back(unit);
    }
    auto aura = Shared<LogicSer::Buff>::Make();
    aura->Id = kShield;
    aura->DelayMills = 60000;
    record->Roles[0]->BuffList.push_back(aura);
    for (int r = 0; r < 6; ++r) {
        auto round = Shared<LogicSer::BattleRound>::Make();
        auto strike = Shared<LogicSer::BattleData>::Make();
        strike->SelfUid = r % 2 ? kMe + 1 : kMe;
        auto hit = Hit(r % 2 ? kMe : kMe + 1, 150);
        hit->TargetCurHp = 1000 - 150 * (r / 2 + 1);
        hit->TargetDead = r == 5;
        strike->BattleDamageInfoList.push_back(hit);
        round->Data.push_back(strike);
        record->Rounds.push_back(round);
    }
    record->Succeed = true;
    return record;
}

// Entries read out of the packages while the fight replays to its end.
double ReadsOfAReplay(Fight& fight, const Shared<LogicSer::CleanBattleData>& record) {
    const uint64_t before = platform::Package::EntriesRead();
    fight.scene->readBattleData(record, 0, -1);
    for (int i = 0; i < 60 * 60 && fight.scene->InBattle(); ++i) fight.Step();
    // The fallen rival goes back to the pool, from which the next replay takes it.
    for (int i = 0; i < 60 * 3; ++i) fight.Step();
    return double(platform::Package::EntriesRead() - before);
}

void ReplayedAuraAndCostumeReadNothing(benchmark::State& state) {
    Fight fight(false);
    ServerData::fashion(kCostume);
    const auto record = AuraAndCostumeFight();
    for (auto _ : state) {
        state.counters["first_reads"] = ReadsOfAReplay(fight, record);
        state.counters["later_reads"] = ReadsOfAReplay(fight, record);
    }
    state.SetLabel("target: the replay shown again reads no entry");
}
BENCHMARK(ReplayedAuraAndCostumeReadNothing)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
