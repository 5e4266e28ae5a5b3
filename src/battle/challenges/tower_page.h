// The endless tower: the floors from the first up to ten above the role's, each a cell that shows whether it is
// passed, where the role stands, or locked; a tap on an open floor asks, then fights the floor the server picks on
// the tower's own battle page, and the reward window closes the battle. Failures are counted against a daily limit.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/controls/image.h"
#include "engine/controls/text.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"
#include "toolkit/infinity_scroll_view.h"

// One floor of the list. A reused cell draws every mark afresh for the floor it is given.
class FloorItem final : public engine::ComponentOf<FloorItem> {
  public:
    int32_t FloorID = -1;
    std::function<void(int32_t floor)> FloorClick;

    bool init = false;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _pass, _lock, _monster, _roleHead;
    bool _locked = false;

    void InitUI();
    void UpdateUI();
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void OnTouch();
};

// What a floor shows, for the role's tower floor t: passed below it, the role's head on it, locked above it (the
// first floor is always open).
struct FloorMarks {
    bool pass = false;
    bool roleHead = false;
    bool locked = false;
};
FloorMarks MarksOfFloor(int32_t floor, int32_t towerFloor);

class TowerPage final : public engine::ComponentOf<TowerPage> {
  public:
    static constexpr const char* kTemplate = "UI/Secondary/TowerPage";
    static constexpr int32_t kFloorsAbove = 10;
    static constexpr int32_t kRoundMills = 25;

    engine::Ref<InfinityScrollView> floorContent;
    int32_t failedTime = 0;
    int32_t passedFloorCount = 0;
    int32_t realFloorCount = 0;

    int32_t FailedTime() const { return failedTime; }
    void FailedTime(int32_t value);
    int32_t PassedFloorCount() const { return passedFloorCount; }
    void PassedFloorCount(int32_t value);

    void OnFloorClick(int32_t floor);

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Rebuild();
    void StartBattle();
    void OnAnswer(const Shared<LogicSer::ResStartEndlessBattle>& answer);
    void OnBattleEnd(bool succeed, int32_t curTower, const Serializer::List<Shared<LogicSer::Item>>& reward);
};
