/*
 * Builds every design table into one set, records them in a registry and finds them by name. The
 * constructor points building at the new set, then runs each builder, which reaches its table
 * through that pointer; Run seals the table and registers it. GetInstance owns the shared set,
 * while BuildAnew hands out a separate one. FindTable reads the set that building names, or the
 * shared one when building is null.
 */
#include "tables/config_data.h"

#include <string>

ConfigData* ConfigData::building = nullptr;

ConfigData& ConfigData::GetInstance() {
    static ConfigData instance;
    return instance;
}

// T must be the record type that the builder fills, because the table sealed and registered here
// is picked by T alone.
template <class T>
void ConfigData::Run(void (*builder)()) {
    builder();
    auto& table = std::get<PlanTable::Table<T>>(tables);
    table.Seal();
    // This runs before the table itself is registered, so a match can only be an earlier table of
    // the same name. It relies on building being set: FindTable then stays out of GetInstance,
    // whose static may still be initialising.
    if (FindTable(table.Name()) != nullptr) {
        throw PlanTable::DataError("table " + std::string(table.Name()) + " registered twice");
    }
    // The entry points into this object's own tuple and lives as long as the set does. The 37 runs
    // fill slots 0 to 36, so another table also needs a larger kTableCount.
    registry[registered++] = &table;
}

// The constructor is private, so std::make_unique could not call it.
std::unique_ptr<ConfigData> ConfigData::BuildAnew() { return std::unique_ptr<ConfigData>(new ConfigData()); }

ConfigData::ConfigData() {
    ConfigData* const outer = building;
    building = this;
    Run<PlanTable::GradeWeight>(&ConfigData::GradeWeight);
    Run<PlanTable::GameBox>(&ConfigData::GameBox);
    Run<PlanTable::ChestWeight>(&ConfigData::ChestWeight);
    Run<PlanTable::GameMapBg>(&ConfigData::GameMapBg);
    Run<PlanTable::CreateRole>(&ConfigData::CreateRole);
    Run<PlanTable::Zones>(&ConfigData::Zones);
    Run<PlanTable::EquipStrength>(&ConfigData::EquipStrength);
    Run<PlanTable::SystemUnlock>(&ConfigData::SystemUnlock);
    Run<PlanTable::GameEventTrigger>(&ConfigData::GameEventTrigger);
    Run<PlanTable::Global>(&ConfigData::Global);
    Run<PlanTable::Sign>(&ConfigData::Sign);
    Run<PlanTable::WorldBoss>(&ConfigData::WorldBoss);
    Run<PlanTable::SevenDays>(&ConfigData::SevenDays);
    Run<PlanTable::WorldBossDamge>(&ConfigData::WorldBossDamge);
    Run<PlanTable::MenpaiItem>(&ConfigData::MenpaiItem);
    Run<PlanTable::WorldBossDamgeRank>(&ConfigData::WorldBossDamgeRank);
    Run<PlanTable::ArenaPointBox>(&ConfigData::ArenaPointBox);
    Run<PlanTable::Shop>(&ConfigData::Shop);
    Run<PlanTable::MenPai>(&ConfigData::MenPai);
    Run<PlanTable::LianGong>(&ConfigData::LianGong);
    Run<PlanTable::GameMap>(&ConfigData::GameMap);
    Run<PlanTable::Stuff>(&ConfigData::Stuff);
    Run<PlanTable::Synthesis>(&ConfigData::Synthesis);
    Run<PlanTable::Skill>(&ConfigData::Skill);
    Run<PlanTable::SynthesisLevel>(&ConfigData::SynthesisLevel);
    Run<PlanTable::MenpaiBook>(&ConfigData::MenpaiBook);
    Run<PlanTable::Level>(&ConfigData::Level);
    Run<PlanTable::Practice>(&ConfigData::Practice);
    Run<PlanTable::Drop>(&ConfigData::Drop);
    Run<PlanTable::Buff>(&ConfigData::Buff);
    Run<PlanTable::SkillUpNeed>(&ConfigData::SkillUpNeed);
    Run<PlanTable::Item>(&ConfigData::Item);
    Run<PlanTable::EquipAttributeKind>(&ConfigData::EquipAttributeKind);
    Run<PlanTable::NewRoleReward>(&ConfigData::NewRoleReward);
    Run<PlanTable::Practicevalue>(&ConfigData::Practicevalue);
    Run<PlanTable::Monster>(&ConfigData::Monster);
    Run<PlanTable::EndlessTower>(&ConfigData::EndlessTower);
    building = outer;
}

std::span<const PlanTable::TableBase* const> ConfigData::classDataMap() {
    auto& data = GetInstance();
    return {data.registry, data.registered};
}

const PlanTable::TableBase* ConfigData::FindTable(std::string_view name) {
    // While building, the registry so far; afterwards the whole of it.
    const ConfigData& data = building != nullptr ? *building : GetInstance();
    for (std::size_t i = 0; i < data.registered; ++i) {
        if (data.registry[i]->Name() == name) return data.registry[i];
    }
    return nullptr;
}
