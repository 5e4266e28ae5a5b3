// The try-style map and queue operations.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <memory>
#include <string>

#include "boot/host/r_utils.h"

namespace {

using namespace HotfixHost;

// Each helper answers with a bool and overwrites its out argument even on failure, so a value left
// from an earlier call cannot pass for a result.
TEST(RUtils, RemoveAndTryAddReportWhetherTheyChangedTheMap) {
    std::map<int64_t, std::string> map{{1, "one"}};
    std::string value = "stale";
    EXPECT_FALSE(RUtils::Remove(map, 2, value));
    EXPECT_EQ(value, "");
    EXPECT_EQ(map.size(), 1u);
    EXPECT_TRUE(RUtils::Remove(map, 1, value));
    EXPECT_EQ(value, "one");
    EXPECT_TRUE(map.empty());
    EXPECT_TRUE(RUtils::TryAdd(map, 3, "three"));
    // Key 3 is already taken: the call returns false and the entry keeps "three".
    EXPECT_FALSE(RUtils::TryAdd(map, 3, "again"));
    EXPECT_EQ(map.at(3), "three");
}

TEST(RUtils, AnEmptyQueueGivesNoneAndFalse) {
    std::deque<std::shared_ptr<int>> queue;
    auto item = std::make_shared<int>(7);
    // The item holds 7 beforehand, so the null after the call shows that a failed peek clears it.
    EXPECT_FALSE(RUtils::TryPeek(queue, item));
    EXPECT_EQ(item, nullptr);
    queue.push_back(std::make_shared<int>(1));
    EXPECT_TRUE(RUtils::TryPeek(queue, item));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_TRUE(RUtils::TryDequeue(queue, item));
    EXPECT_EQ(*item, 1);
    EXPECT_FALSE(RUtils::TryDequeue(queue, item));
    EXPECT_EQ(item, nullptr);
}

}  // namespace
