// The skill change of a story event: a row's text names an old book and a new one, and the old book's skill gives
// way to the new one's in the role's learnt and placed skills. The game session applies it on the push, and the
// stand-in game server the same way, so that both copies of the role stay alike.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace net {

struct SkillChange {
    int32_t from = 0;
    int32_t to = 0;
};

// The skills of "old book#count#new book#count"; nothing for a text of fewer parts, a book without a row, or two
// books of one skill.
std::optional<SkillChange> SkillChangeOf(std::string_view text);

// The first entry holding a takes b and the first holding b takes a, so that no skill appears twice.
template <class List>
void SwapSkill(List& list, int32_t a, int32_t b) {
    typename List::value_type first, second;
    for (const auto& entry : list) {
        if (!entry) continue;
        if (!first && entry->SkillId == a) first = entry;
        if (!second && entry->SkillId == b) second = entry;
    }
    if (first) first->SkillId = b;
    if (second) second->SkillId = a;
}

}  // namespace net
