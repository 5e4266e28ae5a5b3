// The payload cipher: DES in CBC mode with PKCS#7 padding, an 8-byte key and an 8-byte initialisation vector.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform::crypto {

// Empty when the key or the vector is not 8 bytes long.
std::optional<std::vector<uint8_t>> DesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv);

// Empty when the key or the vector is not 8 bytes long, the input is not a whole number of blocks (an empty input
// included) or the padding is not PKCS#7.
std::optional<std::vector<uint8_t>> DesCbcDecrypt(std::span<const uint8_t> encrypted, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv);

}  // namespace platform::crypto
