// The rows of the item grids (the bag, the storage, the character sheet, the decompose tab): each row a fixed set of
// cells, of which those past the grid's end hide, those past the listed items show empty, and the rest hold one
// item widget each.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"

class ItemSlot;

namespace items {

// Fills row index of a grid of columns cells a row, cells in all and listed of them holding items: fill runs on each
// cell that holds item i, after the cell is shown.
void FillGridRow(engine::Node* row, int32_t index, int32_t columns, int32_t cells, int32_t listed,
                 const std::function<void(engine::Node& cell, int32_t i)>& fill);
// The cell's item widget, made from the item slot template when the cell has none, shown and drawing the item.
ItemSlot* ShowInCell(engine::Node& cell, const Shared<LogicSer::Item>& item);

}  // namespace items
