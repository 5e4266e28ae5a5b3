/*
 * Connects the item components to the template registry and the tips windows. The functions
 * installed there go through SlotIn, which finds a holder's widget or makes it on first use, so
 * drawing and selecting work on the same widget. A tap passes the item straight to the detail
 * window.
 */
#include "items/widgets/item_views.h"

#include "boot/assets/resources_loader.h"
#include "engine/templates/templates.h"
#include "items/shops/box_loft_page.h"
#include "items/shops/shop_page.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "platform/log.h"
#include "ui/tips_manager.h"

namespace items {

// The first child alone decides. If it is no item widget, the holder is logged and left as it is
// instead of getting a second child. Null also comes back when the template is absent or cannot be
// cloned, so callers test the result.
ItemSlot* SlotIn(engine::Node& holder) {
    if (engine::Node* first = holder.Child(0)) {
        if (auto* widget = first->GetComponent<ItemSlot>()) return widget;
        platform::log::Error("{} holds something else than an item", holder.name);
        return nullptr;
    }
    engine::Node* prototype = HotfixHost::ResourcesLoader::getItemSlotTemplate();
    engine::Node* made = prototype ? prototype->Clone(&holder) : nullptr;
    if (!made) return nullptr;
    made->SetActive(true);
    auto* widget = made->GetComponent<ItemSlot>();
    // Only a new widget takes the holder's size; one found above keeps the size it has.
    if (widget) widget->SetSize();
    return widget;
}

void RegisterComponents() {
    engine::ComponentRegistry::Register<ItemSlot>("ItemSlot");
    engine::ComponentRegistry::Register<EquipSecondPage>("EquipSecondPage");
    engine::ComponentRegistry::Register<equipShowCellPage>("equipShowCellPage");
    engine::ComponentRegistry::Register<ShopPage>("ShopPage");
    engine::ComponentRegistry::Register<BoxLoftPage>("BoxLoftPage");
    TipsManager::InstallItemRows({
        [](engine::Node& slot, const Shared<LogicSer::Item>& item) {
            if (ItemSlot* widget = SlotIn(slot)) {
                widget->GetNode().SetActive(true);  // a row reused from an item without a row was hidden
                widget->Show(item);
            }
        },
        [](const Shared<LogicSer::Item>& item) { extend_equipShow::OpenEquipDialog(item); },
        [](engine::Node& slot, bool selected) {
            // Selecting in an empty holder also creates the widget, with no item drawn yet.
            if (ItemSlot* widget = SlotIn(slot)) widget->SetSelect(selected);
        },
    });
}

}  // namespace items
