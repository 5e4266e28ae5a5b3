/*
 * Builds lookup indexes over the design tables once and answers queries from them by name or
 * group. The first GetInstance call runs Init, which walks the table rows and stores pointers to
 * them; no record is copied. The lookups go through FindIn and never change an index, so the lists
 * and records they return stay put after Init. Lookup by id bypasses these indexes and goes to the
 * table itself.
 */
#include "tables/config_manager.h"

#include <algorithm>
#include <cmath>

#include "platform/clock.h"
#include "platform/log.h"

ConfigManager& ConfigManager::GetInstance() {
    static ConfigManager* instance = [] {
        const double start = platform::CurrentClock().WallSeconds();
        auto* manager = new ConfigManager();
        manager->Init();
        // Seconds become whole milliseconds, rounded to nearest: 0.0426 s is logged as 43. Tables
        // that an earlier caller already built add nothing to the figure.
        const auto elapsed =
            static_cast<int64_t>(std::llround((platform::CurrentClock().WallSeconds() - start) * 1000.0));
        platform::log::Info("load config");
        platform::log::Info("{}", elapsed);
        return manager;
    }();
    return *instance;
}

// The result is dereferenced unchecked, so the Global table must keep its row with id 1.
const PlanTable::Global& ConfigManager::GetGlobalData() { return *extendOfConfig::GetConfigById<PlanTable::Global>(1); }

// Runs while GetInstance's static is still initialising, so it must read tables through ConfigData
// and not through GetConfigById, which would enter GetInstance again.
void ConfigManager::Init() {
    ConfigData::GetInstance();
    // The key is a view, so the name's characters must outlive the map. Assigning through
    // operator[] is what lets a later row replace an earlier one of the same name.
    for (const auto& monster : ConfigData::Of<PlanTable::Monster>().Rows()) monsterMap[monster.Name] = &monster;
    for (const auto& drop : ConfigData::Of<PlanTable::Drop>().Rows()) dropGropuList[drop.DropGroup].push_back(&drop);
    // Lightest first; a stable sort keeps equal weights in table order, as the servers' own sort does.
    for (auto& [group, entries] : dropGropuList) {
        // Sorts only the pointers, once every group is complete. Rows a, b, c, d with weights 30,
        // 10, 30, 10 become b, d, a, c.
        std::stable_sort(entries.begin(), entries.end(),
                         [](const PlanTable::Drop* a, const PlanTable::Drop* b) { return a->Weight < b->Weight; });
    }
    for (const auto& item : ConfigData::Of<PlanTable::Item>().Rows()) itemNameMap[item.Name] = &item;
    for (const auto& skill : ConfigData::Of<PlanTable::Skill>().Rows()) skillNameMap[skill.Name] = &skill;
    for (const auto& menPai : ConfigData::Of<PlanTable::MenPai>().Rows()) menPaiMap[menPai.Name] = &menPai;
    for (const auto& book : ConfigData::Of<PlanTable::MenpaiBook>().Rows()) menPaiBook[book.BookGId].push_back(&book);
}

// Returns the address of the stored value and, unlike operator[], adds nothing for a missing key.
// In the name maps that value is itself a pointer, so those callers unwrap it once more.
template <class Map>
static auto FindIn(const Map& map, const typename Map::key_type& key) -> const typename Map::mapped_type* {
    const auto at = map.find(key);
    return at == map.end() ? nullptr : &at->second;
}

// A list that is found has at least one entry, because Init creates a group only when adding to
// it.
const std::vector<const PlanTable::Drop*>* ConfigManager::GetDropListByGid(int32_t gid) const {
    return FindIn(dropGropuList, gid);
}

const std::vector<const PlanTable::MenpaiBook*>* ConfigManager::getMenPaiBookListByGid(int32_t gid) const {
    return FindIn(menPaiBook, gid);
}

const PlanTable::MenPai* ConfigManager::GetMenPaiByName(std::string_view name) const {
    // An empty name never matches here, whatever the table holds; the other name lookups pass it
    // on to their index.
    if (name.empty()) return nullptr;
    const auto* found = FindIn(menPaiMap, name);
    return found ? *found : nullptr;
}

const PlanTable::Skill* ConfigManager::GetSkillByName(std::string_view name) const {
    const auto* found = FindIn(skillNameMap, name);
    return found ? *found : nullptr;
}

const PlanTable::Monster* ConfigManager::GetMonsterByName(std::string_view name) const {
    const auto* found = FindIn(monsterMap, name);
    return found ? *found : nullptr;
}

const PlanTable::Item* ConfigManager::GetItemByName(std::string_view name) const {
    const auto* found = FindIn(itemNameMap, name);
    return found ? *found : nullptr;
}
