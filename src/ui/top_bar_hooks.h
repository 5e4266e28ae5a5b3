// The seam through which the client state reaches the top bar of the main screen, which the pages install.
#pragma once

#include <cstdint>
#include <functional>

namespace TopBar {

struct Hooks {
    // Redraws gold, diamonds, combat power, name and level.
    std::function<void()> show;
    // Redraws the name, the level and the experience bar.
    std::function<void()> flashRoleLevel;
    // Flies icons of a gain to the bar or the tab that stands for the item.
    std::function<void(int32_t itemId, int64_t count)> goodsAnimation;
};

void Install(Hooks hooks);
const Hooks& Installed();

}  // namespace TopBar
