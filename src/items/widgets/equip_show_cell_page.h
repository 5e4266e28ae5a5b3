// One card of the item detail window: name, quality, strengthen and item level, the level the piece asks for, the
// item's widget, its base attributes and affixes, its description, the worn mark and the caller's action buttons.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/controls/text.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"

class equipShowCellPage final : public engine::ComponentOf<equipShowCellPage> {
  public:
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> equipRank;
    engine::Ref<engine::Text> equipStrength;
    engine::Ref<engine::Text> equipLv;
    engine::Ref<engine::Text> needLvText;
    engine::Ref<engine::Text> itemInfoTips;
    engine::Ref<engine::Node> itemSlot;
    engine::Ref<engine::Node> commonAttributePage;
    engine::Ref<engine::Node> attributeList;
    engine::Ref<engine::Node> extraAttributePage;
    engine::Ref<engine::Node> extraattributeList;
    engine::Ref<engine::Node> parentRect;
    // The full card, read when the card is first bound; the shorter cards are cut from it.
    engine::Vec2 dialogSize{};
    bool load_ = false;
    Shared<LogicSer::Item> thisItem;
    int32_t eventCnt = 0;

    // Binds the card once, takes the item and turns the worn mark off; FlashPage draws it.
    void show(const Shared<LogicSer::Item>& item);
    void setMark(bool on);
    void FlashPage();
    // Adds a button that closes the window and runs the action; nothing for an empty name or action.
    void AddButtonEvent(std::string_view nameOfBtn, std::function<void()> btnEvent);
    // The card, shorter by the height of that list.
    void ClosePage(const engine::Node& extraPage);
    void load();

    void OnDisable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void DrawEquipment(const LogicSer::Item& item);
    void DrawGoods(const LogicSer::Item& item);
    // The widget under "itemSlot", made from the item slot template when the node holds none.
    class ItemSlot* Widget();
    // Back to no buttons: the first one hidden, the copies gone.
    void ClearButtons();
};
