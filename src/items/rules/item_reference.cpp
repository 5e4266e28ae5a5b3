/*
 * Parses item references, such as 1001#5 into ItemId 1001 and Count 5, singly or as a list.
 */
#include "items/rules/item_reference.h"

#include "items/rules/attribute_math.h"

namespace Extend {

Shared<LogicSer::Item> ToItemBean(std::string_view itemString) {
    const auto cut = itemString.find('#');
    // Without a separator, or with a second one as in 1#2#3, the text is no reference.
    if (cut == std::string_view::npos || itemString.find('#', cut + 1) != std::string_view::npos) return {};
    auto item = Shared<LogicSer::Item>::Make();
    item->ItemId = ParseDecimalOrZero(itemString.substr(0, cut));
    item->Count = ParseDecimalOrZero(itemString.substr(cut + 1));
    return item;
}

std::vector<Shared<LogicSer::Item>> ItemList(std::span<const std::string> list) {
    std::vector<Shared<LogicSer::Item>> items;
    items.reserve(list.size());
    for (const auto& text : list) items.push_back(ToItemBean(text));
    return items;
}

}  // namespace Extend
