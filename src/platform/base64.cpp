/*
 * Encodes and decodes through nettle; decoding first drops blanks and checks length and padding,
 * then leaves the alphabet to the decoder.
 */
#include "platform/base64.h"

#include <nettle/base64.h>

namespace platform::crypto {

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string text(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(text.data(), bytes.size(), bytes.data());
    return text;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (const char c : text) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') compact += c;
    }
    if (compact.size() % 4 != 0) return std::nullopt;
    // Padding may only close the text.
    const auto firstPad = compact.find('=');
    // "QQ==" passes with 2 characters from the first pad on; "Q===" has 3 and is refused, as is
    // "QQ=A", where a letter follows the pad.
    if (firstPad != std::string::npos &&
        (compact.size() - firstPad > 2 || compact.find_first_not_of('=', firstPad) != std::string::npos)) {
        return std::nullopt;
    }
    base64_decode_ctx context{};
    base64_decode_init(&context);
    // An upper bound; the decoder sets length to the count really written.
    std::vector<uint8_t> bytes(BASE64_DECODE_LENGTH(compact.size()));
    size_t length = bytes.size();
    if (!base64_decode_update(&context, &length, bytes.data(), compact.size(), compact.data()) ||
        !base64_decode_final(&context)) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace platform::crypto
