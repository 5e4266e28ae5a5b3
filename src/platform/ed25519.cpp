/*
 * Generates, signs and verifies through Nettle's Ed25519 functions. Both generation and signing
 * obtain the public key from Ed25519PublicKeyOf, so it always belongs to the private key in use.
 */
#include "platform/ed25519.h"

#include <nettle/eddsa.h>

#include "platform/random.h"

namespace platform::crypto {

Ed25519KeyPair Ed25519Generate() {
    Ed25519KeyPair keys;
    // Any 32 bytes form a valid seed, so no draw has to be rejected.
    CryptoRandomBytes(keys.privateKey);
    keys.publicKey = Ed25519PublicKeyOf(keys.privateKey);
    return keys;
}

Ed25519PublicKey Ed25519PublicKeyOf(const Ed25519PrivateKey& privateKey) {
    Ed25519PublicKey publicKey{};
    ed25519_sha512_public_key(publicKey.data(), privateKey.data());
    return publicKey;
}

Ed25519Signature Ed25519Sign(const Ed25519PrivateKey& privateKey, std::span<const uint8_t> message) {
    const auto publicKey = Ed25519PublicKeyOf(privateKey);
    Ed25519Signature signature{};
    ed25519_sha512_sign(publicKey.data(), privateKey.data(), message.size(), message.data(), signature.data());
    return signature;
}

bool Ed25519Verify(const Ed25519PublicKey& publicKey, std::span<const uint8_t> message,
                   std::span<const uint8_t> signature) {
    // Nettle reads a full 64 bytes from the bare pointer, so a shorter span would be read past its
    // end.
    if (signature.size() != ED25519_SIGNATURE_SIZE) return false;
    return ed25519_sha512_verify(publicKey.data(), message.size(), message.data(), signature.data()) != 0;
}

}  // namespace platform::crypto
