/*
 * Makes up opponents from random draws over the character table and the name source. Rivals gives
 * one list shared by the whole process, while RivalFor builds a single opponent from a player and
 * a seed.
 */
#include "game/rivals.h"

#include "platform/random.h"
#include "tables/tables.h"
#include "world/names.h"
#include "world/new_role.h"

namespace sandbox {
namespace {

constexpr int64_t kRivalUidBase = 500;
constexpr int kRivals = 12;

const PlanTable::CreateRole* DrawCharacter(platform::Random& draws) {
    const auto rows = ConfigManager::GetConfigList<PlanTable::CreateRole>();
    if (rows.empty()) return nullptr;
    // Using the draw as an index relies on Range leaving out its upper bound.
    return rows[static_cast<size_t>(draws.Range(0, static_cast<int32_t>(rows.size())))];
}

std::string DrawHead(platform::Random& draws) {
    const auto* row = DrawCharacter(draws);
    return row ? row->HeadImg : std::string();
}

}  // namespace

const std::vector<Rival>& Rivals() {
    static const std::vector<Rival> rivals = [] {
        // The fixed seed gives the same rivals on each start. The draws run in sequence, so adding
        // or reordering one changes every value after it.
        platform::Random draws(20140615);
        std::vector<Rival> made;
        for (int k = 0; k < kRivals; ++k) {
            Rival rival;
            rival.uid = kRivalUidBase + k;
            rival.name = DrawName(draws);
            rival.head = DrawHead(draws);
            rival.arenaPoint = 600 + draws.Range(0, 1400);
            rival.bossDamage = int64_t{draws.Range(1, 4000)} * 25000;
            made.push_back(std::move(rival));
        }
        return made;
    }();
    return rivals;
}

LogicSer::GamePlayer RivalFor(const LogicSer::GamePlayer& player, uint64_t seed) {
    platform::Random draws(seed);
    LogicSer::GamePlayer rival = *Proto::CloneObject(player);
    // Starts at 512, just past the listed rivals' 500 to 511, so the uids cannot collide.
    rival.UUID = kRivalUidBase + kRivals + draws.Range(0, 1000);
    rival.Name = Text(DrawName(draws));
    // Another character of the player's level in the player's equipment: its attributes are that character's own.
    if (const auto* character = DrawCharacter(draws)) {
        rival.HeadImg = Text(character->HeadImg);
        rival.RoleAttribute = RoleAttributes(rival, *character);
    }
    return rival;
}

}  // namespace sandbox
