#include "toolkit/task_helper.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_wake.h"

namespace {

// The scheduler's state is process-wide: each test leaves it drained, with every timer it made cancelled.
class Scheduler : public ::testing::Test {
  protected:
    void SetUp() override { platform::InstallClock(&clock); }
    void TearDown() override {
        for (auto& cell : made) cell->Cancel();
        TaskHelper::escapeAction = nullptr;
        TaskHelper::Step(false);
        EXPECT_EQ(TaskHelper::PendingTimers(), 0u);
        platform::InstallClock(nullptr);
    }
    TaskHelper::Cell Keep(TaskHelper::Cell cell) {
        made.push_back(cell);
        return cell;
    }
    // One frame of `seconds`.
    void Frame(double seconds = 1.0 / 60, bool back = false) {
        clock.Advance(seconds);
        TaskHelper::Step(back);
    }

    platform::ManualClock clock;
    std::vector<TaskHelper::Cell> made;
    std::vector<std::string> trace;
};

TEST_F(Scheduler, ZeroDelayRunsNextFrameFromATimerButThisFrameFromAHandOff) {
    Keep(TaskHelper::NewTask(0, [&] {
        trace.push_back("timer");
        Keep(TaskHelper::NewTask(0, [&] { trace.push_back("from timer"); }));
    }));
    TaskHelper::NewTask([&] {
        trace.push_back("hand-off");
        Keep(TaskHelper::NewTask(0, [&] { trace.push_back("from hand-off"); }));
        TaskHelper::NewTask([&] { trace.push_back("nested hand-off"); });
    });
    Frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"hand-off", "nested hand-off", "timer", "from hand-off"}));
    Frame();
    EXPECT_EQ(trace.back(), "from timer");
    EXPECT_EQ(trace.size(), 5u);
}

TEST_F(Scheduler, OneShotsRunOnceWhenDueAndCancellingStopsThem) {
    TaskHelper::Cell second;
    int firstRuns = 0, secondRuns = 0;
    Keep(TaskHelper::NewTask(100, [&] {
        ++firstRuns;
        second->Cancel();
    }));
    second = Keep(TaskHelper::NewTask(100, [&] { ++secondRuns; }));
    auto third = Keep(TaskHelper::NewTask(100, [&] { trace.push_back("third"); }));
    third->end = true;  // the battle code sets the flag directly
    Frame(0.05);
    EXPECT_EQ(firstRuns, 0);
    Frame(0.06);
    EXPECT_EQ(firstRuns, 1);
    EXPECT_EQ(secondRuns, 0);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(TaskHelper::PendingTimers(), 0u);
    Frame(1);
    EXPECT_EQ(firstRuns, 1);
    second->Cancel();  // cancelling a cell that is gone changes nothing
}

TEST_F(Scheduler, RepeatingTimersCountFromTheEndOfEachRunWithoutCatchingUp) {
    std::vector<double> runs;
    Keep(TaskHelper::NewRoundTask(5000, [&](TaskHelper::GameTaskCell& cell) {
        runs.push_back(clock.RealSeconds());
        clock.Advance(0.5);  // the callback itself takes half a second
        if (runs.size() == 3) cell.Cancel();
    }));
    const double start = clock.RealSeconds();
    Frame(4.9);
    EXPECT_TRUE(runs.empty());
    Frame(0.2);  // due at 5 s
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_NEAR(runs[0] - start, 5.1, 1e-9);
    Frame(60);  // twelve periods pass at once: one run
    ASSERT_EQ(runs.size(), 2u);
    Frame(4.0);
    EXPECT_EQ(runs.size(), 2u);  // next is due 5 s after the second run returned
    Frame(1.0);
    ASSERT_EQ(runs.size(), 3u);
    Frame(100);
    EXPECT_EQ(runs.size(), 3u);
    EXPECT_EQ(TaskHelper::PendingTimers(), 0u);
}

TEST_F(Scheduler, TimesStayExactAfterWeeksOfPlay) {
    clock.Advance(30.0 * 24 * 3600);  // a float would keep only a quarter second here
    int runs = 0;
    Keep(TaskHelper::NewTask(10, [&] { ++runs; }));
    Frame(0.009);
    EXPECT_EQ(runs, 0);
    Frame(0.002);
    EXPECT_EQ(runs, 1);
}

TEST_F(Scheduler, AThrowingTaskEndsTheStepAndTheRestRunNextFrame) {
    int repeats = 0;
    Keep(TaskHelper::NewTask(0, [] { throw std::runtime_error("one-shot"); }));
    Keep(TaskHelper::NewRoundTask(0, [&](TaskHelper::GameTaskCell&) {
        if (++repeats <= 2) throw std::runtime_error("repeating");
    }));
    Keep(TaskHelper::NewTask(0, [&] { trace.push_back("after"); }));
    TaskHelper::NewTask([] { throw std::runtime_error("hand-off"); });
    TaskHelper::NewTask([&] { trace.push_back("second hand-off"); });
    TaskHelper::NewTask(TaskHelper::Action());  // an empty hand-off is passed over

    clock.Advance(0.01);
    EXPECT_THROW(TaskHelper::Step(false), std::runtime_error);  // the hand-off
    EXPECT_TRUE(trace.empty());
    EXPECT_THROW(TaskHelper::Step(false), std::runtime_error);  // the one-shot, removed before it ran
    EXPECT_EQ(trace, (std::vector<std::string>{"second hand-off"}));
    EXPECT_THROW(TaskHelper::Step(false), std::runtime_error);  // the repeating timer stays due
    EXPECT_THROW(TaskHelper::Step(false), std::runtime_error);
    EXPECT_EQ(repeats, 2);
    TaskHelper::Step(false);
    EXPECT_EQ(repeats, 3);
    EXPECT_EQ(trace.back(), "after");
}

TEST_F(Scheduler, IdsRiseByOneForEitherKind) {
    const auto a = Keep(TaskHelper::NewTask(10, {}));
    const auto b = Keep(TaskHelper::NewRoundTask(10, {}));
    const auto c = Keep(TaskHelper::NewTask(10, {}));
    EXPECT_EQ(b->uid, a->uid + 1);
    EXPECT_EQ(c->uid, b->uid + 1);
    EXPECT_TRUE(b->roundTask);
    EXPECT_FALSE(a->roundTask);
    EXPECT_DOUBLE_EQ(b->invokeGap, 0.01);
    EXPECT_DOUBLE_EQ(a->invokeGap, 0);
}

TEST_F(Scheduler, TheFirstTimerOfARunGetsIdOne) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, with nothing scheduled yet
    EXPECT_EXIT(std::exit(TaskHelper::NewTask(1, {})->uid == 1 ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(Scheduler, TheBackKeyActionRunsEveryFrameItIsHeld) {
    int presses = 0;
    TaskHelper::escapeAction = [&] { ++presses; };
    for (int i = 0; i < 30; ++i) Frame(1.0 / 60, true);
    Frame(1.0 / 60, false);
    EXPECT_EQ(presses, 30);
}

TEST_F(Scheduler, HandOffsFromOtherThreadsAllArriveInOrderPerThread) {
    std::vector<std::vector<int>> seen(4);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &seen] {
            for (int i = 0; i < 500; ++i) TaskHelper::NewTask([t, i, &seen] { seen[size_t(t)].push_back(i); });
        });
    }
    for (int frames = 0; frames < 20; ++frames) Frame();
    for (auto& thread : threads) thread.join();
    Frame();
    for (const auto& list : seen) {
        ASSERT_EQ(list.size(), 500u);
        EXPECT_TRUE(std::is_sorted(list.begin(), list.end()));
    }
}

}  // namespace

namespace {

// A frame loop resting between frames is woken by a hand-off from any thread, and sleeps no later than the first
// pending timer: repeating ones by their next run, cancelled ones not at all, and none of a scheduler that no frame
// steps any more.
TEST_F(Scheduler, ARestingFrameLoopWakesForHandOffsAndTheFirstTimer) {
    std::atomic<int> wakes = 0;
    platform::SetFrameLoopWaker([&] { ++wakes; });
    std::thread([] { TaskHelper::NewTask([] {}); }).join();
    EXPECT_EQ(wakes, 1);
    platform::SetFrameLoopWaker(nullptr);

    Frame(0);
    EXPECT_EQ(platform::NextFrameLoopDue(), std::numeric_limits<double>::infinity());
    const double now = clock.RealSeconds();
    auto later = Keep(TaskHelper::NewTask(3000, [] {}));
    auto sooner = Keep(TaskHelper::NewRoundTask(500, [](TaskHelper::GameTaskCell&) {}));
    EXPECT_DOUBLE_EQ(platform::NextFrameLoopDue(), now + 0.5);
    Frame(0.5);  // the round runs and is due again half a second on
    EXPECT_DOUBLE_EQ(platform::NextFrameLoopDue(), now + 1.0);
    sooner->Cancel();
    EXPECT_DOUBLE_EQ(platform::NextFrameLoopDue(), now + 3.0);
    clock.Advance(1.5);  // no frame steps the scheduler
    EXPECT_EQ(platform::NextFrameLoopDue(), std::numeric_limits<double>::infinity());
    Frame(0);
    EXPECT_DOUBLE_EQ(platform::NextFrameLoopDue(), now + 3.0);
    later->Cancel();
    EXPECT_EQ(platform::NextFrameLoopDue(), std::numeric_limits<double>::infinity());
}

}  // namespace
