// Combat power: one number that sums an attribute set by the weight of each stat, scaled by speed.
#pragma once

#include <cstdint>

#include "protocol/catalogue/account_records.h"

namespace Extend {

// The role form (equip false) reads Speed as an attack interval, so a shorter one raises power; the equipment form
// reads it as a speed increase. Integer arithmetic in 64 bits, the final quotient truncated toward zero.
int64_t GetRoleBattleCnt(const LogicSer::Attribute& a, bool equip);

}  // namespace Extend
