// A role's standing in the challenge modes, made with a fresh day's counters the first time a mode asks for it, and
// the draws of its challenge fights.
#pragma once

#include <cstdint>

#include "world/fight.h"
#include "world/records.h"
#include "world/world.h"

namespace sandbox {

inline ChallengeRecord& Challenges(World& world, RoleRecord& role) {
    if (!role.Challenges) {
        role.Challenges = Shared<ChallengeRecord>::Make();
        role.Challenges->NewDay();
        role.Challenges->ArenaPoint = ChallengeRecord::kArenaStartPoints;
        world.Changed();
    }
    return *role.Challenges;
}

// The seed of the role's next challenge fight. Challenge fights count apart from the main line's, from the far end
// of the role's fight numbers, so that the two never draw the same numbers.
inline uint64_t NextChallengeSeed(World& world, RoleRecord& role) {
    auto& standing = Challenges(world, role);
    const auto seed =
        FightSeed(static_cast<uint64_t>(role.Player->UUID) * 0x2545F4914F6CDD1Dull, int64_t{1} << 40 | standing.Fights);
    ++standing.Fights;
    world.Changed();
    return seed;
}

}  // namespace sandbox
