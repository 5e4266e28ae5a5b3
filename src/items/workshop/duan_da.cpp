/*
 * Shows the chosen piece with the stone stack and asks the server to raise its quality. The tab
 * keeps only the piece's uid and looks up piece and stone afresh for each draw and each press. A
 * press checks both, asks the player, then sends the request; the answer is written onto the piece
 * and flashEquipPage draws the result.
 */
#include "items/workshop/duan_da.h"

#include "items/widgets/bound_children.h"
#include "items/workshop/piece_view.h"
#include "items/workshop/workshop_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

using LogicSer::MsgId;

// Returns null both when no piece is chosen and when the chosen uid is no longer found.
Shared<LogicSer::Item> DuanDa::equip() const {
    return equipUid ? ServerData::FindItemInPackageByUid(*equipUid, true) : nullptr;
}

Shared<LogicSer::Item> DuanDa::getEquipRankUpMaterial() {
    return ServerData::FindItemInPackageByItemId(workshop::kRankUpStone);
}

void DuanDa::Awake() {
    engine::Node& root = GetNode();
    card.Find(root);
    stoneSlot = root.Find("materialSlot/s2");
    noStone = root.Find("materialSlot/Text");
    if (card.weapon)
        workshop::BindPieceSlot<DuanDa>(*this, *card.weapon, workshop::CanRaise,
                                        [](auto& tab) { tab.flashEquipPage(); });
    // The button handler can outlive the tab, so it holds a reference that it tests instead of a
    // bare this.
    engine::Ref<DuanDa> self = this;
    if (engine::Node* button = root.Find("btn"))
        Utils::Btn(*button, [self] {
            if (self) self->duanDa();
        });
}

void DuanDa::flashEquipPage() {
    // ResetPage goes in as a callback, so this method only has to stop when no piece comes back.
    const auto piece = workshop::CurrentPiece(equipUid, [this] { ResetPage(); });
    if (!piece) return;
    card.Draw(piece);
    const auto stone = getEquipRankUpMaterial();
    if (stone && stoneSlot) {
        workshop::ShowIn(stoneSlot.Get(), stone);
        items::SetShown(noStone, false);
        return;
    }
    // Without a stone the old widget is hidden but stays in the slot, and the text takes its
    // place.
    if (stoneSlot)
        if (engine::Node* first = stoneSlot->Child(0)) first->SetActive(false);
    items::SetShown(noStone, true);
}

void DuanDa::ResetPage() {
    card.Clear();
    if (stoneSlot) UtilsExtend::CloseAllChild(stoneSlot.Get(), true);
    items::SetShown(noStone, true);
}

void DuanDa::duanDa() {
    const auto piece = equip();
    if (!piece) return ExtentOfTips::Fly("请先选择装备");
    const auto stone = getEquipRankUpMaterial();
    if (!stone || stone->Count <= 0) return ExtentOfTips::Fly("材料不足");
    // Copied before the question is asked, so the request names the piece the player was asked
    // about even if equipUid changes while the dialog is open.
    const int64_t uid = piece->ItemUUID;
    ExtentOfTips::Confirm(kConfirmText, [self = engine::Ref<DuanDa>(this), uid] {
        LogicService* game = LogicService::instance;
        // Checked after the confirmation, since tab, service or connection may have gone while the
        // dialog was open.
        if (!self || !game || !net::HasConnection(game->net, "the quality raise")) return;
        game->net->SendDataToServer<LogicSer::ReqRankUpEquip>(
            MsgId::RankUpEquip, [uid](LogicSer::ReqRankUpEquip& request) { request.ItemUid = uid; });
        game->net->RegistFunc<LogicSer::ResRankUpEquip>(MsgId::RankUpEquip, [self](const auto& answer) {
            if (self) self->RankedUp(*answer);
        });
    });
}

// Goes by the uid in the answer, not by equipUid, because the player may have picked another piece
// meanwhile. The page is redrawn even if the piece is gone, which also refreshes the stone count.
void DuanDa::RankedUp(const LogicSer::ResRankUpEquip& answer) {
    if (const auto piece = ServerData::FindItemInPackageByUid(answer.ItemUid, true)) {
        piece->Rank = answer.Rank;
        piece->Kinds = answer.Kinds;
    }
    flashEquipPage();
}

void DuanDa::RemapRefs(const engine::RefRemap& remap) {
    card.Remap(remap);
    remap(stoneSlot);
    remap(noStone);
}
