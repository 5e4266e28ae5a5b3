// Curve and arc points, grid neighbours, the angle of a vector, and tweened changes of bars, numbers and scroll
// positions, and a tween that serves as a timer. Positions are canvas points (y up). Main thread only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/effects.h"
#include "engine/tween/tween.h"

namespace engine {
class Node;
class Scrollbar;
class ScrollView;
class Text;
}  // namespace engine

namespace UtilsExtend {

struct GridPoint {
    int32_t x = 0, y = 0;
    bool operator==(const GridPoint&) const = default;
};

// (1 - t)² p0 + 2(1 - t)t p1 + t² p2: a curve from p0 to p2 pulled towards p1.
engine::Vec2 CalculateCubicBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2);
// `count` points along a randomly bent arc from start to end, end included and start not; none for a count of 0.
std::vector<engine::Vec2> DrawCurve(engine::Vec2 start, engine::Vec2 end, int32_t count);
// The point of an arc at t that rises `height` above the straight line at its middle.
engine::Vec2 Parabola(engine::Vec2 start, engine::Vec2 end, float height, float t);
// Flies the node along an arc of height 100 to a canvas point; it ends exactly there.
engine::Tween DoParabola(engine::Node& self, engine::Vec2 endPosition, float duration);

// The eight neighbours at distance gap: below, above, then the right column bottom to top, then the left column top
// to bottom, then the left.
std::vector<GridPoint> EightRound(GridPoint p, int32_t gap);
std::vector<engine::Vec2> EightRound(engine::Vec2 p, int32_t gap);

// The angle in degrees, counter-clockwise about the axis out of the screen, that points along the vector.
float AngleByVector(engine::Vec2 startPoint, engine::Vec2 endPoint);

// Runs the bar's size to endVal; when the bar's handle is a filled image, the bar is set full and the fill runs.
engine::Tween SizeTo(engine::Scrollbar& bar, float endVal, float duration);
// Counts the number shown (read without its ","; 0 when it is none) to endVal, grouped by thousands.
engine::Tween NumTo(engine::Text& text, int64_t endVal, float duration);
// The same without grouping, in general form (7 significant digits for a float, 15 for a double); a text that is no
// number throws std::invalid_argument.
void NumTo(engine::Text& text, float endVal, float duration);
void NumTo(engine::Text& text, double endVal, float duration);
// Scrolls vertically so that 0 is the top and 1 the bottom; horizontally 0 is the left.
engine::Tween ScrollToY(engine::ScrollView& rect, float endVal, float duration);
engine::Tween ScrollToX(engine::ScrollView& rect, float endVal, float duration);
// A linear tween of nothing visible that lasts secs; it dies with the node's tweens, so a wait ends early with them.
engine::Tween WaitForSeconds(engine::Node& form, float secs);

// Adds an event naming funcName at that fraction of the clip's length, replacing the first event at exactly that
// time. A clip without events, or no name, gets nothing and changes nothing.
std::optional<engine::ClipEvent> AddClipsEvent(engine::AnimationClip& clips, std::string_view funcName,
                                               float percentOfAnimation);
// Milliseconds played by the first direct child whose particle effect has played at all; 1000 when none has.
int64_t GetParticleSystemPlayLongMills(const engine::Node& transform);

}  // namespace UtilsExtend
