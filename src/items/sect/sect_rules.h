// The sect pages' arithmetic and choices, free of the scene: the order of the sect list, what the store's count
// may reach and how holding its buttons moves it, the library's prices and skill text, the welfare's gold, and the
// furnace's grid and recipes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "protocol/protocol.h"
#include "tables/tables.h"

namespace sect {

// The sects strongest first, sects of one level by id.
std::vector<Shared<LogicSer::MenPaiBaseInfo>> SortedSects(
    const Serializer::List<Shared<LogicSer::MenPaiBaseInfo>>& list);

// How many units a holding of the currency pays for; none at a unit price of 0 or less.
int64_t AffordableCount(int64_t held, int64_t unitPrice);

// The count of the store's buy window while its buttons are held: each repeat moves it by the step, then the step
// grows by one; letting go starts the step again at one.
struct HeldCount {
    int64_t count = 0;
    int64_t tmp = 1;  // the step of the next repeat

    void Add(int64_t most);
    void Take();
    void Release() { tmp = 1; }
};

// The library's price of a book: its member price to the sect it belongs to.
int32_t BookPrice(const PlanTable::MenpaiBook& book, int32_t roleSect);

// The library's text of a skill at level 1: cool-down, explanation, targets and chance of an active skill, the
// attributes it strengthens and its damage.
std::string SkillLevelOneText(const PlanTable::Skill& skill);

// The welfare's daily gold for a rank, 0 for a disciple up to 4 for the leader.
int64_t WelfareGold(int32_t unit, int32_t rank);

// The furnace's material grid: rows of seven cells, enough for the capacity.
inline constexpr int32_t kGridColumns = 7;
int32_t GridRows(int32_t capacity);
// The recipes a furnace of this level brews, in table order.
std::vector<const PlanTable::Synthesis*> RecipesFor(int32_t furnaceLevel);

}  // namespace sect
