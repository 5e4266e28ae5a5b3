/*
 * Keeps one process-wide key and vector pair behind a mutex, and wraps the platform's DES-CBC
 * calls so that a failure is logged and passed on as an empty result. The cipher functions work on
 * the key and vector they are given and never read the installed pair themselves.
 */
#include "net/payload_cipher.h"

#include <mutex>

#include "platform/cipher.h"
#include "platform/log.h"

namespace net {

namespace {

std::mutex keysLock;
PayloadKeys keys;

std::vector<uint8_t> BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace

void InstallPayloadKeys(std::string_view key, std::string_view iv) {
    std::lock_guard guard(keysLock);
    keys = {BytesOf(key), BytesOf(iv)};
}

// Returns a copy made under the lock, so key and vector come from the same install and a later
// install does not change what the caller holds.
PayloadKeys CurrentPayloadKeys() {
    std::lock_guard guard(keysLock);
    return keys;
}

}  // namespace net

namespace UtilsExtend {

std::optional<std::vector<uint8_t>> EncryptFromBytes(std::span<const uint8_t> cryptBytes,
                                                     std::span<const uint8_t> tmpkey, std::span<const uint8_t> tmpiv) {
    auto result = platform::crypto::DesCbcEncrypt(cryptBytes, tmpkey, tmpiv);
    if (!result) platform::log::Error("payload encryption failed: the key and vector must be 8 bytes each");
    return result;
}

std::optional<std::vector<uint8_t>> DecryptFromBytes(std::span<const uint8_t> cryptBytes,
                                                     std::span<const uint8_t> tmpkey, std::span<const uint8_t> tmpiv) {
    auto result = platform::crypto::DesCbcDecrypt(cryptBytes, tmpkey, tmpiv);
    if (!result) platform::log::Error("payload decryption failed for {} bytes", cryptBytes.size());
    return result;
}

}  // namespace UtilsExtend
