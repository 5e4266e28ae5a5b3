/*
 * Lets the player choose bag equipment and sends it to be decomposed. Rebuild reads the bag, sets
 * the selection and reloads the grid; FillRow draws the cells and Flip changes one piece by tap.
 * Decompose freezes the selected uids, asks if needed and passes them to takePart, which counts
 * the request in ownPending. That count tells the tab's own answers from another sender's:
 * TakenPart resets the selection for the former and keeps it for the latter.
 */
#include "items/workshop/fen_jie.h"

#include <algorithm>
#include <string>

#include "engine/controls/toggle.h"
#include "items/rules/item_order.h"
#include "items/widgets/grid_cells.h"
#include "items/widgets/item_slot.h"
#include "items/workshop/workshop_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "toolkit/scene_tree.h"
#include "ui/extent_of_tips.h"
#include "ui/utils.h"

using LogicSer::MsgId;

void FenJie::Awake() {
    engine::Node& root = GetNode();
    equipContent = Utils::FindQuietly<InfinityScrollView>(root, "equipList/Viewport/Content");
    engine::Ref<FenJie> self = this;
    if (engine::Node* button = root.Find("btn"))
        Utils::Btn(*button, [self] {
            if (self) self->Decompose();
        });
    // The numbers are compared with an item's Rank in Rebuild; the names are the toggle nodes
    // under toggleList.
    const std::pair<const char*, int32_t> qualities[] = {{"fanpin", 1}, {"shangpin", 2}, {"jingpin", 3}, {"jipin", 4}};
    for (const auto& [name, rank] : qualities) {
        auto* toggle = Utils::FindQuietly<engine::Toggle>(root, std::string("toggleList/") + name);
        if (!toggle) continue;
        // A changed tick rebuilds the whole selection from the ticked qualities, so pieces flipped
        // by hand before it lose that choice.
        toggle->onValueChanged.AddListener([self, rank = rank](bool on) {
            if (!self) return;
            if (on)
                self->selectItem.insert(rank);
            else
                self->selectItem.erase(rank);
            self->Rebuild();
        });
    }
}

bool FenJie::Selected(int64_t uid) const {
    return std::find(selectList.begin(), selectList.end(), uid) != selectList.end();
}

void FenJie::Rebuild() { Rebuild(false); }

// The list is refreshed in both modes; only the treatment of selectList differs. Without role data
// or a bag, the list is empty and the grid has no cells.
void FenJie::Rebuild(bool keepSelection) {
    listed.clear();
    const LogicSer::Package* bag = ServerData::GetRoleData() ? ServerData::GetRoleData()->Package.get() : nullptr;
    if (bag) {
        std::vector<Shared<LogicSer::Item>> pieces;
        for (const auto& [uid, item] : bag->EquipList)
            if (item) pieces.push_back(item);
        listed = Extend::SortItem(pieces, true);
    }
    if (keepSelection) {
        // Asks the client state and not the ticked qualities, so a piece added by hand stays
        // selected as long as it is in the bag.
        std::erase_if(selectList, [](int64_t uid) { return !ServerData::FindItemInPackageByUid(uid, false); });
    } else {
        // With qualities 1 and 2 ticked and listed ranks 1, 3, 2, the first and third pieces are
        // selected.
        selectList.clear();
        for (const auto& piece : listed)
            if (selectItem.contains(piece->Rank)) selectList.push_back(piece->ItemUUID);
    }
    // A bag of 50 places with 12 pieces gives 50 cells, 38 of them empty. If 53 pieces are held,
    // the grid grows to 53 so that none is left out.
    cellCount = std::max(int32_t(listed.size()), bag ? bag->MaxSizeEquip : 0);
    if (!equipContent) return;
    equipContent->OnFill = [self = engine::Ref<FenJie>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillRow(row, index);
    };
    equipContent->Setup(workshop::RowsFor(cellCount, workshop::kGridColumns));
    equipContent->InternalReload();
}

void FenJie::FillRow(engine::Node* row, int32_t index) {
    items::FillGridRow(row, index, workshop::kGridColumns, cellCount, int32_t(listed.size()),
                       [this](engine::Node& cell, int32_t i) {
                           const auto& piece = listed[size_t(i)];
                           if (ItemSlot* widget = items::ShowInCell(cell, piece)) {
                               widget->SetSize();
                               widget->SetSelect(Selected(piece->ItemUUID));
                           }
                           // The handler keeps the uid, not the index, because the index may mean
                           // another piece after a rebuild. The cell is held by reference and
                           // tested, as it may be gone by the time of the tap.
                           Utils::Btn(cell, [self = engine::Ref<FenJie>(this), uid = piece->ItemUUID,
                                             node = engine::Ref<engine::Node>(&cell)] {
                               if (self && node) self->Flip(uid, node.Get());
                           });
                       });
}

// Adds or removes the uid and redraws the mark of the tapped cell alone, without a rebuild, which
// would throw the manual choice away.
void FenJie::Flip(int64_t uid, engine::Node* cell) {
    if (const auto at = std::find(selectList.begin(), selectList.end(), uid); at != selectList.end())
        selectList.erase(at);
    else
        selectList.push_back(uid);
    if (engine::Node* first = cell->Child(0))
        if (auto* widget = first->GetComponent<ItemSlot>()) widget->SetSelect(Selected(uid));
}

void FenJie::Decompose() {
    if (selectList.empty()) return ExtentOfTips::Fly("请先勾选要分解的装备");
    std::vector<Shared<LogicSer::Item>> pieces;
    for (const int64_t uid : selectList) pieces.push_back(ServerData::FindItemInPackageByUid(uid, false));
    // What goes is what the player was asked about, whatever the selection does meanwhile.
    std::vector<int64_t> uids = selectList;
    if (!workshop::NeedsConfirm(pieces)) return takePart(std::move(uids));
    // The copied uids travel with the question; on a yes, takePart still drops those no longer in
    // the bag.
    ExtentOfTips::Confirm(kConfirmText, [self = engine::Ref<FenJie>(this), uids] {
        if (self) self->takePart(uids);
    });
}

void FenJie::takePart(std::vector<int64_t> uids) {
    LogicService* game = LogicService::instance;
    if (!game || !net::HasConnection(game->net, "the decomposition")) return;
    // A piece that left the bag since the player chose it is not sent.
    std::erase_if(uids, [](int64_t uid) { return !ServerData::FindItemInPackageByUid(uid, false); });
    // Returning before the counter goes up matters: a request counted but not sent would make
    // another sender's answer look like the tab's own.
    if (uids.empty()) return;
    engine::Ref<FenJie> self = this;
    // Counted before sending. Only the first request in flight sets up a waiter here; for later
    // ones, WatchRefusal renews itself.
    if (++ownPending == 1) WatchRefusal();
    game->net->SendAndListen<LogicSer::ReqTakePartEquip, LogicSer::ResTakePartEquip>(
        MsgId::TakePartEquip,
        [&uids](LogicSer::ReqTakePartEquip& request) {
            // The uids are captured by reference, so the request has to be filled before takePart
            // returns.
            for (const int64_t uid : uids) request.ItemUid.push_back(uid);
            request.IsAuto = false;
        },
        [self](const auto&) {
            if (self) self->TakenPart();
        },
        true);
}

void FenJie::WatchRefusal() {
    LogicService* game = LogicService::instance;
    if (!game || !game->net) return;
    // A refusal releases the mask and keeps the selection; it never reaches the handler, so it is counted off here.
    // A waiter hears one answer or refusal, before the handler: while more of the tab's requests are in flight, the
    // next needs a waiter of its own.
    game->net->ListenMsgIdWait(MsgId::TakePartEquip, [self = engine::Ref<FenJie>(this)](bool error) {
        if (!self || self->ownPending <= 0) return;
        if (error) --self->ownPending;
        // On success the handler has not run yet, so TakenPart's decrement is anticipated here.
        // With two in flight, a success computes 2 - 1 = 1 and sets up another waiter; a refusal
        // has already lowered the count to 1 and does the same. With one in flight, both give 0
        // and the watching ends.
        const int32_t after = error ? self->ownPending : self->ownPending - 1;
        if (after > 0) self->WatchRefusal();
    });
}

// Relies on ownPending being lowered once per request, here for an answer or in WatchRefusal for a
// refusal.
void FenJie::TakenPart() {
    // Another sender's answer: the pieces it took leave the grid, the player's choice stays.
    if (ownPending == 0) return Rebuild(true);
    --ownPending;
    selectList.clear();
    // Selects the ticked qualities again among the pieces still in the bag.
    Rebuild();
}
