// What the replay hands on to the combat screen's controller, which sits above it: the battle's registration fills
// these, and a replay while no controller is built only fills the bag.
#pragma once

#include <span>

#include "net/server_data.h"
#include "toolkit/seam.h"

namespace ReplaySeams {

// The drops of an entry, as they are added to the bag, for the combat screen's drop list; the list keeps its own
// copies, since the bag holds these records.
inline toolkit::Seam<void(std::span<const ServerData::ItemPtr>)> PutInPlacementRewardList{
    "ReplaySeams::PutInPlacementRewardList"};

}  // namespace ReplaySeams
