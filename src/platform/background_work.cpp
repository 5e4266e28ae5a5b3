/*
 * Runs each work on its own thread and keeps a program-wide census of works under one mutex, which
 * Running and WaitForAny consult. A work that ends updates the census, marks itself done, then
 * wakes both the waiters and the frame loop.
 */
#include "platform/background_work.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/frame_wake.h"

namespace platform {
namespace {

struct Census {
    std::mutex mutex;
    std::condition_variable ended;
    int running = 0;
    long ends = 0;  // works ended so far
};

Census& Works() {
    static Census census;
    return census;
}

}  // namespace

BackgroundWork::BackgroundWork(std::function<void()> work) {
    {
        std::lock_guard lock(Works().mutex);
        // Counted before the thread starts, so the work's own decrement cannot come first.
        ++Works().running;
    }
    thread = std::thread([this, work = std::move(work)] {
        try {
            work();
        } catch (...) {
            // An exception leaving the thread's function would terminate the process.
            error = std::current_exception();
        }
        auto& works = Works();
        {
            std::lock_guard lock(works.mutex);
            --works.running;
            ++works.ends;
            // Stored after error is set, so whoever sees true also sees the error.
            done.store(true, std::memory_order_release);
        }
        works.ended.notify_all();
        WakeFrameLoop();  // the routine that awaits the work goes on at the next frame
    });
}

BackgroundWork::~BackgroundWork() {
    if (thread.joinable()) thread.join();
}

int BackgroundWork::Running() {
    std::lock_guard lock(Works().mutex);
    return Works().running;
}

void BackgroundWork::WaitForAny(double seconds) {
    auto& works = Works();
    std::unique_lock lock(works.mutex);
    if (works.running == 0) return;
    // Ends are compared, not the running count, which stays the same when one work ends as another
    // starts.
    const long before = works.ends;
    works.ended.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return works.ends != before; });
}

}  // namespace platform
