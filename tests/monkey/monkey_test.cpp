// Two short walks of the monkey, one against honest servers and one against misbehaving ones. Longer walks are for
// dorvan-monkey.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>

#include "monkey/monkey.h"
#include "platform/log.h"

namespace {

struct Walk {
    uint64_t seed;
    bool hostile;
    int actions;
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << "seed " << walk.seed << (walk.hostile ? ", hostile, " : ", honest, ") << walk.actions << " actions";
}

class MonkeyTest : public ::testing::TestWithParam<Walk> {};

TEST_P(MonkeyTest, LeavesNoFaultAndEveryScreenCanBeLeft) {
    const Walk walk = GetParam();
    const auto data = std::filesystem::path(testing::TempDir()) /
                      ("monkey-" + std::to_string(walk.seed) + (walk.hostile ? "-hostile" : ""));
    std::filesystem::remove_all(data);
    std::ostringstream log;
    platform::log::SetConsoleLevel(platform::log::Level::Error);
    const auto report = monkey::RunMonkey(
        {.seed = walk.seed, .actions = walk.actions, .hostile = walk.hostile, .data = data, .log = &log});
    EXPECT_TRUE(report.faults.empty()) << log.str();
    EXPECT_EQ(report.actions, walk.actions) << log.str();
    EXPECT_GE(report.leaves, 1);
}

// Under the sanitizers an action costs about ten times as much; the walks are shorter there, so that they stay well
// inside a test's time on a busy machine.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kActions = 400;
#else
constexpr int kActions = 1000;
#endif

INSTANTIATE_TEST_SUITE_P(Walks, MonkeyTest,
                         ::testing::Values(Walk{.seed = 11, .hostile = false, .actions = kActions},
                                           Walk{.seed = 12, .hostile = true, .actions = kActions}),
                         [](const auto& info) { return info.param.hostile ? "Hostile" : "Honest"; });

}  // namespace
