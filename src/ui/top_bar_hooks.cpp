#include "ui/top_bar_hooks.h"

#include <utility>

namespace TopBar {

namespace {

Hooks& installed() {
    static Hooks hooks;
    return hooks;
}

}  // namespace

void Install(Hooks hooks) { installed() = std::move(hooks); }

const Hooks& Installed() { return installed(); }

}  // namespace TopBar
