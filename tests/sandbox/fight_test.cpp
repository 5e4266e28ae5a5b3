// The main line's fights as the sandbox computes them: repeatable for a seed, varied across seeds, balanced so that a
// new role wins the first stage and loses a late one, and well formed for the client's replay.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "platform/clock.h"
#include "world/attribute_bonus.h"
#include "world/fight.h"
#include "world/new_role.h"
#include "world/world.h"

namespace {

using sandbox::Opponents;

class Fights : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("fights_" + std::to_string(::getpid()));
        world.emplace(sandbox::WorldOptions{folder, 7, false, &clock});
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // A role of the first starting character at the given level, with its placed skills.
    Shared<LogicSer::GamePlayer> Role(int32_t level = 1) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(1);
        auto player = sandbox::NewPlayer(*world, *row, 123456789, "燕南天", "一区");
        player->Level = level;
        player->RoleAttribute = sandbox::RoleAttributes(*player, *row);
        return player;
    }
    static sandbox::Fight FightOn(const LogicSer::GamePlayer& player, int32_t stage, Opponents opponents, int64_t n,
                                  uint64_t seed = 1) {
        return sandbox::MainLineFight(player, *extendOfConfig::GetConfigById<PlanTable::GameMap>(stage), opponents,
                                      static_cast<int32_t>(n), n, sandbox::FightSeed(seed, n));
    }

    platform::ManualClock clock;
    std::filesystem::path folder;
    std::optional<sandbox::World> world;
};

TEST_F(Fights, AFightIsTheSameForTheSameSeedAndDiffersAcrossSeeds) {
    const auto role = Role(5);
    const auto once = Proto::Marshal(*FightOn(*role, 3, Opponents::Wave, 4).record);
    EXPECT_EQ(Proto::Marshal(*FightOn(*role, 3, Opponents::Wave, 4).record), once);
    EXPECT_NE(Proto::Marshal(*FightOn(*role, 3, Opponents::Wave, 4, 2).record), once);
}

TEST_F(Fights, ANewRoleWinsTheFirstStageAndLosesALateOne) {
    const auto role = Role(1);
    for (int n = 0; n < 5; ++n) EXPECT_TRUE(FightOn(*role, 1, Opponents::Wave, n).won) << "fight " << n;
    EXPECT_TRUE(FightOn(*Role(3), 1, Opponents::Boss, 0).won);
    for (int n = 0; n < 5; ++n) {
        EXPECT_FALSE(FightOn(*role, 20, Opponents::Wave, n).won) << "fight " << n;
        EXPECT_FALSE(FightOn(*Role(10), 20, Opponents::Wave, n).won) << "fight " << n;
    }
}

// Over a run of fights on several stages every kind of action the replay shows turns up, and every record keeps the
// rules the replay relies on.
TEST_F(Fights, ARunOfFightsShowsEveryKindOfActionInWellFormedRecords) {
    std::set<std::string> seen;
    const auto skilled = Role(30);
    // A poisoner's placed skill as well as the starting one.
    auto placed = Shared<LogicSer::PosSkill>::Make();
    placed->SkillId = 110;
    placed->PosIndex = 1;
    skilled->PosSkill.push_back(placed);
    for (const auto& [role, stages] : std::vector<std::pair<Shared<LogicSer::GamePlayer>, std::vector<int>>>{
             {Role(1), {1, 2, 3}}, {skilled, {5, 8, 10, 12, 15}}}) {
        for (const int stage : stages) {
            for (int n = 0; n < 24; ++n) {
                const auto fight = FightOn(*role, stage, n % 4 == 3 ? Opponents::Boss : Opponents::Wave, n);
                const auto bytes = Proto::Marshal(*fight.record);
                const auto record = Proto::Unmarshal<LogicSer::CleanBattleData>(bytes);  // the client's decoder
                ASSERT_TRUE(record);
                std::map<int64_t, int64_t> hp;
                std::set<int64_t> dead;
                for (const auto& unit : record->Roles) {
                    hp[unit->Uid] = unit->Hp;
                    EXPECT_GT(unit->MaxHp, 0);
                    if (unit->Kind != LogicSer::RoleKind::RoleTypePerson) {
                        EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Monster>(unit->MonId));
                    }
                    for (const auto& buff : unit->BuffList) {
                        EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Buff>(buff->Id));
                        seen.insert("buff");
                    }
                }
                const auto check = [&](const LogicSer::BattleDamageInfo& hit) {
                    ASSERT_TRUE(hp.contains(hit.TargetUid));
                    EXPECT_FALSE(dead.contains(hit.TargetUid));
                    EXPECT_GE(hit.TargetCurHp, 0);
                    EXPECT_EQ(hit.TargetDead, hit.TargetCurHp == 0);
                    if (hit.TargetDead) dead.insert(hit.TargetUid);
                    if (hit.TargetDmg + hit.TargetMagicDmg == 0) seen.insert("dodge");
                    if (hit.TargetDmg < 0) seen.insert("heal");
                    if (hit.Critical) seen.insert("critical");
                    if (hit.SuckBlood > 0) seen.insert("lifesteal");
                    if (hit.SelfReturnDmg > 0) seen.insert("reflection");
                    if (hit.Split) seen.insert("several targets");
                    if (hit.TargetDead) seen.insert("death");
                    for (const auto& buff : hit.BuffList) {
                        EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Buff>(buff->Id));
                        EXPECT_GT(buff->DelayMills, 0);
                        seen.insert("buff");
                    }
                };
                for (const auto& round : record->Rounds) {
                    for (const auto& action : round->Data) {
                        ASSERT_TRUE(hp.contains(action->SelfUid));
                        EXPECT_FALSE(dead.contains(action->SelfUid)) << "a dead unit acts";
                        if (action->MovingTo) {
                            seen.insert("move");
                            EXPECT_GT(action->Speed, 0);
                            continue;
                        }
                        if (action->BattlePerSecData) {
                            EXPECT_GE(action->SelfCurHp, 0);
                            if (!action->BattlePerSecData->BuffDamage.empty()) seen.insert("damage over time");
                            for (const auto& dot : action->BattlePerSecData->BuffDamage)
                                EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Buff>(dot->Id));
                        } else {
                            ASSERT_FALSE(action->BattleDamageInfoList.empty());
                            seen.insert(action->UseSkill ? "skill attack" : "plain attack");
                            if (action->UseSkill) {
                                EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Skill>(action->UseSkill));
                            }
                        }
                        for (const auto& hit : action->BattleDamageInfoList) check(*hit);
                        for (const auto& hit : action->DoubleDamage) check(*hit);
                        if (!action->DoubleDamage.empty()) seen.insert("second blow");
                        if (action->SelfDead) dead.insert(action->SelfUid);
                    }
                }
                // The record ends as it says: a won fight leaves no monster standing, a lost one the role fallen or
                // the time run out.
                if (record->Succeed) {
                    for (const auto& unit : record->Roles) {
                        if (unit->Kind != LogicSer::RoleKind::RoleTypePerson) {
                            EXPECT_TRUE(dead.contains(unit->Uid));
                        }
                    }
                }
                if (!fight.drops.empty()) seen.insert("drops");
            }
        }
    }
    // Damage comes back from foes that return it, as the tower's do from its middle floors on.
    const std::vector<sandbox::Foe> returning(3, {extendOfConfig::GetConfigById<PlanTable::Monster>(230)});
    const auto tower = sandbox::ChallengeFight(*Role(60), returning, 7, sandbox::kTowerPage);
    for (const auto& round : tower.record->Rounds)
        for (const auto& action : round->Data)
            for (const auto& hit : action->BattleDamageInfoList)
                if (hit->SelfReturnDmg > 0) seen.insert("reflection");
    for (const char* kind : {"move", "plain attack", "skill attack", "several targets", "second blow", "critical",
                             "dodge", "heal", "lifesteal", "reflection", "buff", "damage over time", "death", "drops"})
        EXPECT_TRUE(seen.contains(kind)) << kind;
}

TEST_F(Fights, ARoleWithoutAttributesOrWithAnUnknownSkillStillFights) {
    auto role = Role(1);
    role->RoleAttribute = nullptr;
    auto unknown = Shared<LogicSer::PosSkill>::Make();
    unknown->SkillId = 185;  // no such row
    role->PosSkill.push_back(unknown);
    const auto fight = FightOn(*role, 1, Opponents::Wave, 0);
    EXPECT_FALSE(fight.won);
    EXPECT_EQ(fight.record->Roles.front()->Hp, 1);
}

TEST_F(Fights, DropListsDrawByWeightAndGiveItemsAsTheyStand) {
    platform::Random draws(3);
    // A sure group never comes up empty; a skill book is given as it stands; no reference gives nothing.
    const std::vector<std::string> lists = {"1000002#5", "6401#1", "nonsense", "1000033#0"};
    const auto loot = sandbox::DrawDrops(lists, draws);
    ASSERT_EQ(loot.size(), 6u);
    for (size_t i = 0; i < 5; ++i) EXPECT_TRUE(extendOfConfig::GetConfigById<PlanTable::Item>(loot[i].itemId));
    EXPECT_EQ(loot[5].itemId, 6401);
    // A chance group is mostly empty.
    const std::vector<std::string> chance = {"1000001#1000"};
    EXPECT_LT(sandbox::DrawDrops(chance, draws).size(), 10u);
}

}  // namespace

// The challenge fights: a world boss outlasts a role, which takes its health off by the damage it reports, and in a
// duel each role stands on its own side, the first on the friend side, whose victory the record's flag is.
// The client shows each unit's head with its bar and name plate under it, and its hit texts drifting sideways: two
// living units never stand within a unit's width across and a unit's height up and down of each other, and none
// leaves the field, from the opening through every walk and pull to the end.
TEST_F(Fights, UnitsOpenInAFormationAndNeverStandOnEachOther) {
    const auto role = Role(60);
    auto rival = Role(60);
    rival->UUID = 2;
    const auto* normal = extendOfConfig::GetConfigById<PlanTable::Monster>(181);
    const auto* elite = extendOfConfig::GetConfigById<PlanTable::Monster>(241);
    const auto* boss = extendOfConfig::GetConfigById<PlanTable::Monster>(301);
    const std::vector<sandbox::Foe> crowd{{normal, LogicSer::RoleKind::RoleTypeMonster, 200},
                                          {elite, LogicSer::RoleKind::RoleTypeElite},
                                          {elite, LogicSer::RoleKind::RoleTypeElite},
                                          {boss, LogicSer::RoleKind::RoleTypeBoss},
                                          {boss, LogicSer::RoleKind::RoleTypeBoss}};
    std::vector<std::pair<sandbox::Fight, sandbox::Showing>> fights;
    for (int n = 0; n < 8; ++n) {
        fights.emplace_back(FightOn(*Role(1 + 10 * n), 1 + n, n % 2 ? Opponents::Boss : Opponents::Wave, n),
                            sandbox::kCombatScreen);
        fights.emplace_back(sandbox::ChallengeFight(*role, std::span(crowd).first(1 + n % 5), n, sandbox::kTowerPage),
                            sandbox::kTowerPage);
    }
    fights.emplace_back(sandbox::ChallengeFight(*role, std::span(crowd).last(1), 4, sandbox::kWorldBossPage),
                        sandbox::kWorldBossPage);
    for (const auto& page : {sandbox::kArenaPage, sandbox::kSeatPage})
        fights.emplace_back(sandbox::DuelFight(*role, *rival, 3, page), page);
    size_t moves = 0;
    for (const auto& [fight, field] : fights) {
        std::map<int64_t, std::pair<int32_t, int32_t>> at;
        std::string what = "the opening";
        const auto check = [&] {
            for (const auto& [uid, spot] : at) {
                EXPECT_TRUE(spot.first >= field.left && spot.first <= field.right && spot.second >= field.bottom &&
                            spot.second <= field.top)
                    << uid << " off the field at " << spot.first << ", " << spot.second << " after " << what;
                for (const auto& [other, there] : at)
                    EXPECT_TRUE(other == uid || std::abs(spot.first - there.first) >= 150 ||
                                std::abs(spot.second - there.second) >= 165)
                        << uid << " and " << other << " stand on each other after " << what;
            }
        };
        for (const auto& unit : fight.record->Roles) at[unit->Uid] = {unit->Position->X, unit->Position->Y};
        check();
        for (const auto& round : fight.record->Rounds) {
            for (const auto& action : round->Data) {
                if (action->MovingTo) {
                    at[action->SelfUid] = {action->MovingTo->X, action->MovingTo->Y};
                    what = "a walk";
                    ++moves;
                }
                for (const auto& [uid, spot] : action->AttrackInfo) {
                    at[uid] = {spot->X, spot->Y};
                    what = "a pull";
                }
                for (const auto& hits : {action->BattleDamageInfoList, action->DoubleDamage})
                    for (const auto& hit : hits)
                        if (hit->TargetDead) at.erase(hit->TargetUid);
                if (action->SelfDead) at.erase(action->SelfUid);
                check();
            }
        }
    }
    EXPECT_GT(moves, 0u) << "units walk to their foes";
}

TEST_F(Fights, AWorldBossOutlastsTheRoleAndADuelPutsEachRoleOnItsSide) {
    const auto role = Role(60);
    const sandbox::Foe boss{extendOfConfig::GetConfigById<PlanTable::Monster>(362), LogicSer::RoleKind::RoleTypeBoss};
    const auto fight = sandbox::ChallengeFight(*role, std::span(&boss, 1), 5, sandbox::kWorldBossPage);
    EXPECT_FALSE(fight.won);
    EXPECT_GT(fight.enemyHpLost, 0);
    EXPECT_LT(fight.enemyHpLost, boss.row->Hp);

    auto strong = Role(60);
    strong->UUID = 1;
    strong->RoleAttribute->Atk *= 100;
    strong->RoleAttribute->Hp *= 100;
    auto weak = Role(1);
    weak->UUID = 2;
    for (const bool strongFirst : {true, false}) {
        const auto duel = strongFirst ? sandbox::DuelFight(*strong, *weak, 3, sandbox::kArenaPage)
                                      : sandbox::DuelFight(*weak, *strong, 3, sandbox::kArenaPage);
        ASSERT_EQ(duel.record->Roles.size(), 2u);
        EXPECT_EQ(duel.record->Roles[0]->CampType, LogicSer::CampType::Friend);
        EXPECT_EQ(duel.record->Roles[1]->CampType, LogicSer::CampType::Enemy);
        EXPECT_EQ(duel.record->Roles[0]->RoleName.str(), "燕南天");
        EXPECT_EQ(duel.won, strongFirst);
        EXPECT_EQ(duel.record->Succeed, strongFirst);
    }
}

// A role returns its gear's share of every blow it takes, less what the attacker's own gear resists of it, in the
// arena and at the seats as anywhere; a role without the attribute returns nothing.
TEST_F(Fights, ARoleReturnsItsShareOfEveryBlowLessWhatTheAttackerResists) {
    struct Case {
        int32_t reflect, resist;  // tenths of a percent
    };
    for (const auto [reflect, resist] : {Case{200, 0}, Case{200, 500}, Case{0, 0}}) {
        // Plain blows only, and health enough that neither falls: every blow counts as dealt in full.
        auto striker = Role(40);
        striker->UUID = 1;
        striker->PosSkill.clear();
        striker->RoleAttribute->Hp *= 1000;
        striker->RoleAttribute->AntiDmgReturn = resist;
        auto mirror = Role(40);
        mirror->UUID = 2;
        mirror->PosSkill.clear();
        mirror->RoleAttribute->Hp *= 1000;
        mirror->RoleAttribute->DmgReturn = reflect;
        for (const auto* showing : {&sandbox::kArenaPage, &sandbox::kSeatPage}) {
            const auto duel = sandbox::DuelFight(*striker, *mirror, 11, *showing);
            int blows = 0;
            int64_t returned = 0;
            for (const auto& round : duel.record->Rounds)
                for (const auto& action : round->Data)
                    for (const auto& hit : action->BattleDamageInfoList) {
                        if (hit->TargetUid != mirror->UUID) {
                            EXPECT_EQ(hit->SelfReturnDmg, 0) << "a blow on the role without the attribute returned";
                            continue;
                        }
                        ++blows;
                        const int64_t dealt = int64_t{hit->TargetDmg} + hit->TargetMagicDmg;
                        EXPECT_EQ(hit->SelfReturnDmg, dealt * reflect / 1000 * (1000 - resist) / 1000)
                            << reflect << " against " << resist << ", " << dealt << " dealt";
                        returned += hit->SelfReturnDmg;
                    }
            EXPECT_GT(blows, 5);
            EXPECT_EQ(returned > 0, reflect > 0);
        }
    }
}

namespace {

// What the skill pages change reaches the fights: a placed skill is released, and a training kind's level and a
// placed skill's attribute bonus are in the totals the role fights with.
TEST_F(Fights, APlacedSkillFightsAndTrainingAndPlacedBonusesRaiseTheTotals) {
    auto role = Role(20);
    const auto* row = extendOfConfig::GetConfigById<PlanTable::CreateRole>(1);
    const int64_t plainHp = role->RoleAttribute->Hp;

    const PlanTable::Skill* released = nullptr;
    const PlanTable::Skill* bonus = nullptr;
    for (const auto* skill : ConfigManager::GetConfigList<PlanTable::Skill>()) {
        if (!released && skill->ItemID != 0 && skill->SkillType == 1 && skill->Weight >= 2000) released = skill;
        if (!bonus && skill->ItemID != 0 && !skill->AttributeValue.empty()) bonus = skill;
    }
    ASSERT_TRUE(released && bonus);
    role->PosSkill.clear();
    for (const auto* skill : {released, bonus}) {
        auto learnt = Shared<LogicSer::SkillInfo>::Make();
        learnt->SkillId = skill->Id;
        learnt->Level = 4;
        role->SkillList.push_back(learnt);
        auto placed = Shared<LogicSer::PosSkill>::Make();
        placed->SkillId = skill->Id;
        placed->PosIndex = static_cast<int32_t>(role->PosSkill.size());
        role->PosSkill.push_back(placed);
    }
    LogicSer::Attribute expected = *sandbox::RoleAttributes(*role, *row);
    auto legs = Shared<LogicSer::LianGongData>::Make();
    legs->Tp = LogicSer::LianGongType::ShangPan;
    legs->Level = 5;
    role->LianGongDataList.push_back(legs);
    role->RoleAttribute = sandbox::RoleAttributes(*role, *row);
    // The first column of the fifth practice row: Hp and attack.
    sandbox::AddBonus(expected, extendOfConfig::GetConfigById<PlanTable::Practice>(5)->Attribute1);
    EXPECT_EQ(Proto::Marshal(*role->RoleAttribute), Proto::Marshal(expected));
    EXPECT_GT(role->RoleAttribute->Hp, plainHp);

    bool used = false;
    for (int n = 0; n < 20 && !used; ++n) {
        const auto fight = FightOn(*role, 1, Opponents::Wave, n);
        for (const auto& round : fight.record->Rounds)
            for (const auto& action : round->Data) used = used || action->UseSkill == released->Id;
    }
    EXPECT_TRUE(used);
}

}  // namespace

namespace {

// The fights of the pages where two fighters face each other alone: the world boss, an arena match, a sect seat.
std::vector<std::pair<sandbox::Fight, sandbox::Showing>> FaceToFace(const LogicSer::GamePlayer& role,
                                                                    const LogicSer::GamePlayer& rival) {
    const sandbox::Foe boss{extendOfConfig::GetConfigById<PlanTable::Monster>(362), LogicSer::RoleKind::RoleTypeBoss};
    std::vector<std::pair<sandbox::Fight, sandbox::Showing>> fights;
    fights.emplace_back(sandbox::ChallengeFight(role, std::span(&boss, 1), 5, sandbox::kWorldBossPage),
                        sandbox::kWorldBossPage);
    fights.emplace_back(sandbox::DuelFight(role, rival, 3, sandbox::kArenaPage), sandbox::kArenaPage);
    fights.emplace_back(sandbox::SeatFight(role, {.uid = 2, .name = "对手", .player = &rival}, 3, sandbox::kSeatPage),
                        sandbox::kSeatPage);
    return fights;
}

// The pages replay a round in less time than the combat screen, the world boss's in 10 ms: there, too, a unit acts
// no oftener than its blow and a second one take on the screen (0.45 s), so that an attacker is back on its own
// place most of the time and a target's texts do not heap; regeneration and damage over time come no oftener.
// Also: where two face each other, a unit's own blow and the blow it takes never fall in one round, so that their
// texts do not rise on top of each other.
TEST_F(Fights, OnEveryPageAUnitActsNoOftenerThanItsBlowsTakeOnTheScreen) {
    const auto role = Role(150);
    auto rival = Role(150);
    rival->UUID = 2;
    const std::vector<sandbox::Foe> floor(3, {extendOfConfig::GetConfigById<PlanTable::Monster>(200)});
    auto fights = FaceToFace(*role, *rival);
    fights.insert(fights.begin(),
                  {{FightOn(*role, 20, Opponents::Wave, 1), sandbox::kCombatScreen},
                   {sandbox::ChallengeFight(*role, floor, 5, sandbox::kTowerPage), sandbox::kTowerPage}});
    for (const auto& [fight, page] : fights) {
        SCOPED_TRACE(testing::Message() << "a round in " << page.replayRoundMillis << " ms");
        std::map<std::pair<int64_t, bool>, int> last;  // a unit's last action or tick, by the round it came in
        std::map<int64_t, bool> friendSide;
        for (const auto& unit : fight.record->Roles)
            friendSide[unit->Uid] = unit->CampType == LogicSer::CampType::Friend;
        const bool faceToFace = fight.record->Roles.size() == 2;
        size_t blows = 0;
        for (int r = 0; r < int(fight.record->Rounds.size()); ++r) {
            std::set<bool> sidesStriking;
            for (const auto& action : fight.record->Rounds[r]->Data) {
                if (action->MovingTo) continue;
                const bool tick = bool(action->BattlePerSecData);
                blows += !tick;
                if (!tick) sidesStriking.insert(friendSide[action->SelfUid]);
                const auto key = std::pair{action->SelfUid, tick};
                if (const auto before = last.find(key); before != last.end()) {
                    EXPECT_GE((r - before->second) * page.replayRoundMillis, 450)
                        << action->SelfUid << (tick ? " ticks" : " acts") << " in rounds " << before->second << " and "
                        << r;
                }
                last[key] = r;
            }
            if (faceToFace) {
                EXPECT_LE(sidesStriking.size(), 1u) << "both sides strike in round " << r;
            }
        }
        EXPECT_GT(blows, 10u);
    }
}

}  // namespace

namespace {

// When, in replay time, texts rise over each unit of a fight: a blow's texts on its targets, and its lifesteal,
// recovery and returned damage on the attacker, at the blow's round; a second blow's 0.4 s later, with "Combo";
// regeneration and damage over time at their tick.
std::map<int64_t, std::set<int32_t>> TextTimes(const sandbox::Fight& fight, const sandbox::Showing& page,
                                               std::map<int64_t, std::set<int32_t>>* secondBlows = nullptr) {
    constexpr int32_t kSecondBlowMillis = 400;
    std::map<int64_t, std::set<int32_t>> times;
    for (int r = 0; r < int(fight.record->Rounds.size()); ++r) {
        const int32_t at = r * page.replayRoundMillis;
        for (const auto& action : fight.record->Rounds[r]->Data) {
            if (action->MovingTo) continue;
            if (const auto& tick = action->BattlePerSecData) {
                if (tick->SelfRecover > 0 || !tick->BuffDamage.empty()) times[action->SelfUid].insert(at);
                continue;
            }
            if (!action->BuffList.empty()) times[action->SelfUid].insert(at);
            for (const auto& [hits, when] : {std::pair{action->BattleDamageInfoList, at},
                                             std::pair{action->DoubleDamage, at + kSecondBlowMillis}}) {
                if (!hits.empty() && when != at) times[action->SelfUid].insert(when);
                for (const auto& hit : hits) {
                    times[hit->TargetUid].insert(when);
                    if (hit->SuckBlood > 0 || hit->KillRecover > 0 || hit->SelfReturnDmg > 0)
                        times[action->SelfUid].insert(when);
                    if (secondBlows && when != at) {
                        (*secondBlows)[hit->TargetUid].insert(when);
                        (*secondBlows)[action->SelfUid].insert(when);
                    }
                }
            }
        }
    }
    return times;
}

// Where two fighters face each other alone, each blow puts texts on both, and the pages replay fast: a unit's texts
// still rise one at a time, each once the last one has drifted and starts to fade, so that none rises into the last.
TEST_F(Fights, FaceToFaceAUnitsTextsRiseOnlyOnceItsLastOneHasDrifted) {
    const auto role = Role(150);
    auto rival = Role(150);
    rival->UUID = 2;
    const auto fights = FaceToFace(*role, *rival);
    for (const auto& [fight, page] : fights) {
        SCOPED_TRACE(testing::Message() << "a round in " << page.replayRoundMillis << " ms");
        const auto times = TextTimes(fight, page);
        ASSERT_EQ(times.size(), 2u);
        for (const auto& [uid, at] : times) {
            EXPECT_GT(at.size(), 5u) << uid;
            for (auto t = at.begin(); std::next(t) != at.end(); ++t)
                EXPECT_GE(*std::next(t) - *t, sandbox::kTextDriftMillis) << uid << " at " << *t << " ms";
            const double seconds = fight.record->Rounds.size() * page.replayRoundMillis / 1000.0;
            EXPECT_LE((at.size() - 1) / seconds, 1000.0 / sandbox::kTextDriftMillis) << uid << " texts a second";
        }
    }
}

// Where several foes strike the role, its texts still rise one after another, each once the last has gone most of its
// drift; texts of one moment rise together and fan out, and a second blow's follow its first blow's as the client
// plays them.
TEST_F(Fights, WhereSeveralStrikeOneItsTextsRiseOneAfterAnother) {
    const auto role = Role(150);
    const std::vector<sandbox::Foe> floor(4, {extendOfConfig::GetConfigById<PlanTable::Monster>(200)});
    const std::vector<std::pair<sandbox::Fight, sandbox::Showing>> fights{
        {FightOn(*role, 24, Opponents::Wave, 1), sandbox::kCombatScreen},
        {FightOn(*role, 24, Opponents::Boss, 2), sandbox::kCombatScreen},
        {FightOn(*Role(100), 18, Opponents::Wave, 3), sandbox::kCombatScreen},
        {sandbox::ChallengeFight(*role, floor, 5, sandbox::kTowerPage), sandbox::kTowerPage}};
    for (const auto& [fight, page] : fights) {
        SCOPED_TRACE(testing::Message() << fight.record->Roles.size() << " units, a round in " << page.replayRoundMillis
                                        << " ms");
        ASSERT_GT(fight.record->Roles.size(), 2u);
        std::map<int64_t, std::set<int32_t>> seconds;
        const auto times = TextTimes(fight, page, &seconds);
        ASSERT_TRUE(times.contains(fight.record->Roles.front()->Uid));
        EXPECT_GT(times.at(fight.record->Roles.front()->Uid).size(), 5u) << "the role's texts";
        for (const auto& [uid, at] : times) {
            for (auto t = at.begin(); std::next(t) != at.end(); ++t) {
                const int32_t least = seconds[uid].contains(*std::next(t)) ? 400 : sandbox::kTextsApartMillis;
                EXPECT_GE(*std::next(t) - *t, least) << uid << " at " << *t << " ms";
            }
        }
    }
}

}  // namespace

namespace {

// The combat screen's fights are watched for hours: a role at its level's stage fights for a quarter of a minute or
// so, never more than half a minute, with every blow still paced to be seen whole.
TEST_F(Fights, AMainLineFightLastsAQuarterOfAMinuteOrSoAndNeverMoreThanHalfOne) {
    for (const auto& [level, stage] : {std::pair{100, 18}, std::pair{150, 24}}) {
        SCOPED_TRACE(testing::Message() << "level " << level << " on stage " << stage);
        const auto role = Role(level);
        std::vector<double> seconds;
        for (int n = 0; n < 12; ++n) {
            const auto fight = FightOn(*role, stage, n % 4 == 3 ? Opponents::Boss : Opponents::Wave, n);
            const double replay = fight.record->Rounds.size() * sandbox::kRoundMillis / 1000.0;
            EXPECT_LE(replay, 30.1) << "fight " << n;
            seconds.push_back(replay);
        }
        std::ranges::sort(seconds);
        EXPECT_GE(seconds[seconds.size() / 2], 5) << "the median fight";
        EXPECT_GE(seconds.back(), 15) << "the longest fight";
    }
}

}  // namespace
