// A recycling list whose rows each have their own length, with pull-to-load labels at its ends and an animated jump
// to either end. A fixed set of views shows the rows: view slot s always shows a row congruent to s modulo the
// number of views. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/controls/scroll_view.h"
#include "engine/controls/text.h"
#include "engine/input/pointer.h"
#include "engine/scene/component.h"

class EndlessScroll : public engine::ComponentOf<EndlessScroll>, public engine::PointerHandler {
  public:
    enum class Direction : int32_t { Top = 0, Bottom = 1, Left = 2, Right = 3 };
    enum class ScrollType : int32_t { Vertical = 0, Horizontal = 1 };

    static constexpr int64_t UPDATE_TIME_DIFF = 500;  // milliseconds between two accepted jumps
    static constexpr float SCROLL_SPEED = 50.0f;
    static constexpr float SCROLL_DURATION = 0.25f;

    std::function<int32_t(int32_t index)> OnHeight;  // row heights of a vertical list
    std::function<int32_t(int32_t index)> OnWidth;   // row widths of a horizontal list
    std::function<void(int32_t index, engine::Node* view)> OnFill;
    std::function<void(Direction)> OnPull;  // a pull past that end was released
    engine::Ref<engine::Node> Template;
    int32_t TopPadding = 0, BottomPadding = 0, LeftPadding = 0, RightPadding = 0;
    int32_t ItemSpacing = 0;
    std::string LabelsFont;  // the one font of the game draws every label
    std::string TopPullLabel, TopReleaseLabel, BottomPullLabel, BottomReleaseLabel;
    std::string LeftPullLabel, LeftReleaseLabel, RightPullLabel, RightReleaseLabel;
    bool IsPullTop = false, IsPullBottom = false, IsPullLeft = false, IsPullRight = false;
    float PullValue = 1.5f;
    float LabelOffset = 85;
    engine::Ref<engine::Text> TopLabel, BottomLabel, LeftLabel, RightLabel;
    ScrollType Type = ScrollType::Vertical;

    // Lays the list out from its start for count rows.
    void InitData(int32_t count);
    // The count became `count` because newCount rows were added at the end named by direction; what the player was
    // looking at stays in view.
    void ApplyDataTo(int32_t count, int32_t newCount, Direction direction);
    // An animated jump to an end; a second call within 500 ms is ignored.
    void MoveToSide(Direction direction);
    void RecycleAll();
    // Removes one data row and closes the gap.
    void Recycle(int32_t index);
    void UpdateVisible();
    void RefreshViews();
    void Clear();
    virtual void OnDrop(engine::PointerEventData& data);

    int32_t Count() const { return _count; }
    const std::vector<engine::Ref<engine::Node>>& Views() const { return _views; }
    float PositionOf(int32_t index) const;

    void Awake() override { SetUp(); }
    void Update() override;
    bool HandlesPointer(engine::PointerKind kind) const override { return kind == engine::PointerKind::Drop; }
    void OnPointer(engine::PointerKind kind, engine::PointerEventData& data) override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override;

  private:
    bool Vertical() const { return Type == ScrollType::Vertical; }
    void SetUp();
    engine::Text* MakeLabel(const char* name, const std::string& text, engine::Vec2 pivot, engine::Vec2 anchorMin,
                            engine::Vec2 anchorMax, engine::Vec2 offsetMin, engine::Vec2 offsetMax);
    float CalcSizesPositions(int32_t count);
    void CreateViews();
    void Place(engine::Node& view, int32_t k);
    void SetContentLength(float length);
    void OnScroll();
    void MoveDataTo(int32_t index, float size);
    void MoveTo();  // one frame of the jump
    void AssignDefaultFont() { LabelsFont = "Arial.ttf"; }
    float Length(int32_t k) const;

    engine::Ref<engine::ScrollView> _scroll;
    engine::Ref<engine::Node> _content;
    engine::Rect _container;
    std::vector<engine::Ref<engine::Node>> _rects;
    std::vector<engine::Ref<engine::Node>> _views;
    bool _isCanLoadUp = false, _isCanLoadDown = false, _isCanLoadLeft = false, _isCanLoadRight = false;
    int32_t _previousPosition = 0;
    int32_t _count = 0;
    std::map<int32_t, int32_t> _heights, _widths;
    std::map<int32_t, float> _positions;
    int64_t _lastMoveTime = INT64_MIN / 2;
    float _previousScrollPosition = 0;
    int32_t _saveStepPosition = 0;
    bool init = false;

    struct Jump {
        bool running = false;
        Direction direction = Direction::Top;
        float speed = 0, start = 0, end = 0, timer = 0;
    } jump;
};
