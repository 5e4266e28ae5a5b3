// The sect's alchemy furnace: the role's materials, the recipes the furnace's level allows, one brew at a time with
// its countdown and the pill collected once it has ended, and the furnace's upgrade, which takes a fixed time a
// level. The countdowns share one bar of text; the page raises the furnace's level on its own timer.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"
#include "tables/tables.h"
#include "toolkit/infinity_scroll_view.h"

class DrugPage final : public engine::ComponentOf<DrugPage> {
  public:
    static constexpr const char* kTemplate = "shimen/drugPage";

    engine::Ref<engine::Text> bar;
    engine::Ref<engine::Node> startBtn, danFangPage, effect;
    engine::Ref<InfinityScrollView> drugMaterialView, drugCombineView;

    void loadDrugList();
    void loadDanFangPage();
    void startMake(const PlanTable::Synthesis& cnf, int32_t cnt);
    // Turns the brewing look on or off; on with time left it counts the brew down on the bar.
    void animationState(bool start, int64_t sec);

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Collect();
    void Upgrade();
    void UpgradeCountdown(int64_t seconds);
    void StopRolling();
    void FillMaterialRow(engine::Node& row, int32_t rowIndex);
    void FillRecipe(engine::Node& row, const PlanTable::Synthesis& recipe);

    std::vector<Shared<LogicSer::Item>> materials;
    std::vector<const PlanTable::Synthesis*> recipes;
};

// Raises the furnace to the level once the upgrade's time has passed, unless it is already that high; the task
// outlives the page.
void ScheduleFurnaceLevel(int32_t level, int64_t seconds);
