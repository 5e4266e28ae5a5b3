#include "toolkit/task_helper.h"

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/clock.h"
#include "platform/log.h"

namespace TaskHelper {

namespace {

struct State {
    std::mutex handOffLock;
    std::deque<Action> updateTask;
    std::map<int64_t, Cell> roundTask;  // ordered by id, so cells due together run in creation order
    int64_t key = 0;
    // The thread that steps the scheduler; the timers belong to it alone.
    std::atomic<std::thread::id> stepping;
};

State& Shared() {
    static State state;
    return state;
}

double Now() { return platform::CurrentClock().RealSeconds(); }

Cell Insert(std::function<void(GameTaskCell&)> call, double delaySeconds, double gapSeconds, bool round) {
    State& state = Shared();
    if (const auto owner = state.stepping.load(); owner != std::thread::id() && owner != std::this_thread::get_id())
        platform::log::Error("a timer was made off the main thread; hand the work over with NewTask(action)");
    auto cell = std::make_shared<GameTaskCell>();
    cell->call = std::move(call);
    cell->lastInvokeMills = Now() + delaySeconds;
    cell->invokeGap = gapSeconds;
    cell->roundTask = round;
    cell->uid = ++state.key;  // one increment: this one value is both the id and the map's key
    state.roundTask.emplace(cell->uid, cell);
    return cell;
}

// Takes the oldest handed-over action, if any; the lock is not held while it runs.
bool TakeHandOff(Action& out) {
    State& state = Shared();
    std::lock_guard lock(state.handOffLock);
    if (state.updateTask.empty()) return false;
    out = std::move(state.updateTask.front());
    state.updateTask.pop_front();
    return true;
}

}  // namespace

void NewTask(Action call) {
    State& state = Shared();
    std::lock_guard lock(state.handOffLock);
    state.updateTask.push_back(std::move(call));
}

Cell NewTask(double waitMills, Action call) {
    return Insert(
        [call = std::move(call)](GameTaskCell&) {
            if (call) call();
        },
        waitMills / 1000, 0, false);
}

Cell NewRoundTask(double gapMills, std::function<void(GameTaskCell&)> call) {
    return Insert(std::move(call), gapMills / 1000, gapMills / 1000, true);
}

toolkit::Seam<void()> escapeAction{"TaskHelper::escapeAction"};

void Step(bool backKeyHeld) {
    State& state = Shared();
    state.stepping.store(std::this_thread::get_id());
    for (Action action; TakeHandOff(action);) {
        if (action) {
            const Action run = std::move(action);
            run();
        }
    }

    if (!state.roundTask.empty()) {
        std::vector<Cell> snapshot;
        snapshot.reserve(state.roundTask.size());
        for (const auto& [uid, cell] : state.roundTask) snapshot.push_back(cell);
        for (const Cell& cell : snapshot) {
            if (cell->end) {
                state.roundTask.erase(cell->uid);
                continue;
            }
            if (Now() < cell->lastInvokeMills) continue;
            const auto call = cell->call;  // the callback may rebind itself
            if (cell->roundTask) {
                if (call) call(*cell);
                cell->lastInvokeMills = Now() + cell->invokeGap;
            } else {
                state.roundTask.erase(cell->uid);
                if (call) call(*cell);
            }
        }
    }

    if (backKeyHeld) escapeAction();
}

size_t PendingTimers() { return Shared().roundTask.size(); }

}  // namespace TaskHelper
