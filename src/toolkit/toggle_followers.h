// Parts that follow a toggle: a node shown while it is on, a text coloured by its state, and a node that stands just
// beyond the screen's right edge.
#pragma once

#include "engine/controls/text.h"
#include "engine/scene/component.h"

// Shows `Object` while the toggle on its own node is on.
class ToggleChange_BottomUI final : public engine::ComponentOf<ToggleChange_BottomUI> {
  public:
    engine::Ref<engine::Node> Object;

    void Awake() override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(Object); }
};

// Colours `text` with `on` or `off` as the toggle on its node changes.
class ToggleTextChange final : public engine::ComponentOf<ToggleTextChange> {
  public:
    engine::Color on, off;
    engine::Ref<engine::Text> text;

    void Awake() override;
    bool SetField(std::string_view name, const engine::FieldValue& value) override;
    void RemapRefs(const engine::RefRemap& remap) override { remap(text); }
};

// Puts its node one screen width to the right whenever it is created or enabled, ready to slide in.
class MoveToScreenRight final : public engine::ComponentOf<MoveToScreenRight> {
  public:
    void Awake() override { Place(); }
    void OnEnable() override { Place(); }

  private:
    void Place();
};
