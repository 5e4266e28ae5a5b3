// Layout: row, column and grid groups that place their visible children, and fitting a node to its content.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

class LayoutGroup final : public ComponentOf<LayoutGroup> {
  public:
    enum class Kind { Row, Column, Grid };
    enum class Align { Start, Center, End };
    Kind kind = Kind::Column;
    float spacing = 0;       // between children; the row gap of a grid
    float spacingCross = 0;  // a grid's column gap
    float paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    Align alongAlign = Align::Start;  // where the children sit along the group
    Align crossAlign = Align::Start;  // and across it
    Vec2 cellSize{100, 100};          // grid
    int columns = 0;                  // grid; 0: as many as fit the width

    // Places the children now; the engine does it every frame before drawing.
    void Apply();
    // The size that holds every visible child.
    Vec2 PreferredSize() const;
    bool SetField(std::string_view name, const FieldValue& value) override;

  private:
    int Columns() const;
};

// Sizes its node to its content: the layout group's preferred size, else the text's.
class ContentFit final : public ComponentOf<ContentFit> {
  public:
    bool fitWidth = false, fitHeight = true;
    void Apply();
};

// Runs layout over a tree: children before parents, so a parent fits children that already fit.
void RunLayout(Node& root);

}  // namespace engine
