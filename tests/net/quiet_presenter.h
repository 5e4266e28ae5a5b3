// The base of the connections' own presenters: these tests have no interface, and what a test does not record
// shows nothing. The game's presenter fills every call itself.
#pragma once

#include "net/presenter.h"

class QuietPresenter : public net::Presenter {
  public:
    int64_t Loading(std::string_view, double) override { return 0; }
    void EndMask(int64_t) override {}
    bool Standing(int64_t) override { return false; }
    void QuitApplication() override {}
    void TopUIShow() override {}
    void GoodsAnimation(int32_t, int64_t) override {}
    void FlashRoleLevel() override {}
    void SetBattleCntBaseline(const LogicSer::Attribute&) override {}
    void ChangeFashion(int32_t) override {}
    void Fly(std::string_view) override {}
    int64_t Alert(std::string_view, std::function<void()>, bool) override { return 0; }
    int64_t Confirm(std::string_view, std::function<void()>, std::function<void()>) override { return 0; }
    void ItemShowWindows(std::span<const Shared<LogicSer::Item>>, std::string_view, std::function<void()>) override {}
    void ShowBattleCnt(const LogicSer::Attribute&) override {}
    void StopBattleForNow() override {}
    void ShowEntryScreens() override {}
    bool MainBattleMuted() override { return false; }
    void SetCombatRedDot() override {}
};
