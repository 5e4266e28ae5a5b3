/*
 * Reads a story row's text into a pair of skill ids: it cuts the text at each '#', takes the first
 * and third parts as book ids and looks up each book's skill in the config table.
 */
#include "net/skill_change.h"

#include <charconv>
#include <vector>

#include "tables/tables.h"

namespace net {
namespace {

// A part that is not a number reads as 0.
int32_t PartNumber(std::string_view part) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The test of end makes a half-read part such as "12a" give 0 rather than 12.
    return error == std::errc() && end == part.data() + part.size() ? value : 0;
}

std::vector<std::string_view> SplitParts(std::string_view text) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto hash = text.find('#', start);
        parts.push_back(text.substr(start, hash == std::string_view::npos ? std::string_view::npos : hash - start));
        if (hash == std::string_view::npos) break;
        start = hash + 1;
    }
    return parts;
}

int32_t BookSkill(int32_t stuffId) {
    const auto* row = extendOfConfig::GetConfigById<PlanTable::Stuff>(stuffId);
    return row ? row->SkillId : 0;
}

}  // namespace

std::optional<SkillChange> SkillChangeOf(std::string_view text) {
    const auto parts = SplitParts(text);
    if (parts.size() < 4) return std::nullopt;  // one book and a count: nothing to exchange
    // For "12#1#15#1" the books are 12 and 15; the counts in parts 1 and 3 are not read.
    const SkillChange change{BookSkill(PartNumber(parts[0])), BookSkill(PartNumber(parts[2]))};
    if (change.from == 0 || change.to == 0 || change.from == change.to) return std::nullopt;
    return change;
}

}  // namespace net
