// The world boss's damage ranking as the server returns it, with the player's own damage and place, and the list of
// the boss's rewards by place or by damage from the design tables. Both only show: nothing is claimed here.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "protocol/protocol.h"

class RankItem final : public engine::ComponentOf<RankItem> {
  public:
    std::string Head, Name;
    int32_t Rank = -1;
    int64_t Harm = 0;

    void InitUI();
    void UpdateUI();
    static engine::Color NumberColor(int32_t rank);

  private:
    bool bound = false;
};

class RankPage final : public engine::ComponentOf<RankPage> {
  public:
    void Awake() override;
    void OnEnable() override;
    // Draws an answer: the rows, and the player's own damage and place.
    void ShowRanking(const Shared<LogicSer::ResCommonRankList>& answer);
    // "我的伤害：" with the own damage (none without an own row) and the place, or "未上榜".
    static std::string MyRankText(const LogicSer::ResCommonRankList& answer, int64_t selfUid);

  private:
    Shared<LogicSer::ResCommonRankList> shown;
};

class AwardItem final : public engine::ComponentOf<AwardItem> {
  public:
    int32_t AwardID = -1;

    void InitUI();
    void UpdateUI(const std::string& listType);

  private:
    engine::Ref<engine::Node> goods;
};

class AwardListPage final : public engine::ComponentOf<AwardListPage> {
  public:
    // "Rank" (rewards by place) or "Harm" (rewards by damage), set before the page opens.
    static inline std::string _listType;
    std::vector<int32_t> ids;

    void Awake() override;
    void OnEnable() override;
    // The drop list of the boss shown on the world-boss page (0 to 3), from a row of either award table; none for
    // any other boss.
    template <class Row>
    static const std::vector<std::string>* DropList(const Row& row, int32_t bossIndex) {
        switch (bossIndex) {
            case 0: return &row.DropList1;
            case 1: return &row.DropList2;
            case 2: return &row.DropList3;
            case 3: return &row.DropList4;
            default: return nullptr;
        }
    }
};
