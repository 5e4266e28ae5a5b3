/*
 * Draws one item record into a widget whose child nodes are looked up by name. The text and
 * id-count forms of Show build a record and end in the form that takes one, which picks the texts
 * by item kind and then sets frame, glow and icon. Bind runs before a draw or a mark, so a page
 * can use the widget before Start. Drawing hides the power arrow, which means the arrow is set
 * after Show, while the on, select and wearing marks survive a redraw.
 */
#include "items/widgets/item_slot.h"

#include <charconv>
#include <optional>
#include <string>

#include "boot/assets/load_extend.h"
#include "boot/assets/resources_loader.h"
#include "items/widgets/bound_children.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/rank_frame.h"
#include "platform/log.h"
#include "tables/item_kind.h"
#include "tables/tables.h"
#include "toolkit/number_format.h"
#include "toolkit/scene_tree.h"

namespace {

constexpr const char* kArrowUp = "common_p/equipMark/battle_up";
constexpr const char* kArrowDown = "common_p/equipMark/battle_down";
constexpr const char* kDropGroupName = "Dorvan包裹";

// Stuff types whose price is the insight they give.
bool IsInsight(int32_t itemType) { return itemType == 3 || itemType == 4; }

// Accepts a text only when the whole of it is one number that fits 64 bits: "12" and "-5" pass,
// while "", "12a", "+5" and an overflowing number give nullopt.
std::optional<int64_t> Decimal(std::string_view text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Looks the children up once, whether Start, a draw or a mark comes first. The flag is set before
// the lookups, so a child missing now is not searched for again; the uses below therefore allow
// for null references.
void ItemSlot::Bind() {
    if (init) return;
    init = true;
    engine::Node& root = GetNode();
    img = items::ChildComponent<engine::Image>(root, "img");
    bgImg = root.GetComponent<engine::Image>();
    upOrDown = items::ChildComponent<engine::Image>(root, "upOrDown");
    level = items::ChildComponent<engine::Text>(root, "level");
    itemName = items::ChildComponent<engine::Text>(root, "name");
    exp = items::ChildComponent<engine::Text>(root, "exp");
    on = root.Find("on");
    select = root.Find("select");
    wearing = root.Find("wearing");
    if (engine::Node* effect = root.Find("effect")) {
        effectBg = effect->GetComponent<SrcAnimator>();
        // The template may carry a bare effect node; it gets its animator here, so the glow frames
        // have something to play on.
        if (!effectBg) effectBg = effect->AddComponent<SrcAnimator>();
    }
    if (effectBg) {
        if (const auto frames = HotfixHost::ResourcesLoader::LoadAtlas(kGlowAtlas))
            effectBg->SetClips(*frames, kGlowFramesPerSecond, true);
    }
}

// A null item changes nothing: the former drawing and cacheItem both stay.
ItemSlot& ItemSlot::Show(const Shared<LogicSer::Item>& item) {
    Bind();
    if (!item) return *this;
    // Stored before the design row is looked up, so even a widget that hides for want of a row
    // remembers its item for ClickOpenDialog.
    cacheItem = item;
    const LogicSer::Item& shown = *item;
    switch (Extend::getItemKind(shown.ItemId)) {
        case Extend::kDropGroupKind:
            items::SetText(itemName, kDropGroupName);
            SetLevel("未知");
            items::SetShown(exp, false);
            break;
        case Extend::kEquipKind: {
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(shown.ItemId);
            // Returning here also skips frame, glow, icon and arrow, which keep their state on the
            // hidden node.
            if (!row) return HideWithoutRow();
            std::string name = row->Name;
            // Strength 3 puts a yellow "+3" on a second line under the name; strength 0 leaves the
            // name alone.
            if (shown.StrengthLevel > 0)
                name += UtilsExtend::ColorText("\n+" + std::to_string(shown.StrengthLevel), "yellow");
            items::SetText(itemName, std::move(name));
            SetLevel(shown.Lv > 0 ? "Lv." + std::to_string(shown.Lv) : "");
            items::SetShown(exp, false);
            break;
        }
        case Extend::kGoodsKind: {
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(shown.ItemId);
            if (!row) return HideWithoutRow();
            items::SetText(itemName, row->Name);
            SetLevel("×" + UtilsExtend::NumShowChinese(shown.Count));
            // Hidden first, because a widget that last drew an insight item would otherwise keep
            // its experience text. A stuff of type 3 or 4 with price 50 then shows "+50".
            items::SetShown(exp, false);
            if (IsInsight(row->ItemType)) {
                items::SetText(exp, "+" + std::to_string(row->Price));
                items::SetShown(exp, true);
            }
            break;
        }
    }
    if (bgImg) bgImg->sprite = Extend::getRankImg(shown.Rank);
    // Set on each full draw, on or off, so a reused widget loses the glow when its next item is
    // not of rank 4.
    items::SetShown(effectBg, shown.Rank == 4);
    if (img) {
        img->sprite = HotfixHost::LoadExtend::LoadItemEquipImage(shown.ItemId);
        items::SetShown(img, true);
    }
    // The arrow belongs to the former item's comparison. A page that wants one calls
    // SetBattleCntState after Show.
    items::SetShown(upOrDown, false);
    return *this;
}

void ItemSlot::SetLevel(std::string text) {
    // The level sits on a band of its own; without a level the band goes too.
    items::SetShown(level, !text.empty());
    // The emptiness test has to come before this line, since the text is moved away here.
    items::SetText(level, std::move(text));
}

ItemSlot& ItemSlot::HideWithoutRow() {
    GetNode().SetActive(false);
    return *this;
}

ItemSlot& ItemSlot::Show(std::string_view item) {
    // Exactly one '#' is required. "7#20" is cut at position 1 into id 7 and count 20; "7" and
    // "7#20#1" are both passed over.
    const auto cut = item.find('#');
    if (cut == std::string_view::npos || item.find('#', cut + 1) != std::string_view::npos) return *this;
    const auto id = Decimal(item.substr(0, cut));
    const auto count = Decimal(item.substr(cut + 1));
    // No design row holds a reference that is not two numbers; such a text is passed over like a malformed one.
    if (!id || !count || *id < INT32_MIN || *id > INT32_MAX) return *this;
    // The range test above makes this narrowing lossless; the count keeps its 64 bits.
    return Show(static_cast<int32_t>(*id), *count);
}

// The record made here belongs to no list: cacheItem keeps it alive, and a tap opens this record
// rather than one the player holds.
ItemSlot& ItemSlot::Show(int32_t itemId, int64_t cnt) {
    auto item = std::make_shared<LogicSer::Item>();
    item->ItemId = itemId;
    item->Count = cnt;
    return Show(Shared<LogicSer::Item>(std::move(item)));
}

ItemSlot& ItemSlot::ClickOpenDialog() {
    if (cacheItem) extend_equipShow::OpenEquipDialog(cacheItem);
    return *this;
}

void ItemSlot::SetOn(bool value) {
    Bind();
    items::SetShown(on, value);
}

void ItemSlot::SetSelect(bool value) {
    Bind();
    items::SetShown(select, value);
}

void ItemSlot::SetWearing(bool value) {
    Bind();
    items::SetShown(wearing, value);
}

// Makes the arrow visible before its sprite is loaded; if the load yields no sprite, the picture
// it had before stays.
void ItemSlot::SetBattleCntState(bool up) {
    Bind();
    if (!upOrDown) return;
    items::SetShown(upOrDown, true);
    // The callback holds its own reference to the image and not the widget, and tests it before
    // use because the load may finish later.
    engine::Ref<engine::Image> arrow = upOrDown;
    HotfixHost::ResourcesLoader::Load<HotfixHost::SpritePtr>(
        up ? kArrowUp : kArrowDown,
        [arrow](const std::optional<HotfixHost::SpritePtr>& sprite) {
            if (arrow && sprite) arrow->sprite = *sprite;
        },
        true);
}

// Switches only the visibility; the arrow keeps the direction last loaded.
ItemSlot& ItemSlot::SetBattleMartActive(bool active) {
    Bind();
    items::SetShown(upOrDown, active);
    return *this;
}

void ItemSlot::SetSize() {
    if (engine::Node* parent = GetNode().Parent()) SetSize(parent->Size());
}

void ItemSlot::SetSize(int32_t x, int32_t y) { SetSize(engine::Vec2{float(x), float(y)}); }

void ItemSlot::SetSize(engine::Vec2 size) { GetNode().SetSize(size); }

// Covers each engine::Ref field of the class. A new one has to be added here as well as looked up
// in Bind, or it would go on naming the old object after a remap.
void ItemSlot::RemapRefs(const engine::RefRemap& remap) {
    remap(img);
    remap(bgImg);
    remap(upOrDown);
    remap(level);
    remap(itemName);
    remap(exp);
    remap(on);
    remap(select);
    remap(wearing);
    remap(effectBg);
}
