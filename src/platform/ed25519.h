// Ed25519 signatures (RFC 8032): key generation, signing and verification.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace platform::crypto {

using Ed25519PublicKey = std::array<uint8_t, 32>;
using Ed25519PrivateKey = std::array<uint8_t, 32>;  // the 32-byte seed
using Ed25519Signature = std::array<uint8_t, 64>;

struct Ed25519KeyPair {
    Ed25519PublicKey publicKey{};
    Ed25519PrivateKey privateKey{};
};

// A new pair from the system's cryptographic generator.
Ed25519KeyPair Ed25519Generate();
Ed25519PublicKey Ed25519PublicKeyOf(const Ed25519PrivateKey& privateKey);
// Derives the public key itself: signing with a mismatched public key would leak the private one.
Ed25519Signature Ed25519Sign(const Ed25519PrivateKey& privateKey, std::span<const uint8_t> message);
bool Ed25519Verify(const Ed25519PublicKey& publicKey, std::span<const uint8_t> message,
                   std::span<const uint8_t> signature);

}  // namespace platform::crypto
