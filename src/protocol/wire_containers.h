// The list and map forms of the wire. A map's keys are unique and walk in the order in which they first arrived.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "protocol/record_pool.h"

namespace Serializer {

// Draws on the record pool: a battle record holds as many small lists as records.
template <class T>
using List = std::vector<T, PoolAllocator<T>>;

// An ordered hash map that is built only when its first pair arrives: most records that declare a map arrive without
// one, and an empty hash map costs more to make and drop than the rest of such a record.
template <class K, class V>
class Map {
    using Inner = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, PoolAllocator<std::pair<K, V>>,
                                   std::vector<std::pair<K, V>, PoolAllocator<std::pair<K, V>>>>;

  public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<K, V>;
    using size_type = std::size_t;
    using iterator = typename Inner::iterator;
    using const_iterator = typename Inner::const_iterator;

    Map() = default;
    Map(std::initializer_list<value_type> pairs) {
        for (const auto& [key, value] : pairs) insert_or_assign(key, value);
    }
    Map(const Map& other) : inner(other.inner ? std::make_unique<Inner>(*other.inner) : nullptr) {}
    Map(Map&&) noexcept = default;
    Map& operator=(const Map& other) {
        if (this != &other) inner = other.inner ? std::make_unique<Inner>(*other.inner) : nullptr;
        return *this;
    }
    Map& operator=(Map&&) noexcept = default;

    iterator begin() { return Get().begin(); }
    iterator end() { return Get().end(); }
    const_iterator begin() const { return Get().cbegin(); }
    const_iterator end() const { return Get().cend(); }
    const_iterator cbegin() const { return Get().cbegin(); }
    const_iterator cend() const { return Get().cend(); }

    size_type size() const { return inner ? inner->size() : 0; }
    bool empty() const { return size() == 0; }
    void clear() {
        if (inner) inner->clear();
    }

    V& operator[](const K& key) { return Make()[key]; }
    V& operator[](K&& key) { return Make()[std::move(key)]; }
    V& at(const K& key) { return Checked(find(key)); }
    const V& at(const K& key) const { return const_cast<Map&>(*this).at(key); }
    iterator find(const K& key) { return inner ? inner->find(key) : end(); }
    const_iterator find(const K& key) const { return inner ? inner->find(key) : end(); }
    bool contains(const K& key) const { return inner && inner->count(key) != 0; }
    size_type count(const K& key) const { return inner ? inner->count(key) : 0; }

    // A key already present keeps its place and takes the new value.
    template <class KK, class M>
    std::pair<iterator, bool> insert_or_assign(KK&& key, M&& value) {
        return Make().insert_or_assign(std::forward<KK>(key), std::forward<M>(value));
    }
    template <class... Args>
    std::pair<iterator, bool> emplace(Args&&... args) {
        return Make().emplace(std::forward<Args>(args)...);
    }
    size_type erase(const K& key) { return inner ? inner->erase(key) : 0; }
    iterator erase(const_iterator at) { return Make().erase(at); }
    iterator erase(const_iterator first, const_iterator last) { return Make().erase(first, last); }

    friend bool operator==(const Map& a, const Map& b) {
        return a.size() == b.size() && (a.empty() || *a.inner == *b.inner);
    }

  private:
    Inner& Make() {
        if (!inner) inner = std::make_unique<Inner>();
        return *inner;
    }
    Inner& Get() const { return inner ? *inner : Empty(); }
    V& Checked(iterator found) {
        if (found == end()) throw std::out_of_range("no such key in the map");
        return found.value();
    }
    // Shared by every empty map; nothing ever changes it.
    static Inner& Empty() {
        static Inner empty;
        return empty;
    }

    std::unique_ptr<Inner> inner;
};

}  // namespace Serializer
