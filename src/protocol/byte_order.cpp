/*
 * Converts between a 32-bit integer and four bytes by shifts, so the host's byte order does not
 * matter: 0x01020304 becomes 04 03 02 01.
 */
#include "protocol/byte_order.h"

namespace UtilsExtend {

std::array<uint8_t, 4> IntoBytesBigEnd(int32_t num) {
    const auto value = static_cast<uint32_t>(num);
    return {uint8_t(value), uint8_t(value >> 8), uint8_t(value >> 16), uint8_t(value >> 24)};
}

int32_t BytesToIntBigEnd(std::span<const uint8_t> data) {
    if (data.size() < 4) return 0;
    // Each byte is widened to unsigned first, so shifting by 24 cannot overflow int.
    return static_cast<int32_t>(uint32_t(data[0]) | uint32_t(data[1]) << 8 | uint32_t(data[2]) << 16 |
                                uint32_t(data[3]) << 24);
}

}  // namespace UtilsExtend
