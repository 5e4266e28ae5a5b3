// What the connections tell the screen: net owns this seam, and the interface layer installs the real one.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

#include "protocol/protocol.h"

namespace net {

class Presenter {
  public:
    virtual ~Presenter() = default;
    // Shows the loading mask with a rich text for at most lifeSeconds; the id ends it early.
    virtual int64_t Loading(std::string_view richText, double lifeSeconds) = 0;
    // Ends that mask; one that has already closed itself, and every tip shown since, is left alone.
    virtual void EndMask(int64_t maskId) = 0;
    // The engine's request to end the application.
    virtual void QuitApplication() = 0;

    // What the client state asks of the top bar (TopUI), the combat-power popup (BattleCntFly) and the player's
    // battle figure (Role) when it changes. Each does nothing until the interface installs its presenter.
    // TopUI.Show: the top bar redraws gold, diamonds, name and level.
    virtual void TopUIShow() {}
    // TopUI.GoodsAnimation: a gain of count of itemId flies to the top bar.
    virtual void GoodsAnimation(int32_t /*itemId*/, int64_t /*count*/) {}
    // TopUI.FlashRoleLevel: the top bar redraws the role's name, level and experience bar.
    virtual void FlashRoleLevel() {}
    // BattleCntFly.oldCnt: the combat power of these attributes becomes the one the next change animates from.
    virtual void SetBattleCntBaseline(const LogicSer::Attribute& /*attribute*/) {}
    // Role.ChangeFashion on the main-line figure, when there is one: it wears this costume, 0 hides it.
    virtual void ChangeFashion(int32_t /*fashionId*/) {}

    // What the sessions show. Each does nothing until the interface is up; an action given may be empty.
    // A floating toast; the text may carry colour markup.
    virtual void Fly(std::string_view /*richText*/) {}
    // The actions are taken by value: an override keeps them, and moves them there.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    // A one-button message window; its button closes it and runs onButton; with maskClose a tap beside it does too.
    virtual void Alert(std::string_view /*text*/, std::function<void()> /*onButton*/, bool /*maskClose*/) {}
    // A two-button question; either button closes it, then runs its action.
    virtual void Confirm(std::string_view /*text*/, std::function<void()> /*confirm*/,
                         std::function<void()> /*cancel*/) {}
    // The item window titled by title, listing the items but those removed; closing it runs after.
    virtual void ItemShowWindows(std::span<const Shared<LogicSer::Item>> /*items*/, std::string_view /*title*/,
                                 std::function<void()> /*after*/) {}
    // NOLINTEND(performance-unnecessary-value-param)
    // The combat-power popup animates from the last power shown to this set's.
    virtual void ShowBattleCnt(const LogicSer::Attribute& /*attribute*/) {}
    // Stops the main-line battle loop and clears its units and drops.
    virtual void StopBattleForNow() {}
    // Returns to the entry screens: the role page and every node above it, the sign-in node included, shown.
    virtual void ShowEntryScreens() {}
    // Whether the main-line battle exists with its combat view hidden.
    virtual bool MainBattleMuted() { return false; }
    // The red dot on the main bar's combat button.
    virtual void SetCombatRedDot() {}
};

// The process's presenter: one that shows nothing until the interface installs its own (null restores that one).
Presenter& CurrentPresenter();
void InstallPresenter(Presenter* presenter);

}  // namespace net
