// Byte orders of the fixed-width wire integers, and the frame's byte helpers.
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
// (The toolkit's big-endian pairs, IntToBytes and its "LittEnd" twin, are another matter.)
std::array<uint8_t, 4> IntoBytesBigEnd(int32_t num);
int32_t BytesToIntBigEnd(std::span<const uint8_t> data);  // 0 when fewer than 4 bytes

}  // namespace UtilsExtend
