// A list of listeners that the scene's controls raise; the list is copied before it is walked, so a listener may
// add or remove listeners, itself included, while it runs.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace engine {

namespace detail {
// Keeps the count of the listeners of every event alive, for the benchmarks that watch a long run for leaks; a walk's
// copy of a list counts while it lasts. The count lives in the engine, so the game-logic module's events count too.
void CountEventListeners(int change) noexcept;
struct CountedListener {
    CountedListener() noexcept { CountEventListeners(1); }
    CountedListener(const CountedListener&) noexcept : CountedListener() {}
    CountedListener& operator=(const CountedListener&) = default;
    ~CountedListener() { CountEventListeners(-1); }
};
}  // namespace detail

// The listeners bound to all engine events now.
size_t LiveEventListeners();

template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    explicit Event(std::string name = "event") : name(std::move(name)) {}
    // A copy (as when a node is copied) starts without listeners: they were bound by code to the original, and
    // would act on it.
    Event(const Event& other) : name(other.name) {}
    Event& operator=(const Event& other) {
        if (this != &other) {
            name = other.name;
            listeners.clear();
        }
        return *this;
    }
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    int AddListener(Listener listener) {
        if (!listener) return 0;
        listeners.push_back({++lastId, std::make_shared<Listener>(std::move(listener)), {}});
        return lastId;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { listeners.clear(); }
    // Replaces every listener by this one.
    void Set(Listener listener) {
        RemoveAllListeners();
        AddListener(std::move(listener));
    }
    size_t ListenerCount() const { return listeners.size(); }
    const std::string& Name() const { return name; }

    // Calls each listener present when the call began; one that throws is logged and the rest still run.
    void Invoke(Args... args) const {
        const auto copy = listeners;
        for (const auto& entry : copy) Guarded(name, [&] { (*entry.listener)(args...); });
    }

  private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> listener;
        detail::CountedListener counted;
    };
    std::string name;
    std::vector<Entry> listeners;
    int lastId = 0;
};

}  // namespace engine
