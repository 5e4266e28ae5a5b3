/*
 * Sends a re-roll for the selected piece and shows the affixes that come back. The picker sets the
 * uid and redraws the card, the price and the held stones; the button checks piece and stone again
 * before it sends. The answer names its own piece, so no queue of sent requests is kept. The new
 * affixes are written into the client's record first, and the redraw then reads them from there.
 */
#include "items/workshop/xi_lian.h"

#include "items/widgets/bound_children.h"
#include "items/workshop/piece_view.h"
#include "items/workshop/workshop_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/config_manager.h"
#include "tables/tables.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

using LogicSer::MsgId;

Shared<LogicSer::Item> XiLian::equip() const {
    return equipUid ? ServerData::FindItemInPackageByUid(*equipUid, true) : nullptr;
}

void XiLian::Awake() {
    // The stone's id comes from the global settings and must be set before the first redraw, which
    // looks the held stack up by it.
    xilianShiItemId = ConfigManager::GetGlobalData().EquipWashNeed;
    engine::Node& root = GetNode();
    card.Find(root);
    stoneSlot = root.Find("materialSlot/s1");
    gold = Utils::FindQuietly<engine::Text>(root, "materialSlot/gold");
    items::SetText(gold, "");
    // The slot is bound only after the card has found its nodes, because the card's weapon node is
    // also the button that opens the picker.
    if (card.weapon)
        workshop::BindPieceSlot<XiLian>(*this, *card.weapon, workshop::CanReroll,
                                        [](auto& tab) { tab.flashEquipState(); });
    engine::Ref<XiLian> self = this;
    if (engine::Node* button = root.Find("btn"))
        Utils::Btn(*button, [self] {
            if (self) self->Refine();
        });
}

void XiLian::flashEquipState() {
    // A kept uid whose record is gone resets the card here, and nothing below runs without a
    // piece.
    const auto piece = workshop::CurrentPiece(equipUid, [this] { ResetPage(); });
    if (!piece) return;
    card.Draw(piece);
    items::SetText(gold, workshop::RefineGoldText(ConfigManager::GetGlobalData().Based, piece->Rank, piece->Lv));
    // The held stack of stones, with its count; the slot empties with the last stone.
    if (!stoneSlot) return;
    const auto stone = ServerData::FindItemInPackageByItemId(xilianShiItemId);
    // A missing stack and a stack of zero are treated alike, both here and in Refine.
    if (!stone || stone->Count <= 0) {
        UtilsExtend::CloseAllChild(stoneSlot.Get(), false);
        return;
    }
    workshop::ShowIn(stoneSlot.Get(), stone);
}

void XiLian::ResetPage() { card.Clear(); }

void XiLian::Refine() {
    const auto piece = equip();
    if (!piece) return ExtentOfTips::Fly("请先选择装备");
    // The picker already leaves out pieces without affixes, but the record is fetched anew at the
    // tap, so its present state is tested.
    if (piece->Kinds.empty()) return ExtentOfTips::Fly("选中装备无需洗练");
    const auto stone = ServerData::FindItemInPackageByItemId(xilianShiItemId);
    if (!stone || stone->Count <= 0) return ExtentOfTips::Fly("洗练石数量不足");
    LogicService* game = LogicService::instance;
    if (!game || !net::HasConnection(game->net, "the re-roll")) return;
    // Only the uid goes into the request's callback, so it does not depend on the record staying
    // in place.
    const int64_t uid = piece->ItemUUID;
    game->net->SendDataToServer<LogicSer::ReqEquipRefine>(
        MsgId::EquipRefine, [uid](LogicSer::ReqEquipRefine& request) { request.ItemUid = uid; });
    game->net->RegistFunc<LogicSer::ResEquipRefine>(MsgId::EquipRefine,
                                                    [self = engine::Ref<XiLian>(this)](const auto& answer) {
                                                        if (self) self->Refined(*answer);
                                                    });
}

void XiLian::Refined(const LogicSer::ResEquipRefine& answer) {
    // The piece is found by the uid in the answer, not by the tab's selection, so choosing another
    // piece meanwhile cannot misplace the affixes. The redraw then shows whichever piece is
    // selected.
    const auto piece = ServerData::FindItemInPackageByUid(answer.ItemUid, true);
    if (!piece) return;
    piece->Kinds = answer.ItemKinds;
    flashEquipState();
}

void XiLian::RemapRefs(const engine::RefRemap& remap) {
    card.Remap(remap);
    remap(stoneSlot);
    remap(gold);
}
