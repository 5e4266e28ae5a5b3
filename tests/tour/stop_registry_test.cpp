// The stop registry keeps one stop per order and per name, and walks them by order.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tour/stop_registry.h"

namespace tour {
namespace {

using testing::HasSubstr;

// The play function does nothing but is not empty, so it passes the check for something to play.
Stop Named(int order, std::string name, std::string file = "stops/a.cpp") {
    return {order, std::move(name), [](Tour&) {}, std::move(file)};
}

// Added as 20, 5, 110, the stops must return as 5, 20, 110. Orders compare as numbers; as text,
// 110 would come before 20.
TEST(StopRegistry, WalksTheStopsByOrderWhateverTheOrderOfTheirFiles) {
    StopRegistry registry;
    EXPECT_TRUE(registry.Add(Named(20, "game")));
    EXPECT_TRUE(registry.Add(Named(5, "update-screen-2")));
    EXPECT_TRUE(registry.Add(Named(110, "sign-in")));
    std::vector<std::string> names;
    for (const auto& stop : registry.Ordered()) names.push_back(stop.name);
    EXPECT_EQ(names, (std::vector<std::string>{"update-screen-2", "game", "sign-in"}));
}

TEST(StopRegistry, RefusesAStopThatWouldOverwriteAnotherOrCannotNameAPicture) {
    struct Case {
        Stop second;
        const char* said;
    };
    // Each row breaks a single rule beside the kept stop 10 "update", so the expected words can
    // come from that rule alone.
    const std::vector<Case> cases = {
        {Named(10, "other", "stops/b.cpp"), "takes the order of 10 \"update\" (a.cpp)"},
        {Named(11, "update", "stops/b.cpp"), "takes the name of 10 \"update\" (a.cpp)"},
        {Named(12, ""), "a name is lower-case letters"},
        {Named(13, "Sign In"), "a name is lower-case letters"},
        {Named(14, "../escape"), "a name is lower-case letters"},
        {Named(15, "-flag"), "a name is lower-case letters"},
        {Named(0, "zero"), "the order must be above 0"},
        {{16, "silent", nullptr, "stops/b.cpp"}, "nothing to play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        // Refusals stay in a registry for good, so every case needs a fresh one; otherwise Ordered
        // would also list the reasons of earlier cases.
        StopRegistry registry;
        ASSERT_TRUE(registry.Add(Named(10, "update")));
        EXPECT_FALSE(registry.Add(c.second));
        try {
            registry.Ordered();
            // Reached only if Ordered returns normally. Unlike FAIL, this records the failure and
            // lets the remaining cases run.
            ADD_FAILURE() << "the walk went ahead";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.said));
        }
    }
}

TEST(StopRegistry, NamesEveryRefusalAtOnce) {
    StopRegistry registry;
    registry.Add(Named(10, "update"));
    registry.Add(Named(10, "again"));
    registry.Add(Named(20, "update"));
    try {
        registry.Ordered();
        FAIL() << "the walk went ahead";
    } catch (const std::invalid_argument& e) {
        EXPECT_THAT(e.what(), HasSubstr("\"again\""));
        // The order is part of the expected words because "update" alone also stands in the first
        // refusal, as the stop whose order 10 was already taken.
        EXPECT_THAT(e.what(), HasSubstr("20 \"update\""));
    }
}

}  // namespace
}  // namespace tour
