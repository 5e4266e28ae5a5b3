// The helpers every page uses on its nodes: one click action a button (with its click sound and press feedback),
// finding nodes and components by path, pointer triggers, and sliding a page in or out by one screen width.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"
#include "platform/log.h"

class BtnPress;

namespace Utils {

using Action = std::function<void()>;

// Makes the node a button whose one click action is this; an empty action disables it instead. The action runs
// once per click, when the press feedback ends: taps during it are not delivered.
void AddBtnEvent(engine::Node& node, Action action);
inline void Btn(engine::Node& node, Action action) { AddBtnEvent(node, std::move(action)); }
inline void ButtonEvent(engine::Node& object, Action action) { AddBtnEvent(object, std::move(action)); }
// Removes the node's button, if it has one.
void ButtonUnset(engine::Node& node);

// The descendant at a slash-separated path of child names, or null.
engine::Node* Find(const engine::Node& object, std::string_view path);
// The component T of that descendant, or null; a missing descendant is logged as an error.
template <class T>
T* Find(const engine::Node& parent, std::string_view path) {
    engine::Node* found = parent.Find(path);
    if (!found) {
        platform::log::Error("{} of parent {} not found in root,please check for child Path", path, parent.name);
        return nullptr;
    }
    return found->GetComponent<T>();
}
// The same without the log line, for lookups that may fail.
template <class T>
T* FindQuietly(const engine::Node& object, std::string_view path) {
    engine::Node* found = object.Find(path);
    return found ? found->GetComponent<T>() : nullptr;
}

// Writes the text of the descendant at the path; a missing descendant, or one without a text, is logged as an error.
void SetText(const engine::Node& parent, std::string_view path, const std::string& text);

// The press-and-hold repeat of a button, added when missing.
BtnPress& OnPress(engine::Node& node, Action action, int64_t gapMills = 100);
// The shell's own node, where toasts and windows are built.
engine::Node& GetCanvas();
// Adds one more handler of that pointer event to the node's trigger; those already there stay.
void AddTriggersListener(engine::Node& object, engine::PointerKind kind,
                         std::function<void(engine::PointerEventData&)> action);

// Slides a page in from the right (back false) or out to the left (back true) by one screen width over timeLong
// seconds, under a 2 s input mask. The node's home is where it stood the first time it slid; it is back there when
// end runs.
void UIAnimation(engine::Node& node, double timeLong = 1, bool back = false, Action end = {});

// Where a slide starts and ends, from the home position and the screen width.
struct SlideEnds {
    engine::Vec2 from, to;
};
SlideEnds SlideBetween(engine::Vec2 home, engine::Vec2 current, float screenWidth, bool back);

}  // namespace Utils
