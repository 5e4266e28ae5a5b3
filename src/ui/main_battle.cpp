#include "ui/main_battle.h"

#include <utility>

namespace MainBattle {

namespace {

Hooks& installed() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void Install(Hooks hooks) { installed() = std::move(hooks); }

void Start() {
    if (const auto start = installed().start) start();
}

void SetMuted(bool muted) {
    if (const auto setMuted = installed().setMuted) setMuted(muted);
}

void SetDanYao(Shared<LogicSer::SimpleItem> potion) {
    if (const auto setDanYao = installed().setDanYao) setDanYao(std::move(potion));
}

void Stop() {
    if (const auto stop = installed().stop) stop();
}

void ChangeFashion(int32_t fashionId) {
    if (const auto changeFashion = installed().changeFashion) changeFashion(fashionId);
}

}  // namespace MainBattle
