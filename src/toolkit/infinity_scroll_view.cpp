/*
 * Shows a long list with a small set of row nodes that are moved and refilled as the content
 * scrolls. Setup sizes the content for the full list, clones the rows on its first run and places
 * the fixed objects between them. From then on each scroll event turns the content's offset into a
 * slot, the slot into a row index, and moves rows to cover the indices from there on. arrayCurrent
 * maps a row index to the node showing it, or to an empty handle, while listItem keeps the pool
 * itself. Positions count slots, which include the fixed objects; OnFill receives row indices,
 * which do not.
 */
#include "toolkit/infinity_scroll_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/controls/layout_group.h"
#include "engine/scene/node.h"
#include "platform/log.h"
#include "toolkit/layout_rect.h"
#include "toolkit/scene_tree.h"

namespace {
std::string RowName(int32_t index) { return fmt::format("item_{}", index); }
}  // namespace

void InfinityScrollView::Awake() { SetUpOnce(); }

void InfinityScrollView::SetUpOnce() {
    if (init) return;
    // Set before the Setup call below, which would otherwise come back here without end.
    init = true;
    // On the scroll view's node, or on its content, where a template's <component> inside a <scroll> lands.
    scrollRect = GetNode().GetComponentInParent<engine::ScrollView>();
    if (auto* scroll = scrollRect.Get()) {
        // A content linked through the fields takes precedence over the scroll view's own.
        if (!content) content = scroll->content;
        // The list places its rows itself: a column layout or a fit to content would fight it.
        if (engine::Node* parent = content.Get()) {
            if (auto* column = parent->GetComponent<engine::LayoutGroup>()) column->SetEnabled(false);
            if (auto* fit = parent->GetComponent<engine::ContentFit>()) fit->SetEnabled(false);
            AnchorContent(*parent);
        }
        scrollListener = scroll->onValueChanged.AddListener([this](engine::Vec2 v) { OnScrollChange(v); });
    }
    // A list made in code gets its template after it is created; it is laid out at its first Setup then.
    if (template_) Setup();
}

// Finds how many rows to create: those that fill the view, rounded up, plus two spares for the
// partly visible ends. A view of 450 with rows of 100 gives 5 + 2 = 7. After the first layout the
// answer stands, so the pool and itemGenerate keep the same size even if the view is resized.
bool InfinityScrollView::Measure() {
    if (isInit) return true;
    engine::Node* row = template_.Get();
    if (!row) return false;
    auto* scroll = scrollRect.Get();
    const engine::Node& view = scroll && scroll->viewport ? *scroll->viewport.Get() : GetNode();
    const float viewLength = Vertical() ? LayoutRectExtensions::GetHeight(view) : LayoutRectExtensions::GetWidth(view);
    itemSize_ = Vertical() ? LayoutRectExtensions::GetHeight(*row) : LayoutRectExtensions::GetWidth(*row);
    if (itemSize() <= 0) return false;
    itemGenerate = static_cast<int32_t>(std::ceil(viewLength / itemSize())) + 2;
    return true;
}

void InfinityScrollView::Setup(int32_t numberItem) {
    // Stored before Setup runs, as the layout may happen inside SetUpOnce and reads the count from
    // the member.
    totalNumberItem = std::max(numberItem, 0);
    Setup();
}

void InfinityScrollView::Setup() {
    if (!init) {
        SetUpOnce();
        if (template_) return;  // set-up laid the list out
    }
    engine::Node* row = template_.Get();
    if (!row) {
        platform::log::Warning("{}: no row template is linked to the list", GetNode().Path());
        return;
    }
    engine::Node* parent = content.Get();
    if (!parent) {
        platform::log::Warning("{}: the list has no content to lay its rows in", GetNode().Path());
        return;
    }
    if (!Measure()) {
        platform::log::Warning("{}: the row template has no length along the list, so nothing is laid out",
                               GetNode().Path());
        return;
    }

    // Fixed objects take a slot each: 20 rows and 2 skip indices at size 100 make 2200, plus the
    // extra length.
    const float length = extraContentLength +
                         std::floor(itemSize() * static_cast<float>(list_skip_Index.size() + size_t(totalNumberItem)));
    if (Vertical()) {
        LayoutRectExtensions::SetHeight(*parent, length);
    } else {
        LayoutRectExtensions::SetWidth(*parent, length);
    }

    // Emptied on every Setup: the rows are dealt out again from index 0, and an index without a
    // node must read as empty.
    arrayCurrent.assign(size_t(totalNumberItem), {});
    for (int32_t i = 0; i < itemGenerate; ++i) {
        engine::Node* pooled = nullptr;
        if (!isInit) {
            pooled = row->Clone(parent);
            pooled->name = RowName(i);
            pooled->localScale = {1, 1};
            listItem.emplace_back(pooled);
            // Done before Reload places the row, because offsets are counted from the edge that
            // the pivot is put on.
            Anchor(*pooled);
        } else {
            pooled = listItem[size_t(i)].Get();
            if (!pooled) continue;
        }
        if (i < totalNumberItem) {
            UtilsExtend::TryActive(pooled, true);
            Reload(pooled, i);
            arrayCurrent[size_t(i)] = pooled;
        } else {
            UtilsExtend::TryActive(pooled, false);
        }
    }
    // Set after the loop, which reads it to choose between cloning rows and reusing them.
    isInit = true;

    int32_t placed = 0;
    for (size_t j = 0; j < list_skip_Index.size(); ++j) {
        if (j >= list_skip_Object.size() || !list_skip_Object[j]) continue;
        // Each index names the row the object stands before, and objects placed earlier push it on
        // by one slot each. With indices {0, 3} the objects take slots 0 and 4, while rows 0 to 2
        // take slots 1 to 3 and row 3 takes slot 5. The indices must ascend for this to agree with
        // GetLocaltionWithSkip.
        const int32_t p = std::min(list_skip_Index[j], totalNumberItem);
        engine::Node* fixed = list_skip_Object[j].Get();
        const engine::Vec2 scale = fixed->localScale;
        // An inactive object serves as a template. Its clone replaces it in the list, so a later
        // Setup that finds the clone active moves it and makes no second copy.
        if (!fixed->ActiveInHierarchy()) {
            fixed = fixed->Clone(parent);
            fixed->SetActive(true);
            list_skip_Object[j] = fixed;
        }
        fixed->SetParent(parent, true);
        // Written back so that the change of parent leaves the scale as it was.
        fixed->localScale = scale;
        Anchor(*fixed);
        engine::Vec2 start{overrideX, overrideY};
        if (locationType != DetemineLocationType::OverrideLocation) {
            engine::Node* first = listItem.empty() ? nullptr : listItem.front().Get();
            // Only the coordinate across the list is used from this; GetLocationAppear replaces
            // the one along it.
            start = first ? first->LocalPosition() : engine::Vec2{};
        }
        fixed->SetLocalPosition(GetLocationAppear(start, p + placed));
        ++placed;
    }
}

void InfinityScrollView::AnchorContent(engine::Node& parent) const {
    // The rows are placed from the content's pivot, so the pivot sits on the edge the list grows from, and the
    // content rests against the same edge of the view: a scroll view's content spans its width from the top.
    if (Vertical()) {
        if (verticalType == VerticalType::TopToBottom) return;
        parent.anchorMin = {0, 0};
        parent.anchorMax = {1, 0};
        parent.pivot = {0.5f, 0};
        parent.anchoredPosition = {0, 0};
        return;
    }
    // A sideways list spans the whole height.
    const float edge = horizontalType == HorizontalType::LeftToRight ? 0.f : 1.f;
    parent.anchorMin = {edge, 0};
    parent.anchorMax = {edge, 1};
    parent.pivot = {edge, 1};
    parent.anchoredPosition = {0, 0};
    // The width is filled in by Setup once the number of rows is known.
    parent.sizeDelta = {0, 0};
}

// Puts the row's pivot on the edge the list grows from, so that slot 0 touches that edge. Only the
// axis along the list is changed; the template's anchoring across it stays.
void InfinityScrollView::Anchor(engine::Node& row) const {
    if (Vertical()) {
        if (verticalType == VerticalType::TopToBottom) {
            row.pivot.y = 1;
        } else {
            row.anchorMin.y = row.anchorMax.y = 0;
            row.pivot.y = 0;
        }
    } else {
        if (horizontalType == HorizontalType::LeftToRight) {
            row.pivot.x = 0;
        } else {
            row.anchorMin.x = row.anchorMax.x = 1;
            row.pivot.x = 1;
        }
    }
}

// Replaces the coordinate along the list and keeps the other. At size 100, slot 3 lies at y = -300
// from top to bottom and at y = 300 from bottom to top.
engine::Vec2 InfinityScrollView::GetLocationAppear(engine::Vec2 initVec, int32_t location) const {
    const float d = itemSize() * static_cast<float>(location);
    if (Vertical()) return {initVec.x, verticalType == VerticalType::TopToBottom ? -d : d};
    return {horizontalType == HorizontalType::LeftToRight ? d : -d, initVec.y};
}

// Gives a node a new row index. The name is part of the bookkeeping: FixFastReload compares it to
// tell whether the node shows the right row, so an OnFill that renames its node causes the rows to
// be dealt out again.
void InfinityScrollView::Reload(engine::Node* obj, int32_t indexReload) {
    obj->name = RowName(indexReload);
    const int32_t location = GetLocaltionWithSkip(indexReload);
    const engine::Vec2 start = locationType == DetemineLocationType::OverrideLocation
                                   ? engine::Vec2{overrideX, overrideY}
                                   : obj->LocalPosition();
    obj->SetLocalPosition(GetLocationAppear(start, location));
    if (OnFill) {
        // A copy runs, so the callback may replace OnFill during its own call.
        const auto fill = OnFill;
        fill(obj, indexReload);
    }
}

int32_t InfinityScrollView::GetLocaltionWithSkip(int32_t index) const {
    const auto before =
        std::count_if(list_skip_Index.begin(), list_skip_Index.end(), [&](int32_t p) { return p <= index; });
    return index + static_cast<int32_t>(before);
}

// Turns a slot back into a row index, never below 0. With one fixed object at index 0, slot 5 is
// row 4, and slot 0, the object itself, gives row 0.
int32_t InfinityScrollView::GetIndexRejectSkip(int32_t index) const {
    const auto before =
        std::count_if(list_skip_Index.begin(), list_skip_Index.end(), [&](int32_t p) { return p <= index; });
    return std::max(index - static_cast<int32_t>(before), 0);
}

int32_t InfinityScrollView::GetCurrentIndex() const {
    const engine::Node* parent = content.Get();
    if (!parent || itemSize() <= 0) return std::min(0, totalNumberItem - 1);
    // The sign is turned where scrolling onward moves the content in the negative direction, so p
    // grows towards the end of the list. From left to right at size 100, an x of -250 gives slot
    // 2.
    float p = Vertical() ? parent->anchoredPosition.y : parent->anchoredPosition.x;
    if ((Vertical() && verticalType == VerticalType::BottomToTop) ||
        (!Vertical() && horizontalType == HorizontalType::LeftToRight)) {
        p = -p;
    }
    int32_t i = static_cast<int32_t>(p / itemSize());
    i = std::max(i, 0);
    // An empty list gives -1 here, which GetIndexRejectSkip raises to 0.
    return std::min(i, totalNumberItem - 1);
}

// Bypasses cacheOld, so it also works when the index has not changed. Rows already in place are
// not filled again.
void InfinityScrollView::InternalReload() { FixFastReload(GetIndexRejectSkip(GetCurrentIndex())); }

void InfinityScrollView::OnScrollChange(engine::Vec2) {
    if (arrayCurrent.empty() || arrayCurrent.size() != size_t(totalNumberItem)) return;
    const int32_t idx = GetIndexRejectSkip(GetCurrentIndex());
    // Scroll events come for every small movement; work is needed only when the first visible row
    // changes.
    if (idx == cacheOld) return;
    cacheOld = idx;
    // A longer jump is settled by dealing out all rows again; what remains is a step that moving
    // one row can settle.
    if (FixFastReload(idx)) return;
    const auto at = [&](int32_t k) -> engine::Ref<engine::Node>& { return arrayCurrent[size_t(k)]; };
    if (!at(idx)) {
        // Scrolling back: with 7 rows on indices 2 to 8 and idx now 1, the node of row 8 moves to
        // row 1.
        const int32_t src = idx + itemGenerate;
        if (src <= totalNumberItem - 1 && at(src)) {
            engine::Node* row = at(src).Get();
            at(idx) = row;
            at(src).Reset();
            Reload(row, idx);
        }
    } else {
        // Scrolling on: with rows 0 to 6 and idx now 1, the node of row 0 moves to row 7. At the
        // end of the list dst passes the last index and nothing moves.
        const int32_t dst = idx + itemGenerate - 1;
        if (idx - 1 >= 0 && at(idx - 1) && dst <= totalNumberItem - 1 && !at(dst)) {
            engine::Node* row = at(idx - 1).Get();
            at(dst) = row;
            at(idx - 1).Reset();
            Reload(row, dst);
        }
    }
}

// Checks the rows after index and, if one is missing or wrongly named, deals the whole pool out
// again; true means it did. The check leaves out index itself and the last row of the window, the
// two that OnScrollChange can mend with a single move.
bool InfinityScrollView::FixFastReload(int32_t index) {
    if (!isInit || arrayCurrent.size() != size_t(totalNumberItem)) return false;  // not laid out
    bool right = true;
    for (int32_t k = index + 1; k <= index + itemGenerate - 2 && k < totalNumberItem; ++k) {
        const engine::Node* row = k >= 0 ? arrayCurrent[size_t(k)].Get() : nullptr;
        if (!row || row->name != RowName(k)) {
            right = false;
            break;
        }
    }
    if (right) return false;
    for (auto& entry : arrayCurrent) entry.Reset();
    int32_t start = index;
    // Near the end the window is pulled back so that no node lies idle: 20 rows, 7 nodes and index
    // 18 start at 13. A list shorter than the pool would give a negative start, hence the clamp to
    // 0.
    if (index + itemGenerate > totalNumberItem) start = totalNumberItem - itemGenerate;
    start = std::max(start, 0);
    for (int32_t r = 0; r < itemGenerate && start + r < totalNumberItem && size_t(r) < listItem.size(); ++r) {
        engine::Node* row = listItem[size_t(r)].Get();
        if (!row) continue;
        arrayCurrent[size_t(start) + size_t(r)] = row;
        Reload(row, start + r);
    }
    return true;
}

bool InfinityScrollView::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "template") return template_ = value.node, value.node != nullptr;
    if (name == "content") return content = value.node, value.node != nullptr;
    if (name == "infinityType") return type = static_cast<InfinityType>(value.Int()), true;
    if (name == "verticalType") return verticalType = static_cast<VerticalType>(value.Int()), true;
    if (name == "horizontalType") return horizontalType = static_cast<HorizontalType>(value.Int()), true;
    if (name == "locationType") return locationType = static_cast<DetemineLocationType>(value.Int()), true;
    if (name == "overrideX") return overrideX = value.Float(), true;
    if (name == "overrideY") return overrideY = value.Float(), true;
    if (name == "extraContentLength") return extraContentLength = value.Float(), true;
    if (name == "itemGap") return itemGap = value.Float(), true;
    return false;
}

// arrayCurrent refers to the same nodes as listItem, so both have to be remapped alike; otherwise
// scrolling would move nodes that are not in the pool.
void InfinityScrollView::RemapRefs(const engine::RefRemap& remap) {
    remap(template_);
    remap(scrollRect);
    remap(content);
    for (auto& fixed : list_skip_Object) remap(fixed);
    for (auto& row : listItem) remap(row);
    for (auto& row : arrayCurrent) remap(row);
}
