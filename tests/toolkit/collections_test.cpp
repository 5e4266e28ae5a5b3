/*
 * Pins how the list walk and the filter treat early stops, growth during a walk, empty callbacks
 * and empty lists. The callback's parameters decide what it receives: index and value, value
 * alone, or key and value.
 */
#include "toolkit/collections.h"

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

namespace {

TEST(Each, StopsAfterTheCallbackAnswersFalse) {
    std::vector<int> list{10, 11, 12, 13, 14};
    std::vector<int> visited;
    Extend::Each(list, [&](int32_t i, int) {
        visited.push_back(i);
        // Index 2 is recorded before the answer ends the walk, so it is the last one visited.
        return i != 2;
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));

    std::array<std::string, 3> names{"a", "b", "c"};
    std::string joined;
    Extend::Each(names, [&](const std::string& name) {
        joined += name;
        return true;
    });
    EXPECT_EQ(joined, "abc");

    std::map<int, std::string> map{{2, "b"}, {1, "a"}};
    std::vector<int> keys;
    Extend::Each(map, [&](int key, const std::string&) {
        keys.push_back(key);
        return false;
    });
    // std::map walks in key order, so 1 comes first although 2 was listed first.
    EXPECT_EQ(keys, (std::vector<int>{1}));
}

TEST(Each, AppendedElementsAreNotVisitedAndAnEmptyCallbackWalksNothing) {
    std::vector<int> list{1, 2};
    int calls = 0;
    Extend::Each(list, [&](int v) {
        ++calls;
        // Appending can reallocate the vector, so a walk that kept iterators across the callback
        // would break here.
        list.push_back(v);
        return true;
    });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(list.size(), 4u);
    Extend::Each(list, std::function<bool(int)>());
}

TEST(FindAllInList, FiltersIntoANewListOrGivesTheSameOne) {
    auto list = std::make_shared<std::vector<int>>(std::vector<int>{1, 2, 3, 4});
    const auto even = Extend::FindAllInList(list, [](int v) { return v % 2 == 0; });
    EXPECT_EQ(*even, (std::vector<int>{2, 4}));
    const auto none = Extend::FindAllInList(list, [](int) { return false; });
    // Pointers are compared: a filter matching nothing yields a new list, while a missing filter
    // or an empty input hands back the caller's own.
    EXPECT_NE(none, list);
    EXPECT_TRUE(none->empty());
    EXPECT_EQ(Extend::FindAllInList(list, std::function<bool(int)>()), list);
    auto empty = std::make_shared<std::vector<int>>();
    EXPECT_EQ(Extend::FindAllInList(empty, [](int) { return true; }), empty);

    EXPECT_EQ(Extend::FindAllInList(*list, [](int v) { return v > 2; }), (std::vector<int>{3, 4}));
}

}  // namespace
