// The interface of every wire message and record, and the kinds a field of one may have.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "protocol/shared.h"
#include "protocol/text.h"
#include "protocol/wire_containers.h"

namespace Serializer {

class BinaryWriter;
class BinaryReader;

// The three operations walk the same fields in the same order; the slot order is the wire's own.
class ISerializable {
  public:
    virtual ~ISerializable() = default;
    virtual void Serialize(BinaryWriter& writer) const = 0;
    virtual void Deserialize(BinaryReader& reader) = 0;
    virtual void Detect(BinaryWriter& writer) const = 0;
};

template <class T>
struct SharedTraits : std::false_type {};
template <class T>
struct SharedTraits<Shared<T>> : std::true_type {
    using Record = T;
};

template <class T>
struct ListTraits : std::false_type {};
template <class T, class A>
struct ListTraits<std::vector<T, A>> : std::true_type {
    using Element = T;
};

template <class T>
struct MapTraits : std::false_type {};
template <class K, class V>
struct MapTraits<Map<K, V>> : std::true_type {
    using Key = K;
    using Value = V;
};

// One value of one of the thirteen kinds, as it stands alone, in a list or on either side of a map.
template <class T>
concept ElementKind = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, Text> ||
    (SharedTraits<T>::value&& std::is_base_of_v<ISerializable, typename SharedTraits<T>::Record>);

// The fewest bytes one element of a kind takes on the wire; a count that the remaining input cannot hold is refused.
template <ElementKind T>
constexpr std::size_t MinWireSize() {
    if constexpr (std::is_enum_v<T>) {
        return 4;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return sizeof(T);
    } else {
        return 1;  // a text's empty count, a null record's single byte
    }
}

// A field at its absent value is left out of the body: numbers at 0, false, an empty (never a null) text,
// a null record, an empty list or map.
template <class T>
bool IsAbsent(const T& value) {
    if constexpr (std::is_same_v<T, Text>) {
        return !value.IsNull() && value.empty();
    } else if constexpr (std::is_enum_v<T>) {
        return static_cast<std::underlying_type_t<T>>(value) == 0;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return value == T{};
    } else if constexpr (SharedTraits<T>::value) {
        return !value;
    } else {
        return value.empty();
    }
}

}  // namespace Serializer
