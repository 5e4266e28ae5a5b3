// What the replay hands on to the combat screen's controller, which sits above it: the controller installs these
// when it is built, and a replay without one only fills the bag.
#pragma once

#include <functional>
#include <span>

#include "net/server_data.h"

namespace ReplaySeams {

// The drops of an entry, as they are added to the bag, for the combat screen's drop list; the list keeps its own
// copies, since the bag holds these records.
inline std::function<void(std::span<const ServerData::ItemPtr>)> PutInPlacementRewardList;

}  // namespace ReplaySeams
