/*
 * Reuses the listener a node already has, so a second call on the same node replaces the earlier
 * callback instead of adding another.
 */
#include "toolkit/active_state_listener.h"

#include "engine/scene/node.h"

namespace _ActiveStateListener {

ActiveStateListener& ListenActiveEvent(engine::Node& obj, std::function<void(bool)> active) {
    auto* listener = obj.GetComponent<ActiveStateListener>();
    if (!listener) listener = obj.AddComponent<ActiveStateListener>();
    listener->ListenEnableDisableEvent(std::move(active));
    return *listener;
}

}  // namespace _ActiveStateListener
