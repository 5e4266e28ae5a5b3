/*
 * Shows the bag's current tab beside the shared storage and lets the player move items between
 * them, use pills and buy storage cells. The records in ServerData are copied into lists and cell
 * counts, from which the scroll views fill their rows on demand. A click on a cell opens a dialog
 * whose action sends a request; storage moves change the local records only on the reply, then
 * redraw both sides. Callbacks hold a Ref to the page and test it first, since the page may be
 * gone by then.
 */
#include "items/bag/package_page.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/controls/toggle.h"
#include "items/rules/attribute_math.h"
#include "items/rules/item_order.h"
#include "items/widgets/equip_second_page.h"
#include "items/widgets/grid_cells.h"
#include "items/widgets/item_slot.h"
#include "items/workshop/workshop_rules.h"
#include "net/logic_service.h"
#include "net/server_data.h"
#include "tables/tables.h"
#include "ui/extent_of_tips.h"
#include "ui/main_battle.h"
#include "ui/utils.h"

using LogicSer::MsgId;

namespace {

// A name longer than a cell is wide wraps to a second line under the widget rather than running into its neighbours.
constexpr float kNameWidth = 94;
constexpr float kNameHeight = 52;

// Gives the name a box of fixed size, so that wrapping has a width to break at, and draws the
// lines closer together. A widget without a name is left alone.
void FitName(ItemSlot& widget) {
    if (!widget.itemName) return;
    engine::Text& name = *widget.itemName;
    name.wrap = true;
    name.lineSpacing = 0.8f;
    name.GetNode().SetSize({kNameWidth, kNameHeight});
}

// The cell's widget drawing the item at the cells' size.
void ShowInCell(engine::Node& cell, const Shared<LogicSer::Item>& item) {
    // The items:: prefix matters: without it the call would find this function instead of the one
    // that draws. A null result means there is no widget to size.
    if (ItemSlot* widget = items::ShowInCell(cell, item)) {
        widget->SetSize(bag::kCellSize, bag::kCellSize);
        FitName(*widget);
    }
}

}  // namespace

// Parts of the page may be missing from the scene, so each lookup is tested before use here and in
// the drawing methods.
void PackagePage::Awake() {
    engine::Node& root = GetNode();
    packageContent = Utils::FindQuietly<InfinityScrollView>(root, "Package/View/Viewport/Content");
    storageContent = Utils::FindQuietly<InfinityScrollView>(root, "Entrepot/View/Viewport/Content");
    space = Utils::FindQuietly<engine::Text>(root, "Entrepot/Tool02/Space");
    engine::Ref<PackagePage> self = this;
    engine::Toggle* first = nullptr;
    if (engine::Node* bar = root.Find("Package/ToggleBar"))
        for (engine::Node* child : bar->Children()) {
            auto* toggle = child->GetComponent<engine::Toggle>();
            if (!toggle) continue;
            if (!first) first = toggle;
            // The name is copied into the listener, which outlives this loop. A toggle being
            // switched off calls it as well, and only the one switched on may choose the tab.
            toggle->onValueChanged.AddListener([self, name = child->name](bool on) {
                if (self && on) self->SwitchToPackageType(name);
            });
        }
    // Comes after the listeners are added, so that the change it raises can reach them.
    if (first) first->SetIsOn(true);
    // The price is read once and used twice: in the question to the player, and for the cells
    // added when the purchase succeeds.
    extendNeed = bag::ReadExtendNeed(ConfigManager::GetGlobalData().ExtendNeed);
    if (const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(extendNeed.itemId))
        extendItemName = row->Name;
    if (engine::Node* add = root.Find("Entrepot/Tool02/AddSpace"))
        Utils::Btn(*add, [self] {
            if (self) self->AskToBuyCells();
        });
}

// The records may have changed while the page was hidden, so both sides are drawn afresh, on the
// tab last shown.
void PackagePage::OnEnable() {
    FlashStorage();
    SwitchToPackageType(curTp);
}

// A toggle whose name is not a tab's leaves the page as it is.
void PackagePage::SwitchToPackageType(std::string_view toggleName) {
    if (const auto tab = bag::PackageTypeNamed(toggleName)) SwitchToPackageType(*tab);
}

void PackagePage::SwitchToPackageType(PackageType thisTp) {
    curTp = thisTp;
    // Emptied first, so that without role data the tab shows no cells rather than those of the tab
    // before.
    listed.clear();
    cells = 0;
    const auto& role = ServerData::GetRoleData();
    if (role && role->Package) {
        listed = bag::TabItems(*role->Package, thisTp);
        cells = bag::TabCells(*role->Package, thisTp);
    }
    if (!packageContent) return;
    // The list, the cell count and this callback must be in place before the reload, as the rows
    // are filled from them.
    packageContent->OnFill = [self = engine::Ref<PackagePage>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillBagRow(row, index);
    };
    // The cell count decides the rows, not the number of items: 50 cells at seven to a row need
    // eight rows, the last with a single cell.
    packageContent->Setup(workshop::RowsFor(cells, bag::kBagColumns));
    packageContent->InternalReload();
}

void PackagePage::FillBagRow(engine::Node* row, int32_t index) {
    // Copied when the row is filled, so a click acts by the tab the item was drawn in, even if
    // curTp has changed since.
    const PackageType tab = curTp;
    items::FillGridRow(row, index, bag::kBagColumns, cells, int32_t(listed.size()), [&](engine::Node& cell, int32_t i) {
        // The button keeps the item itself, not its index, because listed is rebuilt on each
        // switch of tab and the index could then mean another item.
        const Shared<LogicSer::Item> item = listed[size_t(i)];
        ShowInCell(cell, item);
        Utils::Btn(cell, [self = engine::Ref<PackagePage>(this), item, tab] {
            if (self) self->OpenBagItem(item, tab);
        });
    });
}

// The tab or the type picks the action: equipment can go into storage, a pill can be used, and
// anything else is only shown. Equipment goes by tab because its pieces have many types.
void PackagePage::OpenBagItem(const Shared<LogicSer::Item>& item, PackageType shownTab) {
    engine::Ref<PackagePage> self = this;
    if (shownTab == PackageType::Equipment) {
        extend_equipShow::ShowItemDialog(
            item,
            [self, item] {
                if (self) self->PutIntoStorage(item);
            },
            "入库");
    } else if (item->ItemType == LogicSer::EquipType::ItemTypeDRUG) {
        extend_equipShow::ShowItemDialog(
            item,
            [self, item, shownTab] {
                if (self) self->UsePill(item, shownTab);
            },
            "使用");
    } else {
        extend_equipShow::OpenEquipDialog(item);
    }
}

void PackagePage::FlashStorage() {
    UpdateSpace();
    // The bag can be drawn before the storage has arrived: until then the storage is empty and has no cells.
    const auto& storage = ServerData::storage;
    // A sorted list of its own, apart from the storage's order. Later changes to the storage show
    // only after this method runs again.
    stored = storage ? Extend::SortItem(std::span<const Shared<LogicSer::Item>>(storage->CommonStorage.data(),
                                                                                storage->CommonStorage.size()),
                                        true)
                     : std::vector<Shared<LogicSer::Item>>{};
    // The size is unsigned but cells are counted in int32_t: 3000000000 would turn negative, so it
    // is capped first.
    storageCells = storage ? int32_t(std::min<uint32_t>(storage->CommonPackageSize, INT32_MAX)) : 0;
    if (!storageContent) return;
    storageContent->OnFill = [self = engine::Ref<PackagePage>(this)](engine::Node* row, int32_t index) {
        if (self) self->FillStorageRow(row, index);
    };
    storageContent->Setup(workshop::RowsFor(storageCells, bag::kBagColumns));
    storageContent->InternalReload();
}

// Apart from FlashStorage so that a purchase can refresh the text alone. Without storage it shows
// zero of zero.
void PackagePage::UpdateSpace() {
    const auto& storage = ServerData::storage;
    if (space)
        space->text =
            bag::SpaceText(storage ? storage->CommonStorage.size() : 0, storage ? storage->CommonPackageSize : 0);
}

// Unlike the bag's cells, each item here gets the same dialog whatever its type, with taking it
// out as the action.
void PackagePage::FillStorageRow(engine::Node* row, int32_t index) {
    items::FillGridRow(row, index, bag::kBagColumns, storageCells, int32_t(stored.size()),
                       [&](engine::Node& cell, int32_t i) {
                           const Shared<LogicSer::Item> item = stored[size_t(i)];
                           ShowInCell(cell, item);
                           Utils::Btn(cell, [self = engine::Ref<PackagePage>(this), item] {
                               if (!self) return;
                               extend_equipShow::ShowItemDialog(
                                   item,
                                   [self, item] {
                                       if (self) self->TakeOutOfStorage(item);
                                   },
                                   "出库");
                           });
                       });
}

// Asks to move the whole stack. Without an item, a service or a connection nothing is sent, and
// the local records stay as they are until the reply.
void PackagePage::PutIntoStorage(const Shared<LogicSer::Item>& item) {
    LogicService* game = LogicService::instance;
    if (!item || !game || !net::HasConnection(game->net, "the storage")) return;
    game->net->SendAndListen<LogicSer::ReqInsertItemToStorage, LogicSer::ResInsertItemToStorage>(
        MsgId::InsertItemToStorage,
        [&item](LogicSer::ReqInsertItemToStorage& request) {
            request.ItemUid = item->ItemUUID;
            request.Count = Extend::Clamp32(item->Count);
        },
        [self = engine::Ref<PackagePage>(this), item](const auto&) {
            // The storage takes a copy: the bag's removal lowers the count of the record it holds.
            ServerData::AddItemToCommonStorage(Proto::CloneObject(*item));
            const Shared<LogicSer::Item> moved[] = {item};
            ServerData::RemoveItemFromPackage(moved);
            // The records are changed even if the page has gone, since they live on without it;
            // only the redraw needs the page.
            if (self) self->Redraw();
        },
        true);
}

// The way back from storage, for the whole stack again, and once more nothing moves before the
// reply.
void PackagePage::TakeOutOfStorage(const Shared<LogicSer::Item>& item) {
    LogicService* game = LogicService::instance;
    if (!item || !game || !net::HasConnection(game->net, "the storage")) return;
    game->net->SendAndListen<LogicSer::ReqTakeItemFormStorage, LogicSer::ResTakeItemFormStorage>(
        MsgId::TakeItemFormStorage,
        [&item](LogicSer::ReqTakeItemFormStorage& request) {
            request.ItemUid = item->ItemUUID;
            request.Count = Extend::Clamp32(item->Count);
        },
        [self = engine::Ref<PackagePage>(this), item](const auto&) {
            // The handler's own hold on the item keeps it alive after the storage lets go of it,
            // so it can still be handed to the bag.
            ServerData::RemoveItemFromCommonStorage(item->ItemUUID, item->Count);
            const Shared<LogicSer::Item> moved[] = {item};
            ServerData::AddItemToPackage(moved, false);
            if (self) self->Redraw();
        },
        true);
}

void PackagePage::UsePill(const Shared<LogicSer::Item>& pill, PackageType shownTab) {
    LogicService* game = LogicService::instance;
    if (!pill || !game || !net::HasConnection(game->net, "the pill")) return;
    game->net->SendDataToServer<LogicSer::ReqUsedItem>(
        MsgId::UseItem,
        [&pill](LogicSer::ReqUsedItem& request) {
            request.UseType = 1;
            // A fresh record with just the id and a count of 1: sending the pill itself would name
            // the whole stack.
            auto one = Shared<LogicSer::Item>::Make();
            one->ItemUUID = pill->ItemUUID;
            one->Count = 1;
            request.List.push_back(one);
        },
        true);
    game->net->RegistFunc<LogicSer::ResUsedItem>(
        MsgId::UseItem, [self = engine::Ref<PackagePage>(this), pill, shownTab](const auto&) {
            // The server's push has already taken the pill from the bag; the tab only shows what is left.
            if (self) self->SwitchToPackageType(shownTab);
            auto potion = Shared<LogicSer::SimpleItem>::Make();
            potion->ItemId = pill->ItemId;
            const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(pill->ItemId);
            // Count carries the pill's duration here, not a number of pills; an item missing from
            // the table gets 0. This part runs even when the page has gone, because the effect
            // belongs to the battle display.
            potion->Count = row ? row->DrugDuration : 0;
            MainBattle::SetDanYao(potion);
        });
}

void PackagePage::AskToBuyCells() {
    engine::Ref<PackagePage> self = this;
    // With fmt::runtime the text is not checked at compile time. It must suit the amount, the
    // item's name and the cells, in that order, or the formatting throws when the player clicks.
    ExtentOfTips::Confirm(
        fmt::format(fmt::runtime(kExtendQuestion), extendNeed.amount, extendItemName, extendNeed.cells), [self] {
            if (self) self->BuyCells();
        });
}

// The request names only the kind of slot, neither the price nor the number of cells; the count
// added on success comes from the price read in Awake.
void PackagePage::BuyCells() {
    LogicService* game = LogicService::instance;
    if (!game || !net::HasConnection(game->net, "the storage")) return;
    // The server decides whether the player can pay.
    game->net->SendAndListen<LogicSer::ReqExtendSlotNumWithType, LogicSer::ResExtendSlotNumWithType>(
        MsgId::ExtendSlotNumWithType,
        [](LogicSer::ReqExtendSlotNumWithType& request) { request.SlotType = LogicSer::SlotType::CommonStorageCnt; },
        [self = engine::Ref<PackagePage>(this)](const auto&) {
            if (!self) return;
            // A negative count is raised to 0 before the cast: -1 as uint32_t would add 4294967295
            // cells.
            if (const auto& storage = ServerData::storage)
                storage->CommonPackageSize += uint32_t(std::max(self->extendNeed.cells, 0));
            self->UpdateSpace();
        },
        true);
}

// A move changes both sides, so both are drawn again, the bag on its present tab.
void PackagePage::Redraw() {
    FlashStorage();
    SwitchToPackageType(curTp);
}

// Passes on the three fields that Awake found in the scene; the item lists and counts hold no
// scene references. A new field of that kind belongs here too.
void PackagePage::RemapRefs(const engine::RefRemap& remap) {
    remap(packageContent);
    remap(storageContent);
    remap(space);
}
