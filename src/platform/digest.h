// Digests and key stretching: MD5, SHA-256, PBKDF2 over HMAC-SHA-256, and a comparison that takes constant time.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

std::array<uint8_t, 16> Md5(std::span<const uint8_t> data);

// MD5 of bytes given piece by piece, so that a body of any length is digested as it arrives.
class Md5Stream {
  public:
    Md5Stream();
    ~Md5Stream();
    Md5Stream(const Md5Stream&) = delete;
    Md5Stream& operator=(const Md5Stream&) = delete;

    void Add(std::span<const uint8_t> data);
    // The digest of everything added; the stream then starts afresh.
    std::array<uint8_t, 16> Finish();

  private:
    struct State;
    std::unique_ptr<State> state;
};
std::array<uint8_t, 32> Sha256(std::span<const uint8_t> data);

// The bytes of a text, for the digests above.
inline std::span<const uint8_t> BytesOf(std::string_view text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// PBKDF2 (RFC 8018) with HMAC-SHA-256; iterations below 1 count as 1.
std::vector<uint8_t> Pbkdf2Sha256(std::span<const uint8_t> password, std::span<const uint8_t> salt, uint32_t iterations,
                                  size_t length);

// Whether two byte strings are equal, in a time that does not depend on where they first differ.
bool ConstantTimeEqual(std::span<const uint8_t> a, std::span<const uint8_t> b);

// Two lower-case hexadecimal digits a byte.
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace platform::crypto
