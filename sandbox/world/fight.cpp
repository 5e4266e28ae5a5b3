#include "world/fight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>
#include <string_view>

#include "world/item_reference.h"

namespace sandbox {
namespace {

using LogicSer::BattleDamageInfo;
using LogicSer::BattleData;

constexpr int64_t kMonsterUidBase = int64_t{1} << 40;  // far above every role id
constexpr int32_t kPlainRange = 170;                   // reaches a foe a unit's width or height away
constexpr int32_t kWalkPerSecond = 400;                // field units a unit walks in a second
constexpr int32_t kBaseDodge = 40;                     // tenths of a percent no accuracy removes
constexpr int32_t kSecondBlow = 80;                    // tenths of a percent
constexpr int32_t kBossSuckBlood = 50;                 // a boss drinks 5 % of the damage it deals
constexpr int32_t kRallyBelow = 300;                   // a unit rallies once below 30 % of its health...
constexpr int32_t kRallyBuff = 202;                    // ...by the restoring buff, whose recovery is in tenths
constexpr int32_t kLastingMillis = 3600000;            // a lasting buff outlives any fight
constexpr int32_t kMinCriticalDmg = 1500;

// Two units stand apart when they are a unit's width apart across or a unit's height apart up and down, so that
// neither's head nor name plate touches the other's.
constexpr double kUnitWidth = 150, kUnitHeight = 165;
bool Apart(double ax, double ay, double bx, double by) {
    return std::abs(ax - bx) >= kUnitWidth || std::abs(ay - by) >= kUnitHeight;
}

// The formation a fight opens in: the role on the left and the foes across from it in two rows, each a unit's
// width from its neighbours. Up to four foes leave the role its column, halfway up; a fifth takes the foot of it and
// sends the role to its head. The field holds no more: a sixth foe and on stand on the fifth's place.
struct Spot {
    double x, y;
};
Spot FoeSpot(const Showing& field, size_t slot) {
    const Spot spots[] = {{field.left + kUnitWidth, field.top},
                          {field.left + kUnitWidth, field.bottom},
                          {field.right, field.top},
                          {field.right, field.bottom},
                          {field.left, field.bottom}};
    return spots[std::min(slot, std::size(spots) - 1)];
}
constexpr size_t kRoomForFoes = 5;
Spot RoleSpot(const Showing& field, size_t foes) {
    return {field.left, foes < kRoomForFoes ? (field.top + field.bottom) / 2 : field.top};
}

// A buff entry of a skill: buff, chance in percent, duration in ms (-1 lasting), 1 on the holder or 0 on the target.
struct BuffEntry {
    int32_t id = 0, chance = 0, millis = 0;
    bool onSelf = false;
};
std::vector<BuffEntry> BuffEntries(const PlanTable::Skill& skill) {
    std::vector<BuffEntry> entries;
    for (const auto& text : skill.BuffInfo) {
        int32_t parts[4] = {};
        std::string_view rest = text;
        int n = 0;
        for (; n < 4 && !rest.empty(); ++n) {
            const auto hash = rest.find('#');
            const auto part = rest.substr(0, hash);
            if (std::from_chars(part.data(), part.data() + part.size(), parts[n]).ec != std::errc{}) break;
            rest = hash == std::string_view::npos ? std::string_view{} : rest.substr(hash + 1);
        }
        if (n == 4 && extendOfConfig::GetConfigById<PlanTable::Buff>(parts[0]))
            entries.push_back({parts[0], parts[1], parts[2], parts[3] == 1});
    }
    return entries;
}

struct Held {
    const PlanTable::Skill* row = nullptr;
    int32_t level = 1;
    int32_t readyAt = 0;
};

struct Worn {
    const PlanTable::Buff* row = nullptr;
    int32_t until = 0;
    int64_t dotPerSecond = 0;
};

constexpr int32_t kNoTextYet = -kFightLimitMillis;
// The client shows a second blow's texts this long after the first blow's.
constexpr int32_t kSecondBlowMillis = 400;

// The whole rounds of a page's replay that last at least so many milliseconds.
int32_t ReplayRounds(const Showing& showing, int32_t replayMillis) {
    const int32_t round = std::max(1, showing.replayRoundMillis);
    return (replayMillis + round - 1) / round;
}

struct Unit {
    int64_t uid = 0;
    LogicSer::RoleKind kind = LogicSer::RoleKind::RoleTypeMonster;
    const PlanTable::Monster* monster = nullptr;
    std::string name, head;  // a named unit's own name and head, over its monster row's
    std::vector<Loot> loot;  // granted when it dies
    bool friendSide = false;
    int32_t strikes = 1;  // times as hard as its attack makes its blows
    int64_t hp = 0, maxHp = 0;
    int64_t atk = 0, magic = 0, def = 0, magicDef = 0;
    int32_t critical = 0, criticalDmg = 0, antiCritical = 0, dodge = 0, antiDodge = 0, suckBlood = 0;
    int32_t dmgReturn = 0, antiDmgReturn = 0, perSecHp = 0, interval = 1000;
    double x = 0, y = 0;
    int32_t nextAct = 0;
    // The fight time of the last text that rose at the unit, and the regeneration and damage over time it is owed
    // since its last tick, held back while a text is still rising at it.
    int32_t lastTextAt = kNoTextYet;
    int32_t owedMillis = 0;
    bool rallied = false;
    std::vector<Held> skills;
    std::vector<Worn> buffs;

    bool Alive() const { return hp > 0; }
    int32_t Sum(int32_t PlanTable::Buff::*field, int32_t now) const {
        int32_t total = 0;
        for (const auto& worn : buffs) {
            if (worn.until > now) total += worn.row->*field;
        }
        return total;
    }
    bool Stunned(int32_t now) const {
        return std::any_of(buffs.begin(), buffs.end(), [&](const Worn& w) { return w.until > now && w.row->StopMove; });
    }
    bool DoublesSkills(int32_t now) const {
        return std::any_of(buffs.begin(), buffs.end(),
                           [&](const Worn& w) { return w.until > now && w.row->SkillDouble; });
    }
};

int64_t Scaled(int64_t value, int32_t tenths) { return std::max<int64_t>(0, value * (1000 + tenths) / 1000); }

// Damage of a raw figure against a defence: never above the figure, never below one.
int64_t Mitigated(int64_t raw, int64_t defence) {
    if (raw <= 0) return 0;
    const double r = static_cast<double>(raw), d = static_cast<double>(std::max<int64_t>(0, defence));
    return std::max<int64_t>(1, static_cast<int64_t>(r * r / (r + d)));
}

int32_t Clamp32(int64_t value) { return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX)); }

Shared<LogicSer::Vector2> At(double x, double y) {
    auto position = Shared<LogicSer::Vector2>::Make();
    position->X = static_cast<int32_t>(std::lround(x));
    position->Y = static_cast<int32_t>(std::lround(y));
    return position;
}

Shared<LogicSer::Buff> BuffOf(int32_t id, int32_t millis) {
    auto buff = Shared<LogicSer::Buff>::Make();
    buff->Id = id;
    buff->DelayMills = millis;
    return buff;
}

class Battle {
  public:
    Battle(uint64_t seed, const Showing& showing)
        : draws(seed),
          field(showing),
          // Whole rounds of the replay's pace, at least as many as the page asks between a unit's actions, and
          // even, so that the foes' side can strike halfway between.
          leastInterval(kRoundMillis * 2 *
                        ((showing.leastActionMillis / 2 + showing.replayRoundMillis - 1) /
                         std::max(1, showing.replayRoundMillis))),
          // Regeneration and damage over time come once a second; where the page paces its blows slower than that,
          // every other turn of a unit, so that their texts take a turn of their own between the blows only now and
          // then.
          tickMillis(leastInterval > 1000 ? 2 * leastInterval : 1000),
          // Where the sides take turns, a unit's texts rise no oftener than the turns come.
          textsApart(ReplayRounds(showing, std::max(kTextsApartMillis, showing.leastActionMillis / 2)) * kRoundMillis),
          secondBlowAfter(ReplayRounds(showing, kSecondBlowMillis) * kRoundMillis) {}

    void AddRole(const LogicSer::GamePlayer& player, bool friendSide = true) {
        Unit role;
        role.uid = player.UUID;
        role.kind = LogicSer::RoleKind::RoleTypePerson;
        role.friendSide = friendSide;
        role.name = player.Name.str();
        role.head = player.HeadImg.str();
        const LogicSer::Attribute none;
        const auto& a = player.RoleAttribute ? *player.RoleAttribute : none;
        role.maxHp = role.hp = std::max<int64_t>(1, Scaled(a.Hp, a.HpRate));
        role.atk = a.Atk;
        role.magic = a.Magic;
        role.def = a.Def;
        role.magicDef = a.MagicDef;
        role.critical = a.Critical;
        role.criticalDmg = a.CriticalDmg;
        role.antiCritical = a.AntiCritical;
        role.dodge = a.AtkDodge;
        role.antiDodge = a.AntiAtkDodge;
        role.suckBlood = a.SuckBlood;
        role.dmgReturn = a.DmgReturn;
        role.antiDmgReturn = a.AntiDmgReturn;
        role.perSecHp = a.PerSecHp * field.quicken;  // as much in a quicker fight as in the rows' own
        role.strikes = field.blowWeight;
        role.interval = a.Speed > 0 ? a.Speed : 600;
        for (const auto& placed : player.PosSkill) {
            const auto* row = placed ? extendOfConfig::GetConfigById<PlanTable::Skill>(placed->SkillId) : nullptr;
            if (!row) continue;
            int32_t level = 1;
            for (const auto& known : player.SkillList) {
                if (known && known->SkillId == row->Id) level = std::max(1, known->Level);
            }
            role.skills.push_back({row, level, 0});
        }
        units.push_back(std::move(role));
    }

    void AddMonster(const PlanTable::Monster& row, LogicSer::RoleKind kind, std::vector<Loot> loot,
                    int32_t strength = 100) {
        Unit unit;
        unit.uid = nextMonsterUid++;
        unit.kind = kind;
        unit.monster = &row;
        unit.loot = std::move(loot);
        const auto strong = [strength](int64_t value) { return value * strength / 100; };
        unit.maxHp = unit.hp = std::max<int64_t>(1, strong(row.Hp) / field.quicken);
        unit.strikes = field.quicken * field.blowWeight;
        unit.atk = strong(row.Atk);
        unit.magic = strong(row.Skill);
        unit.def = strong(row.Def);
        unit.magicDef = strong(row.MagicDef);
        unit.critical = row.Critical;
        unit.criticalDmg = row.CriticalDmg;
        unit.antiCritical = row.AntiCtrical * 10;
        unit.dmgReturn = row.DmgReturn * 10;
        unit.perSecHp = row.PerSecHp;
        unit.interval = std::max(300, row.Speed);
        unit.suckBlood = kind == LogicSer::RoleKind::RoleTypeBoss ? kBossSuckBlood : 0;
        // A wave's monsters start at random within half their interval, so that they do not strike as one; where
        // the page paces blows slower than the screen's own, every unit keeps the page's beat from the first blow.
        if (field.leastActionMillis <= kBlowOnScreenMillis) unit.nextAct = draws.Range(0, unit.interval / 2 + 1);
        for (const int32_t id : row.SkillList) {
            if (const auto* skill = extendOfConfig::GetConfigById<PlanTable::Skill>(id))
                unit.skills.push_back({skill, 1, 0});
        }
        units.push_back(std::move(unit));
    }
    void FirstMonsterUid(int64_t uid) { nextMonsterUid = uid; }
    void NameLast(std::string name) { units.back().name = std::move(name); }

    Fight Run() {
        Arrange();
        // The foes' side strikes half the least interval after the role's side, so that a unit's own blow and the
        // blow it takes fall in different rounds and their texts rise one after the other, not on top of each other.
        for (auto& unit : units) {
            if (!unit.friendSide) unit.nextAct += kRoundMillis * (leastInterval / kRoundMillis / 2);
        }
        Fight fight;
        fight.record = Shared<LogicSer::CleanBattleData>::Make();
        auto& record = *fight.record;
        for (auto& unit : units) {
            auto entry = Shared<LogicSer::BattleRole>::Make();
            entry->Uid = unit.uid;
            entry->Hp = unit.hp;
            entry->MaxHp = unit.maxHp;
            entry->Kind = unit.kind;
            entry->CampType = unit.friendSide ? LogicSer::CampType::Friend : LogicSer::CampType::Enemy;
            entry->MonId = unit.monster ? unit.monster->Id : 0;
            entry->RoleName = Text(!unit.name.empty() ? unit.name : unit.monster ? unit.monster->Name : std::string());
            if (!unit.head.empty()) entry->HeadImg = Text(unit.head);
            entry->Lv = unit.monster ? unit.monster->Level : 0;
            entry->Position = At(unit.x, unit.y);
            // Passive skills wear their lasting buffs from the start.
            for (const auto& held : unit.skills) {
                if (held.row->SkillType != 2) continue;
                for (const auto& buff : BuffEntries(*held.row)) {
                    if (buff.millis >= 0) continue;
                    Wear(unit, buff.id, kLastingMillis, nullptr);
                    entry->BuffList.push_back(BuffOf(buff.id, kLastingMillis));
                }
            }
            record.Roles.push_back(entry);
        }
        drops = &fight.drops;
        int32_t nextTick = tickMillis;
        for (now = 0; now < field.fightLimitMillis && !Decided(); now += kRoundMillis) {
            round = Shared<LogicSer::BattleRound>::Make();
            if (now >= nextTick) {
                nextTick += tickMillis;
                for (auto& unit : units) unit.owedMillis += tickMillis;
            }
            // A unit's regeneration and damage over time come when due and no text is still rising at it; until
            // then they are owed, and come together.
            for (auto& unit : units) {
                if (unit.owedMillis >= tickMillis && Quiet(unit)) PerSecond(unit);
            }
            // The unit that has waited longest acts first, so that one held back while texts rose at its target
            // is not passed over again by a unit that has just struck.
            for (Unit* unit : ByTurn()) {
                if (Decided()) break;
                if (unit->Alive() && unit->nextAct <= now) Act(*unit);
            }
            record.Rounds.push_back(round);
        }
        fight.won = Side(false) == 0 && Side(true) > 0;
        for (const auto& unit : units) {
            if (!unit.friendSide) fight.enemyHpLost += unit.maxHp - unit.hp;
        }
        record.Succeed = fight.won;
        fight.millis = now;
        return fight;
    }

  private:
    void Arrange() {
        const auto foes = static_cast<size_t>(std::ranges::count(units, false, &Unit::friendSide));
        size_t slot = 0;
        for (auto& unit : units) {
            const Spot spot = unit.friendSide ? RoleSpot(field, foes) : FoeSpot(field, slot++);
            unit.x = spot.x;
            unit.y = spot.y;
        }
    }

    int Side(bool friendSide) const {
        return static_cast<int>(std::count_if(units.begin(), units.end(),
                                              [&](const Unit& u) { return u.friendSide == friendSide && u.Alive(); }));
    }
    bool Decided() const { return Side(false) == 0 || Side(true) == 0; }
    bool Chance(int64_t tenths) { return tenths > 0 && draws.Range(0, 1000) < tenths; }
    static double Distance(const Unit& a, const Unit& b) { return std::hypot(a.x - b.x, a.y - b.y); }

    Shared<BattleData> NewAction(const Unit& actor) {
        auto action = Shared<BattleData>::Make();
        action->SelfUid = actor.uid;
        round->Data.push_back(action);
        return action;
    }

    void Wear(Unit& unit, int32_t id, int32_t millis, const Unit* caster) {
        const auto* row = extendOfConfig::GetConfigById<PlanTable::Buff>(id);
        if (!row) return;
        Worn worn{row, now + millis, 0};
        if (row->BuffDamge > 0 && caster)
            worn.dotPerSecond =
                std::max<int64_t>(1, std::max(caster->atk, caster->magic) * row->BuffDamge / 1000 * caster->strikes);
        auto same = std::find_if(unit.buffs.begin(), unit.buffs.end(), [&](const Worn& w) { return w.row == row; });
        if (same != unit.buffs.end())
            *same = worn;
        else
            unit.buffs.push_back(worn);
    }

    // The enemies of a unit nearest first.
    std::vector<Unit*> Foes(const Unit& unit) {
        std::vector<Unit*> foes;
        for (auto& other : units) {
            if (other.friendSide != unit.friendSide && other.Alive()) foes.push_back(&other);
        }
        std::stable_sort(foes.begin(), foes.end(),
                         [&](const Unit* a, const Unit* b) { return Distance(unit, *a) < Distance(unit, *b); });
        return foes;
    }

    std::vector<Unit*> ByTurn() {
        std::vector<Unit*> turn;
        for (auto& unit : units) turn.push_back(&unit);
        std::ranges::stable_sort(turn, {}, &Unit::nextAct);
        return turn;
    }

    // Whether a text may rise at the unit now: none has risen there yet, or the last one has drifted far enough.
    // Only the texts of one action rise together.
    bool Quiet(const Unit& unit) const { return now >= unit.lastTextAt + textsApart; }
    void TextAt(Unit& unit, int32_t at) { unit.lastTextAt = std::max(unit.lastTextAt, at); }
    // Notes the texts an action puts on its actor and its targets: a second blow's rise that much later.
    // An attacker is away from its place while its blow plays, and a text rising at it then would rise on its target:
    // its own lane is taken for the blow too.
    void NoteTexts(Unit& actor, const BattleData& action) {
        TextAt(actor, action.DoubleDamage.empty() ? now : now + secondBlowAfter);
        for (const auto& [hits, at] :
             {std::pair{&action.BattleDamageInfoList, now}, std::pair{&action.DoubleDamage, now + secondBlowAfter}}) {
            if (hits->empty()) continue;
            for (const auto& hit : *hits) {
                if (Unit* target = Find(hit->TargetUid)) TextAt(*target, at);
                if (hit->SuckBlood > 0 || hit->KillRecover > 0 || hit->SelfReturnDmg > 0) TextAt(actor, at);
            }
        }
        if (!action.BuffList.empty()) TextAt(actor, now);
    }
    Unit* Find(int64_t uid) {
        const auto found = std::ranges::find(units, uid, &Unit::uid);
        return found == units.end() ? nullptr : &*found;
    }

    void PerSecond(Unit& unit) {
        if (!unit.Alive()) return;
        auto tick = Shared<LogicSer::BattlePerSecData>::Make();
        const int32_t owed = std::exchange(unit.owedMillis, 0);
        const auto forTheTick = [owed](int64_t perSecond) { return perSecond * owed / 1000; };
        const int64_t recover = std::min<int64_t>(unit.maxHp - unit.hp, forTheTick(unit.perSecHp));
        int64_t hp = unit.hp + std::max<int64_t>(0, recover);
        for (auto& worn : unit.buffs) {
            if (worn.until <= now || worn.dotPerSecond <= 0) continue;
            auto damage = Shared<LogicSer::BuffDamage>::Make();
            damage->Id = worn.row->Id;
            damage->Dmg = Clamp32(forTheTick(worn.dotPerSecond));
            hp -= forTheTick(worn.dotPerSecond);
            tick->BuffDamage.push_back(damage);
        }
        if (recover <= 0 && tick->BuffDamage.empty()) return;
        TextAt(unit, now);
        tick->SelfRecover = Clamp32(std::max<int64_t>(0, recover));
        unit.hp = std::max<int64_t>(0, hp);
        auto action = NewAction(unit);
        action->BattlePerSecData = tick;
        action->SelfCurHp = unit.hp;
        if (!unit.Alive()) {
            action->SelfDead = true;
            Killed(unit, action);
        }
    }

    void Killed(const Unit& unit, const Shared<BattleData>& action) {
        if (!unit.loot.empty()) drops->push_back({action, unit.loot});
    }

    void Act(Unit& unit) {
        if (unit.Stunned(now)) {
            unit.nextAct = now + kRoundMillis;
            return;
        }
        const auto foes = Foes(unit);
        if (foes.empty()) return;
        // Rally once when low, if the unit is worth it.
        if (!unit.rallied && unit.kind != LogicSer::RoleKind::RoleTypeMonster &&
            unit.hp * 1000 < unit.maxHp * kRallyBelow && Quiet(unit)) {
            unit.rallied = true;
            Rally(unit);
            unit.nextAct = now + Interval(unit);
            return;
        }
        Held* skill = PickSkill(unit);
        const int32_t range =
            skill && skill->row->AtkRange > 0 ? std::max(kPlainRange, skill->row->AtkRange) : kPlainRange;
        // The nearest foe within reach is struck; else the unit walks up to the nearest one it finds room beside;
        // hemmed in, it waits for room.
        for (size_t i = 0; i < foes.size(); ++i) {
            Unit& target = *foes[i];
            if (Distance(unit, target) <= range) {
                if (!Quiet(unit) || !Quiet(target)) return;  // its turn held until the texts there have drifted
                if (skill) skill->readyAt = now + std::max(0, skill->row->SkillCd);
                auto struck = foes;
                std::rotate(struck.begin(), struck.begin() + static_cast<std::ptrdiff_t>(i),
                            struck.begin() + static_cast<std::ptrdiff_t>(i) + 1);
                // A blow held back while texts rose lands with the weight of the time it waited, so that the fight
                // deals what it would have and is won or lost as it would have been.
                const int32_t interval = Interval(unit), late = now - unit.nextAct;
                heldWeight = {interval + (late >= kRoundMillis ? late : 0), interval};
                Attack(unit, struck, skill);
                heldWeight = {1, 1};
                unit.nextAct = now + interval;
                return;
            }
            if (const auto spot = Approach(unit, target)) {
                const double step = std::hypot(spot->x - unit.x, spot->y - unit.y);
                const auto millis = static_cast<int32_t>(step * 1000 / kWalkPerSecond);
                auto action = NewAction(unit);
                action->MovingTo = At(spot->x, spot->y);
                action->Speed = std::max(kRoundMillis, millis);
                unit.x = spot->x;
                unit.y = spot->y;
                unit.nextAct = now + action->Speed;
                return;
            }
        }
        unit.nextAct = now + kRoundMillis;
    }

    // Where a unit stops to strike a target it cannot reach: a unit's width beside it or a unit's height above or
    // below, on the field and apart from every other living unit, the nearest such spot to where it stands. None
    // when every such spot is taken.
    std::optional<Spot> Approach(const Unit& unit, const Unit& target) const {
        std::optional<Spot> best;
        double nearest = 0;
        for (const Spot step :
             {Spot{kUnitWidth, 0}, Spot{-kUnitWidth, 0}, Spot{0, kUnitHeight}, Spot{0, -kUnitHeight}}) {
            const Spot spot{target.x + step.x, target.y + step.y};
            if (spot.x < field.left || spot.x > field.right || spot.y < field.bottom || spot.y > field.top) continue;
            const bool clear = std::ranges::all_of(units, [&](const Unit& other) {
                return &other == &unit || &other == &target || !other.Alive() ||
                       Apart(other.x, other.y, spot.x, spot.y);
            });
            const double distance = std::hypot(spot.x - unit.x, spot.y - unit.y);
            if (clear && (!best || distance < nearest)) {
                best = spot;
                nearest = distance;
            }
        }
        return best;
    }

    int32_t Interval(const Unit& unit) const {
        const int32_t speed = std::max(-900, unit.Sum(&PlanTable::Buff::Speed, now));
        return std::max(leastInterval, static_cast<int32_t>(int64_t{unit.interval} * 1000 / (1000 + speed)));
    }

    // The skill a unit would strike with now; its cooldown starts when it strikes.
    Held* PickSkill(Unit& unit) {
        for (auto& held : unit.skills) {
            if (held.row->SkillType != 1 || held.readyAt > now) continue;
            if (draws.Range(0, 10000) < held.row->Weight) return &held;
        }
        return nullptr;
    }

    void Rally(Unit& unit) {
        const auto* buff = extendOfConfig::GetConfigById<PlanTable::Buff>(kRallyBuff);
        const int64_t heal = std::min(unit.maxHp - unit.hp, unit.maxHp * (buff ? buff->Hprecovery : 150) / 1000);
        unit.hp += heal;
        auto action = NewAction(unit);
        auto hit = Shared<BattleDamageInfo>::Make();
        hit->TargetUid = unit.uid;
        hit->TargetDmg = Clamp32(-heal);
        hit->TargetCurHp = unit.hp;
        if (buff) hit->BuffList.push_back(BuffOf(kRallyBuff, 1000));
        action->BattleDamageInfoList.push_back(hit);
        action->SelfCurHp = unit.hp;
        NoteTexts(unit, *action);
    }

    void Attack(Unit& unit, const std::vector<Unit*>& foes, const Held* skill) {
        auto action = NewAction(unit);
        action->UseSkill = skill ? skill->row->Id : 0;
        const size_t count = skill ? std::clamp<size_t>(skill->row->TargetCnt, 1, foes.size()) : 1;
        for (size_t i = 0; i < count; ++i) {
            if (!unit.Alive()) break;
            action->BattleDamageInfoList.push_back(Hit(unit, *foes[i], skill, i > 0, action));
        }
        if (skill) {
            for (const auto& buff : BuffEntries(*skill->row)) {
                if (!buff.onSelf || draws.Range(0, 100) >= buff.chance || buff.millis < 0) continue;
                Wear(unit, buff.id, buff.millis, &unit);
                action->BuffList.push_back(BuffOf(buff.id, buff.millis));
            }
            if (skill->row->attract) {
                // Pulled to the nearest free spot beside the puller, or left where they stand.
                for (size_t i = 0; i < count; ++i) {
                    if (!foes[i]->Alive()) continue;
                    const auto spot = Approach(*foes[i], unit);
                    if (!spot) continue;
                    foes[i]->x = spot->x;
                    foes[i]->y = spot->y;
                    action->AttrackInfo[foes[i]->uid] = At(foes[i]->x, foes[i]->y);
                }
            }
        }
        const bool again = field.secondBlows && ((skill && unit.DoublesSkills(now)) || Chance(kSecondBlow));
        if (again && unit.Alive() && foes.front()->Alive())
            action->DoubleDamage.push_back(Hit(unit, *foes.front(), skill, false, action));
        if (!unit.Alive()) action->SelfDead = true;
        NoteTexts(unit, *action);
    }

    Shared<BattleDamageInfo> Hit(Unit& attacker, Unit& target, const Held* skill, bool splash,
                                 const Shared<BattleData>& action) {
        auto hit = Shared<BattleDamageInfo>::Make();
        hit->TargetUid = target.uid;
        hit->Split = splash;
        const int32_t dodge =
            kBaseDodge + std::max(0, target.dodge + target.Sum(&PlanTable::Buff::Dodge, now) - attacker.antiDodge -
                                         attacker.Sum(&PlanTable::Buff::AntiDodge, now));
        if (Chance(std::min(dodge, 500))) {
            hit->TargetCurHp = target.hp;
            return hit;
        }
        const int64_t atk = Scaled(attacker.atk, attacker.Sum(&PlanTable::Buff::Atk, now));
        const int64_t magic = Scaled(attacker.magic, attacker.Sum(&PlanTable::Buff::Magic, now));
        const int64_t def = Scaled(target.def, target.Sum(&PlanTable::Buff::Def, now));
        const int64_t magicDef = Scaled(target.magicDef, target.Sum(&PlanTable::Buff::MagicDef, now));
        int64_t outer = 0, inner = 0;
        const int32_t type = skill ? skill->row->DmgType : 1;
        if (!skill || type == 0) {
            outer = Mitigated(atk, def);
        } else {
            const int64_t share = skill->row->DmgNum + int64_t{skill->row->DmgNumUpgrade} * skill->level;
            const int64_t flat = skill->row->DmgRate + int64_t{skill->row->DmgRateUpgrade} * skill->level;
            if (type == 1 || type == 3) outer = Mitigated(atk * share / 1000 + flat, def);
            if (type == 2 || type == 3) inner = Mitigated(magic * share / 1000 + flat, magicDef);
            if (type == 3) {
                outer = std::max<int64_t>(1, outer / 2);
                inner = std::max<int64_t>(1, inner / 2);
            }
            if (outer + inner <= 0) outer = Mitigated(atk, def);
        }
        if (splash) {
            outer /= 2;
            inner /= 2;
        }
        const int32_t critical =
            attacker.critical + attacker.Sum(&PlanTable::Buff::Critical, now) - target.antiCritical;
        if (Chance(critical)) {
            hit->Critical = true;
            const int64_t factor =
                std::max(kMinCriticalDmg, attacker.criticalDmg + attacker.Sum(&PlanTable::Buff::CriticalDmg, now));
            outer = outer * factor / 1000;
            inner = inner * factor / 1000;
        }
        outer = std::max<int64_t>(outer, inner > 0 ? 0 : 1) * attacker.strikes * heldWeight.first / heldWeight.second;
        inner = inner * attacker.strikes * heldWeight.first / heldWeight.second;
        const int64_t dealt = std::min(target.hp, outer + inner);
        target.hp -= dealt;
        hit->TargetDmg = Clamp32(outer);
        hit->TargetMagicDmg = Clamp32(inner);
        hit->TargetCurHp = target.hp;
        // Lifesteal and reflection both take their share of what the hit dealt.
        const int32_t suck = attacker.suckBlood + attacker.Sum(&PlanTable::Buff::SuckBlood, now);
        if (suck > 0 && attacker.Alive()) {
            const int64_t gained = std::min(attacker.maxHp - attacker.hp, dealt * suck / 1000);
            if (gained > 0) {
                attacker.hp += gained;
                hit->SuckBlood = Clamp32(gained);
            }
        }
        const int32_t reflect = target.dmgReturn + target.Sum(&PlanTable::Buff::DmgReturn, now);
        if (reflect > 0) {
            const int32_t kept =
                1000 - std::clamp(attacker.antiDmgReturn + attacker.Sum(&PlanTable::Buff::AntiDmgReturn, now), 0, 1000);
            const int64_t back = std::min(attacker.hp, dealt * reflect / 1000 * kept / 1000);
            if (back > 0) {
                attacker.hp -= back;
                hit->SelfReturnDmg = Clamp32(back);
            }
        }
        if (skill && target.Alive()) {
            for (const auto& buff : BuffEntries(*skill->row)) {
                if (buff.onSelf || buff.millis < 0 || draws.Range(0, 100) >= buff.chance) continue;
                Wear(target, buff.id, buff.millis, &attacker);
                hit->BuffList.push_back(BuffOf(buff.id, buff.millis));
            }
        }
        if (!target.Alive()) {
            hit->TargetDead = true;
            Killed(target, action);
        }
        return hit;
    }

    platform::Random draws;
    Showing field;
    int32_t leastInterval = kRoundMillis, tickMillis = 1000;
    int32_t textsApart = 0, secondBlowAfter = 0;   // in fight time
    std::pair<int64_t, int64_t> heldWeight{1, 1};  // the blow being struck weighs this fraction of its own
    std::vector<Unit> units;
    Shared<LogicSer::BattleRound> round;
    std::vector<std::pair<Shared<BattleData>, std::vector<Loot>>>* drops = nullptr;
    int32_t now = 0;
    int64_t nextMonsterUid = kMonsterUidBase;
};

std::vector<Loot> KillLoot(int32_t experience, std::span<const std::string> lists, platform::Random& draws) {
    std::vector<Loot> loot;
    if (experience > 0) loot.push_back({9999, experience});
    for (const auto& item : DrawDrops(lists, draws)) loot.push_back(item);
    return loot;
}

}  // namespace

std::vector<Loot> DrawDrops(std::span<const std::string> references, platform::Random& draws) {
    std::vector<Loot> loot;
    for (const auto& text : references) {
        const auto reference = ItemReference(text);
        if (!reference || reference->second <= 0) continue;
        const auto [id, count] = *reference;
        const auto* group = ConfigManager::GetInstance().GetDropListByGid(id);
        if (!group) {
            loot.push_back({id, count});
            continue;
        }
        int64_t total = 0;
        for (const auto* entry : *group) total += std::max(0, entry->Weight);
        if (total <= 0) continue;
        for (int64_t draw = 0; draw < count; ++draw) {
            // Two draws make one number wide enough for the heaviest group.
            const int64_t pick = (int64_t{draws.Range(0, 1 << 15)} << 15 | draws.Range(0, 1 << 15)) % total;
            int64_t reached = 0;
            for (const auto* entry : *group) {
                reached += std::max(0, entry->Weight);
                if (pick >= reached) continue;
                if (const auto item = ItemReference(entry->DropItem); item && item->second > 0)
                    loot.push_back({item->first, item->second});
                break;
            }
        }
    }
    return loot;
}

Fight ChallengeFight(const LogicSer::GamePlayer& player, std::span<const Foe> foes, uint64_t seed,
                     const Showing& showing) {
    Battle battle(seed, showing);
    battle.AddRole(player);
    for (const auto& foe : foes) {
        if (!foe.row) continue;
        battle.AddMonster(*foe.row, foe.kind, {}, foe.strength);
    }
    return battle.Run();
}

Fight DuelFight(const LogicSer::GamePlayer& first, const LogicSer::GamePlayer& second, uint64_t seed,
                const Showing& showing) {
    Battle battle(seed, showing);
    battle.AddRole(first, true);
    battle.AddRole(second, false);
    return battle.Run();
}

uint64_t FightSeed(uint64_t roleSeed, int64_t fightNumber) {
    // splitmix64 of the pair.
    uint64_t z = roleSeed + 0x9E3779B97F4A7C15ull * static_cast<uint64_t>(fightNumber + 1);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Fight MainLineFight(const LogicSer::GamePlayer& player, const PlanTable::GameMap& stage, Opponents opponents,
                    int32_t progress, int64_t fightNumber, uint64_t seed) {
    Battle battle(seed, kCombatScreen);
    platform::Random lootDraws(seed ^ 0x5DEECE66Dull);
    battle.AddRole(player);
    battle.FirstMonsterUid(kMonsterUidBase + (fightNumber % 1000000) * 16);
    const auto& tables = ConfigManager::GetInstance();
    const auto* normal = tables.GetMonsterByName(stage.NormalMon);
    const auto* elite = tables.GetMonsterByName(stage.EliteMon);
    const auto* boss = tables.GetMonsterByName(stage.Boss);
    auto place = [&](const PlanTable::Monster* row, LogicSer::RoleKind kind, std::vector<Loot> loot) {
        if (!row) return;
        battle.AddMonster(*row, kind, std::move(loot));
    };
    if (opponents == Opponents::Boss) {
        std::vector<std::string> lists(stage.BossDrop.begin(), stage.BossDrop.end());
        lists.insert(lists.end(), stage.BossMustDrop.begin(), stage.BossMustDrop.end());
        place(boss, LogicSer::RoleKind::RoleTypeBoss, KillLoot(stage.BossExp, lists, lootDraws));
        place(normal, LogicSer::RoleKind::RoleTypeMonster,
              KillLoot(stage.NormalMonExp, stage.NormalMonDrop, lootDraws));
    } else {
        const int normals = 2 + progress % 2;
        for (int i = 0; i < normals; ++i)
            place(normal, LogicSer::RoleKind::RoleTypeMonster,
                  KillLoot(stage.NormalMonExp, stage.NormalMonDrop, lootDraws));
        if (progress % 3 == 2)
            place(elite, LogicSer::RoleKind::RoleTypeElite, KillLoot(stage.EliteMonExp, stage.EliteMonDrop, lootDraws));
    }
    return battle.Run();
}

Fight SeatFight(const LogicSer::GamePlayer& challenger, const SeatHolder& holder, uint64_t seed,
                const Showing& showing) {
    Battle battle(seed, showing);
    battle.AddRole(challenger);
    if (holder.player) {
        battle.AddRole(*holder.player, false);
    } else if (holder.monster) {
        battle.FirstMonsterUid(holder.uid);
        battle.AddMonster(*holder.monster, LogicSer::RoleKind::RoleTypeElite, {});
        battle.NameLast(holder.name);
    }
    return battle.Run();
}

}  // namespace sandbox
