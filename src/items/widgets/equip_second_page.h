// The item detail window: one card per item, side by side, every card after the first marked as the piece worn, and
// the caller's action buttons on the first. The window only shows; each button runs what its caller gave it.
#pragma once

#include <functional>
#include <span>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/widgets/equip_show_cell_page.h"
#include "protocol/catalogue/account_records.h"

class EquipSecondPage final : public engine::ComponentOf<EquipSecondPage> {
  public:
    static constexpr const char* kTemplate = "rolePackage/equipAttribute";
    // Seconds of every slide in and out.
    static constexpr double animationSpeed = 0.2;
    static inline engine::Ref<EquipSecondPage> instance;

    engine::Ref<engine::Node> layout;

    static EquipSecondPage* getInstance() { return instance.Get(); }

    // Opens the window with a card for each present item, in place (an absent one leaves its card hidden); the card
    // of the first present item, which takes the buttons, or none.
    equipShowCellPage* show(std::span<const Shared<LogicSer::Item>> items);
    // Slides the cards out to the left and hides the window.
    void Close();

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(layout); }
};

namespace extend_equipShow {

// The detail window on one item; its card, or none when the window is not built or the item is absent.
equipShowCellPage* OpenEquipDialog(const Shared<LogicSer::Item>& item);
// The same with one action button.
equipShowCellPage* ShowItemDialog(const Shared<LogicSer::Item>& item, std::function<void()> btnEvent,
                                  std::string_view btnText);

}  // namespace extend_equipShow
