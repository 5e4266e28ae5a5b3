// The world boss: the bosses of the world-boss table one at a time, three tries a day at the one shown. The server
// fights each try; the client replays it on the instance battle page, which the arena shares, counts the try and
// lists the reward. The page also opens the damage ranking and the boss's two reward lists.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/controls/image.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "protocol/protocol.h"
#include "tables/tables.h"
#include "toolkit/seam.h"

class WorldBossPage final : public engine::ComponentOf<WorldBossPage> {
  public:
    static constexpr const char* kTemplate = "UI/Secondary/WorldBossPage";
    static constexpr const char* kLogoAtlas = "common_p/bossLogo";
    static constexpr int32_t kTriesADay = 3;
    static constexpr int32_t kRoundMills = 10;

    // The boss shown, for the whole run; the reward list page reads it too.
    static inline int32_t _bossIndex = 0;
    // Tells the reward list page which list to show ("Rank" or "Harm") before it opens; the page installs it.
    static inline toolkit::Seam<void(const std::string& listType)> SetAwardListType{"WorldBossPage::SetAwardListType"};

    engine::Ref<engine::Image> _bossIcon, _prev, _next, _start;
    std::vector<const PlanTable::WorldBoss*> _bossList;
    int32_t _challengeTime = 0;

    void UpdateBoss();
    void UpdateButton();
    void StartBattle(int32_t bossId);

    void Awake() override;
    void OnEnable() override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    void SetStartText(const std::string& text);
    void Replay(const Shared<LogicSer::ResWorldBossBattle>& answer);
    void OnBattleEnd(const Serializer::List<Shared<LogicSer::Item>>& reward);
};

// The tries left today in the client state; none before the instance data arrived.
int32_t WorldBossTriesLeft();
