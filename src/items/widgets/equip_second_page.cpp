/*
 * Runs the item window: Awake registers it as the shared instance and prepares the first child of
 * layout as the card to copy, show fills a card for each present item, and Close slides the cards
 * away. OpenEquipDialog and ShowItemDialog reach the window through that instance, so they need
 * Awake to have run. Cards are kept and reused between showings.
 */
#include "items/widgets/equip_second_page.h"

#include <array>
#include <string>

#include "platform/log.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

void EquipSecondPage::Awake() {
    instance = this;
    engine::Node& window = GetNode();
    layout = window.Find("layOut");
    if (engine::Node* close = window.Find("close"))
        Utils::Btn(*close, [self = engine::Ref<EquipSecondPage>(this)] {
            if (self) self->Close();
        });
    if (engine::Node* card = layout ? layout->Child(0) : nullptr) {
        if (!card->GetComponent<equipShowCellPage>()) card->AddComponent<equipShowCellPage>();
        card->SetActive(false);
    } else {
        platform::log::Error("the item window has no card to copy");
    }
    window.SetActive(false);
}

void EquipSecondPage::Close() {
    if (!layout) return;
    // The window may be gone before the animation ends, so the callback holds a reference it can
    // check and not a bare pointer.
    engine::Ref<engine::Node> window = &GetNode();
    Utils::UIAnimation(*layout, animationSpeed, true, [window] {
        if (window) window->SetActive(false);
    });
}

equipShowCellPage* EquipSecondPage::show(std::span<const Shared<LogicSer::Item>> items) {
    engine::Node& window = GetNode();
    window.SetActive(true);
    window.SetAsLastSibling();
    if (!layout) return nullptr;
    Utils::UIAnimation(*layout, animationSpeed);
    engine::Node* cardTemplate = layout->Child(0);
    UtilsExtend::CloseAllChild(layout.Get(), false);
    equipShowCellPage* first = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        // The index goes on counting past an absent item, so its card stays hidden and the later
        // ones keep their places.
        if (!items[i]) continue;
        equipShowCellPage* card = nullptr;
        UtilsExtend::ReloadViewListWithOldChild(layout.Get(), int(i), cardTemplate, [&](engine::Node* node) {
            if (!node) return;
            node->SetActive(true);
            // Copies are told apart by name, for paths.
            if (node != cardTemplate && cardTemplate && node->name == cardTemplate->name)
                node->name += std::to_string(i);
            card = node->GetComponent<equipShowCellPage>();
            if (!card) card = node->AddComponent<equipShowCellPage>();
        });
        if (!card) continue;
        // show turns the mark off, so setMark has to come after it. With two present items the
        // second card is the marked one.
        card->show(items[i]);
        if (!first)
            first = card;
        else
            card->setMark(true);
        card->FlashPage();
    }
    return first;
}

namespace extend_equipShow {

equipShowCellPage* OpenEquipDialog(const Shared<LogicSer::Item>& item) {
    EquipSecondPage* window = EquipSecondPage::getInstance();
    if (!window) {
        platform::log::Error("the item window is not built");
        return nullptr;
    }
    const std::array<Shared<LogicSer::Item>, 1> items = {item};
    return window->show(items);
}

equipShowCellPage* ShowItemDialog(const Shared<LogicSer::Item>& item, std::function<void()> btnEvent,
                                  std::string_view btnText) {
    equipShowCellPage* card = OpenEquipDialog(item);
    // Added after the card is shown, as the first load clears the buttons.
    if (card) card->AddButtonEvent(btnText, std::move(btnEvent));
    return card;
}

}  // namespace extend_equipShow
