/*
 * Checks that log observers see entries from four threads at once, and that an observer may
 * unregister itself from inside its own call.
 */
#include "platform/log.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::log::Level;

TEST(Log, ObserversSeeEveryEntryFromEveryThread) {
    // Atomic, because the four threads may be inside the observer at the same time.
    std::atomic<int> errors = 0;
    std::atomic<int> infos = 0;
    const int id = platform::log::AddObserver([&](Level level, std::string_view) {
        if (level == Level::Error) ++errors;
        if (level == Level::Info) ++infos;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 50; ++i) {
                // Of 0 to 49, 25 are odd and 25 even, so four threads give 100 of each level.
                if (i % 2) {
                    platform::log::Error("thread {} entry {}", t, i);
                } else {
                    platform::log::Info("thread {} entry {}", t, i);
                }
            }
        });
    }
    for (auto& thread : threads) thread.join();
    platform::log::RemoveObserver(id);
    platform::log::Error("after removal");
    EXPECT_EQ(errors, 100);
    EXPECT_EQ(infos, 100);
}

TEST(Log, AnObserverMayRemoveItselfWhileCalled) {
    int calls = 0;
    int id = 0;
    // Captured by reference: the lambda is built before AddObserver returns, so a copy of id would
    // stay 0.
    id = platform::log::AddObserver([&](Level, std::string_view) {
        ++calls;
        platform::log::RemoveObserver(id);
    });
    platform::log::Warning("first");
    platform::log::Warning("second");
    EXPECT_EQ(calls, 1);
}

}  // namespace
