// The named event bus by which the client state and the sessions tell pages that something changed. An event has a
// name and no data. A listener is a method of an owner held weakly: adding the same method of the same owner again is
// ignored, and a listener whose owner is gone stays quiet and is dropped. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/object.h"

namespace detail {
// A handle that can tell whether its object still lives: the engine's Ref<T>, or anything else with Get().
template <class H>
concept WeakHandle = requires(const H& h) {
    {h.Get()};
};
}  // namespace detail

class EventListener {
  public:
    // A method of an object behind a weak handle (Ref<T> or std::weak_ptr<T>).
    template <class Handle, class T>
    requires detail::WeakHandle<Handle>
    static EventListener Of(const Handle& owner, void (T::*method)()) {
        return Make(static_cast<const void*>(owner.Get()), method, [owner]() -> std::shared_ptr<void> {
            return {std::shared_ptr<void>(), static_cast<T*>(owner.Get())};
        });
    }
    template <class T>
    static EventListener Of(const std::weak_ptr<T>& owner, void (T::*method)()) {
        return Make(static_cast<const void*>(owner.lock().get()), method,
                    [owner]() -> std::shared_ptr<void> { return owner.lock(); });
    }
    template <class T>
    static EventListener Of(const std::shared_ptr<T>& owner, void (T::*method)()) {
        return Of(std::weak_ptr<T>(owner), method);
    }
    // A method of a scene object (a page, a component), held by a generation-checked handle.
    template <class Owner, class T>
    requires std::is_base_of_v<engine::Object, Owner> && std::is_base_of_v<T, Owner>
    static EventListener Of(Owner* owner, void (T::*method)()) { return Of(engine::Ref<Owner>(owner), method); }
    // A free function, which never goes quiet.
    static EventListener Of(void (*function)());

    bool SameAs(const EventListener& other) const;
    // Whether the owner still lives.
    bool Alive() const { return resolve() != nullptr; }
    // Calls the method when the owner lives; false when it is gone.
    bool operator()() const;

  private:
    template <class T>
    static EventListener Make(const void* owner, void (T::*method)(), std::function<std::shared_ptr<void>()> resolve) {
        EventListener listener;
        listener.owner = owner;
        listener.type = typeid(T);
        static_assert(sizeof(method) <= sizeof(listener.methodBytes));
        std::memcpy(listener.methodBytes.data(), &method, sizeof(method));
        listener.resolve = std::move(resolve);
        listener.call = [method](void* object) { (static_cast<T*>(object)->*method)(); };
        return listener;
    }
    EventListener() = default;

    const void* owner = nullptr;
    std::type_index type = typeid(void);
    std::array<unsigned char, 32> methodBytes{};
    std::function<std::shared_ptr<void>()> resolve;
    std::function<void(void*)> call;
};

// One event: its listeners in the order they were added.
class EmEvent {
  public:
    void AddListener(EventListener listener);
    void RemoveListener(const EventListener& listener);
    void ClearListener();
    // Calls the listeners present when the call starts, in order, passing over those removed meanwhile and those
    // whose owner is gone. Listeners added meanwhile are first called by the next Invoke. Nothing is caught.
    void Invoke();
    size_t ListenerCount() const;

  private:
    struct Entry {
        EventListener listener;
        bool removed = false;
    };
    void DropGone();
    std::vector<std::shared_ptr<Entry>> _allListener;
};

class EventManager {
  public:
    enum class EType : int32_t {
        ZeroTime_Out = 0,
        NewMail_Received = 1,
        Mail_StateChanged = 2,
        EqupChanged = 3,
        Rank_Changed = 4,
        PassMainLine = 5,
        Skill_UpLevel = 6,
    };
    static std::string_view NameOf(EType eventType);

    // An event is named by an EType value or by a text; the value's name and the equal text are the same event.
    struct Name {
        Name(EType eventType) : text(NameOf(eventType)) {}  // NOLINT: either kind of name is accepted
        Name(std::string_view name) : text(name) {}         // NOLINT
        Name(const char* name) : text(name) {}              // NOLINT
        Name(const std::string& name) : text(name) {}       // NOLINT
        std::string_view text;
    };

    static EventManager& Singleton();

    // Each creates the event when it is missing.
    static void Add(Name eventType, EventListener listener);
    static void Remove(Name eventType, const EventListener& listener);
    static void Clear(Name eventType);
    static void Invoke(Name eventType);

    template <class Owner, class T>
    static void Add(Name eventType, const Owner& owner, void (T::*method)()) {
        Add(eventType, EventListener::Of(owner, method));
    }
    template <class Owner, class T>
    static void Remove(Name eventType, const Owner& owner, void (T::*method)()) {
        Remove(eventType, EventListener::Of(owner, method));
    }

    // The event of that name, created when missing.
    EmEvent& Event(std::string_view name);
    // The listeners of every event, those whose owner is gone and not yet dropped included.
    size_t ListenerCount() const;

  private:
    EventManager();
    std::unordered_map<std::string, EmEvent> _eventDict;
};
