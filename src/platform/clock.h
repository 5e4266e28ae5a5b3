// The injected clock: every reading of time in the game goes through one of these, so a test can run hours in seconds.
#pragma once

#include <atomic>

namespace platform {

// Readings are seconds in doubles: an idle game runs for days, and doubles keep microseconds for centuries.
class Clock {
  public:
    virtual ~Clock() = default;
    // Monotonic seconds since the clock was made; never goes back.
    virtual double RealSeconds() const = 0;
    // Seconds since 1970-01-01 00:00 UTC.
    virtual double WallSeconds() const = 0;
};

// The machine's clocks.
class SystemClock final : public Clock {
  public:
    SystemClock();
    double RealSeconds() const override;
    double WallSeconds() const override;

  private:
    double origin;
};

// A clock that moves only when told; safe to read from any thread while the main thread advances it.
class ManualClock final : public Clock {
  public:
    explicit ManualClock(double wallStart = 1767225600.0) : wall(wallStart) {}
    double RealSeconds() const override { return real.load(); }
    double WallSeconds() const override { return wall.load(); }
    // Moves both readings forward.
    void Advance(double seconds);
    // Sets the wall clock alone, as when the device's time is changed.
    void SetWall(double seconds) { wall.store(seconds); }

  private:
    std::atomic<double> real{0.0};
    std::atomic<double> wall;
};

// The process's clock: the system clock until a test or tool installs another.
Clock& CurrentClock();
void InstallClock(Clock* clock);  // null restores the system clock

}  // namespace platform
