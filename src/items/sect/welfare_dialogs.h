// The two small dialogs of the sect hall: the daily welfare, gold by the player's rank, and the donations left
// today.
#pragma once

#include "engine/scene/component.h"

class GetWelfareDialog final : public engine::ComponentOf<GetWelfareDialog> {
  public:
    static constexpr const char* kTemplate = "UI/Dialog/GetWelfare";

    void Awake() override;
    void OnEnable() override;
};

class DonateDialog final : public engine::ComponentOf<DonateDialog> {
  public:
    static constexpr const char* kTemplate = "UI/Dialog/Donate";

    void Awake() override;
    void OnEnable() override;
};
