/*
 * Advances real time, scaled time and the count of fixed steps once per BeginFrame, and gives
 * routines the clocks of the current Time.
 */
#include "engine/time.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/routine.h"

namespace engine {
namespace {
Time* current = nullptr;
}

Time::Time(platform::Clock& clock) : clock(clock), start(clock.RealSeconds()), previous(current) { current = this; }

Time::~Time() {
    // Restores the Time that was current before this one.
    if (current == this) current = previous;
}

Time* Time::Current() { return current; }

void Time::BeginFrame() {
    const double now = clock.RealSeconds() - start;
    // The first frame has no delta, and a long stall counts as at most kMaximumDelta.
    unscaledDelta = frames == 0 ? 0 : std::clamp(now - real, 0.0, kMaximumDelta);
    real = now;
    delta = unscaledDelta * timeScale;
    scaled += delta;
    fixedPending += delta;
    // The small allowance keeps a frame of exactly one step from losing it to rounding.
    fixedSteps = int(std::floor(fixedPending / kFixedDelta + 1e-9));
    // The remainder carries over; the rounding allowance could leave it just below zero.
    fixedPending = std::max(0.0, fixedPending - fixedSteps * kFixedDelta);
    ++frames;
}

double RoutineScaledNow() { return current ? current->ScaledTime() : 0; }
double RoutineRealNow() { return current ? current->RealSinceStartup() : 0; }

// With 1 second left at time scale 0.5, the real time is 2 seconds ahead.
double RoutineRealTimeOf(double scaled) {
    if (!current) return kEveryFrame;
    const double left = scaled - current->ScaledTime();
    if (left <= 0) return kEveryFrame;
    if (current->TimeScale() <= 0) return kNoFrameDue;
    return current->RealSinceStartup() + left / current->TimeScale();
}

}  // namespace engine
