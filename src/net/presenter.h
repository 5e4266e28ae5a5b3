// What the connections tell the screen: net owns this seam, and the interface layer installs the real one, which
// must show every call.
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
    // Whether the window of that id (a mask, a message window or a question) still stands on the screen; 0 names
    // none.
    virtual bool Standing(int64_t windowId) = 0;
    // The engine's request to end the application.
    virtual void QuitApplication() = 0;

    // What the client state asks of the top bar (TopUI), the combat-power popup (BattleCntFly) and the player's
    // battle figure (Role) when it changes.
    // TopUI.Show: the top bar redraws gold, diamonds, name and level.
    virtual void TopUIShow() = 0;
    // TopUI.GoodsAnimation: a gain of count of itemId flies to the top bar.
    virtual void GoodsAnimation(int32_t itemId, int64_t count) = 0;
    // TopUI.FlashRoleLevel: the top bar redraws the role's name, level and experience bar.
    virtual void FlashRoleLevel() = 0;
    // BattleCntFly.oldCnt: the combat power of these attributes becomes the one the next change animates from.
    virtual void SetBattleCntBaseline(const LogicSer::Attribute& attribute) = 0;
    // Role.ChangeFashion on the main-line figure, when there is one: it wears this costume, 0 hides it.
    virtual void ChangeFashion(int32_t fashionId) = 0;

    // What the sessions show; an action given may be empty.
    // A floating toast; the text may carry colour markup.
    virtual void Fly(std::string_view richText) = 0;
    // The actions are taken by value: an override keeps them, and moves them there.
    // NOLINTBEGIN(performance-unnecessary-value-param)
    // A one-button message window; its button closes it and runs onButton; with maskClose a tap beside it does too.
    // Returns the window's id.
    virtual int64_t Alert(std::string_view text, std::function<void()> onButton, bool maskClose) = 0;
    // A two-button question; either button closes it, then runs its action. Returns the window's id.
    virtual int64_t Confirm(std::string_view text, std::function<void()> confirm, std::function<void()> cancel) = 0;
    // The item window titled by title, listing the items but those removed; closing it runs after.
    virtual void ItemShowWindows(std::span<const Shared<LogicSer::Item>> items, std::string_view title,
                                 std::function<void()> after) = 0;
    // NOLINTEND(performance-unnecessary-value-param)
    // The combat-power popup animates from the last power shown to this set's.
    virtual void ShowBattleCnt(const LogicSer::Attribute& attribute) = 0;
    // Stops the main-line battle loop and clears its units and drops.
    virtual void StopBattleForNow() = 0;
    // Returns to the entry screens: the role page and every node above it, the sign-in node included, shown.
    virtual void ShowEntryScreens() = 0;
    // Whether the main-line battle exists with its combat view hidden.
    virtual bool MainBattleMuted() = 0;
    // The red dot on the main bar's combat button.
    virtual void SetCombatRedDot() = 0;
};

// The process's presenter. Until the interface installs its own (null returns to this), every call is written to
// the log as an error: nothing would show what the connection meant to say.
Presenter& CurrentPresenter();
void InstallPresenter(Presenter* presenter);

}  // namespace net
