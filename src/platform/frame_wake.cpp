#include "platform/frame_wake.h"

#include <algorithm>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

namespace platform {
namespace {

struct Waker {
    std::mutex mutex;
    std::function<void()> wake;
};

Waker& Installed() {
    static Waker waker;
    return waker;
}

struct DueSources {
    std::mutex mutex;  // a source may be added from any thread; each is asked on the frame loop's
    std::map<int, std::function<double()>> sources;
    int next = 1;
};

DueSources& Dues() {
    static DueSources dues;
    return dues;
}

}  // namespace

void WakeFrameLoop() {
    auto& waker = Installed();
    // Held while waking, so that the loop cannot remove the waker and go away in the middle of a call.
    std::lock_guard lock(waker.mutex);
    if (waker.wake) waker.wake();
}

void SetFrameLoopWaker(std::function<void()> wake) {
    auto& waker = Installed();
    std::lock_guard lock(waker.mutex);
    waker.wake = std::move(wake);
}

int AddFrameLoopDue(std::function<double()> nextDue) {
    auto& dues = Dues();
    std::lock_guard lock(dues.mutex);
    dues.sources.emplace(dues.next, std::move(nextDue));
    return dues.next++;
}

void RemoveFrameLoopDue(int id) {
    auto& dues = Dues();
    std::lock_guard lock(dues.mutex);
    dues.sources.erase(id);
}

double NextFrameLoopDue() {
    auto& dues = Dues();
    std::lock_guard lock(dues.mutex);
    double soonest = std::numeric_limits<double>::infinity();
    for (const auto& [id, nextDue] : dues.sources) soonest = std::min(soonest, nextDue());
    return soonest;
}

}  // namespace platform
