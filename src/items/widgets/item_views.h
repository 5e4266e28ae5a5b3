// The item views' side of the seams: their components by name for the templates, and the item rows of the tips
// windows drawn with the item widget and opening the detail window.
#pragma once

#include "engine/scene/node.h"

class ItemSlot;

namespace items {

// Registers ItemSlot, EquipSecondPage, equipShowCellPage and the shop and chest pages, and installs the tips windows'
// item rows.
void RegisterComponents();

// The widget under a holder node: its first child's, or a new one from the item slot template sized to the holder.
ItemSlot* SlotIn(engine::Node& holder);

}  // namespace items
