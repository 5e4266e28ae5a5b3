// The engine's time, all read from one injected clock: real time since start, scaled game time, wall time, the frame
// delta, the time scale and the frame-rate target.
#pragma once

#include <cstdint>

#include "platform/clock.h"

namespace engine {

class Time {
  public:
    explicit Time(platform::Clock& clock);
    ~Time();

    // Reads the clock once; every reading in the frame is that one.
    void BeginFrame();

    double RealSinceStartup() const { return real; }
    double ScaledTime() const { return scaled; }
    double WallSeconds() const { return clock.WallSeconds(); }
    double DeltaTime() const { return delta; }  // scaled
    double UnscaledDeltaTime() const { return unscaledDelta; }
    int64_t FrameCount() const { return frames; }
    // The fixed-rate step: its length in scaled seconds, and how many fall due in this frame. Whatever is left
    // carries over to the next frame, so the steps keep the rate over time.
    static constexpr double kFixedDelta = 0.02;
    int FixedSteps() const { return fixedSteps; }

    double TimeScale() const { return timeScale; }
    void SetTimeScale(double scale) { timeScale = scale < 0 ? 0 : scale; }
    // Frames per second to aim for; -1 means the display's rate. Never unbounded.
    int TargetFrameRate() const { return targetFrameRate; }
    void SetTargetFrameRate(int rate) { targetFrameRate = rate <= 0 ? -1 : rate; }
    // A long stall (a debugger, a suspended laptop) counts as this much at most, so nothing jumps.
    static constexpr double kMaximumDelta = 1.0 / 3;

    platform::Clock& Clock() const { return clock; }
    // The time of the engine that is running; routines and tweens read it.
    static Time* Current();

  private:
    platform::Clock& clock;
    double start;
    double real = 0, scaled = 0, delta = 0, unscaledDelta = 0;
    double timeScale = 1;
    int targetFrameRate = -1;
    int64_t frames = 0;
    double fixedPending = 0;
    int fixedSteps = 0;
    Time* previous;
};

}  // namespace engine
