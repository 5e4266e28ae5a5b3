// The seam between the shell and the main-line battle: the shell starts the battle when the game has loaded and
// mutes it while another tab covers it; the battle installs what those mean.
#pragma once

#include <functional>

namespace MainBattle {

struct Hooks {
    // Starts the endless main-line battle loop.
    std::function<void()> start;
    // Mutes or unmutes the main-line battle, when there is one.
    std::function<void(bool muted)> setMuted;
};

// Replaces the hooks; empty hooks do nothing.
void Install(Hooks hooks);
void Start();
void SetMuted(bool muted);

}  // namespace MainBattle
