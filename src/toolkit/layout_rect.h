// Size helpers of layout rectangles: resizing around the pivot, one axis at a time.
#pragma once

#include "engine/scene/node.h"

namespace LayoutRectExtensions {

inline float GetWidth(const engine::Node& rect) { return rect.Size().x; }
inline float GetHeight(const engine::Node& rect) { return rect.Size().y; }
// Moves the lower-left corner by -d × pivot and the upper-right by +d × (1 - pivot), d being the change of size.
inline void SetSizeDelta(engine::Node& rect, engine::Vec2 newSize) { rect.SetSize(newSize); }
inline void SetWidth(engine::Node& rect, float newSize) { SetSizeDelta(rect, {newSize, GetHeight(rect)}); }
inline void SetHeight(engine::Node& rect, float newSize) { SetSizeDelta(rect, {GetWidth(rect), newSize}); }

}  // namespace LayoutRectExtensions
