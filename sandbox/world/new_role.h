// A role's first state, drawn from the design tables: the starting character's growth, items and skills, the first
// map, the bag's limits and the welcome letters; and the veteran's head start.
#pragma once

#include <cstdint>
#include <string_view>

#include "protocol/protocol.h"
#include "tables/tables.h"

namespace sandbox {

class World;
struct RoleRecord;

Shared<LogicSer::GamePlayer> NewPlayer(World& world, const PlanTable::CreateRole& row, int64_t uid,
                                       std::string_view name, std::string_view serverName);
// The letters a new role finds on its first entry: the welcome rows of the first stage.
Serializer::List<Shared<LogicSer::Mail>> WelcomeMails(World& world, const LogicSer::GamePlayer& player);

// An item as the bag holds it: a new uid (the currencies keep theirs, 3000 and 3001), the slot or goods type of its
// table row, and the count.
Shared<LogicSer::Item> MakeItem(World& world, int32_t itemId, int64_t count);

// The role's total attributes: the level row, the starting character's growth for every level, and the worn
// equipment's own values.
Shared<LogicSer::Attribute> RoleAttributes(const LogicSer::GamePlayer& player, const PlanTable::CreateRole& row);

}  // namespace sandbox
