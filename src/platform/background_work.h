// Work that would hold up a frame, done on a thread of its own while frames go on: reading and hashing whole files,
// inflating and checking a module, decoding pictures. The owner starts it and asks Done() each frame; what the work
// makes stays in what it captured, read by the owner once Done() says so.
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>

namespace platform {

class BackgroundWork {
  public:
    // Starts the work at once.
    explicit BackgroundWork(std::function<void()> work);
    // Waits for the work to end, so that it may use what its owner holds for as long as the owner lives.
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Whether the work has ended; once true, what it wrote may be read.
    bool Done() const { return done.load(std::memory_order_acquire); }
    // What the work threw, once it is done; null when it ended normally.
    std::exception_ptr Error() const { return Done() ? error : nullptr; }

    // Works of the whole program started and not yet ended.
    static int Running();
    // Waits until one of them ends or the seconds pass; at once when none runs. For tests and tools that step frames
    // faster than the work goes, so that they wait for its news rather than spend frames.
    static void WaitForAny(double seconds);

  private:
    std::atomic<bool> done{false};
    std::exception_ptr error;
    std::thread thread;
};

}  // namespace platform
