// What ends the frame loop's rest. The loop rests while nothing moves on screen; whatever hands work to the main
// thread from another one (a message off the wire, a finished transfer, a decoded picture) calls WakeFrameLoop, so
// that the game reacts at once, and whatever falls due at a time of its own (the scheduler's timers) names that time.
#pragma once

#include <functional>

namespace platform {

// Any thread. Does nothing while no loop has installed a waker.
void WakeFrameLoop();
// The frame loop's thread: installs (or, with nullptr, removes) what WakeFrameLoop calls.
void SetFrameLoopWaker(std::function<void()> waker);

// A source of due times, which answers the second of the process clock's real time (CurrentClock) at
// which its next work falls due, or infinity for none. Returns its id for RemoveFrameLoopDue.
int AddFrameLoopDue(std::function<double()> nextDue);
void RemoveFrameLoopDue(int id);
// The frame loop's thread: the earliest due time of every source, or infinity.
double NextFrameLoopDue();

}  // namespace platform
