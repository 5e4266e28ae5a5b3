// The sect's treasure pavilion: the store, which sells its materials in any count the player can pay for, and the
// scripture library, which sells one skill book at a time, cheaper to the sect the book belongs to.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "items/sect/sect_rules.h"
#include "tables/tables.h"
#include "toolkit/infinity_scroll_view.h"

class ZhenBaoGe final : public engine::ComponentOf<ZhenBaoGe> {
  public:
    static constexpr const char* kTemplate = "shimen/zhenbaoge";
    static constexpr int32_t kBooksPerRow = 4;

    engine::Ref<engine::Node> zhenbaoge, cangjingge, materialbuyPage, bookBuyPage;
    engine::Ref<InfinityScrollView> equipMaterialView, drugMaterialView, bookView;

    // The store's buy window: its row, the count chosen and the most the player can pay for.
    const PlanTable::MenpaiItem* buyRow = nullptr;
    sect::HeldCount buyCnt;
    int64_t maxCnt = 0;

    void loadZhenBao();
    void loadCangJing();
    void showBuyPage(const PlanTable::MenpaiItem& row);
    void showBuyPage(const PlanTable::MenpaiBook& row);

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void BindStoreWindow();
    void BindCount(const char* button, bool add);
    void ShowCount();
    void BuyMaterial();
    void BuyBook(int32_t bookRow);
    void FillGoods(engine::Node& row, const PlanTable::MenpaiItem& item, bool firstList);
    void FillBookRow(engine::Node& row, int32_t rowIndex);

    std::vector<const PlanTable::MenpaiItem*> firstList, secondList;
    std::vector<const PlanTable::MenpaiBook*> books;
};

// What the client holds of a currency or goods id: the counters for gold and diamonds, else the first goods entry.
int64_t HeldOf(int32_t itemId);
