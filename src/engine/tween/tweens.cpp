/*
 * Builds ready-made tweens from pairs of closures given to Tweens::Create: begin reads the start
 * value, and apply blends from it to the end value and writes the result. The two closures are
 * stored apart, so they share the start value through a shared_ptr. They capture plain pointers to
 * the object they move, which works because that object is also the tween's target and Step drops
 * the tween once the target is gone. Punches and shakes instead add an offset worked out from
 * progress alone.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/controls/image.h"
#include "engine/controls/scroll_view.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A start value read when the tween begins, shared by its begin and apply steps.
template <class T>
using Start = std::shared_ptr<T>;

// For values read and written whole. The shared start is only a default value until begin fills
// it, so apply must not run before begin.
template <class Get, class Set, class T>
Tween Between(Object& target, double duration, Get get, Set set, T to) {
    auto from = std::make_shared<T>();
    return Tweens::Current().Create(
        duration, [from, to, set](float t) { set(Lerp(*from, to, t)); }, [from, get] { *from = get(); }, &target);
}

float LerpFloat(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

Tween TweenAnchoredPosition(Node& node, Vec2 to, double duration) {
    Node* n = &node;
    return Between(
        node, duration, [n] { return n->anchoredPosition; }, [n](Vec2 v) { n->anchoredPosition = v; }, to);
}

// Writes x alone at each step, so a tween of y can run on the same node. Going through Between
// would write the whole vector and undo the other's work.
Tween TweenAnchoredX(Node& node, float to, double duration) {
    Node* n = &node;
    auto from = std::make_shared<float>();
    return Tweens::Current().Create(
        duration, [n, from, to](float t) { n->anchoredPosition.x = LerpFloat(*from, to, t); },
        [n, from] { *from = n->anchoredPosition.x; }, &node);
}

Tween TweenAnchoredY(Node& node, float to, double duration) {
    Node* n = &node;
    auto from = std::make_shared<float>();
    return Tweens::Current().Create(
        duration, [n, from, to](float t) { n->anchoredPosition.y = LerpFloat(*from, to, t); },
        [n, from] { *from = n->anchoredPosition.y; }, &node);
}

Tween TweenLocalPosition(Node& node, Vec2 to, double duration) {
    Node* n = &node;
    return Between(
        node, duration, [n] { return n->LocalPosition(); }, [n](Vec2 v) { n->SetLocalPosition(v); }, to);
}

Tween TweenScale(Node& node, Vec2 to, double duration) {
    Node* n = &node;
    return Between(
        node, duration, [n] { return n->localScale; }, [n](Vec2 v) { n->localScale = v; }, to);
}

Tween TweenSize(Node& node, Vec2 to, double duration) {
    Node* n = &node;
    return Between(
        node, duration, [n] { return n->Size(); }, [n](Vec2 v) { n->SetSize(v); }, to);
}

Tween TweenColor(Graphic& graphic, Color to, double duration) {
    Graphic* g = &graphic;
    return Between(
        graphic, duration, [g] { return g->color; }, [g](Color c) { g->color = c; }, to);
}

// Touches only the alpha, leaving red, green and blue free to change meanwhile.
Tween TweenAlpha(Graphic& graphic, float to, double duration) {
    Graphic* g = &graphic;
    auto from = std::make_shared<float>();
    return Tweens::Current().Create(
        duration, [g, from, to](float t) { g->color.a = LerpFloat(*from, to, t); }, [g, from] { *from = g->color.a; },
        &graphic);
}

Tween TweenFill(Image& image, float to, double duration) {
    Image* i = &image;
    auto from = std::make_shared<float>();
    return Tweens::Current().Create(
        duration, [i, from, to](float t) { i->fillAmount = LerpFloat(*from, to, t); },
        [i, from] { *from = i->fillAmount; }, &image);
}

Tween TweenScroll(ScrollView& view, Vec2 to, double duration) {
    ScrollView* v = &view;
    return Between(
        view, duration, [v] { return v->NormalizedPosition(); }, [v](Vec2 p) { v->SetNormalizedPosition(p); }, to);
}

// The caller gives the start, so there is no begin step. With a null target the tween lasts until
// it finishes or is killed. The set function is called unchecked and must not be empty.
Tween TweenFloat(float from, float to, double duration, std::function<void(float)> set, Object* target) {
    return Tweens::Current().Create(
        duration, [from, to, set = std::move(set)](float t) { set(LerpFloat(from, to, t)); }, nullptr, target);
}

Tween TweenInt64(int64_t from, int64_t to, double duration, std::function<void(int64_t)> set, Object* target) {
    return Tweens::Current().Create(
        duration,
        [from, to, set = std::move(set)](float t) {
            // The ends are passed on untouched, without arithmetic. In between, halves round away
            // from zero: from 0 to 10 at t = 0.25 gives 2.5, and set receives 3.
            if (t >= 1) return set(to);
            if (t <= 0) return set(from);
            // In long double, whose 64-bit mantissa keeps counts beyond 2^53 exact and holds the distance between
            // any two ends, which int64_t does not: a count may run from a small number to the bottom of the range.
            const long double between = (long double)from + ((long double)to - (long double)from) * (long double)t;
            set(int64_t(std::llround(between)));
        },
        nullptr, target);
}

Tween TweenPath(Node& node, std::vector<Vec2> points, double duration) {
    Node* n = &node;
    auto route = std::make_shared<std::vector<Vec2>>();
    auto lengths = std::make_shared<std::vector<float>>();
    return Tweens::Current().Create(
        duration,
        [n, route, lengths](float t) {
            // With no points the route holds only the node's own position, and the node stays
            // where it is.
            if (route->size() < 2) return;
            const float total = lengths->back();
            const float at = total * t;
            // Finds the segment holding the distance covered. With running lengths 0, 1 and 4 and
            // t = 0.5, at is 2, which falls in the second segment, a third of the way along. Long
            // segments so take a larger share of the time.
            size_t i = 1;
            while (i + 1 < route->size() && (*lengths)[i] < at) ++i;
            const float span = (*lengths)[i] - (*lengths)[i - 1];
            // Two equal points in a row make a segment of no length; taking its end avoids
            // dividing by zero.
            const float local = span > 0 ? (at - (*lengths)[i - 1]) / span : 1;
            n->SetLocalPosition(Lerp((*route)[i - 1], (*route)[i], local));
        },
        [n, route, lengths, points = std::move(points)] {
            // The node's position at the start becomes the first point. The lengths are running
            // sums, one per point of the route, so both lists share their indices.
            route->assign(1, n->LocalPosition());
            route->insert(route->end(), points.begin(), points.end());
            lengths->assign(1, 0);
            for (size_t i = 1; i < route->size(); ++i)
                lengths->push_back(lengths->back() + ((*route)[i] - (*route)[i - 1]).Length());
        },
        &node);
}

Vec2 PunchOffset(Vec2 punch, float t, int vibrato, float elasticity) {
    if (t >= 1) return {};
    // Each unit of vibrato is half a wave, fading by 1 - t. With a punch of 1, vibrato 2 and
    // elasticity 0.5, t = 0.25 gives 0.75, and t = 0.75 gives -0.125.
    float swing = std::sin(t * std::numbers::pi_v<float> * float(std::max(1, vibrato)));
    if (swing < 0) swing *= std::clamp(elasticity, 0.f, 1.f);
    return punch * ((1 - t) * swing);
}

Vec2 ShakeOffset(Vec2 strength, float t, double duration, int vibrato, uint32_t seed) {
    if (t >= 1) return {};
    // Time is cut into steps that each keep one direction: over 2 seconds at vibrato 10, t = 0.26
    // falls in step 5. Within a step only the fade changes.
    const uint32_t step = uint32_t(double(t) * duration * std::max(1, vibrato));
    // Hashes the seed and step into an angle, so the same arguments give the same offset and no
    // random state has to be kept between calls.
    uint32_t h = (seed ^ 0x9e3779b9u) * 0x85ebca6bu + step * 0xc2b2ae35u;
    h ^= h >> 13;
    h *= 0x27d4eb2fu;
    h ^= h >> 16;
    // The hash picks one of 3600 directions; 900, for example, is a quarter turn, which moves
    // along y alone.
    const float angle = float(h % 3600) / 3600.f * 2 * std::numbers::pi_v<float>;
    return Vec2{std::cos(angle) * strength.x, std::sin(angle) * strength.y} * (1 - t);
}

// The offset is added to the start value, not to the last frame's, so it does not build up, and at
// t = 1 the exact start returns. Killed without completing, the node keeps its last offset. Easing
// is off, as the fade is part of the formula.
Tween PunchScale(Node& node, Vec2 punch, double duration, int vibrato, float elasticity) {
    Node* n = &node;
    auto from = std::make_shared<Vec2>();
    return Tweens::Current().Create(
        duration,
        [n, from, punch, vibrato, elasticity](float t) {
            n->localScale = *from + PunchOffset(punch, t, vibrato, elasticity);
        },
        [n, from] { *from = n->localScale; }, &node, false);
}

Tween PunchPosition(Node& node, Vec2 punch, double duration, int vibrato, float elasticity) {
    Node* n = &node;
    auto from = std::make_shared<Vec2>();
    return Tweens::Current().Create(
        duration,
        [n, from, punch, vibrato, elasticity](float t) {
            n->anchoredPosition = *from + PunchOffset(punch, t, vibrato, elasticity);
        },
        [n, from] { *from = n->anchoredPosition; }, &node, false);
}

Tween ShakePosition(Node& node, double duration, Vec2 strength, int vibrato) {
    Node* n = &node;
    auto from = std::make_shared<Vec2>();
    // Nodes with different slot indices shake differently even when they start together.
    const uint32_t seed = node.SlotIndex();
    return Tweens::Current().Create(
        duration,
        [n, from, strength, duration, vibrato, seed](float t) {
            n->anchoredPosition = *from + ShakeOffset(strength, t, duration, vibrato, seed);
        },
        [n, from] { *from = n->anchoredPosition; }, &node, false);
}

// Searches the current system only, and throws when none is running.
int KillTweens(const Object& target, bool complete) { return Tweens::Current().KillTarget(&target, complete); }

}  // namespace engine
