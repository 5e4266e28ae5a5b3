#include "net/presenter.h"

#include <atomic>

#include "toolkit/seam.h"

namespace net {

namespace {

// Stands in while no interface is up: whatever a connection says then reaches no one, which is a missing wiring.
class MissingPresenter final : public Presenter {
  public:
    // The comma operator reports first and then yields 0, the id that names no window.
    int64_t Loading(std::string_view, double) override { return Missing("Loading"), 0; }
    void EndMask(int64_t) override { Missing("EndMask"); }
    bool Standing(int64_t) override { return Missing("Standing"), false; }
    void QuitApplication() override { Missing("QuitApplication"); }
    void TopUIShow() override { Missing("TopUIShow"); }
    void GoodsAnimation(int32_t, int64_t) override { Missing("GoodsAnimation"); }
    void FlashRoleLevel() override { Missing("FlashRoleLevel"); }
    void SetBattleCntBaseline(const LogicSer::Attribute&) override { Missing("SetBattleCntBaseline"); }
    void ChangeFashion(int32_t) override { Missing("ChangeFashion"); }
    void Fly(std::string_view) override { Missing("Fly"); }
    int64_t Alert(std::string_view, std::function<void()>, bool) override { return Missing("Alert"), 0; }
    int64_t Confirm(std::string_view, std::function<void()>, std::function<void()>) override {
        return Missing("Confirm"), 0;
    }
    void ItemShowWindows(std::span<const Shared<LogicSer::Item>>, std::string_view, std::function<void()>) override {
        Missing("ItemShowWindows");
    }
    void ShowBattleCnt(const LogicSer::Attribute&) override { Missing("ShowBattleCnt"); }
    void StopBattleForNow() override { Missing("StopBattleForNow"); }
    void ShowEntryScreens() override { Missing("ShowEntryScreens"); }
    bool MainBattleMuted() override { return Missing("MainBattleMuted"), false; }
    void SetCombatRedDot() override { Missing("SetCombatRedDot"); }

  private:
    static void Missing(std::string_view call) { toolkit::ReportEmptySeam("net::Presenter." + std::string(call)); }
};

MissingPresenter missing;
// Not owned: nothing here deletes the presenter, so whoever installs one must keep it alive until
// another, or null, takes its place.
std::atomic<Presenter*> installed{nullptr};

// The constant exists for its initializer, which registers the check at static initialization. The
// lambda reads the pointer when it is run, so a presenter installed later still counts.
const bool declared = toolkit::DeclareSeam("net::Presenter", []() -> std::vector<std::string> {
    if (installed.load()) return {};
    return {"net::Presenter"};
});

}  // namespace

// The pointer is loaded once, so the test and the returned reference agree even if another thread
// installs in between.
Presenter& CurrentPresenter() {
    auto* presenter = installed.load();
    return presenter ? *presenter : missing;
}

void InstallPresenter(Presenter* presenter) { installed.store(presenter); }

}  // namespace net
