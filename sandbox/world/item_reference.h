// The design tables' item reference: an id and a count joined by "#", as in "3000#5000" or "1000042#1".
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

namespace sandbox {

// The id and count of "id#count"; nothing when either part is no number.
std::optional<std::pair<int32_t, int64_t>> ItemReference(std::string_view text);

}  // namespace sandbox
