// The bag panel of the main screen: the role's bag in four tabs, unsorted, and beside it the storage that the
// account's roles share, sorted, with its space and the button that buys more cells. From the detail window a bag
// piece goes into the storage, a stored entry comes back out, and a pill is taken; each sends one request and, on
// the answer, makes the same change to the client state and redraws.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/bag/bag_rules.h"
#include "protocol/catalogue/account_records.h"
#include "toolkit/infinity_scroll_view.h"

class PackagePage final : public engine::ComponentOf<PackagePage> {
  public:
    static constexpr const char* kExtendQuestion = "本次扩容花费{0}{1}，增加{2}个格子，确定扩容吗？";

    engine::Ref<InfinityScrollView> packageContent;
    engine::Ref<InfinityScrollView> storageContent;
    PackageType curTp = PackageType::Equipment;

    void SwitchToPackageType(PackageType thisTp);
    // The tab a toggle names; any other name does nothing.
    void SwitchToPackageType(std::string_view toggleName);
    // The space text and the storage grid, from the client state.
    void FlashStorage();
    void UpdateSpace();
    // Selling from the bag is not offered.
    void SellAll() {}

    // What the grids show now, in their order, and how many cells each has.
    const std::vector<Shared<LogicSer::Item>>& Listed() const { return listed; }
    const std::vector<Shared<LogicSer::Item>>& Stored() const { return stored; }
    int32_t CellCount() const { return cells; }
    int32_t StorageCells() const { return storageCells; }

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void FillBagRow(engine::Node* row, int32_t index);
    void FillStorageRow(engine::Node* row, int32_t index);
    void OpenBagItem(const Shared<LogicSer::Item>& item, PackageType shownTab);
    void PutIntoStorage(const Shared<LogicSer::Item>& item);
    void TakeOutOfStorage(const Shared<LogicSer::Item>& item);
    void UsePill(const Shared<LogicSer::Item>& pill, PackageType shownTab);
    void AskToBuyCells();
    void BuyCells();
    // Both grids again, after a move in or out.
    void Redraw();

    engine::Ref<engine::Text> space;
    bag::ExtendNeed extendNeed;
    std::string extendItemName;
    std::vector<Shared<LogicSer::Item>> listed;
    std::vector<Shared<LogicSer::Item>> stored;
    int32_t cells = 0;
    int32_t storageCells = 0;
};
