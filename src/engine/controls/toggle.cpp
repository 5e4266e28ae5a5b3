/*
 * Keeps a toggle's state, its graphic and its group in step. State changes pass through Set, which
 * redraws, has the group switch the others off, then raises the event.
 */
#include "engine/controls/toggle.h"

#include <algorithm>

namespace engine {

// Filters by Group() because SetGroup leaves the toggle's entry in its former group's list.
std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const auto& ref : members)
        if (Toggle* t = ref.Get(); t && t->IsOn() && t->Group() == this) out.push_back(t);
    return out;
}

void ToggleGroup::TurnOthersOff(Toggle& on) {
    std::erase_if(members, [](const Ref<Toggle>& r) { return !r; });
    // Iterates a copy, since SetIsOn runs listeners that may change members.
    const auto copy = members;
    for (const auto& ref : copy)
        if (Toggle* t = ref.Get(); t && t != &on && t->IsOn() && t->Group() == this) t->SetIsOn(false);
}

void Toggle::Awake() {
    if (ToggleGroup* g = group.Get()) {
        // A copy joins its group's list as the original did.
        if (std::none_of(g->members.begin(), g->members.end(),
                         [this](const Ref<Toggle>& r) { return r.Get() == this; }))
            g->members.emplace_back(this);
    }
    Refresh();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    group = newGroup;
    if (newGroup) {
        newGroup->members.emplace_back(this);
        if (isOn) newGroup->TurnOthersOff(*this);
    }
}

void Toggle::Set(bool value, bool notify) {
    // An unchanged value stops here, with no event raised.
    if (isOn == value) return;
    isOn = value;
    Refresh();
    // The others go off before this toggle's own event, so its listeners find the group settled.
    // Turning off never re-enters the group, which ends the recursion.
    if (isOn)
        if (ToggleGroup* g = group.Get()) g->TurnOthersOff(*this);
    if (notify) onValueChanged.Invoke(isOn);
}

void Toggle::Refresh() {
    if (Node* g = graphic.Get()) g->SetActive(isOn);
}

void Toggle::OnPointer(PointerKind kind, PointerEventData&) {
    if (kind != PointerKind::Click || !interactable) return;
    ToggleGroup* g = group.Get();
    if (isOn && g && !g->allowSwitchOff) return;  // the one that is on stays on
    SetIsOn(!isOn);
}

}  // namespace engine
