// The main-thread scheduler: actions handed over from any thread, one-shot and repeating timers on the real-time
// clock, and the back-key action. Its state is process-wide; whoever owns the frame calls Step once a frame.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "toolkit/seam.h"

namespace TaskHelper {

using Action = std::function<void()>;

// The handle of one timer, shared by the scheduler and the code that made it.
struct GameTaskCell {
    std::function<void(GameTaskCell&)> call;
    // The due time in seconds of the real-time clock, whatever the name says; doubles, since an idle game runs for
    // days and a float would lose the milliseconds within hours.
    double lastInvokeMills = 0;
    double invokeGap = 0;  // seconds between runs; 0 for a one-shot
    bool end = false;      // setting it is the same as Cancel
    bool roundTask = false;
    int64_t uid = 0;  // unique within the run; the first timer gets 1

    // The timer is dropped at the next step without running.
    void Cancel() { end = true; }
};
using Cell = std::shared_ptr<GameTaskCell>;

// Any thread: runs the action on the main thread at the next step. It cannot be cancelled.
void NewTask(Action call);
// Main thread: runs the action once, at the first step at or after now + waitMills (a delay of 0 or less: the next).
Cell NewTask(double waitMills, Action call);
// Main thread: runs the callback one gap after now, then at most once a step, each run due one gap after the last
// returned. Missed periods are not made up.
Cell NewRoundTask(double gapMills, std::function<void(GameTaskCell&)> call);

// The back-key action, run at every step while the back key is held (whoever sets it guards against repeats); the UI
// shell fills it when it is created. Main thread only.
extern toolkit::Seam<void()> escapeAction;

// One frame's work, in this order: every handed-over action (also those handed over meanwhile), then every due timer
// of a snapshot of the pending ones in creation order, then the back-key action when the key is held. Nothing is
// caught: an exception ends the step where it is thrown and the rest waits for the next step. A one-shot leaves
// before it runs, so a failing one never repeats; a repeating timer is rescheduled only after it returned.
void Step(bool backKeyHeld);

// Timers pending now, cancelled ones included until the step that drops them.
size_t PendingTimers();

}  // namespace TaskHelper
