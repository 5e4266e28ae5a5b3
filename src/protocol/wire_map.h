// The map form of the wire: unique keys that walk in the order in which they first arrived.
#pragma once

#include <tsl/ordered_map.h>

namespace Serializer {

template <class K, class V>
using Map = tsl::ordered_map<K, V>;

}  // namespace Serializer
