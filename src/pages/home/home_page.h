// The home tab: the main-line maps as a horizontal list in which the player picks the map the idle battle fights
// on, the instance zones, and the tool bar with the tower, mail, the sign-in calendar and settings.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"
#include "protocol/protocol.h"
#include "toolkit/infinity_scroll_view.h"

class HomePage final : public engine::ComponentOf<HomePage> {
  public:
    static constexpr float kScrollSeconds = 0.2f;
    static constexpr const char* kLockedMap = "请通关上一关以解锁此关卡";
    static constexpr const char* kMapChanged = "战斗地图变更";

    engine::Ref<InfinityScrollView> mapContent;
    engine::Ref<InfinityScrollView> instanceContent;

    // Refills both lists and scrolls the map list to the current map.
    void UpdateUI();
    void OnMapClick(int32_t mapID);
    void OnInstanceClick(int32_t instanceID);

    // Every passed map, the one after the last passed, and one locked beyond it; never past the table's last map.
    static int32_t MapRowCount(const LogicSer::GamePlayer& role);
    // Row i stands for map i + 1; it is open when it is the first or its previous map is passed.
    static bool MapRowOpen(const LogicSer::GamePlayer& role, int32_t index);

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void FirstShown();
    void FillMapRow(engine::Node& row, int32_t index);
    void FillZoneRow(engine::Node& row, int32_t index);
    void OnNewMail();

    bool shown = false;
    int32_t mapRows = 0;
};
