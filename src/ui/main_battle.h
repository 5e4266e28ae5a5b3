// The seam between the pages below the battle and the main-line battle: the shell starts the battle when the game
// has loaded and mutes it while another tab covers it, and the bag hands it the potion the player took; the battle
// installs what those mean.
#pragma once

#include <functional>

#include "protocol/protocol.h"

namespace MainBattle {

struct Hooks {
    // Starts the endless main-line battle loop.
    std::function<void()> start;
    // Mutes or unmutes the main-line battle, when there is one.
    std::function<void(bool muted)> setMuted;
    // Makes the potion the one in use: its item id and the main-line battles it lasts.
    std::function<void(Shared<LogicSer::SimpleItem> potion)> setDanYao;
};

// Replaces the hooks; empty hooks do nothing.
void Install(Hooks hooks);
void Start();
void SetMuted(bool muted);
void SetDanYao(Shared<LogicSer::SimpleItem> potion);

}  // namespace MainBattle
