/*
 * Splits an "id#count" text at its first "#" and parses each half as a decimal integer.
 */
#include "world/item_reference.h"

#include <charconv>

namespace sandbox {

std::optional<std::pair<int32_t, int64_t>> ItemReference(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    int32_t id = 0;
    int64_t count = 0;
    const auto idPart = text.substr(0, hash), countPart = text.substr(hash + 1);
    // A number too large for its type is refused like a missing one: "3000000000#1" overflows the
    // 32-bit id and yields nothing.
    if (std::from_chars(idPart.data(), idPart.data() + idPart.size(), id).ec != std::errc{}) return std::nullopt;
    if (std::from_chars(countPart.data(), countPart.data() + countPart.size(), count).ec != std::errc{})
        return std::nullopt;
    return std::pair{id, count};
}

}  // namespace sandbox
