/*
 * Connects components to the toggle on their own node and fills their fields by name. The
 * listeners react to changes only, so Awake leaves the node or the text as it was until the toggle
 * first changes.
 */
#include "toolkit/toggle_followers.h"

#include "engine/controls/toggle.h"
#include "engine/engine.h"
#include "engine/scene/node.h"
#include "toolkit/scene_tree.h"

namespace {
std::optional<engine::Color> ColorField(const engine::FieldValue& value) { return engine::Color::FromHex(value.text); }
}  // namespace

void ToggleChange_BottomUI::Awake() {
    auto* toggle = GetNode().GetComponent<engine::Toggle>();
    if (!toggle) return;
    // The listener holds a Ref and tests it at each call, because the toggle can outlive this
    // component.
    const engine::Ref<ToggleChange_BottomUI> self = this;
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self && self->Object) UtilsExtend::TryActive(self->Object.Get(), isOn);
    });
}

bool ToggleChange_BottomUI::SetField(std::string_view name, const engine::FieldValue& value) {
    // The assignment comes before the comma, so a null node clears the reference and then reports
    // false.
    if (name == "Object") return Object = value.node, value.node != nullptr;
    return false;
}

void ToggleTextChange::Awake() {
    auto* toggle = GetNode().GetComponent<engine::Toggle>();
    if (!toggle) return;
    const engine::Ref<ToggleTextChange> self = this;
    toggle->onValueChanged.AddListener([self](bool isOn) {
        if (self && self->text) self->text->color = isOn ? self->on : self->off;
    });
}

bool ToggleTextChange::SetField(std::string_view name, const engine::FieldValue& value) {
    if (name == "text") {
        text = value.node ? value.node->GetComponent<engine::Text>() : nullptr;
        return text != nullptr;
    }
    if (name == "on" || name == "off") {
        const auto color = ColorField(value);
        // Text that is no colour leaves the old one in place.
        if (!color) return false;
        (name == "on" ? on : off) = *color;
        return true;
    }
    return false;
}

// Sets the position instead of adding to it, so repeated calls do not push the node further out.
void MoveToScreenRight::Place() { GetNode().anchoredPosition = {engine::Engine::ScreenSize().x, 0}; }
