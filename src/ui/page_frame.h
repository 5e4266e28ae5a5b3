// The frame a secondary page or dialog lives in: its Return button, its background, and the page itself.
#pragma once

#include "engine/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

class PageFrame final : public engine::ComponentOf<PageFrame> {
  public:
    static const engine::Color backColor;  // the paper of a page's background

    engine::Ref<engine::Node> childPage;
    engine::Ref<engine::Node> background;

    void Awake() override;
    void RemapRefs(const engine::RefRemap& remap) override {
        remap(childPage);
        remap(background);
    }

    bool IsDialog() const { return isDialog; }
    // A dialog's background is clear and closes the top of the stack when tapped; a page's is paper and inert.
    void SetIsDialog(bool value);
    void ShowBackground();
    void HideBackground();

  private:
    bool isDialog = false;
};
