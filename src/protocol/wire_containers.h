// The list and map forms of the wire. A map's keys are unique and walk in the order in which they first arrived.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include <tsl/ordered_map.h>

#include "protocol/record_pool.h"

namespace Serializer {

// Both draw on the record pool: a battle record holds as many small lists as records.
template <class T>
using List = std::vector<T, PoolAllocator<T>>;

// Kept in a vector rather than the default deque, so an empty map costs no allocation.
template <class K, class V>
using Map = tsl::ordered_map<K, V, std::hash<K>, std::equal_to<K>, PoolAllocator<std::pair<K, V>>,
                             std::vector<std::pair<K, V>, PoolAllocator<std::pair<K, V>>>>;

}  // namespace Serializer
