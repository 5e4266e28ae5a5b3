// The combat panel played against the sandbox: the shell over the shipped packages, the client's real sessions, a
// new role in the game (the item pages' fixture gives all that), and the combat panel built under the shell as
// entering the game builds it. Fights are computed by the sandbox and replayed in full on the manual clock.
#pragma once

#include <functional>
#include <string>

#include "battle/main_line/battle_manager.h"
#include "items/shops_fixture.h"

class MainLineTest : public ShopsTest {
  protected:
    MainLineTest();
    ~MainLineTest() override;

    BattleManager& Battle() { return *BattleManager::instance; }
    BattleInstance* Scene() {
        return BattleManager::FindBattleInstanceWithType(BattleManager::BattleType::MainLine, nullptr);
    }
    // Whether the loop has asked for a fight: the request waits, or its answer already replays.
    bool Asked() { return Battle().battleSend || (Scene() && Scene()->InBattle()); }
    // Waits, on real time, for the answer of the request sent: a replay has begun.
    void AwaitFight();
    // Replays the running fight to its end, in frames of a tenth of a second; a round a frame, as fast as it goes.
    void FinishFight();
    // Moves the game's time on by that much in frames of 1/60 s, without waiting for any server.
    void Wait(double seconds) { game.StepSeconds(seconds); }
    // Puts the role on a map on the server and in the client state alike.
    void MoveRoleTo(int32_t map);
    std::string Label(const char* path);

    engine::Node* page = nullptr;
};
