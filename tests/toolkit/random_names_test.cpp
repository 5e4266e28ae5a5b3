/*
 * Checks the two name lists that UtilsExtend::RandomName draws from, then the draws themselves.
 * Some entries stand in a list more than once, which makes them more likely, so the first test
 * fixes the repeats and the second looks for their effect in a large sample from the shared game
 * generator.
 */
#include "toolkit/random_names.h"

#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/random.h"

namespace {

// Counts code points, as size() would give 3 for one of these Chinese characters in UTF-8.
size_t Characters(std::string_view text) { return utf8::distance(text.begin(), text.end()); }

TEST(RandomNames, ListsHaveTheirComposition) {
    EXPECT_EQ(UtilsExtend::firName[0], "赵");
    // 万 and 俟 form one compound surname, but stand here as two entries, so a draw gives just one
    // of them.
    EXPECT_EQ(UtilsExtend::firName[408], "万");
    EXPECT_EQ(UtilsExtend::firName[409], "俟");
    EXPECT_EQ(UtilsExtend::firName[567], "终");
    EXPECT_EQ(std::count(UtilsExtend::firName.begin(), UtilsExtend::firName.end(), "公"), 6);
    EXPECT_EQ(std::count(UtilsExtend::firName.begin(), UtilsExtend::firName.end(), "孙"), 5);
    EXPECT_EQ(std::count(UtilsExtend::firName.begin(), UtilsExtend::firName.end(), "司"), 5);
    for (auto surname : UtilsExtend::firName) EXPECT_EQ(Characters(surname), 1u) << surname;

    std::map<std::string_view, int> counts;
    int doubles = 0;
    for (auto given : UtilsExtend::secondName) {
        ++counts[given];
        doubles += Characters(given) == 2;
        EXPECT_TRUE(Characters(given) == 1 || Characters(given) == 2) << given;
    }
    EXPECT_EQ(doubles, 9);
    std::set<std::string_view> repeated;
    for (auto [given, n] : counts) {
        if (n > 1) {
            EXPECT_EQ(n, 2) << given;
            repeated.insert(given);
        }
    }
    // Exactly these nine names may appear twice; a new repeat would change the odds and fail here.
    EXPECT_EQ(repeated, (std::set<std::string_view>{"峰", "力", "胜", "成", "风", "翠", "凤", "蓝", "卡"}));
    EXPECT_EQ(UtilsExtend::secondName[0], "伟");
    EXPECT_EQ(UtilsExtend::secondName[151], "秀");
}

TEST(RandomNames, DrawsCoverBothListsWithTheirWeights) {
    // A fixed seed makes the sample the same on each run, so the bounds below cannot fail by
    // chance.
    platform::GameRandom().Seed(7);
    std::map<std::string, int> surnames;
    std::set<std::string> givens;
    for (int i = 0; i < 60000; ++i) {
        const std::string name = UtilsExtend::RandomName();
        const size_t length = Characters(name);
        ASSERT_TRUE(length == 2 || length == 3) << name;
        auto it = name.begin();
        // Surnames are one character long, so moving past the first character splits the name; the
        // rest is the given name.
        utf8::next(it, name.end());
        const std::string surname(name.begin(), it);
        ++surnames[surname];
        givens.insert(std::string(it, name.end()));
    }
    std::set<std::string_view> distinctSurnames(UtilsExtend::firName.begin(), UtilsExtend::firName.end());
    std::set<std::string_view> distinctGivens(UtilsExtend::secondName.begin(), UtilsExtend::secondName.end());
    // This has to come before the lookups by name below, since operator[] adds a missing key and
    // would alter the size.
    EXPECT_EQ(surnames.size(), distinctSurnames.size());
    EXPECT_EQ(givens.size(), distinctGivens.size());
    const double ratio = double(surnames["公"]) / surnames["赵"];
    // 公 stands in the list six times, so a ratio near 6 is expected against a surname listed once;
    // the bounds leave room for the spread of the sample.
    EXPECT_GT(ratio, 4.0);
    EXPECT_LT(ratio, 8.5);
}

}  // namespace
