// The 37 design tables and their builders: every row is compiled in and built once, at the first use.
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <tuple>

#include "tables/records/combat.h"
#include "tables/records/economy.h"
#include "tables/records/growth.h"
#include "tables/records/world.h"
#include "tables/table.h"

class ConfigData {
  public:
    // Makes sure every table is built; the first call builds them all, in the fixed order below.
    static ConfigData& GetInstance();

    template <class T>
    static const PlanTable::Table<T>& Of() {
        return std::get<PlanTable::Table<T>>(GetInstance().tables);
    }

    // The registry: each table under the name of its record type, in the order the builders ran.
    static std::span<const PlanTable::TableBase* const> classDataMap();
    static const PlanTable::TableBase* FindTable(std::string_view name);

    static constexpr std::size_t kTableCount = 37;

    // Builds every table again into a new, separate set; the registry's own set is untouched. For measuring the build.
    static std::unique_ptr<ConfigData> BuildAnew();
    template <class T>
    const PlanTable::Table<T>& TableOf() const {
        return std::get<PlanTable::Table<T>>(tables);
    }

  private:
    ConfigData();

    // The builders, one per table, each in its own file under data/. They run once, in this order, and
    // only while a set of tables is being built.
    static void GradeWeight();
    static void GameBox();
    static void ChestWeight();
    static void GameMapBg();
    static void CreateRole();
    static void Zones();
    static void EquipStrength();
    static void SystemUnlock();
    static void GameEventTrigger();
    static void Global();
    static void Sign();
    static void WorldBoss();
    static void SevenDays();
    static void WorldBossDamge();
    static void MenpaiItem();
    static void WorldBossDamgeRank();
    static void ArenaPointBox();
    static void Shop();
    static void MenPai();
    static void LianGong();
    static void GameMap();
    static void Stuff();
    static void Synthesis();
    static void Skill();
    static void SynthesisLevel();
    static void MenpaiBook();
    static void Level();
    static void Practice();
    static void Drop();
    static void Buff();
    static void SkillUpNeed();
    static void Item();
    static void EquipAttributeKind();
    static void NewRoleReward();
    static void Practicevalue();
    static void Monster();
    static void EndlessTower();

    // A builder's table, emptied and given room for exactly its rows.
    template <class T>
    static PlanTable::Table<T>& NewTable(std::size_t rows) {
        auto& table = std::get<PlanTable::Table<T>>(building->tables);
        table.Reserve(rows);
        return table;
    }

    template <class T>
    void Run(void (*builder)());

    static ConfigData* building;

    std::tuple<PlanTable::Table<PlanTable::GradeWeight>, PlanTable::Table<PlanTable::GameBox>,
               PlanTable::Table<PlanTable::ChestWeight>, PlanTable::Table<PlanTable::GameMapBg>,
               PlanTable::Table<PlanTable::CreateRole>, PlanTable::Table<PlanTable::Zones>,
               PlanTable::Table<PlanTable::EquipStrength>, PlanTable::Table<PlanTable::SystemUnlock>,
               PlanTable::Table<PlanTable::GameEventTrigger>, PlanTable::Table<PlanTable::Global>,
               PlanTable::Table<PlanTable::Sign>, PlanTable::Table<PlanTable::WorldBoss>,
               PlanTable::Table<PlanTable::SevenDays>, PlanTable::Table<PlanTable::WorldBossDamge>,
               PlanTable::Table<PlanTable::MenpaiItem>, PlanTable::Table<PlanTable::WorldBossDamgeRank>,
               PlanTable::Table<PlanTable::ArenaPointBox>, PlanTable::Table<PlanTable::Shop>,
               PlanTable::Table<PlanTable::MenPai>, PlanTable::Table<PlanTable::LianGong>,
               PlanTable::Table<PlanTable::GameMap>, PlanTable::Table<PlanTable::Stuff>,
               PlanTable::Table<PlanTable::Synthesis>, PlanTable::Table<PlanTable::Skill>,
               PlanTable::Table<PlanTable::SynthesisLevel>, PlanTable::Table<PlanTable::MenpaiBook>,
               PlanTable::Table<PlanTable::Level>, PlanTable::Table<PlanTable::Practice>,
               PlanTable::Table<PlanTable::Drop>, PlanTable::Table<PlanTable::Buff>,
               PlanTable::Table<PlanTable::SkillUpNeed>, PlanTable::Table<PlanTable::Item>,
               PlanTable::Table<PlanTable::EquipAttributeKind>, PlanTable::Table<PlanTable::NewRoleReward>,
               PlanTable::Table<PlanTable::Practicevalue>, PlanTable::Table<PlanTable::Monster>,
               PlanTable::Table<PlanTable::EndlessTower>>
        tables;
    const PlanTable::TableBase* registry[kTableCount] = {};
    std::size_t registered = 0;
};
