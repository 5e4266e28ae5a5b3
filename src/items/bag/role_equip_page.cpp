/*
 * Keeps the character panel in step with the client state that ServerData holds: the worn list
 * goes into named slots, the unworn pieces into a scrolling grid. Awake finds the nodes, and
 * OnEnable loads both views. A click opens a detail card whose button leads to Wear or TakeOff;
 * both pass through Send, and the answer ends in Worn or TakenOff. Those two change the role's
 * lists first and then run both loaders again, so the views are rebuilt from the data and not
 * patched. The grid rows read listed and cells, which LoadPackageEquipItem fills before it reloads
 * the view.
 */
#include "items/bag/role_equip_page.h"

#include <algorithm>
#include <array>

#include "items/bag/bag_rules.h"
#include "items/rules/item_order.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/grid_cells.h"
#include "items/widgets/item_slot.h"
#include "items/widgets/item_views.h"
#include "items/workshop/workshop_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "platform/log.h"
#include "toolkit/scene_tree.h"
#include "ui/utils.h"

using LogicSer::MsgId;

namespace {

// The sheet's slots stand closer than a name is tall, and its grid holds eight to a row: the widgets there go without
// their names, which the detail window gives.
void HideName(ItemSlot& widget) {
    if (widget.itemName) UtilsExtend::TryActive(&widget.itemName->GetNode(), false);
}

// The first worn piece of that type, as the wear answers look for it.
auto FirstWornOfType(Serializer::List<Shared<LogicSer::Item>>& worn, LogicSer::EquipType type) {
    // The worn list may hold null entries, so the test for a piece comes before its type is read.
    // Callers compare the result with worn.end() before they use it.
    return std::find_if(worn.begin(), worn.end(),
                        [type](const auto& piece) { return piece && piece->ItemType == type; });
}

}  // namespace

void RoleEquipPage::Awake() {
    engine::Node& root = GetNode();
    equipContent = Utils::FindQuietly<InfinityScrollView>(root, "itemList/viewList/Viewport/Content");
    slots = root.Find("roleImage/equipSlot");
    man = root.Find("roleImage/man");
    woman = root.Find("roleImage/woman");
    left = root.Find("pageTitle/left");
    right = root.Find("pageTitle/right");
    for (const char* name : {"roleImage", "roleAttributePage"})
        if (engine::Node* page = root.Find(name)) {
            // Only the first page found starts active, because pages is still empty at that
            // moment. This matches shownPage, which starts at 0 and indexes pages in the order
            // they are added here.
            page->SetActive(pages.empty());
            pages.emplace_back(page);
        }
    // The button callbacks hold a Ref and test it at the click, instead of relying on a bare this.
    engine::Ref<RoleEquipPage> self = this;
    if (left) {
        left->SetActive(false);
        Utils::Btn(*left, [self] {
            if (self) self->Flip(-1);
        });
    }
    if (right)
        Utils::Btn(*right, [self] {
            if (self) self->Flip(1);
        });
}

// A step past either end changes nothing. With two pages, a step of 1 from page 0 hides the
// picture, shows page 1, brings up the left arrow and hides the right one, since 1 < 1 is false.
void RoleEquipPage::Flip(int32_t step) {
    const int32_t next = shownPage + step;
    if (next < 0 || next >= int32_t(pages.size())) return;
    if (pages[size_t(shownPage)]) pages[size_t(shownPage)]->SetActive(false);
    shownPage = next;
    if (pages[size_t(shownPage)]) pages[size_t(shownPage)]->SetActive(true);
    if (left) left->SetActive(shownPage > 0);
    if (right) right->SetActive(shownPage < int32_t(pages.size()) - 1);
}

void RoleEquipPage::OnEnable() {
    if (const auto& role = ServerData::GetRoleData()) {
        if (man) man->SetActive(role->Sex == 0);
        if (woman) woman->SetActive(role->Sex != 0);
    }
    // Both loaders cope with a missing role: the slots are then left as they are, and the grid is
    // set up with no cells.
    LoadWearingPage();
    LoadPackageEquipItem();
}

void RoleEquipPage::LoadWearingPage() {
    const auto& role = ServerData::GetRoleData();
    if (!role || !slots) return;
    // Every slot's widget is hidden first and only those with a worn piece are shown again below.
    // Without this pass, a slot whose piece was just taken off would go on showing it.
    for (const char* name : bag::kSlotOrder)
        if (engine::Node* slot = slots->Find(name))
            if (engine::Node* widget = slot->Child(0)) widget->SetActive(false);
    engine::Ref<RoleEquipPage> self = this;
    for (const auto& piece : role->Equip) {
        // A null piece, a type without a slot name and a slot absent from the scene all end in the
        // same skip, so one such entry does not stop the rest from being drawn.
        const char* name = piece ? bag::SlotOf(piece->ItemType) : nullptr;
        engine::Node* slot = name ? slots->Find(name) : nullptr;
        if (!slot) continue;
        ItemSlot* widget = items::SlotIn(*slot);
        if (!widget) continue;
        widget->GetNode().SetActive(true);
        widget->Show(piece);
        HideName(*widget);
        // The callback keeps its own hold on the piece, so the card and its button still refer to
        // the piece that was drawn even if the worn list changes meanwhile.
        Utils::Btn(widget->GetNode(), [self, piece] {
            if (!self) return;
            equipShowCellPage* card = extend_equipShow::ShowItemDialog(
                piece,
                [self, piece] {
                    if (self) self->TakeOff(piece);
                },
                "脱下");
            if (card) card->setMark(true);
        });
    }
}

// Clearing listed and cells first means that without a role or a bag the grid is reloaded empty
// instead of keeping the previous pieces.
void RoleEquipPage::LoadPackageEquipItem() {
    listed.clear();
    cells = 0;
    const auto& role = ServerData::GetRoleData();
    if (role && role->Package) {
        std::vector<Shared<LogicSer::Item>> pieces;
        pieces.reserve(role->Package->EquipList.size());
        for (const auto& [uid, piece] : role->Package->EquipList)
            if (piece) pieces.push_back(piece);
        listed = Extend::SortItem(pieces, true);
        // The grid has at least the bag's capacity and grows when more pieces are held: 72 pieces
        // with a MaxSizeEquip of 60 give 72 cells, so none is left without a place.
        cells = std::max(int32_t(listed.size()), role->Package->MaxSizeEquip);
    }
    if (!equipContent) return;
    equipContent->OnFill = [self = engine::Ref<RoleEquipPage>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillRow(row, index);
    };
    equipContent->Setup(workshop::RowsFor(cells, bag::kEquipColumns));
    equipContent->InternalReload();
}

// The index counts rows, while the i handed to the inner function counts pieces across the whole
// grid. The limit passed on is the size of listed, and the lookup by i relies on it.
void RoleEquipPage::FillRow(engine::Node* row, int32_t index) {
    items::FillGridRow(row, index, bag::kEquipColumns, cells, int32_t(listed.size()),
                       [&](engine::Node& cell, int32_t i) {
                           // Copied, not referenced, because the button below outlives this call
                           // and listed is rebuilt after each wear or take-off.
                           const Shared<LogicSer::Item> piece = listed[size_t(i)];
                           if (ItemSlot* widget = items::ShowInCell(cell, piece)) {
                               widget->SetSize(bag::kCellSize, bag::kCellSize);
                               HideName(*widget);
                               const auto worn = ServerData::FindWearingEquipByType(piece->ItemType);
                               switch (bag::ArrowFor(*piece, worn.get())) {
                                   case bag::PowerArrow::Up: widget->SetBattleCntState(true); break;
                                   case bag::PowerArrow::Down: widget->SetBattleCntState(false); break;
                                   // The None case also has to act: the mark is switched off
                                   // explicitly, so one left from an earlier fill does not stay on
                                   // the widget.
                                   case bag::PowerArrow::None: widget->SetBattleMartActive(false); break;
                               }
                           }
                           Utils::Btn(cell, [self = engine::Ref<RoleEquipPage>(this), piece] {
                               if (self) self->OpenBagPiece(piece);
                           });
                       });
}

// The clicked piece comes first and the worn one of the same type second. With nothing of that
// type worn, the second entry is null.
void RoleEquipPage::OpenBagPiece(const Shared<LogicSer::Item>& piece) {
    EquipSecondPage* window = EquipSecondPage::getInstance();
    const auto& role = ServerData::GetRoleData();
    if (!window || !role) return;
    const auto worn = FirstWornOfType(role->Equip, piece->ItemType);
    const std::array<Shared<LogicSer::Item>, 2> shown = {piece, worn != role->Equip.end() ? *worn : nullptr};
    if (equipShowCellPage* card = window->show(shown))
        card->AddButtonEvent("穿戴", [self = engine::Ref<RoleEquipPage>(this), piece] {
            if (self) self->Wear(piece);
        });
}

// Wearing and taking off share one message id and differ only in the TakeOff flag, so the answered
// callback is what tells the two answers apart. Without a service or a connection nothing is sent
// and no handler is installed. A null answer is dropped, so callbacks can take a reference.
void RoleEquipPage::Send(int64_t uid, bool takeOff,
                         std::function<void(const LogicSer::ResWearingOrTakeOffEquip&)> answered) {
    LogicService* game = LogicService::instance;
    if (!game || !net::HasConnection(game->net, "the equipment")) return;
    game->net->SendDataToServer<LogicSer::ReqWearingOrTakeOffEquip>(
        MsgId::WearingOrTakeOffEquip,
        [uid, takeOff](LogicSer::ReqWearingOrTakeOffEquip& request) {
            request.ItemUid = uid;
            request.TakeOff = takeOff;
        },
        true);
    // Each send installs the handler of its own action.
    game->net->RegistFunc<LogicSer::ResWearingOrTakeOffEquip>(MsgId::WearingOrTakeOffEquip,
                                                              [answered = std::move(answered)](const auto& answer) {
                                                                  if (answer) answered(*answer);
                                                              });
}

// Nothing moves on the client yet: the lists change only in Worn, once the answer has come. The
// null check here is also what lets Worn read the piece freely.
void RoleEquipPage::Wear(const Shared<LogicSer::Item>& piece) {
    if (!piece) return;
    Send(piece->ItemUUID, false, [self = engine::Ref<RoleEquipPage>(this), piece](const auto& answer) {
        if (self) self->Worn(piece, answer);
    });
}

void RoleEquipPage::TakeOff(const Shared<LogicSer::Item>& piece) {
    if (!piece) return;
    Send(piece->ItemUUID, true, [self = engine::Ref<RoleEquipPage>(this), piece](const auto& answer) {
        if (self) self->TakenOff(piece, answer);
    });
}

void RoleEquipPage::Worn(const Shared<LogicSer::Item>& piece, const LogicSer::ResWearingOrTakeOffEquip& answer) {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    // Without the piece now worn the answer says nothing of where the pieces went, and nothing moves.
    if (!answer.CurWearing) {
        platform::log::Warning("a wear answer for {} named no piece worn", piece->ItemUUID);
        return;
    }
    auto& worn = role->Equip;
    // The old piece is looked up by the type of the one the server reports as worn, and goes
    // before the new one is added. Were it kept, LoadWearingPage would draw both into the same
    // slot.
    if (const auto old = FirstWornOfType(worn, answer.CurWearing->ItemType); old != worn.end()) worn.erase(old);
    worn.push_back(answer.CurWearing);
    const Shared<LogicSer::Item> sent[] = {piece};
    ServerData::RemoveItemFromPackage(sent);
    // The answer names a replaced piece only when there was one to give back; wearing into an
    // empty slot adds nothing to the bag.
    if (answer.TakeOffEquip) {
        const Shared<LogicSer::Item> replaced[] = {answer.TakeOffEquip};
        ServerData::AddItemToPackage(replaced, false);
    }
    // The redraw comes last because it reads the lists changed above, and the grid's arrows
    // compare against the piece now worn.
    LoadPackageEquipItem();
    LoadWearingPage();
}

void RoleEquipPage::TakenOff(const Shared<LogicSer::Item>& piece, const LogicSer::ResWearingOrTakeOffEquip& answer) {
    const auto& role = ServerData::GetRoleData();
    if (!role) return;
    auto& worn = role->Equip;
    if (const auto old = FirstWornOfType(worn, piece->ItemType); old != worn.end()) worn.erase(old);
    // Straight into the bag: no event, and no automatic decompose of a piece the player just took off.
    if (answer.TakeOffEquip && role->Package)
        role->Package->EquipList.insert_or_assign(answer.TakeOffEquip->ItemUUID, answer.TakeOffEquip);
    LoadPackageEquipItem();
    LoadWearingPage();
}

// Each Ref member has to be passed on, including those inside pages, so a Ref added to the class
// needs a line here too.
void RoleEquipPage::RemapRefs(const engine::RefRemap& remap) {
    remap(equipContent);
    remap(slots);
    remap(man);
    remap(woman);
    remap(left);
    remap(right);
    for (auto& page : pages) remap(page);
}
