// The lookup service over the design tables: typed lists, the constants row, and the name and group indexes.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "tables/config_data.h"

class ConfigManager {
  public:
    // The one manager. The first call builds every table and then the indexes, and logs how long that took.
    static ConfigManager& GetInstance();

    // Every record of T's table, in table order; the records are shared, the list is new. Builds the tables, not the
    // indexes.
    template <class T>
    static std::vector<const T*> GetConfigList() {
        const auto rows = ConfigData::Of<T>().Rows();
        std::vector<const T*> list;
        list.reserve(rows.size());
        for (const T& row : rows) list.push_back(&row);
        return list;
    }

    // The constants row (id 1); it always exists.
    static const PlanTable::Global& GetGlobalData();

    // A drop group's entries sorted by ascending weight, equal weights in table order; null for no such group.
    const std::vector<const PlanTable::Drop*>* GetDropListByGid(int32_t gid) const;
    // A sect's scriptures in table order; null for no such group.
    const std::vector<const PlanTable::MenpaiBook*>* getMenPaiBookListByGid(int32_t gid) const;

    // Name lookups; of two rows with one name the later row is found.
    const PlanTable::MenPai* GetMenPaiByName(std::string_view name) const;
    const PlanTable::Skill* GetSkillByName(std::string_view name) const;
    const PlanTable::Monster* GetMonsterByName(std::string_view name) const;
    const PlanTable::Item* GetItemByName(std::string_view name) const;

    ConfigManager(const ConfigManager&) = delete;
    ConfigManager& operator=(const ConfigManager&) = delete;

  private:
    ConfigManager() = default;
    void Init();

    std::unordered_map<int32_t, std::vector<const PlanTable::MenpaiBook*>> menPaiBook;
    std::unordered_map<std::string_view, const PlanTable::MenPai*> menPaiMap;
    std::unordered_map<std::string_view, const PlanTable::Skill*> skillNameMap;
    std::unordered_map<int32_t, std::vector<const PlanTable::Drop*>> dropGropuList;
    std::unordered_map<std::string_view, const PlanTable::Item*> itemNameMap;
    std::unordered_map<std::string_view, const PlanTable::Monster*> monsterMap;
};

namespace extendOfConfig {

// Whether a lookup has made sure the manager exists.
inline bool init = false;

// The shared record of T's table with this id, or null. Never allocates once the tables exist.
template <class T>
const T* GetConfigById(int32_t id) {
    if (!init) {
        ConfigManager::GetInstance();
        init = true;
    }
    return ConfigData::Of<T>().Find(id);
}

}  // namespace extendOfConfig
