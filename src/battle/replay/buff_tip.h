// What a buff does, as its tip lists it: one item per effect it has, in a fixed order.
#pragma once

#include <string>

#include "tables/records/combat.h"

namespace BuffTip {

// The tip's text, without line breaks at its end.
std::string Text(const PlanTable::Buff& buff);

}  // namespace BuffTip
