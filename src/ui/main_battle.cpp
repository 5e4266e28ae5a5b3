/*
 * Forwards each battle call to an installed hook, so the pages need no knowledge of the battle's
 * code. Install replaces the whole set at once: a hook left empty in the new set does not keep its
 * earlier function.
 */
#include "ui/main_battle.h"

#include <utility>

#include "toolkit/seam.h"

namespace MainBattle {

namespace {

// A function-local static is built at first use, so it is ready even for code that runs during
// static initialisation.
Hooks& installed() {
    static Hooks hooks;
    return hooks;
}

// Runs at static initialisation, but the lambda reads the hooks when it is called and so reports
// on the set installed by then. A new hook must be added to this list too.
const bool declared = toolkit::DeclareSeam("MainBattle", [] {
    const Hooks& h = installed();
    return toolkit::EmptyOf("MainBattle", {{"start", bool(h.start)},
                                           {"setMuted", bool(h.setMuted)},
                                           {"muted", bool(h.muted)},
                                           {"setDanYao", bool(h.setDanYao)},
                                           {"stop", bool(h.stop)},
                                           {"changeFashion", bool(h.changeFashion)}});
});

}  // namespace

void Install(Hooks hooks) { installed() = std::move(hooks); }
const Hooks& Installed() { return installed(); }

void Start() { toolkit::CallSeam("MainBattle.start", installed().start); }
void SetMuted(bool muted) { toolkit::CallSeam("MainBattle.setMuted", installed().setMuted, muted); }
bool Muted() { return toolkit::CallSeam("MainBattle.muted", installed().muted); }
void SetDanYao(Shared<LogicSer::SimpleItem> potion) {
    toolkit::CallSeam("MainBattle.setDanYao", installed().setDanYao, std::move(potion));
}
void Stop() { toolkit::CallSeam("MainBattle.stop", installed().stop); }
void ChangeFashion(int32_t fashionId) {
    toolkit::CallSeam("MainBattle.changeFashion", installed().changeFashion, fashionId);
}

}  // namespace MainBattle
