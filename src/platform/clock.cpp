/*
 * Hands out the installed clock, or else a system clock made on first use. Real seconds come from
 * the steady clock and wall seconds from the system clock, so changing the machine's time moves
 * only the latter.
 */
#include "platform/clock.h"

#include <chrono>

namespace platform {
namespace {

double SteadyNow() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SystemClock& TheSystemClock() {
    static SystemClock clock;
    return clock;
}

std::atomic<Clock*> installed{nullptr};

}  // namespace

SystemClock::SystemClock() : origin(SteadyNow()) {}

double SystemClock::RealSeconds() const { return SteadyNow() - origin; }

double SystemClock::WallSeconds() const {
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

void ManualClock::Advance(double seconds) {
    // Ignoring negative steps keeps real seconds from going back.
    if (seconds <= 0) return;
    // Only the main thread advances; other threads merely read, so plain stores suffice.
    real.store(real.load() + seconds);
    wall.store(wall.load() + seconds);
}

Clock& CurrentClock() {
    Clock* clock = installed.load();
    return clock ? *clock : TheSystemClock();
}

// Only the pointer is kept, so the clock must live until another replaces it.
void InstallClock(Clock* clock) { installed.store(clock); }

}  // namespace platform
