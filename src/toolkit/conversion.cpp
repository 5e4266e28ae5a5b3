/*
 * Packs integers into bytes and back, and builds the 64-bit id from an identifier's bytes; the
 * other functions pass their work straight to the platform library.
 */
#include "toolkit/conversion.h"

#include <stdexcept>

#include "platform/base64.h"
#include "platform/digest.h"
#include "platform/random.h"

namespace UtilsExtend {

std::array<uint8_t, 4> IntToBytes(int32_t value) {
    // Going through unsigned keeps the bit pattern of negative values: -2 gives FF FF FF FE, which
    // BytesToInt turns back into -2.
    const auto v = static_cast<uint32_t>(value);
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

int32_t BytesToInt(std::span<const uint8_t> src) {
    if (src.size() != 4) return 0;
    // Widened to unsigned before the shift; as a plain int, a first byte of 0x80 or more would run
    // into the sign bit.
    return static_cast<int32_t>(uint32_t{src[0]} << 24 | uint32_t{src[1]} << 16 | uint32_t{src[2]} << 8 |
                                uint32_t{src[3]});
}

std::string ByesToHex(std::span<const uint8_t> by) { return platform::crypto::ToHex(by); }

std::string ToBase64(std::span<const uint8_t> bytes) { return platform::crypto::Base64Encode(bytes); }

std::vector<uint8_t> Base64ToBytes(std::string_view text) {
    auto bytes = platform::crypto::Base64Decode(text);
    if (!bytes) throw std::invalid_argument("the text is not Base64");
    return std::move(*bytes);
}

std::string MD5Encrypt(std::string_view strText) {
    return platform::crypto::ToHex(platform::crypto::Md5(platform::crypto::BytesOf(strText)));
}

int64_t UUID() {
    const std::array<uint8_t, 16> id = platform::NewUuidV4();
    // The identifier's first half in its in-memory layout (the first three fields little-endian), read as a
    // little-endian number: the version byte becomes the most significant one, so the id is always positive.
    const std::array<uint8_t, 8> layout = {id[3], id[2], id[1], id[0], id[5], id[4], id[7], id[6]};
    uint64_t value = 0;
    // Folding from index 7 down leaves id[6] on top, which is 0x40 to 0x4F in a version-4
    // identifier.
    for (int i = 7; i >= 0; --i) value = value << 8 | layout[static_cast<size_t>(i)];
    return static_cast<int64_t>(value);
}

int32_t RandomRange(int32_t min, int32_t max) { return platform::GameRandom().Range(min, max); }

float RandomRange(float min, float max) { return platform::GameRandom().Range(min, max); }

}  // namespace UtilsExtend
