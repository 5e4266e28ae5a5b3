// The workshop's rules apart from any scene: the tabs' filters, the re-roll's gold, the decompose question and the
// grid rows.
#include <gtest/gtest.h>

#include "items/workshop/workshop_rules.h"

namespace {

Shared<LogicSer::Item> Piece(int32_t rank, std::vector<int32_t> kinds = {}) {
    auto item = Shared<LogicSer::Item>::Make();
    item->Rank = rank;
    for (const int32_t kind : kinds) item->Kinds.push_back(kind);
    return item;
}

TEST(WorkshopRules, EachTabTakesItsQualities) {
    // The affixes flag decides whether the piece gets one affix; the last three are the expected
    // answers. Quality 1 appears twice to show that only the re-roll depends on affixes, quality 0
    // is refused everywhere even with one, and quality 4 has nothing above it to be raised to.
    struct Case {
        int32_t rank;
        bool affixes, strengthen, reroll, raise;
    };
    for (const Case& c :
         {Case{0, true, false, false, false}, Case{1, false, true, false, true}, Case{1, true, true, true, true},
          Case{3, true, true, true, true}, Case{4, true, true, true, false}}) {
        const auto piece = Piece(c.rank, c.affixes ? std::vector<int32_t>{3} : std::vector<int32_t>{});
        EXPECT_EQ(workshop::CanStrengthen(*piece), c.strengthen) << c.rank;
        EXPECT_EQ(workshop::CanReroll(*piece), c.reroll) << c.rank << c.affixes;
        EXPECT_EQ(workshop::CanRaise(*piece), c.raise) << c.rank;
    }
}

TEST(WorkshopRules, TheRerollGoldIsHalfTheBaseTimesQualityAndLevel) {
    // 100 × 3 × 7 is 2100, and half of it is 1050.
    EXPECT_EQ(workshop::RefineGoldText(100, 3, 7), "需求金币数:1050");
    EXPECT_EQ(workshop::RefineGold(100, 1, 1), 50);
    EXPECT_EQ(workshop::RefineGold(3, 1, 1), 1);  // truncated
    // Far past the range it stops at its end instead of wrapping to a negative price.
    EXPECT_EQ(workshop::RefineGold(2000000000, 4, 60), INT32_MAX);
}

TEST(WorkshopRules, PiecesWithoutQualityOrOfTheTwoBestAskBeforeDecomposing) {
    // One piece of quality 0, 3 or 4 is enough to ask, whatever lies beside it; an empty selection
    // doesn't ask.
    for (const auto& [ranks, asks] : std::vector<std::pair<std::vector<int32_t>, bool>>{
             {{1, 2, 1}, false}, {{1, 0}, true}, {{3}, true}, {{2, 4}, true}, {{}, false}}) {
        std::vector<Shared<LogicSer::Item>> pieces;
        for (const int32_t rank : ranks) pieces.push_back(Piece(rank));
        EXPECT_EQ(workshop::NeedsConfirm(pieces), asks) << ranks.size();
    }
}

TEST(WorkshopRules, GridRowsRoundUp) {
    EXPECT_EQ(workshop::RowsFor(0, 7), 0);
    EXPECT_EQ(workshop::RowsFor(15, 7), 3);
    // 33 rows of six hold only 198 cells, so the last two need a 34th; an exact fit such as 6 of 6
    // adds no row.
    EXPECT_EQ(workshop::RowsFor(200, 6), 34);
    EXPECT_EQ(workshop::RowsFor(6, 6), 1);
}

}  // namespace
