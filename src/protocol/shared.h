// A wire record that several holders share and that may be absent: `->` on an absent one throws instead of crashing.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

#include "protocol/record_pool.h"

// Thrown when code reaches into a record that the server left out; the frame loop logs it and the game goes on.
class AbsentRecord : public std::logic_error {
  public:
    explicit AbsentRecord(const char* typeName) : std::logic_error(std::string("absent record: ") + typeName) {}
};

template <class T>
class Shared {
  public:
    Shared() = default;
    Shared(std::nullptr_t) {}
    explicit Shared(std::shared_ptr<T> value) : value_(std::move(value)) {}

    template <class... Args>
    static Shared Make(Args&&... args) {
        return Shared(std::allocate_shared<T>(Serializer::PoolAllocator<T>(), std::forward<Args>(args)...));
    }

    T* operator->() const { return &Deref(); }
    T& operator*() const { return Deref(); }

    // Null when absent; for code that checks before it reads.
    T* get() const { return value_.get(); }
    explicit operator bool() const { return value_ != nullptr; }
    const std::shared_ptr<T>& Pointer() const { return value_; }

    // Records define no equality of their own: two holders are equal when they hold the same record.
    friend bool operator==(const Shared& a, const Shared& b) { return a.value_ == b.value_; }
    friend bool operator==(const Shared& a, std::nullptr_t) { return a.value_ == nullptr; }

  private:
    T& Deref() const {
        if (!value_) throw AbsentRecord(typeid(T).name());
        return *value_;
    }

    std::shared_ptr<T> value_;
};

template <class T>
struct std::hash<Shared<T>> {
    std::size_t operator()(const Shared<T>& value) const noexcept { return std::hash<const void*>{}(value.get()); }
};
