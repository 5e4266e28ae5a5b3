// The seam through which the client state reaches the top bar of the main screen and its combat-power popup, which
// the pages fill: each reaches the bar when there is one.
#pragma once

#include <cstdint>
#include <functional>

namespace LogicSer {
struct Attribute;
}

namespace TopBar {

struct Hooks {
    // Redraws gold, diamonds, combat power, name and level.
    std::function<void()> show;
    // Redraws the name, the level and the experience bar.
    std::function<void()> flashRoleLevel;
    // Flies icons of a gain to the bar or the tab that stands for the item.
    std::function<void(int32_t itemId, int64_t count)> goodsAnimation;
    // The combat-power popup animates from the power last shown to this set's.
    std::function<void(const LogicSer::Attribute&)> showBattleCnt;
    // The combat power of this set becomes the one the next change animates from.
    std::function<void(const LogicSer::Attribute&)> battleCntBaseline;
};

// Replaces the hooks. The game fills every one at start-up; a call of an empty one is an error in the log.
void Install(Hooks hooks);
const Hooks& Installed();

}  // namespace TopBar
