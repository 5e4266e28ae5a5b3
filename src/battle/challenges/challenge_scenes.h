// What the challenge pages share: their battle scenes in the battle manager's registry, opening a battle page once,
// closing it wherever it stands or only from the top, and the turns of the scene that the world boss and the arena
// share.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "battle/main_line/battle_manager.h"
#include "battle/replay/battle_instance.h"
#include "battle/replay/role.h"
#include "engine/scene/node.h"
#include "ui/page_args.h"
#include "ui/page_type.h"

namespace ChallengeScenes {

using BattleType = BattleManager::BattleType;

// Registers the page's scene under the type and answers the scene registered: the first registration stays.
BattleInstance* Register(BattleType type, BattleInstance& scene);
// The scene registered under the type, or none.
BattleInstance* Find(BattleType type);

// Opens the battle page and answers its scene; a page already on top is not opened over itself, which would put it
// on the page stack twice and leave a later Return to close nothing.
BattleInstance* OpenBattlePage(PageType type, ButtonPlace place);
// Lays out the field of a scene that is a battle page of its own, the page of that type: drawn larger than the
// combat screen's, as far as the hit texts drifting off the outer units leave room across, and below the HP bars,
// the buff bar and the damage meter at the page's top.
void FitFieldToPage(BattleInstance& scene, PageType type);
// Closes this battle page where it is open, even beneath a page that a later battle opened over it; a page the
// player has left already, or another page, stays as it is.
void CloseBattlePage(PageType type);
// Closes this battle page only while it is the page on top. Beneath a page opened over it, it stays for its own
// Return, and so does the page over it; a page the player has left already stays closed.
void CloseBattlePageOnTop(PageType type);

// One replay at a time on a scene that two modes share: a turn starts its replay and calls Done once its result has
// been shown, and the next turn waits until then.
class ReplayTurns {
  public:
    using Turn = std::function<void()>;
    // Runs the turn now when no turn is under way, otherwise after those already waiting.
    void Take(Turn start);
    // The turn under way is over; the next one starts.
    void Done();
    bool Busy() const { return busy; }
    size_t Waiting() const { return waiting.size(); }
    // Forgets every turn, for a new run of the game.
    void Reset();

  private:
    bool busy = false;
    std::deque<Turn> waiting;
};

// The turns of the instance battle page's scene, where the world boss and the arena replay.
ReplayTurns& InstanceTurns();

// The account name for the usage log of a challenge.
std::string AccountName();

}  // namespace ChallengeScenes
