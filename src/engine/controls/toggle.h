// A toggle, on or off, with an optional group in which at most one (exactly one, unless switching off is allowed)
// is on. The silent setter changes it without raising onValueChanged.
#pragma once

#include <vector>

#include "engine/input/pointer.h"
#include "engine/scene/event.h"

namespace engine {

class Toggle;

class ToggleGroup final : public ComponentOf<ToggleGroup> {
  public:
    bool allowSwitchOff = false;
    // The toggles that name this group and are on.
    std::vector<Toggle*> ActiveToggles() const;

  private:
    friend class Toggle;
    void TurnOthersOff(Toggle& on);
    std::vector<Ref<Toggle>> members;
};

class Toggle final : public ComponentOf<Toggle>, public PointerHandler {
  public:
    Event<bool> onValueChanged{"Toggle.onValueChanged"};
    bool interactable = true;
    Ref<Node> graphic;  // shown while on

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    void SetGroup(ToggleGroup* group);
    ToggleGroup* Group() const { return group.Get(); }

    bool HandlesPointer(PointerKind kind) const override { return kind == PointerKind::Click; }
    void OnPointer(PointerKind kind, PointerEventData& data) override;
    void Awake() override;
    void OnEnable() override { Refresh(); }
    void RemapRefs(const RefRemap& remap) override {
        remap(graphic);
        remap(group);
    }

  private:
    void Set(bool value, bool notify);
    void Refresh();
    bool isOn = false;
    Ref<ToggleGroup> group;
};

}  // namespace engine
