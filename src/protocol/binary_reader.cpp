/*
 * Holds the reader's out-of-line parts: strings, raw byte copies, skips and the slow path of
 * length decoding. Reads and skips are checked against mEnd, the end of the structure being read,
 * before mPosition moves, and a failed check throws DecodeError through Fail.
 */
#include "protocol/binary_reader.h"

#include <fmt/format.h>

#include <utf8.h>
#include <algorithm>
#include <bit>
#include <cstring>

namespace Serializer {

void BinaryReader::Fail(const char* what) const {
    throw DecodeError(fmt::format("undecodable message: {} (at byte {} of {})", what, mPosition, mBuffer.size()));
}

// Finishes what readLength's one- and two-byte paths leave. Low groups come first: 0x80 0x80 0x01
// gives 1 << 14 = 16384. The loop ends after eight bytes even when the eighth has its high bit
// set.
uint64_t BinaryReader::ReadLongLength() {
    uint64_t value = 0;
    for (int i = 0; i < 8; ++i) {
        const auto byte = GetUint8();
        value |= uint64_t(byte & 0x7F) << (7 * i);
        if ((byte & 0x80) == 0) break;
    }
    return value;
}

Text BinaryReader::readString() {
    // ReadCount has proved that count bytes remain, so the copy needs no Need call.
    const auto count = ReadCount(1);
    if (count == 0) return Text(std::string());
    const auto* begin = reinterpret_cast<const char*>(mBuffer.data() + mPosition);
    mPosition += static_cast<int64_t>(count);
    std::string text(begin, count);
    // A server's broken UTF-8 becomes replacement characters here, so nothing after the wire meets it.
    if (!utf8::is_valid(text.begin(), text.end())) text = utf8::replace_invalid(text);
    return Text(std::move(text));
}

void BinaryReader::GetArray(uint8_t* buffer, std::size_t length) {
    Need(length);
    if (length != 0) std::memcpy(buffer, mBuffer.data() + mPosition, length);
    mPosition += static_cast<int64_t>(length);
}

void BinaryReader::SkipByte(int64_t length) {
    // A negative length steps back, as far as byte 0 of the buffer: at position 10 with mEnd 16,
    // lengths from -10 to 6 pass.
    if (length < -mPosition || length > mEnd - mPosition) Fail("a skip leaves the structure");
    mPosition += length;
}

}  // namespace Serializer

namespace Serializer {

float BinaryReader::ToFloat(std::span<const uint8_t> data) {
    uint32_t bits = 0;
    std::memcpy(&bits, data.data(), std::min<std::size_t>(data.size(), sizeof bits));
    return std::bit_cast<float>(bits);
}

// The plain named forms (see named_forms.h); those of maps are in the reader_maps_*.cpp files.
SERIALIZER_PLAIN_KINDS(SERIALIZER_READER_KIND_BODY, )

}  // namespace Serializer
