/*
 * Measures and places the children of row, column and grid groups, and resizes nodes to fit what
 * they hold. RunLayout walks the tree from the leaves up; at each node a ContentFit first sets the
 * size from the group's or the text's PreferredSize, then the group's Apply places the children
 * inside that size. PreferredSize and Apply share Visible and Columns, so measuring and placing
 * agree on which children count and where a grid wraps.
 */
#include "engine/controls/layout_group.h"

#include <algorithm>
#include <cmath>

#include "engine/controls/text.h"

namespace engine {
namespace {

std::vector<Node*> Visible(Node& node) {
    std::vector<Node*> out;
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (Node* child = node.Child(i); child->ActiveSelf() && !child->DestroyRequested()) out.push_back(child);
    return out;
}

// No spare room gives 0, so content too large for its group starts at the padding and runs over
// the far end instead of shifting back past the start.
float AlignOffset(LayoutGroup::Align align, float room) {
    if (room <= 0) return 0;
    return align == LayoutGroup::Align::Center ? room / 2 : align == LayoutGroup::Align::End ? room : 0;
}

// Puts a child's top-left corner at a point of the parent measured from the parent's top-left, y down.
void PlaceTopLeft(Node& child, Vec2 fromTopLeft) {
    // Read before the anchors change, since the size may depend on how far apart they are; once
    // they meet in one point, sizeDelta alone is the size.
    const Vec2 size = child.Size();
    child.anchorMin = child.anchorMax = {0, 1};
    child.sizeDelta = size;
    // The position is the pivot's, with y up: a 100 by 40 child with a centred pivot placed at
    // (10, 20) gets (60, -40).
    child.anchoredPosition = {fromTopLeft.x + child.pivot.x * size.x, -fromTopLeft.y - (1 - child.pivot.y) * size.y};
}

}  // namespace

int LayoutGroup::Columns() const {
    if (columns > 0) return columns;
    const float inner = GetNode().Size().x - paddingLeft - paddingRight;
    // n columns need n cells but only n - 1 gaps, so one gap is added before dividing: 320 inside
    // with cells of 100 and gaps of 10 gives 330 / 110 = 3.
    return std::max(1, int(std::floor((inner + spacingCross) / (cellSize.x + spacingCross))));
}

Vec2 LayoutGroup::PreferredSize() const {
    auto children = Visible(GetNode());
    const float padW = paddingLeft + paddingRight, padH = paddingTop + paddingBottom;
    // Returned before the gaps are counted, because size() - 1 would wrap round on an empty list.
    if (children.empty()) return {padW, padH};
    const float gaps = spacing * float(children.size() - 1);
    if (kind == Kind::Grid) {
        const int cols = Columns();
        // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
        const int rows = int((children.size() + size_t(cols) - 1) / size_t(cols));
        const int usedCols = std::min(cols, int(children.size()));
        return {padW + float(usedCols) * cellSize.x + float(usedCols - 1) * spacingCross,
                padH + float(rows) * cellSize.y + float(rows - 1) * spacing};
    }
    float along = 0, across = 0;
    for (Node* c : children) {
        const Vec2 s = c->Size();
        along += kind == Kind::Row ? s.x : s.y;
        across = std::max(across, kind == Kind::Row ? s.y : s.x);
    }
    return kind == Kind::Row ? Vec2{padW + along + gaps, padH + across} : Vec2{padW + across, padH + along + gaps};
}

void LayoutGroup::Apply() {
    auto children = Visible(GetNode());
    if (children.empty()) return;
    const Vec2 size = GetNode().Size();
    const Vec2 inner{size.x - paddingLeft - paddingRight, size.y - paddingTop - paddingBottom};
    const Vec2 preferred = PreferredSize();
    const Vec2 used{preferred.x - paddingLeft - paddingRight, preferred.y - paddingTop - paddingBottom};
    if (kind == Kind::Grid) {
        const int cols = Columns();
        const float x0 = paddingLeft + AlignOffset(crossAlign, inner.x - used.x);
        const float y0 = paddingTop + AlignOffset(alongAlign, inner.y - used.y);
        for (size_t i = 0; i < children.size(); ++i) {
            Node& c = *children[i];
            c.anchorMin = c.anchorMax = {0, 1};
            // Set before PlaceTopLeft, which reads the child's size back to work out the pivot's
            // place.
            c.sizeDelta = cellSize;
            const int col = int(i) % cols, row = int(i) / cols;
            PlaceTopLeft(c, {x0 + float(col) * (cellSize.x + spacingCross), y0 + float(row) * (cellSize.y + spacing)});
        }
        return;
    }
    const bool row = kind == Kind::Row;
    float pen = (row ? paddingLeft : paddingTop) + AlignOffset(alongAlign, row ? inner.x - used.x : inner.y - used.y);
    for (Node* c : children) {
        const Vec2 s = c->Size();
        const float cross = AlignOffset(crossAlign, row ? inner.y - s.y : inner.x - s.x);
        if (row)
            PlaceTopLeft(*c, {pen, paddingTop + cross});
        else
            PlaceTopLeft(*c, {paddingLeft + cross, pen});
        pen += (row ? s.x : s.y) + spacing;
    }
}

bool LayoutGroup::SetField(std::string_view name, const FieldValue& value) {
    if (name == "spacing") return spacing = value.Float(), true;
    if (name == "columns") return columns = value.Int(), true;
    return false;
}

void ContentFit::Apply() {
    Node& node = GetNode();
    Vec2 preferred;
    if (auto* group = node.GetComponent<LayoutGroup>())
        preferred = group->PreferredSize();
    else if (auto* text = node.GetComponent<Text>())
        preferred = text->PreferredSize();
    else
        return;
    Vec2 size = node.Size();
    if (fitWidth) size.x = preferred.x;
    if (fitHeight) size.y = preferred.y;
    // A wrapped text is measured at the node's present width, so fitting only the height keeps
    // that width.
    if (size != node.Size()) node.SetSize(size);
}

void RunLayout(Node& node) {
    if (!node.ActiveInHierarchy()) return;
    for (size_t i = 0; i < node.ChildCount(); ++i) RunLayout(*node.Child(i));
    // The fit comes before the group, whose alignment and column count depend on the node's size.
    if (auto* fit = node.GetComponent<ContentFit>(); fit && fit->Enabled()) fit->Apply();
    if (auto* group = node.GetComponent<LayoutGroup>(); group && group->Enabled()) group->Apply();
}

}  // namespace engine
