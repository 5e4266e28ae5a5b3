// The workshop's equipment picker: the worn pieces, then the bag's, each part in the bag order, filtered by the tab
// that opened it, seven to a row. A tap hands the piece to the tab; the backdrop closes without a choice.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/catalogue/account_records.h"
#include "toolkit/infinity_scroll_view.h"

class EquipList final : public engine::ComponentOf<EquipList> {
  public:
    using Pick = std::function<void(const Shared<LogicSer::Item>&)>;
    using Filter = std::function<bool(const LogicSer::Item&)>;

    engine::Ref<InfinityScrollView> content;
    Pick clickCallBack;
    // Absent: every piece passes.
    Filter filterAction;

    void setClickEvent(Pick pick, Filter filter);
    // The pieces listed now, in their order.
    const std::vector<Shared<LogicSer::Item>>& Listed() const { return packList; }

    void Awake() override;
    // The list is built from the client state each time the picker becomes visible.
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(content); }

  private:
    void FillRow(engine::Node* row, int32_t index);

    std::vector<Shared<LogicSer::Item>> packList;
};
