/*
 * Curve points, neighbour points and angles, together with tweens that move nodes, bars, scroll
 * views and displayed numbers. Tween callbacks that write to a node or control hold it by Ref and
 * test it first, because it can be gone before the tween ends. The number tweens read their start
 * from the text on screen and write the exact end value on completion.
 */
#include "toolkit/motion_helpers.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/controls/image.h"
#include "engine/controls/scroll_view.h"
#include "engine/controls/slider.h"
#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "toolkit/conversion.h"
#include "toolkit/number_format.h"

namespace UtilsExtend {

namespace {

std::string WithoutCommas(std::string text) {
    std::erase(text, ',');
    return text;
}

// The number the text shows, without its ","; a text that is no number throws std::invalid_argument.
double ShownNumber(const engine::Text& text) {
    const std::string digits = WithoutCommas(text.text);
    // Set to the count of characters that were read. "1,250" is read whole as 1250, while "12abc"
    // uses 2 of its 5 characters and is refused.
    size_t used = 0;
    const double start = std::stod(digits, &used);  // throws std::invalid_argument for no number
    if (used != digits.size()) throw std::invalid_argument("\"" + text.text + "\" is no number");
    return start;
}

}  // namespace

engine::Vec2 CalculateCubicBezierPoint(float t, engine::Vec2 p0, engine::Vec2 p1, engine::Vec2 p2) {
    const float u = 1 - t;
    return p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
}

// The start is not among the points: a count of 4 gives t = 0.25, 0.5, 0.75 and 1. From (0, 100)
// to (200, 300) with r = 0.25, the pull point is (200, 100).
std::vector<engine::Vec2> DrawCurve(engine::Vec2 start, engine::Vec2 end, int32_t count) {
    std::vector<engine::Vec2> points;
    if (count <= 0) return points;
    const float r = RandomRange(0.1f, 0.5f);
    // The sum of the two points, not their middle, with its height scaled: a bend that differs from flight to flight.
    const engine::Vec2 pull{start.x + end.x, r * (start.y + end.y)};
    points.reserve(size_t(count));
    for (int32_t i = 1; i <= count; ++i) {
        points.push_back(CalculateCubicBezierPoint(float(i) / float(count), start, pull, end));
    }
    points.back() = end;
    return points;
}

engine::Vec2 Parabola(engine::Vec2 start, engine::Vec2 end, float height, float t) {
    const float clamped = std::clamp(t, 0.f, 1.f);
    const engine::Vec2 line = engine::Lerp(start, end, clamped);
    // The added height is 0 at both ends and greatest halfway: at t = 0.5 and height 100 it is 4 *
    // 100 * 0.25 = 100.
    return {line.x, line.y + 4 * height * (t - t * t)};
}

engine::Tween DoParabola(engine::Node& self, engine::Vec2 endPosition, float duration) {
    const engine::Ref<engine::Node> node = &self;
    // Read once at the call, so moving the node during the flight does not bend the path; the next
    // step overwrites the move.
    const engine::Vec2 start = self.WorldPosition();
    return engine::TweenFloat(0, 1, duration,
                              [node, start, endPosition](float t) {
                                  if (node) node->SetWorldPosition(Parabola(start, endPosition, 100, t));
                              })
        .SetEase(engine::Ease::Linear)
        .OnComplete([node, endPosition] {
            if (node) node->SetWorldPosition(endPosition);
        });
}

// The point itself is left out, and no bounds are applied, so a caller with a grid has to drop
// points outside it. For (5, 5) and g = 1 the first is (5, 4) and the last (4, 5).
std::vector<GridPoint> EightRound(GridPoint p, int32_t g) {
    return {{p.x, p.y - g},     {p.x, p.y + g},     {p.x + g, p.y - g}, {p.x + g, p.y},
            {p.x + g, p.y + g}, {p.x - g, p.y + g}, {p.x - g, p.y - g}, {p.x - g, p.y}};
}

std::vector<engine::Vec2> EightRound(engine::Vec2 p, int32_t gap) {
    const float g = static_cast<float>(gap);
    return {{p.x, p.y - g},     {p.x, p.y + g},     {p.x + g, p.y - g}, {p.x + g, p.y},
            {p.x + g, p.y + g}, {p.x - g, p.y + g}, {p.x - g, p.y - g}, {p.x - g, p.y}};
}

// In degrees from the positive x axis, between -180 and 180: from (0, 0) to (0, 5) gives 90. Two
// equal points give 0.
float AngleByVector(engine::Vec2 startPoint, engine::Vec2 endPoint) {
    const engine::Vec2 d = endPoint - startPoint;
    return std::atan2(d.y, d.x) * 57.295776f;
}

engine::Tween SizeTo(engine::Scrollbar& bar, float endVal, float duration) {
    engine::Image* fill = bar.handleRect ? bar.handleRect->GetComponent<engine::Image>() : nullptr;
    const engine::Ref<engine::Scrollbar> target = &bar;
    if (fill && fill->type == engine::Image::Type::Filled) {
        // At full size the handle no longer shows a value of its own, which leaves the fill amount
        // alone to show it.
        bar.SetSize(1);
        // The bar's tween, though the fill moves: stopping the bar's tweens stops it.
        const engine::Ref<engine::Image> image = fill;
        return engine::TweenFloat(
            fill->fillAmount, endVal, duration,
            [image](float v) {
                if (image) image->fillAmount = v;
            },
            &bar);
    }
    return engine::TweenFloat(
        bar.Size(), endVal, duration,
        [target](float v) {
            if (target) target->SetSize(v);
        },
        &bar);
}

// Unlike the float and double versions, a text that is no whole number does not throw but counts
// from 0: "1,250" starts at 1250, while "12.5", an empty text or one too large for 64 bits starts
// at 0.
engine::Tween NumTo(engine::Text& text, int64_t endVal, float duration) {
    int64_t start = 0;
    try {
        size_t used = 0;
        const std::string digits = WithoutCommas(text.text);
        start = std::stoll(digits, &used);
        if (used != digits.size()) start = 0;
    } catch (const std::exception&) {
        start = 0;
    }
    const engine::Ref<engine::Text> target = &text;
    return engine::TweenInt64(
               start, endVal, duration,
               [target](int64_t v) {
                   if (target) target->text = NumSplit(v);
               },
               &text)
        .OnComplete([target, endVal] {
            if (target) target->text = NumSplit(endVal);
        });
}

void NumTo(engine::Text& text, float endVal, float duration) {
    // Throws before any tween exists, so a text that is no number stays as it was.
    const float start = static_cast<float>(ShownNumber(text));
    // No tween and no rewrite: a text already showing the value keeps its commas.
    if (start == endVal) return;
    const engine::Ref<engine::Text> target = &text;
    engine::TweenFloat(
        start, endVal, duration,
        [target](float v) {
            if (target) target->text = GeneralText(v, 7);
        },
        &text)
        .OnComplete([target, endVal] {
            if (target) target->text = GeneralText(endVal, 7);
        });
}

void NumTo(engine::Text& text, double endVal, float duration) {
    const double start = ShownNumber(text);
    if (start == endVal) return;
    const engine::Ref<engine::Text> target = &text;
    // The tween carries only the fraction from 0 to 1, and the value is worked out in double. A
    // float could not hold 16777217, for example.
    engine::TweenFloat(
        0, 1, duration,
        [target, start, endVal](float t) {
            if (target) target->text = GeneralText(start + (endVal - start) * double(t));
        },
        &text)
        .OnComplete([target, endVal] {
            if (target) target->text = GeneralText(endVal);
        });
}

engine::Tween ScrollToY(engine::ScrollView& rect, float endVal, float duration) {
    // endVal runs against the view's vertical position: 0.25 scrolls to 0.75. The horizontal
    // target is the position at the time of the call.
    return engine::TweenScroll(rect, {rect.HorizontalNormalizedPosition(), 1 - endVal}, duration);
}

engine::Tween ScrollToX(engine::ScrollView& rect, float endVal, float duration) {
    return engine::TweenScroll(rect, {endVal, rect.VerticalNormalizedPosition()}, duration);
}

engine::Tween WaitForSeconds(engine::Node& form, float secs) {
    // The setter is empty because only the duration matters; a step to run after the wait can be
    // chained with OnComplete.
    return engine::TweenFloat(
               0, secs, secs, [](float) {}, &form)
        .SetEase(engine::Ease::Linear);
}

// The position is a fraction of the length, not a number up to 100: 0.5 in a clip of 2 s gives 1
// s. An event at exactly that time is replaced, so one moment does not gain a second event here.
// An empty name or a clip without events gives nothing.
std::optional<engine::ClipEvent> AddClipsEvent(engine::AnimationClip& clips, std::string_view funcName,
                                               float percentOfAnimation) {
    if (funcName.empty() || clips.events.empty()) return std::nullopt;
    engine::ClipEvent event{clips.length * double(percentOfAnimation), std::string(funcName)};
    for (auto& e : clips.events)
        if (e.time == event.time) return e = event;
    clips.events.push_back(event);
    return event;
}

// Takes the first direct child whose effect has a time other than 0, not the longest, and does not
// look deeper. A time of 2.5 gives 2500; with no such child the result is 1000.
int64_t GetParticleSystemPlayLongMills(const engine::Node& transform) {
    for (size_t i = 0; i < transform.ChildCount(); ++i)
        if (const auto* effect = transform.Child(i)->GetComponent<engine::ParticleEffect>();
            effect && effect->Time() != 0)
            return static_cast<int64_t>(effect->Time() * 1000);
    return 1000;
}

}  // namespace UtilsExtend
