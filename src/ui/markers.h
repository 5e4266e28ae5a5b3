// The red dot that says a button has something new, and the lock that says its system is still closed.
#pragma once

#include <memory>

#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace Extend {

inline constexpr const char* kRedDotName = "red dot of this parent";
inline constexpr const char* kLockName = "locked Mark of this node";
inline constexpr float kRedDotSize = 25;

// Where the red dot sits on a parent of this size: inset from the top-right corner by two thirds of its own size.
engine::Vec2 RedDotPosition(engine::Vec2 parentSize);

// Shows the red dot on an active button, creating it once; an inactive button is left alone.
void SetOnRedDot(engine::Node& node, std::shared_ptr<engine::Sprite> sprite = nullptr);
void SetRedDotOff(engine::Node& node);
// Shows the lock in the middle of the button, creating it once.
void SetOnLock(engine::Node& node, std::shared_ptr<engine::Sprite> sprite = nullptr);
void SetLockOff(engine::Node& node);

}  // namespace Extend
