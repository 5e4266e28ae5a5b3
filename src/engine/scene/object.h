// The base of everything the scene owns, and Ref<T>: the generation-checked weak handle everyone else holds.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

// Thrown by -> on a Ref whose object is gone; the frame loop logs it with the callback's name and goes on.
class EmptyRefError : public std::runtime_error {
  public:
    explicit EmptyRefError(const std::string& what) : std::runtime_error(what) {}
};

// Every scene object takes a slot in one table; the slot's generation rises when the object dies, so a handle
// made before can tell it is stale. Main thread only, like the scene.
class Object {
  public:
    Object();
    Object(const Object&);  // a copy is a new object with a slot of its own
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    uint32_t SlotIndex() const { return slot; }
    uint32_t Generation() const { return generation; }

    // The living object in the slot with that generation, or null.
    static Object* Resolve(uint32_t slot, uint32_t generation);
    static size_t LiveCount();

  private:
    uint32_t slot;
    uint32_t generation;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {  // NOLINT: a raw pointer from the scene becomes a handle implicitly
        if (object) {
            slot = static_cast<const Object*>(object)->SlotIndex();
            generation = static_cast<const Object*>(object)->Generation();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    // The object, or null when it is gone.
    T* Get() const {
        if (!generation) return nullptr;
        return static_cast<T*>(Object::Resolve(slot, generation));
    }
    T* operator->() const {
        T* object = Get();
        if (!object) throw EmptyRefError(generation ? "object is gone" : "empty reference");
        return object;
    }
    T& operator*() const { return *operator->(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return slot == other.slot && generation == other.generation; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    void Reset() { slot = generation = 0; }

  private:
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a living object
};

// Runs a callback, logging an exception with the callback's name instead of letting it out; false when it threw.
template <class F>
bool Guarded(std::string_view name, F&& callback) noexcept;
void LogCallbackFailure(std::string_view name, const char* what) noexcept;
// The same, with the name made only when it is needed.
template <class N, class F>
bool GuardedLazy(N&& name, F&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        try {
            LogCallbackFailure(name(), e.what());
        } catch (...) {
        }
    } catch (...) {
        try {
            LogCallbackFailure(name(), "unknown exception");
        } catch (...) {
        }
    }
    return false;
}

template <class F>
bool Guarded(std::string_view name, F&& callback) noexcept {
    try {
        callback();
        return true;
    } catch (const std::exception& e) {
        LogCallbackFailure(name, e.what());
    } catch (...) {
        LogCallbackFailure(name, "unknown exception");
    }
    return false;
}

}  // namespace engine
