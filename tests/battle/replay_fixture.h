// A battle scene up in a driven engine with the shell, the shipped templates and art and a role entered, and
// battle records built here from the wire records, the way the game server sends them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "platform/preferences.h"
#include "protocol/catalogue/battle_records.h"
#include "support/game_driver.h"
#include "ui/ui_manager.h"

namespace replaytest {

using Record = Shared<LogicSer::CleanBattleData>;
using Entry = Shared<LogicSer::BattleData>;
using Hit = Shared<LogicSer::BattleDamageInfo>;

inline constexpr int64_t kMe = 4242;
// Kinds by number, as the wire has them.
inline constexpr auto kPerson = LogicSer::RoleKind::RoleTypePerson;
inline constexpr auto kMonster = LogicSer::RoleKind::RoleTypeMonster;
inline constexpr auto kElite = LogicSer::RoleKind::RoleTypeElite;
inline constexpr auto kBoss = LogicSer::RoleKind::RoleTypeBoss;
// Rows of the shipped tables the records name.
inline constexpr int32_t kWolf = 1;       // an ordinary monster
inline constexpr int32_t kIceSword = 65;  // a skill with a release sound and effect
inline constexpr int32_t kShield = 1;     // a buff with a lasting aura
inline constexpr int32_t kPoison = 100;   // a buff that harms over time, "毒"
inline constexpr int32_t kAttackUp = 3;   // a buff with a one-off effect and a floating text
inline constexpr int32_t kStone = 9993;   // a material that goes into the bag

// Builds one battle record.
class RecordBuilder {
  public:
    RecordBuilder& Unit(int64_t uid, LogicSer::RoleKind kind, int64_t hp, int64_t maxHp, int32_t x, int32_t y,
                        int32_t monId = kWolf);
    RecordBuilder& UnitBuff(int32_t buffId, int32_t mills);
    // Starts the next round.
    RecordBuilder& Round(int count = 1);
    RecordBuilder& Add(Entry entry);
    Record Build(bool succeed);

  private:
    Record record = Record::Make();
};

Entry Attack(int64_t self, std::vector<Hit> hits, int32_t skill = 0);
Entry Move(int64_t self, int32_t x, int32_t y, int32_t speedMills);
Entry PerSecond(int64_t self, int64_t curHp, int32_t recover, std::vector<std::pair<int32_t, int32_t>> buffDamage);
Hit Strike(int64_t target, int32_t dmg, int64_t curHp);
// The main role and one monster standing apart for a minute of empty rounds.
Record TwoOnAField(int64_t foe);
Shared<LogicSer::Buff> Buff(int32_t id, int32_t mills);

class ReplayTest : public ::testing::Test {
  protected:
    ReplayTest();
    ~ReplayTest() override;

    // Starts the replay and records the result when it comes.
    void Replay(const Record& record, int32_t roundMills = -1);
    // Steps frame by frame for that long, noting every hit text and caption that showed meanwhile.
    void Watch(double seconds);
    // The same, until the replay has handled that many rounds.
    void WatchRounds(int32_t rounds);
    Role* Unit(int64_t uid) const;
    bool Saw(const std::string& text) const;
    // The colour of the first hit text that read so.
    std::optional<engine::Color> ColourOf(const std::string& text) const;
    // The hit texts on screen now.
    std::vector<engine::Text*> ShownHitTexts() const;
    void Shot(const std::string& name);

    std::filesystem::path folder;
    std::optional<platform::Preferences> preferences;
    driver::GameDriver game;
    BattleInstance* scene = nullptr;
    std::vector<bool> results;
    struct Seen {
        std::string text;
        engine::Color colour;
    };
    std::vector<Seen> seen;
};

}  // namespace replaytest
