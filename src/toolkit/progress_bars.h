// Progress shown by scale, and the experience bar's link to its scroll bar.
#pragma once

#include "engine/controls/slider.h"
#include "engine/scene/component.h"

// Shows progress by stretching its own node across: the scale becomes (progress, 1).
class ScrollBar final : public engine::ComponentOf<ScrollBar> {
  public:
    void SetProgress(float progress) { GetNode().localScale = {progress, 1}; }
};

// Holds the scroll bar of its child "Scrollbar" for the pages that drive it.
class ExpBarHelper final : public engine::ComponentOf<ExpBarHelper> {
  public:
    engine::Scrollbar* Bar() const { return bar.Get(); }
    void Awake() override {
        if (engine::Node* child = GetNode().Find("Scrollbar")) bar = child->GetComponent<engine::Scrollbar>();
    }
    void RemapRefs(const engine::RefRemap& remap) override { remap(bar); }

  private:
    engine::Ref<engine::Scrollbar> bar;
};
