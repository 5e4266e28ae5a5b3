/*
 * Fills one card with a piece of equipment or with goods and sizes it to the lists it shows. show
 * binds the children on first use and stores the item; FlashPage then picks the drawing by item
 * kind, so show has to come first. Cards are reused, so the two drawings also reset the texts and
 * lists the other may have left. Buttons are added separately by AddButtonEvent and dropped when
 * the card is disabled.
 */
#include "items/widgets/equip_show_cell_page.h"

#include <string>

#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/attribute_rows.h"
#include "items/widgets/bound_children.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "tables/item_kind.h"
#include "tables/tables.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

namespace {

// A missing child is logged here, at binding; later writes pass over the empty reference.
template <class T>
void Bound(engine::Ref<T>& field, engine::Node& root, std::string_view child) {
    field = items::ChildComponent<T>(root, child);
    if (!field) platform::log::Error("the item card has no {}", child);
}

void Bound(engine::Ref<engine::Node>& field, engine::Node& root, std::string_view child) {
    field = root.Find(child);
    if (!field) platform::log::Error("the item card has no {}", child);
}

float HeightOf(const engine::Ref<engine::Node>& node) { return node ? node->Size().y : 0; }

}  // namespace

void equipShowCellPage::load() {
    if (load_) return;
    load_ = true;
    engine::Node& card = GetNode();
    Bound(itemName, card, "itemName");
    Bound(equipRank, card, "equipRank");
    Bound(equipStrength, card, "equipStrength");
    Bound(equipLv, card, "itemLv");
    Bound(needLvText, card, "needLv");
    Bound(itemInfoTips, card, "itemInfo/Viewport/Content/itemDesc");
    Bound(itemSlot, card, "itemSlot");
    Bound(commonAttributePage, card, "attributeList");
    Bound(attributeList, card, "attributeList/Viewport/Content");
    Bound(extraAttributePage, card, "extraattributeList");
    Bound(extraattributeList, card, "extraattributeList/Viewport/Content");
    parentRect = &card;
    // Read before anything shortens the card; read later, a cut height would pass for the full
    // one.
    dialogSize = card.Size();
    // The template's own button starts hidden, until AddButtonEvent needs it.
    ClearButtons();
}

void equipShowCellPage::show(const Shared<LogicSer::Item>& item) {
    load();
    thisItem = item;
    // A reused card may still be marked from its last showing.
    setMark(false);
}

void equipShowCellPage::setMark(bool on) {
    if (engine::Node* mark = GetNode().Find("mark")) UtilsExtend::TryActive(mark, on);
}

void equipShowCellPage::FlashPage() {
    if (!thisItem) return;
    const LogicSer::Item& item = *thisItem;
    switch (Extend::getItemKind(item.ItemId)) {
        case Extend::kEquipKind: return DrawEquipment(item);
        case Extend::kGoodsKind: return DrawGoods(item);
        default: return;  // a drop group has no card of its own
    }
}

void equipShowCellPage::DrawEquipment(const LogicSer::Item& item) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(item.ItemId);
    if (!row) return;
    items::SetText(equipStrength, "强化等级:" + std::to_string(item.StrengthLevel));
    items::SetText(equipLv, item.Lv > 0 ? "等级:" + std::to_string(item.Lv) : "");
    items::SetText(equipRank, "品级:" + Extend::GetEquipRankName(item));
    items::SetText(itemName, Extend::GetEquipKindName(item) + row->Name);
    const auto& role = ServerData::GetRoleData();
    // Without role data the requirement counts as not met. At role level 30 a piece of level 30 is
    // green and one of level 31 red.
    const bool reached = role && role->Level >= item.Lv;
    items::SetText(needLvText,
                   UtilsExtend::ColorText("需求等级:" + std::to_string(item.Lv), reached ? "green" : "red"));
    if (ItemSlot* widget = Widget()) widget->Show(thisItem);
    items::SetText(itemInfoTips, row->explain);

    // The last drawing may have hidden the lists and cut the card, so both are put back before
    // this item settles its own size.
    items::SetShown(commonAttributePage, true);
    items::SetShown(extraAttributePage, true);
    if (parentRect) parentRect->SetSize(dialogSize);
    if (attributeList)
        extend_equipShow::PutAttributeContent(Extend::getEquipBaseAttribute(item).base, *attributeList, nullptr, true);
    // A piece without affixes loses the second list and its height: a card 600 high with a list of
    // 150 becomes 450.
    if (item.Kinds.empty()) {
        items::SetShown(extraAttributePage, false);
        if (extraAttributePage) ClosePage(*extraAttributePage);
    } else if (extraattributeList) {
        extend_equipShow::PutAttributeContent(Extend::getEquipExtraAttribute(item), *extraattributeList, nullptr, true);
    }
}

void equipShowCellPage::DrawGoods(const LogicSer::Item& item) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(item.ItemId);
    if (!row) return;
    // Goods use none of these four; blanking them removes what an equipment drawing left.
    items::SetText(needLvText, "");
    items::SetText(equipStrength, "");
    items::SetText(equipRank, "");
    items::SetText(equipLv, "");
    items::SetText(itemName, row->Name);
    if (ItemSlot* widget = Widget()) widget->Show(thisItem);
    items::SetText(itemInfoTips, row->explain);
    items::SetShown(commonAttributePage, false);
    items::SetShown(extraAttributePage, false);
    // Both heights come off the stored full size and not the current one, so drawing again does
    // not shrink the card further: 600 less 200 and 150 is 250 each time.
    if (parentRect)
        parentRect->SetSize(
            {dialogSize.x, dialogSize.y - HeightOf(commonAttributePage) - HeightOf(extraAttributePage)});
}

ItemSlot* equipShowCellPage::Widget() { return itemSlot ? items::SlotIn(*itemSlot) : nullptr; }

void equipShowCellPage::ClosePage(const engine::Node& extraPage) {
    if (parentRect) parentRect->SetSize({dialogSize.x, dialogSize.y - extraPage.Size().y});
}

void equipShowCellPage::AddButtonEvent(std::string_view nameOfBtn, std::function<void()> btnEvent) {
    if (nameOfBtn.empty() || !btnEvent) return;
    engine::Node* list = GetNode().Find("btnList");
    engine::Node* first = list ? list->Child(0) : nullptr;
    if (!first) return platform::log::Error("the item card has no button to copy");
    engine::Node* button = first;
    // The first action takes the existing button; later ones take a clone of it, the second with 1
    // added to its name.
    if (eventCnt > 0) {
        button = first->Clone(list);
        button->name += std::to_string(eventCnt);  // told apart by name, for paths
    }
    button->SetActive(true);
    if (engine::Node* label = button->Find("Text"))
        if (auto* text = label->GetComponent<engine::Text>()) text->text = std::string(nameOfBtn);
    Utils::Btn(*button, [btnEvent = std::move(btnEvent)] {
        // The window starts to slide away before the action runs, and the action does not wait for
        // the slide to end.
        if (EquipSecondPage* window = EquipSecondPage::getInstance()) {
            engine::Ref<engine::Node> node = &window->GetNode();
            Utils::UIAnimation(window->GetNode(), EquipSecondPage::animationSpeed, true, [node] {
                if (node) node->SetActive(false);
            });
        }
        // The action may remove the button and this handler with it, so a local copy keeps the
        // function alive through the call.
        const auto action = btnEvent;
        action();
    });
    ++eventCnt;
}

void equipShowCellPage::ClearButtons() {
    engine::Node* list = GetNode().Find("btnList");
    if (!list) return;
    const auto buttons = list->Children();
    for (size_t i = 0; i < buttons.size(); ++i) {
        // The first button is kept, hidden, as the one AddButtonEvent copies.
        if (i == 0)
            buttons[i]->SetActive(false);
        else {
            buttons[i]->SetActive(false);  // gone at the end of the frame, out of sight now
            buttons[i]->Destroy();
        }
    }
    eventCnt = 0;
}

void equipShowCellPage::OnDisable() {
    // Actions given for one item must not stay for the next. A card disabled before its first
    // load, as in the window's Awake, is left alone.
    if (load_) ClearButtons();
}

void equipShowCellPage::RemapRefs(const engine::RefRemap& remap) {
    remap(itemName);
    remap(equipRank);
    remap(equipStrength);
    remap(equipLv);
    remap(needLvText);
    remap(itemInfoTips);
    remap(itemSlot);
    remap(commonAttributePage);
    remap(attributeList);
    remap(extraAttributePage);
    remap(extraattributeList);
    remap(parentRect);
}
