// The attribute bonuses of the design tables, "code#value", added to a role's totals: the bonus of each training
// kind's level and of each placed skill at its level.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "protocol/protocol.h"

namespace sandbox {

// Adds every "code#value" times times; an entry that does not read, or names no attribute, adds nothing. A 32-bit
// total stops at the end of its range.
void AddBonus(LogicSer::Attribute& total, std::span<const std::string> entries, int64_t times = 1);

// What the role's training and placed skills add to its totals.
void AddTrainingAndSkills(LogicSer::Attribute& total, const LogicSer::GamePlayer& player);

}  // namespace sandbox
