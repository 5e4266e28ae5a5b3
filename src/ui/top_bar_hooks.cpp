/*
 * Holds the single set of top bar hooks, which Install replaces whole, and declares which of them
 * are filled.
 */
#include "ui/top_bar_hooks.h"

#include <utility>

#include "toolkit/seam.h"

namespace TopBar {

namespace {

// Built on first use, so it is ready even for calls made while other globals are being
// initialised.
Hooks& installed() {
    static Hooks hooks;
    return hooks;
}

const bool declared = toolkit::DeclareSeam("TopBar", [] {
    const Hooks& h = installed();
    return toolkit::EmptyOf("TopBar", {{"show", bool(h.show)},
                                       {"flashRoleLevel", bool(h.flashRoleLevel)},
                                       {"goodsAnimation", bool(h.goodsAnimation)},
                                       {"showBattleCnt", bool(h.showBattleCnt)},
                                       {"battleCntBaseline", bool(h.battleCntBaseline)}});
});

}  // namespace

void Install(Hooks hooks) { installed() = std::move(hooks); }

const Hooks& Installed() { return installed(); }

}  // namespace TopBar
