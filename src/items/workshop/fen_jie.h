// The decompose tab: the bag's unworn pieces in a grid the size of the bag, the ticked qualities selected, a tap
// flipping one piece. One request breaks the selection; the server's pushes take the pieces and bring the yield.
#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "toolkit/infinity_scroll_view.h"

class FenJie final : public engine::ComponentOf<FenJie> {
  public:
    static constexpr const char* kConfirmText = "勾选装备种含有高品质装备，是否确定分解？";

    // The ticked qualities; quality 1 to begin with.
    std::set<int32_t> selectItem{1};
    // The selected pieces by uid, in the order they were selected.
    std::vector<int64_t> selectList;
    engine::Ref<InfinityScrollView> equipContent;

    // Rebuilds the grid from the bag and selects exactly the listed pieces of the ticked qualities.
    void Rebuild();
    // Decomposes the pieces now selected, asking first when a precious one is among them.
    void Decompose();
    // Sends these pieces under the wait mask.
    void takePart(std::vector<int64_t> uids);

    // The pieces listed now, in the grid's order, and the cells the grid has.
    const std::vector<Shared<LogicSer::Item>>& Listed() const { return listed; }
    int32_t CellCount() const { return cellCount; }
    bool Selected(int64_t uid) const;

    void Awake() override;
    void OnEnable() override { Rebuild(); }
    void RemapRefs(const engine::RefRemap& remap) override { remap(equipContent); }

  private:
    // keepSelection: keep the player's choice, less what has left the bag.
    void Rebuild(bool keepSelection);
    void FillRow(engine::Node* row, int32_t index);
    void Flip(int64_t uid, engine::Node* cell);
    void TakenPart();
    void WatchRefusal();

    std::vector<Shared<LogicSer::Item>> listed;
    int32_t cellCount = 0;
    // The tab's own requests not yet answered. The automatic decompose sends the same request without a handler of
    // its own, so its answers reach this tab too, and must not reset a selection the player is looking at.
    int32_t ownPending = 0;
};
