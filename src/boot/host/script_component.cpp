#include "boot/host/script_component.h"

#include "boot/host/script_domain.h"
#include "engine/scene/node.h"
#include "platform/log.h"

namespace HotfixHost {

engine::Node& LogicObject::GetNode() const { return host->GetNode(); }

ScriptComponent::ScriptComponent(std::unique_ptr<LogicObject> existing) : instance(std::move(existing)) {
    if (instance) {
        instance->host = this;
        Name = ToString();
    }
}

std::string ScriptComponent::ToString() const {
    if (!instance) return Name;
    if (auto own = instance->ToString(); !own.empty()) return own;
    return Name.empty() ? TypeName() : Name;
}

bool ScriptComponent::SetField(std::string_view field, const engine::FieldValue& value) {
    if (field == "Name") {
        Name = value.text;
        return true;
    }
    if (field == "search") {
        search = value.text;
        return true;
    }
    if (field == "Skip") {
        Skip = value.Bool();
        return true;
    }
    return false;
}

void ScriptComponent::Awake() {
    if (!instance) {
        // A name the module does not know leaves the component empty: it forwards nothing.
        instance = ScriptDomain::Instantiate(Name);
        instance->host = this;
    }
    instance->Awake();
}

bool ScriptComponent::HandlesPointer(engine::PointerKind kind) const {
    return instance && instance->HandlesDrag() &&
           (kind == engine::PointerKind::BeginDrag || kind == engine::PointerKind::EndDrag);
}

void ScriptComponent::OnPointer(engine::PointerKind kind, engine::PointerEventData& data) {
    if (!instance) return;
    if (kind == engine::PointerKind::BeginDrag) instance->OnBeginDrag(data);
    if (kind == engine::PointerKind::EndDrag) instance->OnEndDrag(data);
}

}  // namespace HotfixHost
