/*
 * Lists the player's equipment for a workshop tab and hands back the piece that is tapped. Each
 * time the picker becomes visible, OnEnable rebuilds packList from the client state and reloads
 * the scroll view, which calls FillRow for its rows. The tab's filter is applied during that
 * rebuild, so setClickEvent has to run before the picker is shown.
 */
#include "items/workshop/equip_list.h"

#include <string>

#include "boot/assets/resources_loader.h"
#include "items/rules/item_order.h"
#include "items/widgets/item_slot.h"
#include "items/workshop/workshop_rules.h"
#include "net/server_data.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

// Replaces both functions and does not refresh a list already on show; a new filter counts from
// the next OnEnable.
void EquipList::setClickEvent(Pick pick, Filter filter) {
    clickCallBack = std::move(pick);
    filterAction = std::move(filter);
}

void EquipList::Awake() {
    engine::Node& picker = GetNode();
    content = Utils::FindQuietly<InfinityScrollView>(picker, "page/list/Viewport/Content");
    if (engine::Node* backdrop = picker.Find("bg"))
        Utils::Btn(*backdrop, [self = engine::Ref<EquipList>(this)] {
            if (self) self->GetNode().SetActive(false);
        });
}

void EquipList::OnEnable() {
    packList.clear();
    const auto& role = ServerData::GetRoleData();
    if (role) {
        // Sorts and filters one part and appends it. Calling it once per part keeps worn pieces
        // ahead of the bag's, which a single sort over both would not ensure.
        auto take = [this](std::span<const Shared<LogicSer::Item>> part) {
            for (const auto& item : Extend::SortItem(part, true))
                if (item && (!filterAction || filterAction(*item))) packList.push_back(item);
        };
        take(std::span<const Shared<LogicSer::Item>>(role->Equip.data(), role->Equip.size()));
        std::vector<Shared<LogicSer::Item>> bag;
        if (role->Package)
            for (const auto& [uid, item] : role->Package->EquipList) bag.push_back(item);
        take(bag);
    }
    // The list is complete even without a scroll view, so Listed still answers.
    if (!content) return;
    // Set before Setup and the reload, so rows filled from here on come from this picker's
    // packList.
    content->OnFill = [self = engine::Ref<EquipList>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillRow(row, index);
    };
    content->Setup(workshop::RowsFor(int32_t(packList.size()), workshop::kPickerColumns));
    content->InternalReload();
}

void EquipList::FillRow(engine::Node* row, int32_t index) {
    if (!row) return;
    engine::Node* widgetTemplate = HotfixHost::ResourcesLoader::getItemSlotTemplate();
    const int32_t count = int32_t(packList.size());
    // At seven columns, index 1 covers i 7 to 13. With 10 pieces, 7 to 9 are drawn and 10 to 13
    // hide.
    for (int32_t i = index * workshop::kPickerColumns; i < (index + 1) * workshop::kPickerColumns; ++i) {
        const int32_t column = i % workshop::kPickerColumns;
        // The callback captures i, column and count by reference, so it has to run within this
        // loop step.
        UtilsExtend::ReloadViewListWithOldChild(row, column, widgetTemplate, [&](engine::Node* cell) {
            if (!cell) return;
            cell->name = "slot" + std::to_string(column);
            if (i >= count) {
                cell->SetActive(false);
                return;
            }
            auto* widget = cell->GetComponent<ItemSlot>();
            if (!widget) return;
            // A shared pointer of its own for the tap handler: the tap hands over the piece drawn
            // here, even if packList has been rebuilt since.
            const Shared<LogicSer::Item> item = packList[size_t(i)];
            widget->Show(item);
            widget->SetSize(85, 85);
            widget->SetWearing(false);
            Utils::Btn(*cell, [self = engine::Ref<EquipList>(this), item] {
                if (!self) return;
                self->GetNode().SetActive(false);
                // The callback is copied before it runs, so a pick that calls setClickEvent does
                // not destroy the function being executed. The picker is already hidden by then,
                // and the pick may show it again.
                if (auto pick = self->clickCallBack) pick(item);
            });
        });
    }
}
