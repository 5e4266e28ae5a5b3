// The rewards for coming back: the seven login days, each claimable once the role has logged in on that many days,
// and the monthly sign-in grid of 31 rewards in rows of four. The server decides every claim; the pages keep the
// role's claimed days in step with its answers, and what a claim gives arrives as the server's pushes.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

// One day of the seven.
class DayItem final : public engine::ComponentOf<DayItem> {
  public:
    int32_t Day = 1;
    bool CanGet = false;
    bool Got = false;

    void InitUI();
    void UpdateUI();

  private:
    bool prepared = false;
};

class SignInPage final : public engine::ComponentOf<SignInPage> {
  public:
    static constexpr int32_t kDays = 7;

    int32_t dayCount = 0;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnDayClick(int32_t day);
    // The claimed flag of each of the seven days; a claimed day outside 1 to 7 counts for none.
    static std::array<bool, kDays> ClaimedDays(std::span<const int32_t> taken);

  private:
    DayItem* Cell(int32_t day);
};

// The monthly grid, a child of the seven-day page that no control of the game opens.
class EveryDay final : public engine::ComponentOf<EveryDay> {
  public:
    static constexpr int32_t kColumns = 4;
    static constexpr float kRowGap = 10;

    void Awake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();

  private:
    void DrawCell(engine::Node& cell, size_t record);
    void SignToday();
};
