/*
 * Compares the DES, digest, Base64 and Ed25519 functions with fixed expected values, then feeds
 * them damaged input. Failure is reported through an empty optional or a false result, so the
 * rejection tests need no exceptions. Where a fixed value covers a single case, round trips over
 * other lengths or a freshly generated key pair add to it.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/base64.h"
#include "platform/cipher.h"
#include "platform/digest.h"
#include "platform/ed25519.h"

namespace {

using namespace platform::crypto;

std::vector<uint8_t> Hex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    // Takes two digits at a time, so "fbff" gives 0xfb and 0xff; an odd last digit would be
    // dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(Cipher, DesCbcMatchesTheStandardVectorAndPadsAFullBlock) {
    const auto key = Hex("0123456789abcdef"), iv = Hex("1234567890abcdef");
    const auto plain = Bytes("Now is the time for all ");
    const auto encrypted = DesCbcEncrypt(plain, key, iv);
    ASSERT_TRUE(encrypted);
    ASSERT_EQ(encrypted->size(), 32u);  // 24 bytes and one whole block of padding
    // The fixed value covers the 24 bytes of text; the padding block after them is checked by
    // decrypting the whole.
    EXPECT_EQ(std::vector<uint8_t>(encrypted->begin(), encrypted->begin() + 24),
              Hex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    EXPECT_EQ(DesCbcDecrypt(*encrypted, key, iv), plain);

    // Lengths on both sides of the 8-byte block: 7 bytes grow to 8, while 8 already need a second
    // block and give 16, since padding is added even to full blocks.
    for (size_t length : {0u, 1u, 7u, 8u, 9u}) {
        const std::vector<uint8_t> data(length, 0x5a);
        const auto round = DesCbcEncrypt(data, Bytes("abcdefgh"), Bytes("12345678"));
        ASSERT_TRUE(round);
        EXPECT_EQ(round->size(), (length / 8 + 1) * 8);
        EXPECT_EQ(DesCbcDecrypt(*round, Bytes("abcdefgh"), Bytes("12345678")), data);
    }
}

TEST(Cipher, DesRejectsBadKeysLengthsAndPadding) {
    const auto key = Bytes("abcdefgh"), iv = Bytes("12345678");
    // The key must have 8 bytes and here has 5; the next line gives an initialisation vector of 9.
    EXPECT_FALSE(DesCbcEncrypt(Bytes("x"), Bytes("short"), iv));
    EXPECT_FALSE(DesCbcEncrypt(Bytes("x"), key, Bytes("123456789")));
    // Even an empty text encrypts to 8 bytes, so neither an empty input nor one of 7 bytes can be
    // a whole message.
    EXPECT_FALSE(DesCbcDecrypt({}, key, iv));
    EXPECT_FALSE(DesCbcDecrypt(Bytes("1234567"), key, iv));
    auto encrypted = *DesCbcEncrypt(Bytes("payload"), key, iv);
    EXPECT_FALSE(DesCbcDecrypt(encrypted, Bytes("hgfedcba"), iv));  // the wrong key garbles the padding
    // "payload" and its one padding byte fill a single block, so one changed bit garbles all of
    // it, the padding included.
    encrypted.back() ^= 0x01;
    EXPECT_FALSE(DesCbcDecrypt(encrypted, key, iv));
}

TEST(Digest, KnownVectors) {
    EXPECT_EQ(ToHex(Md5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(ToHex(Md5(BytesOf("abc"))), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(ToHex(Sha256(BytesOf("abc"))), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(ToHex(Pbkdf2Sha256(BytesOf("password"), BytesOf("salt"), 1, 32)),
              "120fb6cffcf8b32c43e7225256c4f837a86548c92ccc35480805987cb70be17b");
    EXPECT_EQ(ToHex(Pbkdf2Sha256(BytesOf("password"), BytesOf("salt"), 4096, 32)),
              "c5e478d59288c841aa530db6845c4c8d962893a001ce4e11a4963873aa98134a");
    // 64 bytes take two SHA-256 outputs of 32, so this vector also covers the joining of a second
    // derived block.
    EXPECT_EQ(ToHex(Pbkdf2Sha256(BytesOf("passwd"), BytesOf("salt"), 1, 64)),
              "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
              "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783");
}

TEST(Digest, ConstantTimeEqualComparesWholeStrings) {
    EXPECT_TRUE(ConstantTimeEqual(BytesOf("abc"), BytesOf("abc")));
    EXPECT_TRUE(ConstantTimeEqual({}, {}));
    EXPECT_FALSE(ConstantTimeEqual(BytesOf("abc"), BytesOf("abd")));
    // A shared beginning is not enough: the lengths have to match too.
    EXPECT_FALSE(ConstantTimeEqual(BytesOf("abc"), BytesOf("ab")));
}

TEST(Base64, StandardVectorsAndRejections) {
    const std::pair<const char*, const char*> vectors[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, text] : vectors) {
        EXPECT_EQ(Base64Encode(BytesOf(plain)), text);
        EXPECT_EQ(Base64Decode(text), Bytes(plain)) << text;
    }
    // The first two groups of six bits are 62 and 63, the values written with the two characters
    // that are not letters or digits.
    EXPECT_EQ(Base64Encode(Hex("fbff")), "+/8=");
    EXPECT_EQ(Base64Decode("Zm9v\r\nYmFy"), Bytes("foobar"));
    // In order: padding missing, a foreign character, too much padding, data after the padding,
    // padding in front, and a space where only seven letters remain without it.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zg==Zm8=", "=Zg=", "Zm9v YmF"}) {
        EXPECT_FALSE(Base64Decode(bad)) << bad;
    }
}

TEST(Ed25519, SignsTheStandardVectorAndRejectsAlterations) {
    Ed25519PrivateKey secret{};
    const auto seed = Hex("9d61b19deffd5a60ba844af492ec2cc44449c5697b326919703bac031cae7f60");
    std::copy(seed.begin(), seed.end(), secret.begin());
    const auto publicKey = Ed25519PublicKeyOf(secret);
    EXPECT_EQ(ToHex(publicKey), "d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    // An Ed25519 signature depends on nothing but key and message, so it can be compared with a
    // fixed value; the message here is empty.
    const auto signature = Ed25519Sign(secret, {});
    EXPECT_EQ(ToHex(signature),
              "e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb8821590a33bacc61e39701cf9b46bd25bf5f"
              "0595bbe24655141438e7a100b");
    EXPECT_TRUE(Ed25519Verify(publicKey, {}, signature));

    const auto keys = Ed25519Generate();
    EXPECT_EQ(keys.publicKey, Ed25519PublicKeyOf(keys.privateKey));
    const auto message = Bytes("scripts module");
    auto signed_ = Ed25519Sign(keys.privateKey, message);
    EXPECT_TRUE(Ed25519Verify(keys.publicKey, message, signed_));
    // The signature is sound but was made with the other key pair.
    EXPECT_FALSE(Ed25519Verify(publicKey, message, signed_));
    EXPECT_FALSE(Ed25519Verify(keys.publicKey, Bytes("scripts modulf"), signed_));
    // One byte short of the 64 that a signature has.
    EXPECT_FALSE(Ed25519Verify(keys.publicKey, message, std::span(signed_).first(63)));
    signed_[10] ^= 1;
    EXPECT_FALSE(Ed25519Verify(keys.publicKey, message, signed_));
}

}  // namespace
