// Item reference texts of the design tables: an item id and a count joined by "#".
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/catalogue/account_records.h"

namespace Extend {

// A new item with ItemId and Count set; none for a text that is not exactly two parts. A part that is not a decimal
// 32-bit number reads as 0.
Shared<LogicSer::Item> ToItemBean(std::string_view itemString);
// One result per text, in order; a text that is no reference leaves an absent entry in its place.
std::vector<Shared<LogicSer::Item>> ItemList(std::span<const std::string> list);

}  // namespace Extend
