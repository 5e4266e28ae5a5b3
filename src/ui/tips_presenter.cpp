/*
 * Carries requests from the connections to the tips service, the top bar hooks, the battle and the
 * shell's own nodes. Loading, Alert and Confirm return an id that stands for one use of a pooled
 * window, and EndMask and Standing take that id back. Toasts and the item window give no id, so
 * nothing can end them from here.
 */
#include "ui/tips_presenter.h"

#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "toolkit/seam.h"
#include "ui/extent_of_tips.h"
#include "ui/main_battle.h"
#include "ui/markers.h"
#include "ui/top_bar_hooks.h"
#include "ui/ui_manager.h"

// Sweeps closed windows before adding the new one, so the map holds little beyond what is still
// showing. Ids count up from 1 and are not reused: with 1 closed and 2 showing, the next call
// drops 1 and returns 3.
int64_t TipsPresenter::Track(TipsHandle window) {
    std::erase_if(windows, [](const auto& entry) { return !entry.second.Showing(); });
    windows.emplace(++lastId, window);
    return lastId;
}

int64_t TipsPresenter::Loading(std::string_view richText, double lifeSeconds) {
    return Track(TipsManager::GetInstance().Loading(richText, lifeSeconds));
}

// An id that was never given, or was already ended or swept, is ignored.
void TipsPresenter::EndMask(int64_t maskId) {
    auto found = windows.find(maskId);
    if (found == windows.end()) return;
    found->second.EndMask();
    windows.erase(found);
}

// A closed window keeps its entry until the next Track, so finding the id is not enough and the
// handle is asked as well.
bool TipsPresenter::Standing(int64_t windowId) {
    const auto found = windows.find(windowId);
    return found != windows.end() && found->second.Showing();
}

void TipsPresenter::QuitApplication() { engine::Engine::Current().Quit(); }

void TipsPresenter::Fly(std::string_view richText) { ExtentOfTips::Fly(richText); }

int64_t TipsPresenter::Alert(std::string_view text, std::function<void()> onButton, bool maskClose) {
    return Track(ExtentOfTips::Alert(text, std::move(onButton), maskClose));
}

int64_t TipsPresenter::Confirm(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) {
    return Track(ExtentOfTips::Confirm(text, std::move(confirm), std::move(cancel)));
}

void TipsPresenter::ItemShowWindows(std::span<const Shared<LogicSer::Item>> items, std::string_view title,
                                    std::function<void()> after) {
    // The returned handle is dropped, which does not close the window: TipsHandle closes only
    // through EndMask.
    TipsManager::GetInstance().ItemShowWindows(items, title, std::move(after));
}

void TipsPresenter::TopUIShow() { toolkit::CallSeam("TopBar.show", TopBar::Installed().show); }

void TipsPresenter::FlashRoleLevel() { toolkit::CallSeam("TopBar.flashRoleLevel", TopBar::Installed().flashRoleLevel); }

void TipsPresenter::GoodsAnimation(int32_t itemId, int64_t count) {
    toolkit::CallSeam("TopBar.goodsAnimation", TopBar::Installed().goodsAnimation, itemId, count);
}

void TipsPresenter::ShowBattleCnt(const LogicSer::Attribute& attribute) {
    toolkit::CallSeam("TopBar.showBattleCnt", TopBar::Installed().showBattleCnt, attribute);
}

void TipsPresenter::SetBattleCntBaseline(const LogicSer::Attribute& attribute) {
    toolkit::CallSeam("TopBar.battleCntBaseline", TopBar::Installed().battleCntBaseline, attribute);
}

// Each level is switched on from the outside in: the sign-in node, the role page's parent, then
// the page. Without a registered role page only the sign-in node is shown.
void TipsPresenter::ShowEntryScreens() {
    if (!UIManager::instance || !UIManager::instance->loginPageNode) return;
    engine::Node& login = *UIManager::instance->loginPageNode;
    // The sign-in node is hidden once the game is entered: the role page under it would show nothing on its own.
    login.SetActive(true);
    engine::Node* roles = UIManager::GetUI(UIManager::UIType::SelectRole);
    if (!roles || !roles->Parent()) return;
    roles->Parent()->SetActive(true);
    // A role that entered from the server choice left the role list waiting beside the screen, where it was never
    // slid in from: it stands on the screen now, so that the player has a role to create or choose.
    engine::KillTweens(*roles);
    roles->SetActive(true);
    // Set after the tweens are stopped, since a slide still running would move the page away
    // again.
    roles->anchoredPosition = {0, 0};
}

bool TipsPresenter::MainBattleMuted() { return MainBattle::Muted(); }

// Does nothing while the shell, its button bar or the Combat tab is absent.
void TipsPresenter::SetCombatRedDot() {
    if (!UIManager::instance || !UIManager::instance->MainBarGroup) return;
    if (engine::Node* combat = UIManager::instance->MainBarGroup->Find("Combat")) Extend::SetOnRedDot(*combat);
}

void TipsPresenter::StopBattleForNow() { MainBattle::Stop(); }

void TipsPresenter::ChangeFashion(int32_t fashionId) { MainBattle::ChangeFashion(fashionId); }
