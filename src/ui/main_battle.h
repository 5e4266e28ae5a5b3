// The seam between the pages below the battle and the main-line battle: the shell starts the battle when the game
// has loaded and mutes it while another tab covers it, the bag hands it the potion the player took, and the sessions
// stop it and dress its figure through the presenter; the battle installs what those mean.
#pragma once

#include <functional>

#include "protocol/protocol.h"

namespace MainBattle {

struct Hooks {
    // Starts the endless main-line battle loop.
    std::function<void()> start;
    // Mutes or unmutes the main-line battle, when there is one.
    std::function<void(bool muted)> setMuted;
    // Whether the main-line battle exists with its combat view hidden.
    std::function<bool()> muted;
    // Makes the potion the one in use: its item id and the main-line battles it lasts.
    std::function<void(Shared<LogicSer::SimpleItem> potion)> setDanYao;
    // Stops the loop, its revival and its pending request, and clears the units and the drops.
    std::function<void()> stop;
    // Dresses the main-line figure, when there is one, in a costume; 0 hides it.
    std::function<void(int32_t fashionId)> changeFashion;
};

// Replaces the hooks. The game fills every one at start-up; a call of an empty one is an error in the log.
void Install(Hooks hooks);
const Hooks& Installed();
void Start();
void SetMuted(bool muted);
bool Muted();
void SetDanYao(Shared<LogicSer::SimpleItem> potion);
void Stop();
void ChangeFashion(int32_t fashionId);

}  // namespace MainBattle
