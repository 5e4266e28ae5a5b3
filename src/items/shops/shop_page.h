// The market page: the goods the server chose for the player in the gold shop, bought one slot at a time, and the
// offer refreshed for free once its timer has run out, or for diamonds at a price that climbs with each paid one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "protocol/protocol.h"
#include "tables/tables.h"

// Seconds until the free refresh: what the server said at receivedAt, counted down to now (negative once it is due).
int64_t ShopSecondsLeft(int64_t receivedAt, int32_t freeTimeLeft, int64_t now);
// The diamonds a refresh costs: nothing once the free timer has run out, otherwise the unit times the paid ones + 1.
int64_t ShopRefreshCost(int64_t secondsLeft, int32_t paidRefreshes, int32_t unit);

class ShopPage final : public engine::ComponentOf<ShopPage> {
  public:
    static constexpr const char* kTemplate = "shimen/shopPage";

    std::optional<std::map<int32_t, Shared<LogicSer::ShopData>>> shopData;
    int64_t LastcurTimeSec = 0;
    engine::Tween lastNumAnimation;

    engine::Ref<engine::Node> content, flashBtn;
    engine::Ref<engine::Text> timeText;

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override;

    // Asks the server for every shop; succeed runs once its answer is stored.
    void FetchData(const std::function<void()>& succeed = {});
    void Show(LogicSer::ShopType tp);

  private:
    void Buy(LogicSer::ShopType tp, int32_t slot, int32_t priceId, const std::string& price);
    void Refresh(LogicSer::ShopType tp);
    void DrawRow(engine::Node& row, LogicSer::ShopType tp, int32_t slot, const PlanTable::Shop& offer);
    LogicSer::ShopData* Entry(LogicSer::ShopType tp);
};
