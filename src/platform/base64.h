// Base64 text of bytes (RFC 4648, with "=" padding and no line breaks).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

std::string Base64Encode(std::span<const uint8_t> bytes);

// Empty for text that is not Base64: a character outside the alphabet, a length that is no multiple of 4, or
// misplaced padding. Spaces and line breaks are passed over.
std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform::crypto
