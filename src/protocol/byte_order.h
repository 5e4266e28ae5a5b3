// Byte orders of the fixed-width wire integers, and the game's named byte and bit conversions.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <span>

namespace Serializer {

enum class ByteOrder : int32_t { LittleEndian = 0, BigEndian = 1 };

// Reverses the bytes of an unsigned fixed-width integer (the standard one arrives only with C++23).
template <class U>
constexpr U ByteSwap(U value) {
    if constexpr (sizeof(U) == 1)
        return value;
    else if constexpr (sizeof(U) == 2)
        return __builtin_bswap16(value);
    else if constexpr (sizeof(U) == 4)
        return __builtin_bswap32(value);
    else
        return __builtin_bswap64(value);
}

}  // namespace Serializer

namespace UtilsExtend {

// Despite their names the frame helpers are little-endian: the servers read frame fields least significant first.
std::array<uint8_t, 4> IntoBytesBigEnd(int32_t num);
int32_t BytesToIntBigEnd(std::span<const uint8_t> data);  // 0 when fewer than 4 bytes

// And these two pairs, despite theirs, are big-endian; each pair's two names do the same.
std::array<uint8_t, 4> IntToBytes(int32_t num);
std::array<uint8_t, 4> IntToBytesLittEnd(int32_t num);
int32_t BytesToInt(std::span<const uint8_t> data);  // 0 unless exactly 4 bytes
int32_t BytesToIntLittEnd(std::span<const uint8_t> data);

inline int32_t SingleToInt32Bits(float value) { return std::bit_cast<int32_t>(value); }
inline float Int32BitsToSingle(int32_t bits) { return std::bit_cast<float>(bits); }

}  // namespace UtilsExtend
