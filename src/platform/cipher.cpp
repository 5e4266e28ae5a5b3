/*
 * Encrypts and decrypts whole buffers in one call: Schedule checks both lengths and expands the
 * key, then nettle's CBC routine runs over the data. Padding is added before encryption, and
 * checked and cut after decryption. No state passes from one call to the next.
 */
#include "platform/cipher.h"

#include <nettle/cbc.h>
#include <nettle/des.h>

#include <array>

namespace platform::crypto {
namespace {

constexpr size_t kBlock = DES_BLOCK_SIZE;

std::optional<des_ctx> Schedule(std::span<const uint8_t> key, std::span<const uint8_t> iv) {
    if (key.size() != DES_KEY_SIZE || iv.size() != kBlock) return std::nullopt;
    des_ctx context{};
    // The result only flags the four weak keys; the schedule is made for them too, as other DES implementations
    // that share these payloads accept them.
    static_cast<void>(des_set_key(&context, key.data()));
    return context;
}

}  // namespace

std::optional<std::vector<uint8_t>> DesCbcEncrypt(std::span<const uint8_t> plain, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv) {
    auto context = Schedule(key, iv);
    if (!context) return std::nullopt;
    // From 1 to 8: 5 bytes of input gain three bytes of value 3, and 8 bytes gain a whole block of
    // eights, so the last byte tells the pad's length in every case.
    const size_t pad = kBlock - plain.size() % kBlock;
    std::vector<uint8_t> data(plain.begin(), plain.end());
    data.insert(data.end(), pad, static_cast<uint8_t>(pad));
    // The CBC routine overwrites its chaining block, so it gets a copy of the vector.
    std::array<uint8_t, kBlock> chain{};
    std::copy(iv.begin(), iv.end(), chain.begin());
    cbc_encrypt(&*context, reinterpret_cast<nettle_cipher_func*>(des_encrypt), kBlock, chain.data(), data.size(),
                data.data(), data.data());
    return data;
}

std::optional<std::vector<uint8_t>> DesCbcDecrypt(std::span<const uint8_t> encrypted, std::span<const uint8_t> key,
                                                  std::span<const uint8_t> iv) {
    auto context = Schedule(key, iv);
    // Refusing empty input also makes reading the last byte below valid.
    if (!context || encrypted.empty() || encrypted.size() % kBlock != 0) return std::nullopt;
    std::vector<uint8_t> data(encrypted.size());
    std::array<uint8_t, kBlock> chain{};
    std::copy(iv.begin(), iv.end(), chain.begin());
    cbc_decrypt(&*context, reinterpret_cast<nettle_cipher_func*>(des_decrypt), kBlock, chain.data(), data.size(),
                data.data(), encrypted.data());
    const uint8_t pad = data.back();
    // The upper bound keeps the loop's start from falling below zero.
    if (pad == 0 || pad > kBlock) return std::nullopt;
    for (size_t i = data.size() - pad; i < data.size(); ++i) {
        if (data[i] != pad) return std::nullopt;
    }
    data.resize(data.size() - pad);
    return data;
}

}  // namespace platform::crypto
