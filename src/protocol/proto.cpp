/*
 * Encodes one message into bytes through a little-endian writer made afresh per call.
 */
#include "protocol/proto.h"

namespace Serializer::Proto {

std::vector<uint8_t> Marshal(const ISerializable* message) {
    BinaryWriter writer(256, ByteOrder::LittleEndian);
    writer.writeStruct(message);
    return writer.ToBytes();
}

}  // namespace Serializer::Proto
