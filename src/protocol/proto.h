// The entry points of the encoding: a message to bytes and bytes to a message.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "protocol/binary_reader.h"
#include "protocol/binary_writer.h"

namespace Serializer::Proto {

// The top-level structure takes no presence bit of its own; a null message is the one byte 0.
std::vector<uint8_t> Marshal(const ISerializable* message);
inline std::vector<uint8_t> Marshal(const ISerializable& message) { return Marshal(&message); }
template <class T>
std::vector<uint8_t> Marshal(const Shared<T>& message) {
    return Marshal(static_cast<const ISerializable*>(message.get()));
}

// Reads one structure of type T; null for a first byte 0, and bytes after the structure are ignored.
// Throws DecodeError when the bytes do not hold a T, so no partly filled message is ever handed out.
template <class T>
Shared<T> Unmarshal(std::span<const uint8_t> data) {
    BinaryReader reader(data);
    return reader.readStruct<T>();
}

template <class T>
Shared<T> CloneObject(const T& message) {
    const auto bytes = Marshal(message);
    return Unmarshal<T>(bytes);
}

}  // namespace Serializer::Proto

namespace Proto = Serializer::Proto;
