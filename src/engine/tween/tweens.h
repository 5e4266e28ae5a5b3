// The tweens the game makes: moves, scales, sizes, colours, fades, fills, scrolls, plain and 64-bit values, paths,
// punches and shakes. Start values are read when a tween starts (after its delay), and each dies with its target.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry.h"
#include "engine/tween/tween.h"

namespace engine {

class Node;
class Graphic;
class Image;
class ScrollView;

Tween TweenAnchoredPosition(Node& node, Vec2 to, double duration);
Tween TweenAnchoredX(Node& node, float to, double duration);
Tween TweenAnchoredY(Node& node, float to, double duration);
Tween TweenLocalPosition(Node& node, Vec2 to, double duration);
Tween TweenScale(Node& node, Vec2 to, double duration);
Tween TweenSize(Node& node, Vec2 to, double duration);
Tween TweenColor(Graphic& graphic, Color to, double duration);
Tween TweenAlpha(Graphic& graphic, float to, double duration);
Tween TweenFill(Image& image, float to, double duration);
// To a normalised position (vertically 1 is the top).
Tween TweenScroll(ScrollView& view, Vec2 to, double duration);
// A value from one number to another, handed to set every step; with a target it dies with the target.
Tween TweenFloat(float from, float to, double duration, std::function<void(float)> set, Object* target = nullptr);
// A 64-bit count-up, rounded to whole numbers, exact at both ends.
Tween TweenInt64(int64_t from, int64_t to, double duration, std::function<void(int64_t)> set, Object* target = nullptr);
// Along points of local position at even speed, from where the node is.
Tween TweenPath(Node& node, std::vector<Vec2> points, double duration);
// Springs away by punch and back, vibrato times, the swings back shrunk by elasticity (0 to 1); ends where it began.
Tween PunchScale(Node& node, Vec2 punch, double duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Node& node, Vec2 punch, double duration, int vibrato = 10, float elasticity = 1);
// Shakes about where the node is, by up to strength, vibrato times a second, calming to rest.
Tween ShakePosition(Node& node, double duration, Vec2 strength, int vibrato = 10);
// Kills every tween of the target; with complete set they jump to their ends and complete.
int KillTweens(const Object& target, bool complete = false);

// The offset of a punch at progress t, and of a shake: both 0 at t = 1.
Vec2 PunchOffset(Vec2 punch, float t, int vibrato, float elasticity);
Vec2 ShakeOffset(Vec2 strength, float t, double duration, int vibrato, uint32_t seed);

}  // namespace engine
