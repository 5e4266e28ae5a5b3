#include "protocol/binary_writer.h"

#include <algorithm>

namespace Serializer {

BinaryWriter::BinaryWriter(std::size_t size, ByteOrder order)
    : mBuffer(std::max<std::size_t>(size, 1)), mByteOrder(order) {}

void BinaryWriter::Reset(std::size_t size) {
    mBuffer.assign(std::max<std::size_t>(size, 1), 0);
    mPosition = 0;
}

void BinaryWriter::Grow(std::size_t count) {
    auto size = mBuffer.size();
    while (size < static_cast<std::size_t>(mPosition) + count) size *= 2;
    mBuffer.resize(size);
}

void BinaryWriter::PutBytes(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    Reserve(bytes.size());
    std::memcpy(mBuffer.data() + mPosition, bytes.data(), bytes.size());
    mPosition += static_cast<int64_t>(bytes.size());
}

void BinaryWriter::writeLength(uint64_t length) {
    // Seven bits a byte, low bits first, at most eight bytes: the eighth keeps its high bit when bits remain.
    int written = 0;
    while (length >= 0x80 && written < 8) {
        putByte(static_cast<uint8_t>(length | 0x80));
        length >>= 7;
        ++written;
    }
    if (written < 8) putByte(static_cast<uint8_t>(length));
}

void BinaryWriter::writeString(std::string_view value) {
    writeLength(value.size());
    PutBytes({reinterpret_cast<const uint8_t*>(value.data()), value.size()});
}

void BinaryWriter::writeStruct(const ISerializable* value) {
    if (value == nullptr) {
        putByte(0);
        return;
    }
    // The surrounding structure's bitmap waits while this one is written.
    const auto savedFlag = mFlag;
    const auto savedOrder = mOrder;
    Reset();
    value->Detect(*this);
    writeLength(mFlag * 2 + 1);
    const auto sizeAt = mPosition;
    PutUint32(0);
    value->Serialize(*this);
    SetUint32(sizeAt, static_cast<uint32_t>(mPosition - sizeAt - 3));
    mFlag = savedFlag;
    mOrder = savedOrder;
}

// The plain named forms (see named_forms.h); those of maps are in the writer_maps_*.cpp files.
SERIALIZER_PLAIN_KINDS(SERIALIZER_WRITER_KIND_BODY, )

}  // namespace Serializer
