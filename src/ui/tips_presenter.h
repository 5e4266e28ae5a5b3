// What the connections tell the screen, shown through the tips service: the loading mask, toasts, alerts,
// questions, the item window, and the quit; the top bar's redraws through its hooks.
#pragma once

#include <cstdint>
#include <map>

#include "net/presenter.h"
#include "ui/tips_manager.h"

class TipsPresenter final : public net::Presenter {
  public:
    int64_t Loading(std::string_view richText, double lifeSeconds) override;
    void EndMask(int64_t maskId) override;
    bool Standing(int64_t windowId) override;
    void QuitApplication() override;
    void Fly(std::string_view richText) override;
    int64_t Alert(std::string_view text, std::function<void()> onButton, bool maskClose) override;
    int64_t Confirm(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) override;
    void ItemShowWindows(std::span<const Shared<LogicSer::Item>> items, std::string_view title,
                         std::function<void()> after) override;
    void TopUIShow() override;
    void FlashRoleLevel() override;
    void GoodsAnimation(int32_t itemId, int64_t count) override;
    void ShowBattleCnt(const LogicSer::Attribute& attribute) override;
    void SetBattleCntBaseline(const LogicSer::Attribute& attribute) override;
    void ShowEntryScreens() override;
    void StopBattleForNow() override;
    void ChangeFashion(int32_t fashionId) override;
    bool MainBattleMuted() override;
    void SetCombatRedDot() override;

    size_t Tracked() const { return windows.size(); }

  private:
    // Numbers a window's use, forgetting those that have closed since.
    int64_t Track(TipsHandle window);

    // Ids stand for one use each, so a late end leaves a later use of the same window alone.
    std::map<int64_t, TipsHandle> windows;
    int64_t lastId = 0;
};
