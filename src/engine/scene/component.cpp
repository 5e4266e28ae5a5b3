/*
 * Switches components on and off, names them for logs, and parses the text of template fields.
 * Whether a component is live depends on its own flag and on its node's place in the active tree;
 * SetEnabled passes changes on to the scene, which the node's own activation code also calls.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <charconv>
#include <cstdlib>
#include <typeinfo>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"

namespace engine {

Ref<Node> Component::NodeRef() const { return owner; }

double Component::NextFrameDue() const { return kNoFrameDue; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // Before the component is attached and awoken only the flag changes; activation through the
    // node comes later.
    if (!owner || !awoken) return;
    if (value && owner->ActiveInHierarchy())
        owner->GetScene().Activate(*this);
    else if (!value)
        owner->GetScene().Deactivate(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy() && !destroyRequested;
}

std::string Component::TypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : mangled;
    // The demangler allocates its result with malloc; after a failure this frees null, which does
    // nothing.
    std::free(demangled);
    return name;
}

bool Component::SetField(std::string_view, const FieldValue&) { return false; }

float FieldValue::Float() const {
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "12px" and empty text both throw.
    if (error != std::errc() || end != text.data() + text.size()) throw std::invalid_argument("not a number: " + text);
    return value;
}

int FieldValue::Int() const {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("not an integer: " + text);
    return value;
}

bool FieldValue::Bool() const {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    throw std::invalid_argument("not true or false: " + text);
}

}  // namespace engine
