// What a wait or a component tells a frame loop that rests while the screen stands still: the engine's real time
// (Time::RealSinceStartup) at which it next needs a frame, or one of these two.
#pragma once

#include <limits>

namespace engine {

// It looks at every frame: the loop stays awake.
inline constexpr double kEveryFrame = -std::numeric_limits<double>::infinity();
// Only input or a wake (platform::WakeFrameLoop) gives it work.
inline constexpr double kNoFrameDue = std::numeric_limits<double>::infinity();

// The due of what looks at every frame while it is busy, and needs none otherwise.
constexpr double EveryFrameWhile(bool busy) {
    if (busy) return kEveryFrame;
    return kNoFrameDue;
}

}  // namespace engine
