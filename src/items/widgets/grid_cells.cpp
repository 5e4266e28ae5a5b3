/*
 * Fills one grid row at a time and puts item widgets into its cells. FillGridRow splits the cells
 * into hidden, empty and filled ones and calls the caller's function for the filled ones only.
 * That function can call ShowInCell, which hands back the widget so that the caller can set size
 * and marks on it.
 */
#include "items/widgets/grid_cells.h"

#include "boot/assets/resources_loader.h"
#include "items/widgets/item_slot.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

namespace items {

void FillGridRow(engine::Node* row, int32_t index, int32_t columns, int32_t cells, int32_t listed,
                 const std::function<void(engine::Node& cell, int32_t i)>& fill) {
    if (!row) return;
    // With columns 5, index 2 covers i 10 to 14. If cells is 13 and listed is 11, then 10 is
    // filled, 11 and 12 stay empty, and 13 and 14 hide.
    for (int32_t i = index * columns; i < (index + 1) * columns; ++i) {
        engine::Node* cell = row->Child(size_t(i % columns));
        if (!cell) continue;
        if (i >= cells) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        if (i >= listed) {
            // An empty cell keeps its place and its look, and a tap on it does nothing.
            UtilsExtend::CloseAllChild(cell, false);
            Utils::ButtonUnset(*cell);
            continue;
        }
        fill(*cell, i);
    }
}

ItemSlot* ShowInCell(engine::Node& cell, const Shared<LogicSer::Item>& item) {
    // Stays null when there is no node or the node has no ItemSlot, so callers test the result.
    ItemSlot* shown = nullptr;
    UtilsExtend::ReloadViewListWithOldChild(&cell, 0, HotfixHost::ResourcesLoader::getItemSlotTemplate(),
                                            [&](engine::Node* node) {
                                                auto* widget = node ? node->GetComponent<ItemSlot>() : nullptr;
                                                if (!widget) return;
                                                node->SetActive(true);
                                                widget->Show(item);
                                                shown = widget;
                                            });
    return shown;
}

}  // namespace items
