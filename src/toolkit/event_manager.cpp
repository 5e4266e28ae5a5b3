/*
 * Delivers parameterless notifications by name: a static call turns its Name into text, finds that
 * EmEvent in the singleton's dictionary and works on the event's list. A listener carries one
 * function that yields the owner or null and one that runs the method on it, so a call resolves
 * first and runs second. The list and a running Invoke share their entries, and the removed flag
 * is how a change to the list reaches that Invoke.
 */
#include "toolkit/event_manager.h"

#include <algorithm>

#include "platform/log.h"

EventListener EventListener::Of(void (*function)()) {
    EventListener listener;
    listener.owner = reinterpret_cast<const void*>(function);
    listener.type = typeid(void (*)());
    // Any non-null pointer will do: a free function has no owner that could go.
    listener.resolve = [] { return std::shared_ptr<void>(std::shared_ptr<void>(), &EventManager::Singleton()); };
    listener.call = [function](void*) { function(); };
    return listener;
}

// Stored functions cannot be compared, so identity rests on the owner's address, the method's
// class and the method pointer's bytes. The byte array starts zeroed, which keeps the part a
// shorter pointer leaves unused equal.
bool EventListener::SameAs(const EventListener& other) const {
    return owner == other.owner && type == other.type && methodBytes == other.methodBytes;
}

bool EventListener::operator()() const {
    const std::shared_ptr<void> object = resolve();
    if (!object) return false;
    // A copy runs because the call may destroy this listener; nothing of it is touched afterwards.
    const auto run = call;
    run(object.get());
    return true;
}

void EmEvent::DropGone() {
    std::erase_if(_allListener, [](const std::shared_ptr<Entry>& entry) {
        if (entry->listener.Alive()) return false;
        // An Invoke in progress may still hold this entry in its own copy of the list.
        entry->removed = true;
        return true;
    });
}

void EmEvent::AddListener(EventListener listener) {
    // A gone owner's listener must not hide a new object that took its address.
    DropGone();
    for (const auto& entry : _allListener) {
        if (entry->listener.SameAs(listener)) return;
    }
    _allListener.push_back(std::make_shared<Entry>(Entry{std::move(listener)}));
}

void EmEvent::RemoveListener(const EventListener& listener) {
    auto it = std::find_if(_allListener.begin(), _allListener.end(),
                           [&](const std::shared_ptr<Entry>& entry) { return entry->listener.SameAs(listener); });
    if (it == _allListener.end()) return;
    (*it)->removed = true;
    _allListener.erase(it);
}

void EmEvent::ClearListener() {
    for (const auto& entry : _allListener) entry->removed = true;
    _allListener.clear();
}

void EmEvent::Invoke() {
    // Listeners may add, remove or clear during the call, which would invalidate iterators into
    // the member list. If the first listener removes the second, the second is still in this copy
    // but is skipped by its flag.
    const std::vector<std::shared_ptr<Entry>> listeners = _allListener;
    for (const auto& entry : listeners) {
        if (entry->removed) continue;
        if (!entry->listener()) {
            entry->removed = true;
            std::erase(_allListener, entry);
        }
    }
}

size_t EmEvent::ListenerCount() const { return _allListener.size(); }

std::string_view EventManager::NameOf(EType eventType) {
    switch (eventType) {
        case EType::ZeroTime_Out: return "ZeroTime_Out";
        case EType::NewMail_Received: return "NewMail_Received";
        case EType::Mail_StateChanged: return "Mail_StateChanged";
        case EType::EqupChanged: return "EqupChanged";
        case EType::Rank_Changed: return "Rank_Changed";
        case EType::PassMainLine: return "PassMainLine";
        case EType::Skill_UpLevel: return "Skill_UpLevel";
    }
    return "";
}

EventManager::EventManager() {
    // Relies on the values running from 0 without gaps up to Skill_UpLevel, so a value added after
    // it needs a new bound here and a case in NameOf.
    for (int32_t value = 0; value <= static_cast<int32_t>(EType::Skill_UpLevel); ++value) {
        _eventDict.emplace(NameOf(static_cast<EType>(value)), EmEvent{});
    }
    platform::log::Info("init event manager");
}

EventManager& EventManager::Singleton() {
    static EventManager instance;
    return instance;
}

// The reference stays valid when a listener creates further events in the middle of an Invoke,
// since an unordered_map does not move its elements on a rehash.
EmEvent& EventManager::Event(std::string_view name) {
    auto it = _eventDict.find(std::string(name));
    if (it == _eventDict.end()) it = _eventDict.emplace(std::string(name), EmEvent{}).first;
    return it->second;
}

size_t EventManager::ListenerCount() const {
    size_t count = 0;
    for (const auto& [name, event] : _eventDict) count += event.ListenerCount();
    return count;
}

void EventManager::Add(Name eventType, EventListener listener) {
    Singleton().Event(eventType.text).AddListener(std::move(listener));
}

void EventManager::Remove(Name eventType, const EventListener& listener) {
    Singleton().Event(eventType.text).RemoveListener(listener);
}

void EventManager::Clear(Name eventType) { Singleton().Event(eventType.text).ClearListener(); }

void EventManager::Invoke(Name eventType) { Singleton().Event(eventType.text).Invoke(); }
