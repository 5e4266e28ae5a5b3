// Reports the enabling and disabling of a node to one callback: the battle screen's buff icons and the skill page
// follow their parts this way.
#pragma once

#include <functional>

#include "engine/scene/component.h"

class ActiveStateListener final : public engine::ComponentOf<ActiveStateListener> {
  public:
    // Replaces the one callback: true when the node becomes active, false when it stops being so.
    void ListenEnableDisableEvent(std::function<void(bool)> a) { enableEvent = std::move(a); }

    void OnEnable() override { Report(true); }
    void OnDisable() override { Report(false); }

  private:
    void Report(bool active) {
        if (const auto call = enableEvent) call(active);
    }
    std::function<void(bool)> enableEvent;
};

namespace _ActiveStateListener {

// Adds the listener to the node when it has none and sets its callback; nothing is reported at once.
ActiveStateListener& ListenActiveEvent(engine::Node& obj, std::function<void(bool)> active);

}  // namespace _ActiveStateListener
