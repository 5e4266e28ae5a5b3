// The world's other fighters, who are no players: the same few every run, on the rankings beside the roles, and an
// arena rival of the player's own strength when no other player is waiting for a match.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/protocol.h"

namespace sandbox {

struct Rival {
    int64_t uid = 0;
    std::string name;
    std::string head;
    int32_t arenaPoint = 0;
    int64_t bossDamage = 0;
};

// The rivals, in no order. Their uids lie below every role's.
const std::vector<Rival>& Rivals();

// A rival drawn for the player: another character of the player's level, named and equipped like the player.
LogicSer::GamePlayer RivalFor(const LogicSer::GamePlayer& player, uint64_t seed);

}  // namespace sandbox
