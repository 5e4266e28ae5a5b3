#include "engine/scene/routine.h"

#include "platform/background_work.h"

namespace engine {

Routine InBackground(std::function<void()> work) {
    platform::BackgroundWork background(std::move(work));
    WaitUntil ended{[&background] { return background.Done(); }, true};  // the work wakes the loop as it ends
    co_await ended;
    if (auto error = background.Error()) std::rethrow_exception(error);
}

}  // namespace engine
