#include "items/workshop/duan_da.h"

#include "items/rules/equip_attribute.h"
#include "items/rules/item_quality.h"
#include "items/widgets/attribute_rows.h"
#include "items/widgets/bound_children.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "items/workshop/workshop_rules.h"
#include "items/workshop/zhu_jian_tai.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

using LogicSer::MsgId;

Shared<LogicSer::Item> DuanDa::equip() const {
    return equipUid ? ServerData::FindItemInPackageByUid(*equipUid, true) : nullptr;
}

Shared<LogicSer::Item> DuanDa::getEquipRankUpMaterial() {
    return ServerData::FindItemInPackageByItemId(workshop::kRankUpStone);
}

void DuanDa::Awake() {
    engine::Node& root = GetNode();
    weapon = root.Find("weapon");
    weaponName = Utils::FindQuietly<engine::Text>(root, "weapon_name");
    rankLv = Utils::FindQuietly<engine::Text>(root, "rankLv");
    baseRows = root.Find("attribute1/Viewport/Content");
    affixRows = root.Find("attribute2/Viewport/Content");
    stoneSlot = root.Find("materialSlot/s2");
    noStone = root.Find("materialSlot/Text");
    items::SetText(weaponName, "");
    items::SetText(rankLv, "");
    engine::Ref<DuanDa> self = this;
    if (weapon)
        Utils::Btn(*weapon, [self] {
            if (ZhuJianTai* hub = ZhuJianTai::getInstance())
                hub->showEquipList(
                    [self](const Shared<LogicSer::Item>& item) {
                        if (!self || !item) return;
                        self->equipUid = item->ItemUUID;
                        self->flashEquipPage();
                    },
                    workshop::CanRaise);
        });
    if (engine::Node* button = root.Find("btn"))
        Utils::Btn(*button, [self] {
            if (self) self->duanDa();
        });
}

void DuanDa::flashEquipPage() {
    if (!equipUid) return;
    const auto piece = equip();
    if (!piece) {
        ResetPage();
        equipUid.reset();
        return;
    }
    items::SetText(rankLv, Extend::GetEquipRankName(*piece));
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(piece->ItemId);
    items::SetText(weaponName, Extend::GetEquipKindName(*piece) + (row ? row->Name : ""));
    // Speed reads as equipment speed, as in the detail window.
    if (baseRows)
        extend_equipShow::PutAttributeContent(Extend::getEquipBaseAttribute(*piece).base, *baseRows, baseRows->Child(0),
                                              true);
    if (affixRows)
        extend_equipShow::PutAttributeContent(Extend::getEquipExtraAttribute(*piece), *affixRows, affixRows->Child(0),
                                              true);
    if (weapon)
        if (ItemSlot* widget = items::SlotIn(*weapon)) widget->Show(piece);
    const auto stone = getEquipRankUpMaterial();
    if (stone && stoneSlot) {
        if (ItemSlot* widget = items::SlotIn(*stoneSlot)) {
            widget->GetNode().SetActive(true);
            widget->Show(stone);
        }
        items::SetShown(noStone, false);
        return;
    }
    if (stoneSlot)
        if (engine::Node* first = stoneSlot->Child(0)) first->SetActive(false);
    items::SetShown(noStone, true);
}

void DuanDa::ResetPage() {
    items::SetText(weaponName, "");
    items::SetText(rankLv, "");
    if (baseRows) UtilsExtend::CloseAllChild(baseRows.Get(), false);
    if (affixRows) UtilsExtend::CloseAllChild(affixRows.Get(), false);
    if (weapon) UtilsExtend::CloseAllChild(weapon.Get(), true);
    if (stoneSlot) UtilsExtend::CloseAllChild(stoneSlot.Get(), true);
    items::SetShown(noStone, true);
}

void DuanDa::duanDa() {
    const auto piece = equip();
    if (!piece) return ExtentOfTips::Fly("请先选择装备");
    const auto stone = getEquipRankUpMaterial();
    if (!stone || stone->Count <= 0) return ExtentOfTips::Fly("材料不足");
    const int64_t uid = piece->ItemUUID;
    ExtentOfTips::Confirm(kConfirmText, [self = engine::Ref<DuanDa>(this), uid] {
        LogicService* game = LogicService::instance;
        if (!self || !game || !net::HasConnection(game->net, "the quality raise")) return;
        game->net->SendDataToServer<LogicSer::ReqRankUpEquip>(
            MsgId::RankUpEquip, [uid](LogicSer::ReqRankUpEquip& request) { request.ItemUid = uid; });
        game->net->RegistFunc<LogicSer::ResRankUpEquip>(MsgId::RankUpEquip, [self](const auto& answer) {
            if (self) self->RankedUp(*answer);
        });
    });
}

void DuanDa::RankedUp(const LogicSer::ResRankUpEquip& answer) {
    if (const auto piece = ServerData::FindItemInPackageByUid(answer.ItemUid, true)) {
        piece->Rank = answer.Rank;
        piece->Kinds = answer.Kinds;
    }
    flashEquipPage();
}

void DuanDa::RemapRefs(const engine::RefRemap& remap) {
    remap(weapon);
    remap(baseRows);
    remap(affixRows);
    remap(stoneSlot);
    remap(noStone);
    remap(weaponName);
    remap(rankLv);
}
