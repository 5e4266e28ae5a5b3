// The payload cipher of every frame: DES-CBC with PKCS#7 under the key and vector of the settings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace net {

// The pair that the three servers share; the game installs it from its settings at start, before any connection.
struct PayloadKeys {
    std::vector<uint8_t> key;
    std::vector<uint8_t> iv;
};
void InstallPayloadKeys(std::string_view key, std::string_view iv);
PayloadKeys CurrentPayloadKeys();

}  // namespace net

namespace UtilsExtend {

// Empty, with an error in the log, when a key or vector is not 8 bytes or the padding is broken. Neither the key nor
// the bytes are ever written to the log.
std::optional<std::vector<uint8_t>> EncryptFromBytes(std::span<const uint8_t> cryptBytes,
                                                     std::span<const uint8_t> tmpkey, std::span<const uint8_t> tmpiv);
std::optional<std::vector<uint8_t>> DecryptFromBytes(std::span<const uint8_t> cryptBytes,
                                                     std::span<const uint8_t> tmpkey, std::span<const uint8_t> tmpiv);

}  // namespace UtilsExtend
