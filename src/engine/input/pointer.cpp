/*
 * Keeps pointer handlers as entries in insertion order, each pairing a kind with its own shared
 * event. HandlesPointer says whether an entry of a kind exists, and OnPointer then invokes the
 * matching ones in order. Several entries may share a kind: Add stacks them, while Set and Remove
 * touch only the first.
 */
#include "engine/input/pointer.h"

#include <algorithm>

namespace engine {

EventTrigger::EventTrigger(const EventTrigger& other) : ComponentOf<EventTrigger>(other), PointerHandler(other) {
    for (const auto& entry : other.entries)
        entries.push_back({entry.kind, std::make_shared<Event<PointerEventData&>>("pointer handler")});
}

void EventTrigger::Add(PointerKind kind, std::function<void(PointerEventData&)> handler) {
    auto callback = std::make_shared<Event<PointerEventData&>>("pointer handler");
    callback->AddListener(std::move(handler));
    entries.push_back({kind, std::move(callback)});
}

void EventTrigger::Set(PointerKind kind, std::function<void(PointerEventData&)> handler) {
    auto callback = std::make_shared<Event<PointerEventData&>>("pointer handler");
    callback->AddListener(std::move(handler));
    for (auto& entry : entries)
        if (entry.kind == kind) {
            entry.callback = std::move(callback);
            return;
        }
    entries.push_back({kind, std::move(callback)});
}

void EventTrigger::Remove(PointerKind kind) {
    auto it = std::find_if(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; });
    if (it != entries.end()) entries.erase(it);
}

bool EventTrigger::HandlesPointer(PointerKind kind) const {
    return std::any_of(entries.begin(), entries.end(), [kind](const Entry& e) { return e.kind == kind; });
}

void EventTrigger::OnPointer(PointerKind kind, PointerEventData& data) {
    // Iterates over a copy, since a handler may add, set or remove entries on this same trigger;
    // the copied pointers keep each event alive until the loop ends, even when its entry is gone.
    const auto copy = entries;
    for (const auto& entry : copy)
        if (entry.kind == kind && entry.callback) entry.callback->Invoke(data);
}

}  // namespace engine
