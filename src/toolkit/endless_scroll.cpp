/*
 * Shows a long list through a small ring of cloned views that are moved and refilled while the
 * player scrolls. InitData and ApplyDataTo measure the rows into the length and position maps,
 * make the views when there are none and place them. Update then shifts the window by at most one
 * row a frame, with _previousPosition as its first row. OnScroll judges from the overshoot whether
 * a pull counts, and OnDrop reports it. MoveToSide only arms a jump, which MoveTo advances from
 * Update.
 */
#include "toolkit/endless_scroll.h"

#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/controls/layout_group.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "toolkit/layout_rect.h"
#include "toolkit/time_helpers.h"

void EndlessScroll::SetUp() {
    // InitData and ApplyDataTo also come through here, so data may arrive before Awake; the flag
    // keeps the listener and labels from being added twice.
    if (init) return;
    init = true;
    // On the scroll view's node, or on its content, where a template's <component> inside a <scroll> lands.
    _scroll = GetNode().GetComponentInParent<engine::ScrollView>();
    engine::Node& list = _scroll ? _scroll->GetNode() : GetNode();
    const engine::Vec2 size = list.Size();
    _container = {list.anchoredPosition.x, list.anchoredPosition.y, size.x, size.y};
    engine::Node* viewport = &list;
    if (auto* scroll = _scroll.Get()) {
        // The reference is checked on each call because the scroll view may outlive the list.
        scroll->onValueChanged.AddListener([self = engine::Ref<EndlessScroll>(this)](engine::Vec2) {
            if (self) self->OnScroll();
        });
        if (scroll->viewport) viewport = scroll->viewport.Get();
    }
    // Looked up before the labels are made: they join the same parent and would be Child(0) in an
    // empty viewport.
    _content = viewport->Child(0);
    // The list places its rows itself: a column layout or a fit to content would fight it.
    if (engine::Node* content = _content.Get()) {
        if (auto* column = content->GetComponent<engine::LayoutGroup>()) column->SetEnabled(false);
        if (auto* fit = content->GetComponent<engine::ContentFit>()) fit->SetEnabled(false);
    }
    if (Vertical()) {
        TopLabel = MakeLabel("TopLabel", TopPullLabel, {0.5f, 1}, {0, 1}, {1, 1}, {0, -LabelOffset}, {0, 0});
        BottomLabel = MakeLabel("BottomLabel", BottomPullLabel, {0.5f, 0}, {0, 0}, {1, 0}, {0, 0}, {0, LabelOffset});
    } else {
        LeftLabel = MakeLabel("LeftLabel", LeftPullLabel, {0, 0.5f}, {0, 0}, {0, 1}, {-2 * LabelOffset, 0}, {0, 0});
        RightLabel = MakeLabel("RightLabel", RightPullLabel, {1, 0.5f}, {1, 0}, {1, 1}, {0, 0}, {2 * LabelOffset, 0});
    }
}

// Makes one hidden label, which OnScroll later shows. Its box is fixed here, so a later change of
// LabelOffset moves the pull thresholds but not the label.
engine::Text* EndlessScroll::MakeLabel(const char* name, const std::string& text, engine::Vec2 pivot,
                                       engine::Vec2 anchorMin, engine::Vec2 anchorMax, engine::Vec2 offsetMin,
                                       engine::Vec2 offsetMax) {
    engine::Node* parent = _scroll ? (_scroll->viewport ? _scroll->viewport.Get() : &_scroll->GetNode()) : &GetNode();
    engine::Node* node = engine::Node::Create(name, parent);
    node->pivot = pivot;
    node->anchorMin = anchorMin;
    node->anchorMax = anchorMax;
    // Corner offsets: the size is what lies between them, the position where the pivot falls.
    node->sizeDelta = offsetMax - offsetMin;
    node->anchoredPosition = offsetMin + node->sizeDelta * pivot;
    node->localScale = {1, 1};
    auto* label = node->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = 24;
    label->horizontalAlign = engine::HorizontalAlign::Center;
    label->verticalAlign = engine::VerticalAlign::Middle;
    label->raycastTarget = false;
    node->SetActive(false);
    return label;
}

float EndlessScroll::Length(int32_t k) const {
    const auto& lengths = Vertical() ? _heights : _widths;
    const auto it = lengths.find(k);
    return it == lengths.end() ? 0.f : static_cast<float>(it->second);
}

float EndlessScroll::PositionOf(int32_t index) const {
    const auto it = _positions.find(index);
    return it == _positions.end() ? 0.f : it->second;
}

// Measures all rows again and returns the content's length, paddings included. Vertical positions
// are negative, horizontal ones positive. With TopPadding 10, BottomPadding 0, ItemSpacing 5 and
// heights 100, 50 and 80, the rows lie at -10, -115 and -170 and the result is 250. Without a
// measuring function each length is 0, and CreateViews makes no views.
float EndlessScroll::CalcSizesPositions(int32_t count) {
    auto& lengths = Vertical() ? _heights : _widths;
    lengths.clear();
    _positions.clear();
    const auto& measure = Vertical() ? OnHeight : OnWidth;
    float sum = 0;
    for (int32_t k = 0; k < count; ++k) {
        const int32_t length = measure ? measure(k) : 0;
        lengths[k] = length;
        const float along = static_cast<float>((Vertical() ? TopPadding : LeftPadding) + k * ItemSpacing) + sum;
        _positions[k] = Vertical() ? -along : along;
        sum += static_cast<float>(length);
    }
    const int32_t paddings = Vertical() ? TopPadding + BottomPadding : LeftPadding + RightPadding;
    return sum + static_cast<float>(paddings) + (count > 0 ? static_cast<float>(ItemSpacing * (count - 1)) : 0.f);
}

// Needs the lengths from CalcSizesPositions. Existing views are kept whatever the new count; only
// after Clear can their number change.
void EndlessScroll::CreateViews() {
    if (!_views.empty() || !Template || !_content) return;
    const auto& lengths = Vertical() ? _heights : _widths;
    if (lengths.empty()) return;  // no rows to size the views by: they are made once rows exist
    int64_t sum = 0;
    for (const auto& [k, length] : lengths) sum += length;
    const int64_t average = sum / static_cast<int64_t>(lengths.size());
    if (average <= 0) return;
    const float own = Vertical() ? _container.h : _container.w;
    // The views that fit at the average length, plus four in reserve: a container of 600 and an
    // average of 100 give 10.
    const int count = static_cast<int>(std::nearbyint(own / static_cast<float>(average))) + 4;
    for (int i = 0; i < count; ++i) {
        engine::Node* view = Template->Clone(_content.Get());
        view->localScale = {1, 1};
        if (Vertical()) {
            view->pivot = {0.5f, 1};
            view->anchorMin = {0, 1};
            view->anchorMax = {1, 1};
            view->sizeDelta = {0, view->sizeDelta.y};
        } else {
            view->pivot = {0, 0.5f};
            view->anchorMin = {0, 0};
            view->anchorMax = {0, 1};
            view->sizeDelta = {view->sizeDelta.x, 0};
        }
        view->anchoredPosition = {0, 0};
        _views.emplace_back(view);
        _rects.emplace_back(view);
    }
}

void EndlessScroll::SetContentLength(float length) {
    if (Vertical()) {
        LayoutRectExtensions::SetHeight(*_content, length);
    } else {
        LayoutRectExtensions::SetWidth(*_content, length);
    }
}

// Position, length and name are set before the fill runs, so the fill sees the view in place. The
// name must stay the plain row number: Recycle finds the view by it, and UpdateVisible reads the
// row from it.
void EndlessScroll::Place(engine::Node& view, int32_t k) {
    if (Vertical()) {
        view.anchoredPosition = {view.anchoredPosition.x, PositionOf(k)};
        LayoutRectExtensions::SetHeight(view, Length(k));
    } else {
        view.anchoredPosition = {PositionOf(k), view.anchoredPosition.y};
        LayoutRectExtensions::SetWidth(view, Length(k));
    }
    view.name = std::to_string(k);
    // Called through a copy, so a fill that assigns OnFill does not destroy the function while it
    // runs.
    if (const auto fill = OnFill) fill(k, &view);
}

// Row i goes into view i, which starts the modulo rule that Update keeps up. With 10 views and 4
// rows, views 4 to 9 are hidden.
void EndlessScroll::InitData(int32_t count) {
    SetUp();
    if (!_content) return;
    const float length = CalcSizesPositions(count);
    CreateViews();
    _previousPosition = 0;
    _count = count;
    SetContentLength(length);
    if (Vertical()) {
        _content->anchoredPosition.y = 0;
    } else {
        _content->anchoredPosition.x = 0;
    }
    for (size_t i = 0; i < _views.size(); ++i) {
        engine::Node* view = _views[i].Get();
        if (!view) continue;
        const bool shown = static_cast<int32_t>(i) < count;
        view->SetActive(shown);
        if (shown) Place(*view, static_cast<int32_t>(i));
    }
}

void EndlessScroll::Update() {
    if (jump.running) MoveTo();
    if (_count == 0 || _views.empty() || !_content) return;
    // The distance scrolled from the start, less one spacing; a horizontal content moves to
    // negative x, hence the changed sign.
    const float s =
        (Vertical() ? _content->anchoredPosition.y : -_content->anchoredPosition.x) - static_cast<float>(ItemSpacing);
    if (engine::Node* first = _views.front().Get(); first && s <= 0) {
        // Pulled back past the start with the first view out of its place: lay the list out again. For a
        // horizontal list "out of its place" is beyond its start to the right, since its positions grow that way.
        const bool displaced = Vertical() ? first->anchoredPosition.y < static_cast<float>(-TopPadding - 10)
                                          : first->anchoredPosition.x > static_cast<float>(LeftPadding + 10);
        if (displaced) {
            InitData(_count);
            return;
        }
    }
    if (s < 0) return;
    const int32_t p = _previousPosition;
    if (!_positions.contains(p)) return;
    // The window goes on once row p is scrolled past completely, and back otherwise. With rows of
    // 100 and no padding or spacing, row 3 ends at 400: s = 450 leads to 4, s = 350 to 2.
    const int32_t target = s > std::abs(PositionOf(p)) + Length(p) ? p + 1 : p - 1;
    // The throttle divides by the first row's extent; when that is not positive the first row's length (or 1)
    // keeps the window moving instead of freezing it.
    int32_t divisor = static_cast<int32_t>(PositionOf(0) + Length(0));
    if (divisor <= 0) divisor = std::max(1, static_cast<int32_t>(Length(0)) + ItemSpacing);
    // The window may move only when this number changes. For a divisor of 100 that is about every
    // 56 units: s = 55 gives 0, s = 56 gives 1.
    const int32_t step = static_cast<int32_t>((s + s / 1.25f) / static_cast<float>(divisor));
    if (step == _saveStepPosition) return;
    _saveStepPosition = step;
    const engine::Vec2 velocity = _scroll ? _scroll->Velocity() : engine::Vec2{};
    // No row moves while the list rests, nor without a scroll view, since the velocity is then
    // zero.
    if (target < 0 || (Vertical() ? velocity.y : velocity.x) == 0) return;
    const auto v = static_cast<int32_t>(_views.size());
    if (target == p + 1) {
        // The view of the row that left at the start takes the next row at the end: with 10 views
        // and p = 3, row 13 goes into slot 3. The way back is the mirror image, with row 2
        // replacing row 12 in slot 2.
        const int32_t k = target + v - 1;
        // Past the last row the start still advances. The view keeps row p, and the way back
        // places that row in the same slot.
        if (k >= _count) {
            _previousPosition = target;
            return;
        }
        if (engine::Node* view = _views[size_t((target - 1) % v)].Get()) Place(*view, k);
    } else {
        if (engine::Node* view = _views[size_t(target % v)].Get()) Place(*view, target);
    }
    _previousPosition = target;
}

// Works out the pull state anew on each movement. With LabelOffset 85 and PullValue 1.5, a label
// shows beyond 85 and a release counts beyond 127.5.
void EndlessScroll::OnScroll() {
    if (Vertical()) {
        _isCanLoadUp = _isCanLoadDown = false;
    } else {
        _isCanLoadLeft = _isCanLoadRight = false;
    }
    if (_views.empty() || !_content || !_scroll) return;
    auto show = [](engine::Ref<engine::Text>& label, bool on, const std::string& text) {
        if (!label) return;
        label->GetNode().SetActive(on);
        if (on) label->text = text;
    };
    if (Vertical()) {
        const float a = _content->anchoredPosition.y;
        const float normalized = _scroll->VerticalNormalizedPosition();
        float b = a;
        if (normalized != 1 && normalized != 0) {
            // Below 0 the content is past its lower end, and b is the distance from the last
            // remembered position: 1000 remembered and 1100 now give 100, enough for the label but
            // not for a release.
            if (normalized < 0) {
                b = a - _previousScrollPosition;
            } else {
                _previousScrollPosition = a;
                b = 0;
            }
        }
        const bool top = a < -LabelOffset && IsPullTop;
        _isCanLoadUp = top && a < -(LabelOffset * PullValue);
        show(TopLabel, top, _isCanLoadUp ? TopReleaseLabel : TopPullLabel);
        const bool bottom = b > LabelOffset && IsPullBottom;
        _isCanLoadDown = bottom && b > LabelOffset * PullValue;
        show(BottomLabel, bottom, _isCanLoadDown ? BottomReleaseLabel : BottomPullLabel);
    } else {
        const float a = _content->anchoredPosition.x;
        const float normalized = _scroll->HorizontalNormalizedPosition();
        float b = a;
        if (normalized != 1 && normalized != 0) {
            if (normalized > 1) {
                b = a - _previousScrollPosition;
            } else {
                _previousScrollPosition = a;
                b = 0;
            }
        }
        const bool left = a > LabelOffset && IsPullLeft;
        _isCanLoadLeft = left && a > LabelOffset * PullValue;
        show(LeftLabel, left, _isCanLoadLeft ? LeftReleaseLabel : LeftPullLabel);
        const bool right = b < -LabelOffset && IsPullRight;
        _isCanLoadRight = right && b < -(LabelOffset * PullValue);
        show(RightLabel, right, _isCanLoadRight ? RightReleaseLabel : RightPullLabel);
    }
}

void EndlessScroll::OnPointer(engine::PointerKind kind, engine::PointerEventData& data) {
    if (kind == engine::PointerKind::Drop) OnDrop(data);
}

void EndlessScroll::OnDrop(engine::PointerEventData&) {
    const auto pull = OnPull;
    if (Vertical()) {
        // Taken and cleared before the handler runs, so one pull is reported once even if the
        // handler lays the list out again.
        const bool up = _isCanLoadUp, down = _isCanLoadDown;
        _isCanLoadUp = _isCanLoadDown = false;
        if (pull && up) {
            pull(Direction::Top);
        } else if (pull && down) {
            pull(Direction::Bottom);
        }
    } else {
        const bool left = _isCanLoadLeft, right = _isCanLoadRight;
        _isCanLoadLeft = _isCanLoadRight = false;
        if (pull && left) {
            pull(Direction::Left);
        } else if (pull && right) {
            pull(Direction::Right);
        }
    }
}

// The new rows must already be in the caller's data, because each row is measured again. When the
// existing views are enough for the whole list, it is laid out from its start instead.
void EndlessScroll::ApplyDataTo(int32_t count, int32_t newCount, Direction direction) {
    SetUp();
    if (!_content) return;
    _count = count;
    if (static_cast<int32_t>(_views.size()) >= count) {
        InitData(count);
        return;
    }
    const float length = CalcSizesPositions(count);
    CreateViews();
    if (_views.empty()) return;
    SetContentLength(length);
    auto stepOf = [this](int32_t k) { return Length(k) + static_cast<float>(ItemSpacing); };
    const bool before = direction == (Vertical() ? Direction::Top : Direction::Left);
    float offset = 0;
    if (before) {
        // Rows added in front push the old ones back, so the content is scrolled by the same
        // amount: three rows of 100 with a spacing of 5 give 315, and the window starts at row 3,
        // the former row 0.
        for (int32_t k = 0; k < newCount; ++k) offset += stepOf(k);
        _previousPosition = newCount;
    } else {
        for (int32_t k = count - newCount; k < count; ++k) offset += stepOf(k);
    }
    if (Vertical()) {
        // After an addition at the end, the old rows' end meets the container's lower edge. With
        // 20 rows of 100, 5 of them new, no spacing or padding and a height of 600, y is 2000 -
        // 500 - 600 = 900.
        _content->anchoredPosition.y = before ? offset : length - offset - _container.h;
    } else {
        _content->anchoredPosition.x = before ? -offset : offset - length + _container.w;
    }
    const float along =
        (Vertical() ? _content->anchoredPosition.y : _content->anchoredPosition.x) - static_cast<float>(ItemSpacing);
    const int32_t p = _previousPosition;
    int32_t n = along > std::abs(PositionOf(p)) + Length(p) ? p + 1 : p - 1;
    if (n < 0) {
        _previousPosition = 0;
        n = 1;
    }
    const auto v = static_cast<int32_t>(_views.size());
    // Consecutive rows fall into different slots, so no view is filled twice. RecycleAll or a
    // shorter list may have hidden the views, so they are switched on again.
    for (int32_t i = 0; i < v && n < _count; ++i, ++n) {
        engine::Node* view = _views[size_t(n % v)].Get();
        if (!view) continue;
        view->SetActive(true);
        Place(*view, n);
    }
}

// Refills from row index on and stops advancing d at _count. With 10 views and 5 rows left, index
// 2 refills slots 2 to 4; the remaining turns hide slot 5, which held the former last row.
void EndlessScroll::MoveDataTo(int32_t index, float size) {
    SetContentLength(size);
    const auto v = static_cast<int32_t>(_views.size());
    int32_t d = index;
    for (int32_t i = 0; i < v; ++i) {
        engine::Node* view = _views[size_t(d % v)].Get();
        if (!view) continue;
        view->name = std::to_string(d);
        if (d < _count) {
            view->SetActive(true);
            Place(*view, d);
            ++d;
        } else {
            view->SetActive(false);
        }
    }
}

// The row must be gone from the caller's data before the call, since the remaining rows are
// measured and filled under their new numbers.
void EndlessScroll::Recycle(int32_t index) {
    _count -= 1;
    const float length = CalcSizesPositions(_count);
    const std::string name = std::to_string(index);
    for (const auto& ref : _views) {
        engine::Node* view = ref.Get();
        if (!view || view->name != name) continue;
        view->SetActive(false);
        MoveDataTo(index, length);
        return;
    }
}

// Only refills the rows already shown; nothing is measured or moved, so a changed row length needs
// InitData or ApplyDataTo.
void EndlessScroll::UpdateVisible() {
    for (size_t i = 0; i < _views.size(); ++i) {
        engine::Node* view = _views[i].Get();
        if (!view) continue;
        const bool shown = static_cast<int32_t>(i) < _count;
        view->SetActive(shown);
        if (!shown) continue;
        // A view that no row has been put in yet still carries the template's name, and has nothing to refill.
        int32_t k = 0;
        const std::string& name = view->name;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), k);
        if (error != std::errc() || end != name.data() + name.size()) continue;
        if (const auto fill = OnFill) fill(k, view);
    }
}

// Keeps the views for reuse; with _count at 0, Update moves no rows until a new count is given.
void EndlessScroll::RecycleAll() {
    _count = 0;
    for (const auto& view : _views) {
        if (view) view->SetActive(false);
    }
}

void EndlessScroll::Clear() {
    if (_views.empty()) return;
    for (const auto& view : _views) {
        if (view) view->Destroy();
    }
    _count = 0;
    _views.clear();
    _rects.clear();
}

// Clear leaves the measured lengths in place, and CreateViews sizes the new ring by them. The
// clones hold no rows yet, so InitData or ApplyDataTo must follow.
void EndlessScroll::RefreshViews() {
    Clear();
    CreateViews();
}

void EndlessScroll::MoveToSide(Direction direction) {
    const int64_t now = UtilsExtend::CurTimeOfMills();
    // The initial _lastMoveTime is half the smallest value, so the first call passes and the
    // subtraction does not overflow.
    if (now - _lastMoveTime < UPDATE_TIME_DIFF) return;
    _lastMoveTime = now;
    if (!_scroll) return;
    jump.running = true;
    jump.direction = direction;
    jump.speed = SCROLL_SPEED;
    jump.start = Vertical() ? _scroll->VerticalNormalizedPosition() : _scroll->HorizontalNormalizedPosition();
    jump.end = direction == (Vertical() ? Direction::Bottom : Direction::Left) ? 0.f : 1.f;
    jump.timer = 0;
}

void EndlessScroll::MoveTo() {
    engine::ScrollView* scroll = _scroll.Get();
    if (!scroll) {
        jump.running = false;
        return;
    }
    const float sign =
        Vertical() ? (jump.direction == Direction::Top ? -1.f : 1.f) : (jump.direction == Direction::Left ? 1.f : -1.f);
    auto velocity = [&](float speed) {
        return Vertical() ? engine::Vec2{0, sign * speed} : engine::Vec2{sign * speed, 0};
    };
    if (jump.timer <= 1) {
        // Each frame takes the timer's share off the already reduced speed. Frames of 0.05 s move
        // the timer through 0, 0.2, 0.4 and 0.6, and the speed through 50, 40, 24 and 9.6.
        jump.speed = jump.speed + (0 - jump.speed) * jump.timer;
        const float at = jump.start + (jump.end - jump.start) * jump.timer;
        if (Vertical()) {
            scroll->SetVerticalNormalizedPosition(at);
        } else {
            scroll->SetHorizontalNormalizedPosition(at);
        }
        // Update reads the velocity later in the same frame and recycles nothing at zero, so
        // setting the position alone would leave the views behind.
        scroll->SetVelocity(velocity(jump.speed));
        jump.timer += static_cast<float>(engine::Engine::Current().GetTime().DeltaTime()) / SCROLL_DURATION;
        return;
    }
    scroll->SetVelocity(velocity(SCROLL_SPEED));
    jump.running = false;
}

bool EndlessScroll::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "Template") return Template = value.node, value.node != nullptr;
    if (name == "TopPadding") return TopPadding = value.Int(), true;
    if (name == "BottomPadding") return BottomPadding = value.Int(), true;
    if (name == "LeftPadding") return LeftPadding = value.Int(), true;
    if (name == "RightPadding") return RightPadding = value.Int(), true;
    if (name == "ItemSpacing") return ItemSpacing = value.Int(), true;
    if (name == "PullValue") return PullValue = value.Float(), true;
    if (name == "LabelOffset") return LabelOffset = value.Float(), true;
    if (name == "IsPullTop") return IsPullTop = value.Bool(), true;
    if (name == "IsPullBottom") return IsPullBottom = value.Bool(), true;
    if (name == "IsPullLeft") return IsPullLeft = value.Bool(), true;
    if (name == "IsPullRight") return IsPullRight = value.Bool(), true;
    // Must be set before SetUp, which makes labels for one axis only. Any number but 0 acts as
    // horizontal.
    if (name == "Type") return Type = static_cast<ScrollType>(value.Int()), true;
    if (name == "LabelsFont") return LabelsFont = value.text, true;
    // Matched by index with the names below, so both arrays and the loop's bound must change
    // together.
    std::string* texts[] = {&TopPullLabel,  &TopReleaseLabel,  &BottomPullLabel, &BottomReleaseLabel,
                            &LeftPullLabel, &LeftReleaseLabel, &RightPullLabel,  &RightReleaseLabel};
    const std::string_view names[] = {"TopPullLabel",  "TopReleaseLabel",  "BottomPullLabel", "BottomReleaseLabel",
                                      "LeftPullLabel", "LeftReleaseLabel", "RightPullLabel",  "RightReleaseLabel"};
    for (size_t i = 0; i < 8; ++i) {
        if (name == names[i]) return *texts[i] = value.text, true;
    }
    return false;
}

// A new Ref member needs its own line here, or it is left out of the remapping.
void EndlessScroll::RemapRefs(const engine::RefRemap& remap) {
    remap(Template);
    remap(TopLabel);
    remap(BottomLabel);
    remap(LeftLabel);
    remap(RightLabel);
    remap(_scroll);
    remap(_content);
    for (auto& view : _views) remap(view);
    for (auto& rect : _rects) remap(rect);
}
