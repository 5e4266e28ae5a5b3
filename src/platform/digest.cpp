/*
 * Wraps Nettle's init, update and digest calls behind spans and fixed-size arrays. The one-shot
 * functions keep their context on the stack, while Md5Stream holds one across calls.
 */
#include "platform/digest.h"

#include <nettle/md5.h>
#include <nettle/memops.h>
#include <nettle/pbkdf2.h>
#include <nettle/sha2.h>

#include <algorithm>
#include <string>

namespace platform::crypto {

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data) {
    md5_ctx context{};
    md5_init(&context);
    md5_update(&context, data.size(), data.data());
    std::array<uint8_t, 16> out{};
    md5_digest(&context, out.size(), out.data());
    return out;
}

// Defined here so that Nettle's types stay out of the header.
struct Md5Stream::State {
    md5_ctx context{};
};

Md5Stream::Md5Stream() : state(std::make_unique<State>()) { md5_init(&state->context); }

// Must stay in this file: unique_ptr can destroy State only where its definition is visible.
Md5Stream::~Md5Stream() = default;

// Pieces count in call order: adding "ab" and then "c" gives the digest of "abc".
void Md5Stream::Add(std::span<const uint8_t> data) { md5_update(&state->context, data.size(), data.data()); }

std::array<uint8_t, 16> Md5Stream::Finish() {
    std::array<uint8_t, 16> out{};
    md5_digest(&state->context, out.size(), out.data());  // which also starts it afresh
    return out;
}

std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data) {
    sha256_ctx context{};
    sha256_init(&context);
    sha256_update(&context, data.size(), data.data());
    std::array<uint8_t, 32> out{};
    sha256_digest(&context, out.size(), out.data());
    return out;
}

std::vector<uint8_t> Pbkdf2Sha256(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint32_t iterations,
                                  size_t length) {
    std::vector<uint8_t> out(length);
    if (length == 0) return out;
    // Nettle requires at least one iteration, hence the floor: 0 runs as 1.
    pbkdf2_hmac_sha256(password.size(), password.data(), std::max<uint32_t>(iterations, 1), salt.size(), salt.data(),
                       out.size(), out.data());
    return out;
}

bool ConstantTimeEqual(std::span<const uint8_t> a, std::span<const uint8_t> b) {
    // Lengths are compared openly; only the contents are compared in constant time.
    if (a.size() != b.size()) return false;
    // Empty spans may carry null pointers, so they are settled without calling Nettle.
    return a.empty() || memeql_sec(a.data(), b.data(), a.size()) != 0;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const uint8_t b : bytes) {
        // High half first: 0xa7 gives digit 10, "a", then digit 7, "7".
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

}  // namespace platform::crypto
