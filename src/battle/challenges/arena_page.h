// The arena: a menu whose one entry is the 1v1 panel. There the player joins or leaves the matchmaking queue, sees
// the week's point ranking and takes the point boxes. The server pushes a matched fight, which replays on the
// instance battle page, after a world-boss replay already on it when there is one; the counters change at once.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"
#include "tables/tables.h"
#include "toolkit/infinity_scroll_view.h"

class Arena final : public engine::ComponentOf<Arena> {
  public:
    static constexpr const char* kTemplate = "gongfa/arena/arena";
    void Awake() override;
};

class SingleBattle final : public engine::ComponentOf<SingleBattle> {
  public:
    static constexpr int32_t kBoxesARow = 4;
    static constexpr int32_t kRoundMills = 50;
    static constexpr int32_t kFightsADay = 10;
    static constexpr const char* kBoxAtlas = "common_p/box";

    engine::Ref<InfinityScrollView> rankView, rewardView;
    engine::Ref<engine::Node> wait;

    void LoadRankList();
    void loadRank(const LogicSer::ResCommonRankList& answer);
    void ReloadUI();

    // The pushed match (3005): the counters change at once, and its fight replays when the shared scene is free.
    void OnPush(const Shared<LogicSer::PkBattleNotify>& push);

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void Join();
    void Quit();
    void TapBox(const PlanTable::ArenaPointBox& box);
    void Replay(const Shared<LogicSer::PkBattleNotify>& push);
    void OnBattleEnd(const Shared<LogicSer::CleanBattleData>& record);
    void FillBoxRow(engine::Node& row, int32_t index);
    // The day's fights start again at midnight on the server: the standing is asked for again, or a player who used
    // them up would be refused until he entered the game anew.
    void OnNewDay();
    // The game was entered anew after a lost connection, which left the queue on the server: no match will come for
    // the wait on screen, and one settled while the connection was down was never told, so the standing is asked for.
    void OnReEntered();
    void AskStanding();
};

// The arena standing in the client state, made empty when the client has none.
LogicSer::SinglePkData& ArenaStanding();
// Whether the fight was the player's victory: the record's flag is the friend side's, and in a pushed fight the
// player may stand on the enemy side.
bool PlayerWon(const LogicSer::CleanBattleData& record, int64_t playerUid);
