#include "items/workshop/piece_view.h"

#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/attribute_rows.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "items/workshop/zhu_jian_tai.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "ui/utils.h"

namespace workshop {

Shared<LogicSer::Item> CurrentPiece(std::optional<int64_t>& uid, const std::function<void()>& reset) {
    if (!uid) return nullptr;
    auto piece = ServerData::FindItemInPackageByUid(*uid, true);
    if (!piece) {
        reset();
        uid.reset();
    }
    return piece;
}

void BindPieceSlot(engine::Node& slot, EquipList::Filter filter, std::function<void(int64_t uid)> picked) {
    Utils::Btn(slot, [filter = std::move(filter), picked = std::move(picked)] {
        ZhuJianTai* hub = ZhuJianTai::getInstance();
        if (!hub) return;
        hub->showEquipList(
            [picked](const Shared<LogicSer::Item>& item) {
                if (item && picked) picked(item->ItemUUID);
            },
            filter);
    });
}

std::string PieceName(const LogicSer::Item& piece) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(piece.ItemId);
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

}  // namespace workshop
