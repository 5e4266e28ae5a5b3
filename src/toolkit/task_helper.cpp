#include "toolkit/task_helper.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <mutex>
#include <vector>

#include "platform/clock.h"
#include "platform/frame_wake.h"

namespace TaskHelper {

namespace {

struct State {
    std::mutex handOffLock;
    std::deque<Action> updateTask;
    std::map<int64_t, Cell> roundTask;  // ordered by id, so cells due together run in creation order
    int64_t key = 0;
    double lastStep = -std::numeric_limits<double>::infinity();  // when the frame last stepped the scheduler
};

// When the first pending timer falls due: a resting frame loop wakes for it.
double NextDue();

State& Shared() {
    static State state;
    static const int due = platform::AddFrameLoopDue(NextDue);
    (void)due;
    return state;
}

double Now() { return platform::CurrentClock().RealSeconds(); }

// A scheduler that no frame steps (no runner is in the scene yet, or any more) runs no timer, so its timers wake no
// frame loop either; a loop that steps it rests a quarter of a second at most.
constexpr double kSteppedWithin = 1;

double NextDue() {
    State& state = Shared();
    double soonest = std::numeric_limits<double>::infinity();
    if (!(Now() - state.lastStep <= kSteppedWithin)) return soonest;
    for (const auto& [uid, cell] : state.roundTask)
        if (!cell->end) soonest = std::min(soonest, cell->lastInvokeMills);
    return soonest;
}

Cell Insert(std::function<void(GameTaskCell&)> call, double delaySeconds, double gapSeconds, bool round) {
    State& state = Shared();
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
    {
        std::lock_guard lock(state.handOffLock);
        state.updateTask.push_back(std::move(call));
    }
    platform::WakeFrameLoop();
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

Action escapeAction;

void Step(bool backKeyHeld) {
    State& state = Shared();
    state.lastStep = Now();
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

    if (backKeyHeld && escapeAction) {
        const Action escape = escapeAction;
        escape();
    }
}

size_t PendingTimers() { return Shared().roundTask.size(); }

}  // namespace TaskHelper
