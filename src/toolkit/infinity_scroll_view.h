// The virtualised list behind the long lists and grids: a fixed pool of rows made from one template, moved and
// refilled through OnFill as the content scrolls, with fixed rows that are no data rows at chosen positions. A page
// sets OnFill, calls Setup with the row count, then InternalReload. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "engine/controls/scroll_view.h"
#include "engine/scene/component.h"

enum class InfinityType : int32_t { Vertical = 0, Horizontal = 1 };
enum class VerticalType : int32_t { TopToBottom = 0, BottomToTop = 1 };
enum class HorizontalType : int32_t { LeftToRight = 0, RigthToLeft = 1 };
enum class DetemineLocationType : int32_t { BaseOnObjectCreate = 0, OverrideLocation = 1 };

// Sits on the node of a scroll view or on its content; the rows are children of the content. A row is named "item_" +
// the data index it shows.
class InfinityScrollView : public engine::ComponentOf<InfinityScrollView> {
  public:
    engine::Ref<engine::Node> template_;  // the row template; "template" in templates
    engine::Ref<engine::ScrollView> scrollRect;
    engine::Ref<engine::Node> content;
    InfinityType type = InfinityType::Vertical;  // "infinityType" in templates, where "type" names the component
    VerticalType verticalType = VerticalType::TopToBottom;
    HorizontalType horizontalType = HorizontalType::LeftToRight;
    DetemineLocationType locationType = DetemineLocationType::BaseOnObjectCreate;
    float overrideX = 0, overrideY = 0;
    float extraContentLength = 0;
    std::function<void(engine::Node* row, int32_t index)> OnFill;
    float itemGap = 0;
    int32_t totalNumberItem = 0;
    std::vector<int32_t> list_skip_Index;
    std::vector<engine::Ref<engine::Node>> list_skip_Object;

    void Setup(int32_t numberItem);
    void Setup();
    void InternalReload();
    void OnScrollChange(engine::Vec2 vec);
    bool FixFastReload(int32_t index);
    int32_t GetLocaltionWithSkip(int32_t index) const;
    int32_t GetIndexRejectSkip(int32_t index) const;

    // The pool's size, and its rows in creation order.
    int32_t PoolSize() const { return itemGenerate; }
    const std::vector<engine::Ref<engine::Node>>& PoolRows() const { return listItem; }

    void Awake() override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override;

  protected:
    // Places a row at the location of a data index and fills it.
    virtual void Reload(engine::Node* obj, int32_t indexReload);

  private:
    void SetUpOnce();
    bool Measure();  // the row size and the pool size, from the template; false when they cannot be had
    int32_t GetCurrentIndex() const;
    engine::Vec2 GetLocationAppear(engine::Vec2 initVec, int32_t location) const;
    void AnchorContent(engine::Node& parent) const;
    void Anchor(engine::Node& row) const;
    float itemSize() const { return itemSize_ + itemGap; }  // the step along the axis
    bool Vertical() const { return type == InfinityType::Vertical; }

    float itemSize_ = 0;
    int32_t itemGenerate = 10;
    std::vector<engine::Ref<engine::Node>> listItem;
    std::vector<engine::Ref<engine::Node>> arrayCurrent;
    int32_t cacheOld = -1;
    bool isInit = false;
    bool init = false;
    int scrollListener = 0;
};
