// Small map and queue operations for the game logic, in the try-style its callers expect.
#pragma once

#include <deque>
#include <utility>

namespace HotfixHost::RUtils {

// The value under the key goes to `value` (a default one when absent) and the key is removed.
template <class Map, class Value>
bool Remove(Map& map, const typename Map::key_type& key, Value& value) {
    auto found = map.find(key);
    if (found == map.end()) {
        value = Value{};
        return false;
    }
    value = std::move(found->second);
    map.erase(found);
    return true;
}

template <class Map, class Key, class Value>
bool TryAdd(Map& map, Key&& key, Value&& value) {
    return map.try_emplace(std::forward<Key>(key), std::forward<Value>(value)).second;
}

template <class Queue, class Item>
bool TryDequeue(Queue& queue, Item& item) {
    if (queue.empty()) {
        item = Item{};
        return false;
    }
    item = std::move(queue.front());
    queue.pop_front();
    return true;
}

template <class Queue, class Item>
bool TryPeek(const Queue& queue, Item& item) {
    if (queue.empty()) {
        item = Item{};
        return false;
    }
    item = queue.front();
    return true;
}

}  // namespace HotfixHost::RUtils
