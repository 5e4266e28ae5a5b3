/*
 * Looks up, names and draws the one piece a workshop tab works on. A tab keeps only the uid; a tap
 * on its slot asks the hub for the shared picker, and the chosen uid comes back through a
 * callback. Each redraw then fetches the record afresh and fills the widget, texts and attribute
 * rows from it. Nodes that were not found are skipped, so a template lacking one still draws the
 * rest.
 */
#include "items/workshop/piece_view.h"

#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/attribute_rows.h"
#include "items/widgets/bound_children.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "items/workshop/zhu_jian_tai.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

namespace workshop {

// The uid is taken by reference because a lookup that finds nothing clears the tab's own field.
Shared<LogicSer::Item> CurrentPiece(std::optional<int64_t>& uid, const std::function<void()>& reset) {
    if (!uid) return nullptr;
    auto piece = ServerData::FindItemInPackageByUid(*uid, true);
    if (!piece) {
        // The reset runs while the uid is still set. Clearing it afterwards makes the next call
        // return at once instead of resetting an already empty tab again.
        reset();
        uid.reset();
    }
    return piece;
}

void BindPieceSlot(engine::Node& slot, EquipList::Filter filter, std::function<void(int64_t uid)> picked) {
    Utils::Btn(slot, [filter = std::move(filter), picked = std::move(picked)] {
        // The hub is looked up at the tap, not at binding, so the button holds no pointer to it.
        ZhuJianTai* hub = ZhuJianTai::getInstance();
        if (!hub) return;
        // The filter is copied, not moved, since the same button opens the picker again on later
        // taps.
        hub->showEquipList(
            [picked](const Shared<LogicSer::Item>& item) {
                if (item && picked) picked(item->ItemUUID);
            },
            filter);
    });
}

std::string PieceName(const LogicSer::Item& piece) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(piece.ItemId);
    // A piece whose id has no table row still shows its prefix, with an empty name behind it.
    return Extend::GetEquipKindName(piece) + (row ? row->Name : "");
}

void PutPieceRows(const LogicSer::Item& piece, engine::Node* baseRows, engine::Node* affixRows) {
    if (baseRows)
        extend_equipShow::PutAttributeContent(Extend::getEquipBaseAttribute(piece).base, *baseRows, baseRows->Child(0),
                                              true);
    if (affixRows)
        extend_equipShow::PutAttributeContent(Extend::getEquipExtraAttribute(piece), *affixRows, affixRows->Child(0),
                                              true);
}

namespace {

ItemSlot* ShownWidget(engine::Node* holder) {
    ItemSlot* widget = holder ? items::SlotIn(*holder) : nullptr;
    if (widget) widget->GetNode().SetActive(true);  // a reset hid it
    return widget;
}

}  // namespace

void ShowIn(engine::Node* holder, const Shared<LogicSer::Item>& item) {
    if (ItemSlot* widget = ShownWidget(holder)) widget->Show(item);
}

void ShowIn(engine::Node* holder, int32_t itemId, int64_t count) {
    if (ItemSlot* widget = ShownWidget(holder)) widget->Show(itemId, count);
}

void PieceCard::Find(engine::Node& root) {
    weapon = root.Find("weapon");
    weaponName = Utils::FindQuietly<engine::Text>(root, "weapon_name");
    rankLv = Utils::FindQuietly<engine::Text>(root, "rankLv");
    baseRows = root.Find("attribute1/Viewport/Content");
    affixRows = root.Find("attribute2/Viewport/Content");
    items::SetText(weaponName, "");
    items::SetText(rankLv, "");
}

void PieceCard::Draw(const Shared<LogicSer::Item>& piece) {
    // An empty piece clears the card, so the dereferences below always have a record.
    if (!piece) return Clear();
    ShowIn(weapon.Get(), piece);
    items::SetText(weaponName, PieceName(*piece));
    items::SetText(rankLv, Extend::GetEquipRankName(*piece));
    PutPieceRows(*piece, baseRows.Get(), affixRows.Get());
}

void PieceCard::Clear() {
    if (weapon) UtilsExtend::CloseAllChild(weapon.Get(), true);
    items::SetText(weaponName, "");
    items::SetText(rankLv, "");
    if (baseRows) UtilsExtend::CloseAllChild(baseRows.Get(), false);
    if (affixRows) UtilsExtend::CloseAllChild(affixRows.Get(), false);
}

void PieceCard::Remap(const engine::RefRemap& remap) {
    remap(weapon);
    remap(baseRows);
    remap(affixRows);
    remap(weaponName);
    remap(rankLv);
}

}  // namespace workshop
