/*
 * Runs strengthening attempts for the selected piece and shows its level, rows and next stone. A
 * tap checks the piece, the next level's row and the stone, then queues the uid and sends the
 * request. The answer carries a level but is matched to its piece by position, so the queue must
 * hold exactly the unanswered requests in sending order. Refusals bypass the answer handler and
 * are taken off the queue by a separate waiter.
 */
#include "items/workshop/qiang_hua_page.h"

#include <fmt/format.h>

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

// Unlike CurrentPiece this changes nothing: a uid whose record is gone stays set and the page is
// not reset.
Shared<LogicSer::Item> QiangHuaPage::equip() const {
    return equipUid ? ServerData::FindItemInPackageByUid(*equipUid, true) : nullptr;
}

void QiangHuaPage::Awake() {
    engine::Node& root = GetNode();
    weapon = root.Find("weapon");
    weaponName = Utils::FindQuietly<engine::Text>(root, "weapon_name");
    content = root.Find("attribute/Viewport/Content");
    stoneSlot = root.Find("materialSlot/s1");
    fail = Utils::FindQuietly<engine::Text>(root, "materialSlot/fail");
    if (weapon)
        workshop::BindPieceSlot<QiangHuaPage>(*this, *weapon, workshop::CanStrengthen, [](auto& tab) {
            tab.flashEquipField();
            tab.loadMaterial();
        });
    // The callbacks hold a Ref and test it, because an answer or a tap may come after the page is
    // gone.
    engine::Ref<QiangHuaPage> self = this;
    if (LogicService* game = LogicService::instance; game && game->net)
        game->net->RegistFunc<LogicSer::ResStrengthEquip>(MsgId::StrengthEquip, [self](const auto& answer) {
            if (self) self->Strengthened(*answer);
        });
    if (engine::Node* next = root.Find("NextLevel"))
        Utils::Btn(*next, [self] {
            if (self) self->IntensifyToNextLevel();
        });
}

void QiangHuaPage::OnEnable() {
    flashEquipField();
    loadMaterial();
}

void QiangHuaPage::flashEquipField() {
    // This runs before loadMaterial wherever both are called, so a vanished piece has already been
    // forgotten when the material is looked up.
    const auto piece = workshop::CurrentPiece(equipUid, [this] { ResetPage(); });
    if (!piece) return;
    workshop::ShowIn(weapon.Get(), piece);
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Item>(piece->ItemId);
    items::SetText(weaponName, fmt::format("{} 强化等级:{}", row ? row->Name : "", piece->StrengthLevel));
    workshop::PutPieceRows(*piece, content.Get(), nullptr);
}

void QiangHuaPage::loadMaterial() {
    const auto piece = equip();
    // The table is keyed by the level to reach: a piece at level 4 reads row 5 for its stone and
    // its risk. No piece and no further row both lead to an empty slot and no warning.
    const auto* next =
        piece ? extendOfConfig::GetConfigById<PlanTable::EquipStrength>(piece->StrengthLevel + 1) : nullptr;
    if (!next) {
        if (stoneSlot) UtilsExtend::CloseAllChild(stoneSlot.Get(), false);
        items::SetText(fail, "");
        return;
    }
    workshop::ShowIn(stoneSlot.Get(), next->Need, 1);
    // Damage is printed as a percentage, so 20 shows as 20%, and the line stays empty when a
    // failure costs nothing.
    items::SetText(fail, next->Damage > 0 ? fmt::format("强化失败后装备降级概率{}%", next->Damage) : "");
}

void QiangHuaPage::ResetPage() {
    if (weapon) UtilsExtend::CloseAllChild(weapon.Get(), false);
    items::SetText(weaponName, "");
    items::SetText(fail, "");
    if (content) UtilsExtend::CloseAllChild(content.Get(), false);
}

void QiangHuaPage::IntensifyToNextLevel() {
    const auto piece = equip();
    if (!piece) return ExtentOfTips::Fly("请先选择装备");
    const auto* next = extendOfConfig::GetConfigById<PlanTable::EquipStrength>(piece->StrengthLevel + 1);
    // At the top level there is nothing to send.
    if (!next) return;
    // One stone is needed per attempt, the same count the slot shows.
    if (!ServerData::CheckItemEnough(next->Need, 1)) return ExtentOfTips::Fly("强化石不足");
    SendIntensifyMessage();
}

void QiangHuaPage::SendIntensifyMessage() {
    // The piece and the connection are checked before the queue is touched; an entry without a
    // request behind it would shift every later answer onto the wrong piece.
    const auto piece = equip();
    LogicService* game = LogicService::instance;
    if (!piece || !game || !net::HasConnection(game->net, "the strengthening")) return;
    const int64_t uid = piece->ItemUUID;
    sent.push_back(uid);
    // One waiter serves the answers of every request in flight, one after another.
    if (sent.size() == 1) WatchRefusal();
    game->net->SendDataToServer<LogicSer::ReqStrengthEquip>(
        MsgId::StrengthEquip, [uid](LogicSer::ReqStrengthEquip& request) { request.EquipUid = uid; });
}

void QiangHuaPage::WatchRefusal() {
    LogicService* game = LogicService::instance;
    if (!game || !game->net) return;
    // A waiter hears the next answer or refusal of the id, before its handler runs. A refusal never reaches the
    // handler, so it lets go of the oldest piece sent here; an answer's piece is the handler's to take. While more
    // requests are in flight after this one, the next of them needs a waiter of its own.
    game->net->ListenMsgIdWait(MsgId::StrengthEquip, [self = engine::Ref<QiangHuaPage>(this)](bool error) {
        if (!self || self->sent.empty()) return;
        if (error) self->sent.pop_front();
        // On an answer the front uid is still queued, because the handler pops it after this
        // waiter, so it is subtracted here. With three in flight, an answer gives 3 - 1 = 2 and a
        // refusal pops first and also gives 2; either way another waiter is set. With one in
        // flight both give 0 and the chain ends.
        const size_t after = error ? self->sent.size() : self->sent.size() - 1;
        if (after > 0) self->WatchRefusal();
    });
}

void QiangHuaPage::Strengthened(const LogicSer::ResStrengthEquip& answer) {
    if (sent.empty()) return;
    const int64_t uid = sent.front();
    // The entry is popped before the lookup, so a piece that has since gone still uses up its
    // answer and the following ones stay aligned.
    sent.pop_front();
    const auto piece = ServerData::FindItemInPackageByUid(uid, true);
    if (!piece) return;
    // Success is judged against the level held before the write below, so the order matters. From
    // level 5, an answer of 6 is a success, while 5 or 4 is a failure.
    ExtentOfTips::Fly(piece->StrengthLevel < answer.CurStrengthLevel ? "强化成功" : "强化失败");
    piece->StrengthLevel = answer.CurStrengthLevel;
    // The redraw shows the currently selected piece, which may differ from the one just answered.
    flashEquipField();
    loadMaterial();
}

void QiangHuaPage::RemapRefs(const engine::RefRemap& remap) {
    remap(weapon);
    remap(content);
    remap(stoneSlot);
    remap(weaponName);
    remap(fail);
}
