// The main line's fights, computed from the design tables: the role's attributes and placed skills against a stage's
// monsters, elites and boss, round by round, into the record the client replays. A fight is a pure function of the
// role, the stage and a seed, so the same seed always gives the same battle.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/random.h"
#include "protocol/protocol.h"
#include "tables/tables.h"

namespace sandbox {

// One thing won: an item id (a goods row, an equipment row, or experience) and a count.
struct Loot {
    int32_t itemId = 0;
    int64_t count = 0;
};

// The items a drop list yields: each "id#count" of a drop group draws count times from the group by weight (an
// empty entry yields nothing); any other id is given as it stands. Texts that are no reference yield nothing.
std::vector<Loot> DrawDrops(std::span<const std::string> references, platform::Random& draws);

// Who a stage's fight is against.
enum class Opponents { Wave, Boss };

struct Fight {
    Shared<LogicSer::CleanBattleData> record;
    bool won = false;
    int32_t millis = 0;  // how long the fight lasts, in fight time
    // What each action that killed (or the tick that ended a monster) drops: experience and the monster's lists.
    // The caller grants them and writes the granted entries into the action's DropItem.
    std::vector<std::pair<Shared<LogicSer::BattleData>, std::vector<Loot>>> drops;
    int64_t enemyHpLost = 0;  // what the friend side took off the enemy side's health
};

// Each round is this much fight time, as the client counts it; the client plays one round per tick of its battle
// timer.
inline constexpr int32_t kRoundMillis = 79;
// A fight still undecided after this long is lost: the role could not beat the stage.
inline constexpr int32_t kFightLimitMillis = 90000;

// Where the client shows a fight: the field its formation spreads over, in the record's units about the field's
// middle, and how many milliseconds a round its replay takes. A page replays faster than the combat screen; no unit
// acts more often than a blow and a second one take on the screen, so that every blow is seen whole and an
// attacker stands on its own place most of the time.
// What the screen takes for a blow and a second one: the lunge and its return twice, with the pause between.
inline constexpr int32_t kBlowOnScreenMillis = 450;
struct Showing {
    double left = 0, right = 0, bottom = 0, top = 0;
    int32_t replayRoundMillis = kRoundMillis;
    // The least replay time between two actions of one unit. Where two fighters face each other alone, every blow
    // puts a text on each of them; with a unit's actions this far apart and the sides striking halfway between, a
    // unit's texts rise this far apart, once the last one has drifted and starts to fade.
    int32_t leastActionMillis = kBlowOnScreenMillis;
    // Whether a blow may strike a second time: a second blow's texts rise 0.4 s after the first one's, on top of
    // them.
    bool secondBlows = true;
    int32_t fightLimitMillis = kFightLimitMillis;  // in fight time
    // The fights shown here run this many times quicker than the monsters' rows would make them: a monster has this
    // share of its health and strikes this many times as hard, and an undecided fight ends this much sooner, so
    // that who wins, and how narrowly, stays as the rows make it.
    int32_t quicken = 1;
    // Each blow shown here weighs as much as this many at the screen's own pace, since blows come that much
    // seldomer, so that a fight deals what it would at that pace.
    int32_t blowWeight = 1;
};
// How long a hit text drifts on the screen before it fades.
inline constexpr int32_t kTextDriftMillis = 800;
// Where several units strike one, a unit's texts rise one after another: the next once the last has gone three
// quarters of its drift, so that none rises into the last. Texts of one moment rise together and fan out.
inline constexpr int32_t kTextsApartMillis = kTextDriftMillis * 3 / 4;
// The combat screen: three units abreast and two rows with one between them, clear of the hit texts' drift at the
// sides and of the screen's buttons. Its fights, watched for hours, run three times quicker, to a quarter of a minute
// or so.
inline constexpr Showing kCombatScreen{
    -170, 130, -65, 150, kRoundMillis, kBlowOnScreenMillis, true, kFightLimitMillis / 3, 3};
// The tower's page draws its field as wide as the hit texts leave room across, and as far down as its foot.
inline constexpr Showing kTowerPage{-170, 130, -225, 150, 25};
// The world boss's and the arena's page and the sect seat's draw their two fighters larger, face to face below the
// page's middle, as far apart as their hit texts leave room across.
inline constexpr int32_t kFaceToFaceBlowMillis = 2 * kTextDriftMillis;
inline constexpr int32_t kFaceToFaceWeight = kFaceToFaceBlowMillis / kBlowOnScreenMillis;
inline constexpr Showing kWorldBossPage{
    -85, 85, 0, 0, 10, kFaceToFaceBlowMillis, false, kFightLimitMillis, 1, kFaceToFaceWeight};
inline constexpr Showing kArenaPage{
    -85, 85, 0, 0, 50, kFaceToFaceBlowMillis, false, kFightLimitMillis, 1, kFaceToFaceWeight};
inline constexpr Showing kSeatPage{
    -85, 85, 0, 0, kRoundMillis, kFaceToFaceBlowMillis, false, kFightLimitMillis, 1, kFaceToFaceWeight};

// The fight of the role on the stage. progress picks the wave's size and whether an elite comes along; the fight's
// number keeps the monsters' unit ids apart from the last fight's.
Fight MainLineFight(const LogicSer::GamePlayer& player, const PlanTable::GameMap& stage, Opponents opponents,
                    int32_t progress, int64_t fightNumber, uint64_t seed);

// Who holds a sect seat: a keeper, fought as its monster row under its own name and uid, or another role, fought
// with its own attributes and placed skills.
struct SeatHolder {
    int64_t uid = 0;
    std::string name;
    const PlanTable::Monster* monster = nullptr;
    const LogicSer::GamePlayer* player = nullptr;
};

// A sect-hall challenge: the role against the seat's holder alone. Nothing drops.
Fight SeatFight(const LogicSer::GamePlayer& challenger, const SeatHolder& holder, uint64_t seed,
                const Showing& showing);

// A monster of a challenge fight, at so many percent of its row's strength.
struct Foe {
    const PlanTable::Monster* row = nullptr;
    LogicSer::RoleKind kind = LogicSer::RoleKind::RoleTypeMonster;
    int32_t strength = 100;
};

// The role against the monsters of a challenge: a tower floor or a world boss. Monsters without a row are left out.
Fight ChallengeFight(const LogicSer::GamePlayer& player, std::span<const Foe> foes, uint64_t seed,
                     const Showing& showing);
// Two roles against each other in the arena, the first on the friend side and the second on the enemy side.
Fight DuelFight(const LogicSer::GamePlayer& first, const LogicSer::GamePlayer& second, uint64_t seed,
                const Showing& showing);

// The seed of a role's n-th fight from the role's own seed: neighbouring fights draw unrelated numbers.
uint64_t FightSeed(uint64_t roleSeed, int64_t fightNumber);

}  // namespace sandbox
