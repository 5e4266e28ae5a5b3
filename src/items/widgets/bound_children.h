// The children a widget binds once and then writes: each write passes over a child the template lacks, so a missing
// child costs its part of the drawing and nothing else.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/text.h"
#include "engine/scene/node.h"
#include "toolkit/scene_tree.h"

namespace items {

// The component T of the child at that path, or none.
template <class T>
engine::Ref<T> ChildComponent(engine::Node& root, std::string_view child) {
    engine::Node* node = root.Find(child);
    return node ? node->GetComponent<T>() : nullptr;
}

inline void SetText(const engine::Ref<engine::Text>& text, std::string value) {
    if (text) text->text = std::move(value);
}

// Shows or hides the node, telling nothing when the state does not change.
inline void SetShown(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) UtilsExtend::TryActive(node.Get(), shown);
}

template <class T>
void SetShown(const engine::Ref<T>& component, bool shown) {
    if (component) UtilsExtend::TryActive(&component->GetNode(), shown);
}

}  // namespace items
