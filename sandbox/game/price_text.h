// Prices and yields as the design tables write them: an item id and a count joined by "#".
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "game/ledger.h"
#include "wire/refusal.h"

namespace sandbox {

// "id#count"; nothing when either part is no whole number.
inline std::optional<Price> ParsePrice(std::string_view text) {
    const auto hash = text.find('#');
    if (hash == std::string_view::npos) return std::nullopt;
    Price price;
    const auto idPart = text.substr(0, hash), countPart = text.substr(hash + 1);
    const auto id = std::from_chars(idPart.data(), idPart.data() + idPart.size(), price.itemId);
    const auto count = std::from_chars(countPart.data(), countPart.data() + countPart.size(), price.count);
    if (id.ec != std::errc{} || id.ptr != idPart.data() + idPart.size()) return std::nullopt;
    if (count.ec != std::errc{} || count.ptr != countPart.data() + countPart.size()) return std::nullopt;
    return price;
}

// The same for a table row the server cannot do without: a bad one refuses the request.
inline Price RowPrice(std::string_view text) {
    if (auto price = ParsePrice(text)) return *price;
    throw Refusal(Fault::BadRequest, "物品数据有误");
}

}  // namespace sandbox
