// The item widget of every item list: icon, quality frame, name, level or count, the experience of an insight item,
// the glow of the best quality, and the marks a page may set (on, select, wearing, the power arrow).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "toolkit/src_animator.h"

class ItemSlot final : public engine::ComponentOf<ItemSlot> {
  public:
    static constexpr const char* kTemplate = "item/itemSlot";
    static constexpr const char* kGlowAtlas = "common_p/item/yellow";
    static constexpr float kGlowFramesPerSecond = 20;

    engine::Ref<engine::Image> img;
    engine::Ref<engine::Image> bgImg;
    engine::Ref<engine::Image> upOrDown;
    engine::Ref<engine::Text> level;
    engine::Ref<engine::Text> itemName;
    engine::Ref<engine::Text> exp;
    engine::Ref<engine::Node> on;
    engine::Ref<engine::Node> select;
    engine::Ref<engine::Node> wearing;
    engine::Ref<SrcAnimator> effectBg;
    // The item last drawn: the caller's record itself, so that a tap opens what the list holds now.
    Shared<LogicSer::Item> cacheItem;
    bool init = false;

    // Draws a held item. An equipment or goods id without a design row hides the widget; the caller's list reuse
    // shows it again.
    ItemSlot& Show(const Shared<LogicSer::Item>& item);
    // Draws an item reference "id#count"; any other text leaves the widget as it was.
    ItemSlot& Show(std::string_view item);
    // Draws a new item of that id and count, every other field at its default.
    ItemSlot& Show(int32_t itemId, int64_t cnt);

    ItemSlot& ClickOpenDialog();
    void SetOn(bool value);
    void SetSelect(bool value);
    void SetWearing(bool value);
    // Shows the power arrow pointing up or down.
    void SetBattleCntState(bool up);
    ItemSlot& SetBattleMartActive(bool active);

    // To the parent's size (nothing without a parent), to x by y, or to a size.
    void SetSize();
    void SetSize(int32_t x, int32_t y);
    void SetSize(engine::Vec2 size);

    void Start() override { Bind(); }
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Bind();
    // An equipment or goods id whose design row is missing draws nothing: the widget hides.
    ItemSlot& HideWithoutRow();
    void SetLevel(std::string text);
};
